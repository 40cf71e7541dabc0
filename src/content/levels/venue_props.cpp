// What stands on a venue.

#include "content/art/vehicles/vehicles.h"
#include "content/levels/venue.h"

namespace tamrin {
namespace {

constexpr float kCarDrawDistance = 110;

/// Small things vanish in the distance sooner than large ones.
BatchOptions optionsFor(const SceneryModel& model) {
    // The longest side decides, so a thin but tall thing stays visible. From 2.5 m upwards the
    // distance is in effect unlimited.
    const float largest = std::max({model.size.x, model.size.y, model.size.z});
    return {.drawDistance = largest < 2.5f ? 130 : 1e9f};
}

}  // namespace

void Venue::show(Scenery kind, Vec2 at, float heading, int variant) {
    const SceneryModel& model = sceneryModel(kind, variant < 0 ? random.integer(0, 60) : variant);
    addToBatch(batch, model, transformOf(onVenue(at), yaw(heading)), optionsFor(model));
}

void Venue::put(Scenery kind, Vec2 at, float heading, int variant) {
    // Settled before show(), which would otherwise draw a variant of its own, and the colliders
    // could then belong to another model than the one seen.
    if (variant < 0) variant = random.integer(0, 60);
    show(kind, at, heading, variant);
    addColliders(root.addChild("scenery", onVenue(at), yaw(heading)), sceneryModel(kind, variant));
}

void Venue::wall(Scenery kind, const std::vector<Vec2>& points, bool solid, int variant) {
    constexpr float kThickness = 0.6f, kHeight = 2.5f;  // of the solid, which no car gets over
    const float panelLength = sceneryModel(kind).size.x;
    for (std::size_t leg = 0; leg + 1 < points.size(); ++leg) {
        const Vec2 from = points[leg], along = points[leg + 1] - from;
        const float length = glm::length(along);
        if (length < 0.1f) continue;
        // Whole panels, at least one, are stretched or squeezed to fill the leg: 10 m with panels
        // of 3 m gets 3 of them, each drawn 1.11 times as long.
        const int count = std::max(1, static_cast<int>(std::round(length / panelLength)));
        const Vec3 stretch{length / count / panelLength, 1, 1};
        for (int i = 0; i < count; ++i) {
            const SceneryModel& model =
                sceneryModel(kind, variant < 0 ? random.integer(0, 60) : variant);
            const Vec3 middle = onVenue(from + along * ((i + 0.5f) / count));
            addToBatch(batch, model, transformOf(middle, yaw(headingOf(along) - 90), stretch));
        }
        // One box serves the whole leg, its long side turned along the heading, however many
        // panels are drawn.
        if (solid)
            volume("wall", from + along / 2.f, {kThickness, kHeight, length}, headingOf(along),
                   false);
    }
}

void Venue::car(Vec2 at, float heading) {
    const Vehicle kind = random.pick(kSmallVehicles);
    const ParkedVehicle model = parkedVehicle(kind);
    // Shifts the model's origin along the heading so that the middle of the vehicle comes to stand
    // at `at`.
    const Vec2 origin = at - directionOf(heading) * vehicleSize(kind).centre.z;
    const Mat4 place = transformOf(onVenue(origin), yaw(heading));
    batch.add(model.body, model.bodyMaterial, place,
              {.drawDistance = kCarDrawDistance, .tint = random.pick(vehicleColors())});
    batch.add(model.trim, model.trimMaterial, place, {.drawDistance = kCarDrawDistance});
    const Vec2 reach = directionOf(heading) * 1.8f;
    // Full strength reaches 1.8 m either way from the middle and fades out by 2.52 m, which
    // darkens the ground under the car.
    smear({at - 1.4f * reach, at - reach, at + reach, at + 1.4f * reach}, 2.6f, 0.6f);
}

void Venue::tree(Vec2 at) {
    // Birch is listed twice, so an even pick makes it two trees in five.
    constexpr Scenery kSpecies[] = {Scenery::Birch, Scenery::Birch, Scenery::Oak, Scenery::Poplar,
                                    Scenery::Pine};
    const Scenery species = random.pick(kSpecies);
    const SceneryModel& model = sceneryModel(species, random.integer(0, 60));
    const Quat turn = yaw(random.real(0, 360));
    addToBatch(batch, model, transformOf(onVenue(at), turn, Vec3{random.real(0.8f, 1.15f)}));
}

void Venue::woods(Area round, float from, float to, int count) {
    const Area inner = grown(round, from), outer = grown(round, to);
    while (count > 0) {
        const Vec2 at{random.real(outer.min.x, outer.max.x), random.real(outer.min.y, outer.max.y)};
        // A rejected point is not counted, only drawn afresh. `to` must be greater than `from`, or
        // no point could lie outside the inner area and the loop would not end.
        if (inner.contains(at)) continue;
        tree(at);
        --count;
    }
}

Object& Venue::volume(std::string name, Vec2 at, Vec3 size, float heading, bool trigger) {
    Object& object = root.addChild(std::move(name), onVenue(at), yaw(heading));
    // Raised by half its height, since the object's origin is on the ground and the box is placed
    // by its centre.
    object.add<BoxCollider>(size, Vec3{0, size.y / 2, 0}).setTrigger(trigger);
    return object;
}

}  // namespace tamrin
