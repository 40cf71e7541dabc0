// Goals at one spot.

#include <utility>

#include "content/art/scenery/beacons.h"
#include "content/maps/winter/attractions.h"
#include "content/sound/sounds.h"
#include "content/story/stage.h"
#include "data/tags.h"
#include "missions/sensors.h"

namespace tamrin::story {
namespace {

// The trigger, its ring, the 8 m square plot of a roadside spot and the offset of a delivered
// parcel all derive from this, so they change together.
constexpr float kZoneRadius = 4;  // metres

/// Moves the stage to the spot, and gives the spot's name.
Words goTo(Stage& stage, const Spot& spot) {
    // The count belongs to one spot, so it restarts with each move; stage.taken is left as it was.
    stage.peopleThere = 0;
    if (!spot.place.empty()) {
        const NamedPlace& place = stage.plan.place(spot.place);
        // The plot is centred on the place's stop; the yard lends only its size and heading.
        stage.spot = {planOf(place.stop), place.yard.size, place.yard.heading};
        return {place.english, place.russian};
    }
    const RoadPoint point = stage.plan.roads.nearest(spot.near);
    const Polyline& line = stage.plan.roads.links[point.link].line;
    // The centre lies on the road's own line, so the zone reaches 4 m to either side of it. The
    // direction is read at that same point, and the plot therefore turns with a bend.
    stage.spot = {planOf(line.at(point.along)), Vec2{2 * kZoneRadius},
                  headingOf(rightOf(line.directionAt(point.along)))};
    return spot.name;
}

// Reads stage.spot, so goTo must have run first. The zone hangs under the step and is hidden with
// it.
Object& addZone(Stage& stage) {
    Object& zone = stage.step.addChild("zone", stage.ground(stage.spot.centre));
    zone.add<SphereCollider>(kZoneRadius).setTrigger(true);
    return zone;
}

/// Low, so that the people beyond it can be seen.
void addRing(Object& object) { addLightColumn(object, kZoneRadius, 0.9f, kGoalColour); }

/// A ring round the zone, and a ray that shows over the roofs.
Object& addBeacon(Object& zone) {
    Object& beacon = zone.addChild("beacon");
    beacon.tag = kFinishedStepTag;
    addRing(beacon);
    addLightColumn(beacon.addChild("ray", kUp * 6.f), 0.45f, 40, kGoalColour.withAlpha(0.55f));
    return beacon;
}

// FindOfFour takes the last return, and so would a new Call value that has no line of its own
// here.
StopPoint& addSensor(Object& zone, Call call) {
    if (call == Call::Deliver) return zone.add<finish_check3>();
    if (call == Call::FindOfThree) return zone.add<search_checkpoint1>();
    return zone.add<search_checkpoint>();
}

}  // namespace

Vec3 Stage::ground(Vec2 point) const { return plan.ground(point) + kUp * (kPavingLift / 2); }

Piece dress(const char* place) {
    return [place](Stage& stage) { goTo(stage, place); };
}

// The strings move into the piece, which runs long after this call. Spot::place is only a view, so
// the id it was made from must live as long, as a literal does.
Piece stopAt(Spot spot, std::string icon) {
    return [spot = std::move(spot), icon = std::move(icon)](Stage& stage) {
        const Words name = goTo(stage, spot);
        Object& zone = addZone(stage);
        if (stage.map == kSummerMap) zone.add<finish_check1>();
        else zone.add<finish_check5>();
        stage.guide.goals.push_back({addBeacon(zone), name, icon, true});
    };
}

Piece passThrough(Spot spot, std::string icon) {
    return [spot = std::move(spot), icon = std::move(icon)](Stage& stage) {
        const Words name = goTo(stage, spot);
        Object& zone = addZone(stage);
        zone.add<finish_check6>();
        stage.guide.goals.push_back({addBeacon(zone), name, icon});
    };
}

Piece callAt(Spot spot, Call call, Item item, std::string icon) {
    return [spot = std::move(spot), call, item, icon = std::move(icon)](Stage& stage) {
        const Words name = goTo(stage, spot);
        Object& zone = addZone(stage);
        // Unlike a beacon, this ring sits on the zone itself, without a tagged child or a ray, and
        // the goal points at the zone.
        addRing(zone);
        addHoveringModel(zone.addChild("sign", kUp * 0.3f), itemModel(item), kGoalColour);
        StopPoint& sensor = addSensor(zone, call);
        sensor.SND = clip(Sound::pickup);
        if (call == Call::Deliver) {
            constexpr float kTrueSize = 0.55f;
            // The parcel lies 4 m from the centre, on the ring's edge, and 0.65 * 0.55 = 0.36 m
            // above the ground. As a child of the backdrop it isn't hidden along with the step.
            const Vec3 place = stage.ground(stage.spot.toWorld({kZoneRadius, 0}));
            Object& parcel = stage.backdrop.addChild("parcel", place + kUp * (0.65f * kTrueSize));
            parcel.setLocalScale(Vec3{kTrueSize});
            addRenderers(parcel, itemModel(item));
            hide(sensor.OBJ = parcel);
        }
        stage.guide.goals.push_back({zone, name, icon, true});
    };
}

Piece runOf(MiniGame game) {
    return [game](Stage& stage) {
        const bool drift = game == MiniGame::Drift;
        const Vec3 zone =
            miniGameZone(drift ? tamrin::MiniGame::IceDrift : tamrin::MiniGame::Rally);
        const Words name = goTo(stage, drift ? "lake" : "rally");
        stage.guide.goals.push_back({stage.step.addChild("zone", zone), name, "flag", true});
        // Asked afresh at each call, so the guide can fall silent during a run and return if
        // another is needed.
        stage.guide.applies = [game] { return accessTo(game) == kRunAsked && !miniGameRunning(); };
    };
}

}  // namespace tamrin::story
