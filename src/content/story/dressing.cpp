// Who and what stands at a goal.

#include <utility>

#include "content/art/effects/effects.h"
#include "content/maps/winter/winter_map.h"
#include "content/sound/sounds.h"
#include "content/story/stage.h"
#include "data/tags.h"
#include "platform/physics/collider.h"

namespace tamrin::story {
namespace {

/// People stand in an arc just outside the zone, to the side, where the car does not hide them.
Object& addExtra(Stage& stage, Object& parent, Extra extra, Gesture gesture) {
    constexpr float kRadius = 4.8f, kFirst = 275, kApart = 11;  // metres, degrees
    // The count is kept in the stage, so people added by separate pieces go on along one arc
    // instead of standing inside each other. besideCourse sets it back to 0 when it moves the
    // spot.
    const int n = stage.peopleThere++;
    const float bearing = kFirst - kApart * float(n);
    // Odd numbers stand 0.7 m further out, which staggers the row: the first three are at 275
    // degrees and 4.8 m, 264 and 5.5 m, 253 and 4.8 m.
    const Vec2 at = stage.spot.toWorld(directionOf(bearing) * (kRadius + 0.7f * float(n % 2)));
    Object& person = parent.addChild("person", stage.ground(at),
                                     yaw(headingOf(stage.spot.toWorld({0, 4}) - at)));
    addPerson(person, extra.person, gesture, extra.variant);
    return person;
}

/// The nearest free ground of that size beside or behind the zone.
std::optional<Plot> findRoom(Stage& stage, Vec2 size) {
    constexpr float kFarthest = 26;  // metres
    // The upward part of the ground's normal; 0.98 allows a slope of about 11 degrees.
    constexpr float kLevel = 0.98f;
    constexpr float kRingStep = 1.5f;  // metres
    const float nearest = 6.4f + size.x / 2;
    // Something 2 m wide is tried at 7.4 m, then 8.9 m and so on up to 25.4 m. A nearer ring wins
    // over a better bearing.
    for (int ring = 0; nearest + kRingStep * float(ring) < kFarthest; ++ring) {
        const float radius = nearest + kRingStep * float(ring);
        for (const float bearing :
             {110.f, 250.f, 135.f, 225.f, 90.f, 270.f, 160.f, 200.f, 70.f, 290.f}) {
            // Mirrors the two sides: bearing 110 turns the plot 20 degrees one way from the spot's
            // heading, and 250 turns it 20 degrees the other way.
            const Plot plot{stage.spot.toWorld(directionOf(bearing) * radius), size,
                            stage.spot.heading + bearing + (bearing < 180 ? -90 : 90)};
            const auto inTheWay = [&](const Plot& other) {
                return other.distanceTo(plot.centre) < size.y / 2 + 0.3f;
            };
            if (std::ranges::any_of(stage.taken, inTheWay)) continue;
            if (!stage.plan.isFree(plot.grown(0.4f), LandUse::Verge) ||
                stage.plan.groundNormal(plot.centre).y < kLevel)
                continue;
            // The plot is claimed at once, so the next search finds another place even if the
            // caller leaves this one empty because the car is too near.
            return stage.taken.emplace_back(plot);
        }
    }
    return {};
}

/// Nothing solid may appear on top of the player's car.
bool clearOfPlayer(const Stage& stage, const Plot& plot) {
    return plot.distanceTo(planOf(stage.guide.car->position())) > 3;
}

}  // namespace

Piece passenger(Extra extra) {
    return [extra](Stage& stage) {
        addExtra(stage, stage.step, extra, Gesture::Wave).tag = kFinishedStepTag;
    };
}

// Shares the arc and its count with the other people, but hangs under the aftermath and gets no
// tag.
Piece alights(Extra extra) {
    return [extra](Stage& stage) { addExtra(stage, stage.aftermath, extra, Gesture::Wave); };
}

Piece people(std::vector<Extra> extras, Gesture gesture) {
    return [extras = std::move(extras), gesture](Stage& stage) {
        for (const Extra& extra : extras) addExtra(stage, stage.backdrop, extra, gesture);
    };
}

Piece parked(Vehicle vehicle, Color paint) {
    return [=](Stage& stage) {
        const VehicleSize size = vehicleSize(vehicle);
        const std::optional<Plot> room = findRoom(stage, planOf(size.size));
        if (!room || !clearOfPlayer(stage, *room)) return;
        const Quat tilt = rotationBetween(kUp, stage.plan.groundNormal(room->centre));
        // The yaw is applied first and the tilt after it, so the vehicle leans with the slope
        // whichever way it faces.
        Object& object = stage.backdrop.addChild("vehicle", stage.ground(room->centre),
                                                 tilt * yaw(room->heading));
        show(addParkedVehicle(object, vehicle, paint).beacons);
        object.add<BoxCollider>(size.size, size.centre);
    };
}

Piece props(Scenery kind, int count) {
    return [=](Stage& stage) {
        for (int n = 0; n < count; ++n) {
            const SceneryModel& model = sceneryModel(kind, n, stage.plan.layout.snowy);
            const std::optional<Plot> room = findRoom(stage, planOf(model.size));
            // A prop without room is skipped and the loop goes on, as the next model may be
            // smaller and still fit.
            if (room && clearOfPlayer(stage, *room))
                addScenery(stage.backdrop, model, stage.ground(room->centre), room->heading);
        }
    };
}

Piece blaze(int building) {
    return [building](Stage& stage) {
        const Placement& house = buildingsThatBurn().at(building);
        const Vec3 size = sceneryModel(house.kind, house.variant, true).size;
        Object& fire = stage.backdrop.addChild("fire", house.position, yaw(house.heading));
        // On a house 10 m wide and 6 m high the flames sit at -3, 0 and 3 m across, the middle one
        // 4.2 m up and the outer two 1.8 m.
        for (const float share : {-0.3f, 0.f, 0.3f})
            effects::fire(
                fire.addChild("flames", size * Vec3{share, share == 0 ? 0.7f : 0.3f, 0.48f}), 7);
        auto& roar = fire.add<AudioSource>();
        roar.clip = clip(Sound::fire);
        roar.loop = roar.playsWhenEnabled = true;
        roar.spatialBlend = 1;
        roar.minDistance = 25;
    };
}

}  // namespace tamrin::story
