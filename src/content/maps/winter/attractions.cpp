/*
 * Builds the scene objects of the two mini-games and the two burning buildings from the finished
 * winter plan. Each game gets a zone from addZone(), then hangs its gates on the course object,
 * which starts hidden. Gates take their position and heading from iceLoop() or rallyLoop(), by
 * metres along the line. The rally's track volumes go straight on the parent instead, so hiding
 * the course does not hide them.
 */
#include "content/maps/winter/attractions.h"

#include "content/art/scenery/beacons.h"
#include "content/art/scenery/pictures.h"
#include "content/maps/winter/venues.h"
#include "content/maps/winter/winter_map.h"
#include "content/sound/sounds.h"
#include "data/start_points.h"
#include "data/words.h"
#include "missions/knock_over.h"
#include "platform/physics/collider.h"
#include "play/mini_game_zone.h"

namespace tamrin {

namespace {

// Metres.
constexpr float kZoneRadius = 5;
constexpr float kGateWidth = 16, kGateHeight = 7;
constexpr float kTrackWidth = 24;  // the rally loop with its verges

constexpr int kIceGates = 6;
constexpr Color kIceColour = rgb(0x1f8cff), kRallyColour = rgb(0xff7a14),
                kBonusColour = rgb(0xff3d8a), kShutColour = rgb(0x707884);

Object& addOnLine(Object& parent, std::string name, const Polyline& line, float along) {
    return parent.addChild(std::move(name), line.at(along),
                           yaw(headingOf(line.directionAt(along))));
}

void addGateTrigger(Object& gate, float width) {
    // Raising the centre by 7 / 2 - 1 = 2.5 m makes the 7 m box reach from 1 m below the gate's
    // origin to 6 m above it, so a dip in the ground opens no gap underneath.
    gate.add<BoxCollider>(Vec3{width, kGateHeight, 2}, kUp * (kGateHeight / 2 - 1))
        .setTrigger(true);
}

/// Two pillars of light to pass between.
void addGateLights(Object& gate, Color colour) {
    for (const float side : {-1.f, 1.f}) {
        Object& pillar = gate.addChild("light", kRight * (side * kGateWidth / 2));
        addLightColumn(pillar, 0.55f, 13, colour);
    }
}

// Returns a zone whose three switchable objects are filled in: NORMAL showing, IMG and DRIFT_OBJ
// hidden. The caller still has to set the mode flag and put gates on DRIFT_OBJ. The trigger and
// the low white ring belong to the zone object itself, so they do not depend on which sign is
// showing.
MINIGAME_ZONE& addZone(Object& parent, MiniGame game, const Words& name, Color colour) {
    Object& object = parent.addChild(name.english + " zone", miniGameZone(game));
    object.add<SphereCollider>(kZoneRadius).setTrigger(true);
    addLightColumn(object, kZoneRadius, 0.6f, kWhite);
    auto& zone = object.add<MINIGAME_ZONE>();

    zone.NORMAL = object.addChild("open");
    addLightColumn(*zone.NORMAL, kZoneRadius + 0.1f, 3.5f, colour.withAlpha(0.6f));
    addFloatingSign(*zone.NORMAL, 4.2f,
                    {name.current(), Words{"Stop here", "Остановитесь здесь"}.current(), colour});

    zone.IMG = object.addChild("shut");
    addLightColumn(*zone.IMG, kZoneRadius + 0.1f, 2, kShutColour.withAlpha(0.6f));
    addFloatingSign(
        *zone.IMG, 4.2f,
        {name.current(), Words{"Come back later", "Приезжайте позже"}.current(), kShutColour});
    hide(zone.IMG);

    // A child of `parent`, not of the zone object: addOnLine() gives the gates map coordinates,
    // and the zone object has been moved to the yard.
    zone.DRIFT_OBJ = parent.addChild(name.english + " course");
    hide(zone.DRIFT_OBJ);
    return zone;
}

void addIceDrift(Object& parent) {
    MINIGAME_ZONE& zone =
        addZone(parent, MiniGame::IceDrift, {"ICE DRIFT", "ЛЕДОВЫЙ ДРИФТ"}, kIceColour);
    zone.DRIFT_MODE = true;
    const Polyline& loop = iceLoop();
    // The half step keeps gates off the start, where the loop also ends: the six stand at 1/12,
    // 3/12 and so on to 11/12 of its length.
    for (int i = 0; i < kIceGates; ++i) {
        Object& gate = addOnLine(*zone.DRIFT_OBJ, "bonus gate", loop,
                                 loop.length() * (float(i) + 0.5f) / kIceGates);
        addGateTrigger(gate, kGateWidth);
        addGateLights(gate, kBonusColour);
        addFloatingSign(gate, 5, {"+1000", "", kBonusColour});
        gate.add<ADD_SCORE_DRIFT>().FIND = clip(Sound::driftBonus);
    }
}

// Ids 0 to kPerLap - 1 are the checkpoints in order along the loop; kPerLap itself is the finish.
// The trigger is 24 m wide though the lights stand 16 m apart, so a car that slides by outside a
// light still meets it.
void addRallyCheckpoint(Object& course, int id, float along) {
    const bool finish = id == RALLY_CHECKPOINT::kPerLap;
    Object& gate =
        addOnLine(course, finish ? "rally finish" : "rally checkpoint", rallyLoop(), along);
    addGateTrigger(gate, kTrackWidth);
    auto& checkpoint = gate.add<RALLY_CHECKPOINT>();
    checkpoint.ID = id;
    checkpoint.IS_FINISH = finish;
    checkpoint.SND = clip(finish ? Sound::finish : Sound::gate);
    checkpoint.FX = gate.addChild("marker");
    addGateLights(*checkpoint.FX, kRallyColour);
    const std::string count =
        std::to_string(id + 1) + " / " + std::to_string(RALLY_CHECKPOINT::kPerLap);
    if (!finish) addFloatingSign(*checkpoint.FX, 5, {count, "", kRallyColour});
}

void addRally(Object& parent) {
    constexpr float kVolumeLength = 18;
    MINIGAME_ZONE& zone = addZone(parent, MiniGame::Rally, {"RALLY", "РАЛЛИ"}, kRallyColour);
    zone.RALLY_MODE = true;
    const Polyline& loop = rallyLoop();
    // Dividing by kPerLap + 1 leaves an equal stretch after the last checkpoint: four of them
    // would stand at 1/5 to 4/5 of the loop. The finish lies 14 m past the loop's start, under the
    // arch that dressRallyLoop() stands there.
    for (int id = 0; id < RALLY_CHECKPOINT::kPerLap; ++id)
        addRallyCheckpoint(*zone.DRIFT_OBJ, id,
                           loop.length() * float(id + 1) / (RALLY_CHECKPOINT::kPerLap + 1));
    addRallyCheckpoint(*zone.DRIFT_OBJ, RALLY_CHECKPOINT::kPerLap, kRallyFinishAlong);
    // These are always there: the course appears some seconds into a run.
    for (int section = 0; kVolumeLength * float(section) < loop.length(); ++section) {
        // Boxes 18 * 1.4 = 25.2 m long stand 18 m apart. The 7.2 m overlap covers the wedges that
        // open between turned boxes on a bend.
        Object& volume = addOnLine(parent, "rally track", loop, kVolumeLength * float(section));
        volume.add<BoxCollider>(Vec3{kTrackWidth, 16, kVolumeLength * 1.4f}).setTrigger(true);
        volume.add<RALLY_TRACK>();
    }
}

/// The rules char a building's walls; its doors and signs follow suit.
class CharsWithWalls : public Component {
public:
    WIRE(MeshRenderer, walls);
    WIRE(MeshRenderer, fittings);

    // This compares with the same burnt material that addBurning() hands to the rule as BURB. A
    // rule given another one would leave the doors and signs unburnt.
    void onLateFrame() override {
        if (walls->material == burntMaterial())
            fittings->material = scenery::charredPictureMaterial();
    }
};

// The model must have at least two parts: the first is drawn as walls on the object that also
// carries the Burning rule, the second as fittings on a child.
template <class Burning>
void addBurning(Object& parent, const Placement& building) {
    const SceneryModel& model = sceneryModel(building.kind, building.variant, true);
    Object& object = parent.addChild("building", building.position, yaw(building.heading));
    addColliders(object, model);
    auto& charring = object.add<CharsWithWalls>();
    charring.walls = object.add<MeshRenderer>(model.parts[0].mesh, model.parts[0].material);
    charring.fittings =
        object.addChild("fittings").add<MeshRenderer>(model.parts[1].mesh, model.parts[1].material);
    object.add<Burning>().BURB = burntMaterial();
}

}  // namespace

// Every game but IceDrift gets the rally ground, so a further MiniGame value needs a case of its
// own here.
Vec3 miniGameZone(MiniGame game) {
    // To one side, so that a car sent to the place itself is not offered the game.
    const NamedPlace& place = winterPlan().place(game == MiniGame::IceDrift ? "lake" : "rally");
    return winterPlan().ground(place.yard.toWorld({12, -2}));
}

const Polyline& iceLoop() {
    static const Polyline loop = [] {
        const Vec2 start = planOf(kIceDriftStart.position);
        Polyline line = traceSpline({start,
                                     {918, 3535},
                                     {905, 3595},
                                     {920, 3670},
                                     {895, 3712},
                                     {868, 3672},
                                     {878, 3595},
                                     {838, 3535},
                                     {830, 3478},
                                     {870, 3440},
                                     start});
        // Flattening the whole line to the ice level, 10.4, puts the gates on the ice. Both lakes
        // in layout() share that basin, so one height serves the full loop.
        for (size_t i = 0; i < line.size(); ++i) line.setHeight(i, kIceLake.basin.level);
        return line;
    }();
    return loop;
}

void addWinterAttractions(Object& parent) {
    addIceDrift(parent);
    addRally(parent);
    addBurning<BURB_MAZAFAKA>(parent, buildingsThatBurn()[0]);
    addBurning<BURB_MAZAFAKA1>(parent, buildingsThatBurn()[1]);
}

}  // namespace tamrin
