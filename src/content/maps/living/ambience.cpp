// People who watch the car go by, aircraft, and wind turbines.

#include "content/art/creatures/people.h"
#include "content/art/kit/mesh_builder.h"
#include "content/art/vehicles/aircraft.h"
#include "content/maps/living/circuit.h"
#include "content/maps/living/living_world.h"
#include "content/maps/living/props.h"
#include "world/ambient.h"

namespace tamrin {
namespace {

// All in metres.
constexpr float kFlyingHeight = 62;  // above the highest ground on the way
// The blade tips pass 19 m above the foot of the mast.
constexpr float kHubHeight = 34, kBladeLength = 15;
constexpr float kBystanderRange = 110;

// The outer object stands on the ground and is the one that turns; the inner one carries the body
// and the half turn that makes it face the car.
void addBystander(Object& parent, Vec3 position, Random& random) {
    using enum Person;
    // Men and women are listed twice, so each comes up in 2 of 8 picks and the others in 1 of 8.
    constexpr Person kFolk[] = {Man, Man, Woman, Woman, Grandfather, Grandmother, Child, Worker};
    Object& spot = parent.addChild("Bystander", position);
    Object& figure =
        spot.addChild("Figure", Vec3(0), yaw(180));  // the spot turns its back on the car
    hide(figure);
    // The body is built only when the figure is first shown. Its person, gesture and variant are
    // drawn now, in this order, so they don't depend on which bystander is met first.
    buildWhenShown(figure, [person = random.pick(kFolk), waves = random.oneIn(4),
                            variant = random.integer(0, 8)](Object& object) {
        addPerson(object, person, waves ? Gesture::Wave : Gesture::Stand, variant);
        // The renderer exists only once addPerson has run.
        object.getBelow<MeshRenderer>()->drawDistance = kBystanderRange;
    });
    auto& watcher = spot.add<LOOK_AT2>();
    watcher.BASE = figure;
    watcher.turnSpeed = 2;
}

// Takes the end point and 50 points from the start up to 98% of the way. On a flight of 2,000 m
// that is one every 40 m, so a narrow peak between two of them goes unnoticed and the flying
// height has to clear it.
float highestGround(const MapPlan& plan, Vec2 from, Vec2 to) {
    float highest = plan.groundHeight(to);
    constexpr int kSamples = 50;  // along the way, besides its end
    for (int sample = 0; sample < kSamples; ++sample) {
        const float share = float(sample) / kSamples;
        highest = std::max(highest, plan.groundHeight(glm::mix(from, to, share)));
    }
    return highest;
}

/// The ends are shares of the map.
template <class Flight>
void addFlight(Object& parent, const MapPlan& plan, Aircraft aircraft, Vec2 from, Vec2 to) {
    // Shares may lie outside 0..1: -0.05 starts a flight a twentieth of the map's width before its
    // western edge.
    from = glm::mix(plan.layout.low, plan.layout.high, from);
    to = glm::mix(plan.layout.low, plan.layout.high, to);
    // An airliner flies 86.8 m above the highest ground on its way, and the others 49.6 m, so a
    // level flight clears the hills.
    const Vec3 start =
        atHeight(from, highestGround(plan, from, to) +
                           kFlyingHeight * (aircraft == Aircraft::Airliner ? 1.4f : 0.8f));
    // The start is a world position, but a child is placed in its parent's frame, and the airway
    // of the winter map is shifted. The heading is not converted, so the parent must not be
    // turned.
    Object& flyer = parent.addChild("Aircraft", parent.toLocal(start), yaw(headingOf(to - from)));
    addAircraft(flyer, aircraft);
    if (aircraft != Aircraft::Balloon)
        addVoice(flyer, Sound::aircraft, 260).pitch = aircraft == Aircraft::Airliner ? 0.8f : 1.1f;
    auto& flight = flyer.add<Flight>();
    flight.start_pos = start;
    flight.SNOW_ = plan.layout.snowy;
}

void addHelicopter(Object& world, const MapPlan& plan) {
    constexpr float kCircle = 130;
    // The helicopter hangs 130 m to the side of this pivot, so turning the pivot carries it round
    // the middle of the map. Its height counts from the ground at the centre alone.
    Object& pivot = world.addChild(
        "Helicopter's round",
        plan.ground((plan.layout.low + plan.layout.high) / 2.0f) + kUp * kFlyingHeight);
    pivot.add<sam2>();
    Object& helicopter = pivot.addChild("Aircraft", {-kCircle, 0, 0}, euler(6, 0, -8));
    addAircraft(helicopter, Aircraft::Helicopter);
    addVoice(helicopter, Sound::aircraft, 150).pitch = 0.6f;
}

void addTurbine(Object& world, Vec3 foot, float startAngle) {
    static const MeshPtr mast = [] {
        MeshBuilder mesh;
        // The mast starts 2 m below the foot, so no gap shows on sloping ground.
        useCoat(mesh, rgb(0xeceeef)).cone({0, -2, 0}, kUp * kHubHeight, 1.2f, 0.6f);
        return mesh.bevelBox({0, kHubHeight, 0.6f}, {1.7f, 1.7f, 4.6f}, 0.45f).share();
    }();
    static const MeshPtr rotor = [] {
        MeshBuilder mesh;
        useCoat(mesh, kWhite).sphere(Vec3(0), {0.85f, 0.85f, 1.3f}, 8, 4);
        for (const float angle : {0.0f, 120.0f, 240.0f}) {
            // This object has to live until the end of the loop body, as it holds the frame in
            // which the blade is drawn. The frame turns the blade about the hub and flattens it to
            // 0.3 of its depth.
            const auto blade = mesh.at(Vec3(0), {0, 0, angle}, {1, 1, 0.3f});
            mesh.color(kWhite).taperedTube({Vec3(0), {0.3f, 3, 0}, {0, kBladeLength - 2, 0}},
                                           {0.35f, 0.85f, 0.32f}, 5, Ends::Open);
            // The white part ends 2 m short of the full length, and the red tip fills the rest.
            mesh.color(rgb(0xd23a2c))
                .cone({0, kBladeLength - 2, 0}, {0, kBladeLength, 0}, 0.32f, 0.1f, 5);
        }
        return mesh.share();
    }();
    Object& turbine = world.addChild("Wind turbine", foot);
    turbine.add<MeshRenderer>(mast, figureMaterial());
    turbine.add<CapsuleCollider>(1.1f, kHubHeight, kUp * (kHubHeight / 2 - 2));
    // The housing on the mast reaches 1.7 m forward of the axis, so at 2.2 m the rotor turns clear
    // in front of it.
    Object& hub = turbine.addChild("Rotor", {0, kHubHeight, -2.2f}, euler(0, 0, startAngle));
    hub.add<MeshRenderer>(rotor, figureMaterial()).castsShadow = false;
    hub.add<rotate>().rotation = {0, 0, -55};
}

/// Groups of three, in open land beside the longest roads.
void addWindFarms(Object& world, const MapPlan& plan) {
    constexpr float kSetback = 62, kGap = 48, kFarmSpacing = 900;
    std::vector<Vec2> farms;
    for (const Wayside& way : waysides(plan.roads, 70, 110)) {
        // The middle foot stands for the whole farm. On a straight road rotors 30 m across, set 48
        // m apart, leave 18 m between their tips.
        const std::array feet{way.ahead(-kGap).offRoad(kSetback), way.offRoad(kSetback),
                              way.ahead(kGap).offRoad(kSetback)};
        // Places are taken in the order they come, so an earlier farm rules out later ones within
        // 900 m. All three feet need free land; otherwise the place is skipped, and no farm has
        // fewer than three turbines.
        if (std::ranges::any_of(
                farms, [&](Vec2 farm) { return glm::distance(farm, feet[1]) < kFarmSpacing; }) ||
            !std::ranges::all_of(feet, [&](Vec2 foot) {
                return plan.isFree({foot, Vec2(16)}, LandUse::Field);
            }))
            continue;
        farms.push_back(feet[1]);
        // The position serves as the starting angle, so the rotors of a farm along the x axis
        // stand 48 degrees apart, and the same plan gives the same picture each time.
        for (const Vec2 foot : feet) addTurbine(world, plan.ground(foot), foot.x + foot.y);
    }
}

}  // namespace

void addBystanders(Object& world, const MapPlan& plan) {
    Random random(plan.layout.seed);
    Object& people = world.addChild("Bystanders");
    // They have no colliders, so they keep off the pavements, by the fronts of the houses.
    for (const Placement& thing : plan.things) {
        // Sheds and things that aren't buildings are passed over before the roll and use no random
        // number. The odds are one in four, but one in one at a bus stop.
        if (!isBuilding(thing.kind) || thing.kind == Scenery::Shed ||
            !random.oneIn(thing.kind == Scenery::BusStop ? 1 : 4))
            continue;
        const Vec3 size = sceneryModel(thing.kind, thing.variant, plan.layout.snowy).size;
        // The plot has no size and serves only to turn the offset by the building's heading. For a
        // house 10 m wide and 8 m deep the spot is up to 3.5 m to either side of the middle and
        // 5.2 m in front of the centre.
        const Vec2 door = Plot{planOf(thing.position), {}, thing.heading}.toWorld(
            {size.x * random.real(-0.35f, 0.35f), size.z / 2 + 1.2f});
        if (plan.isFree({door, Vec2(0.5f)}, LandUse::Clear))
            addBystander(people, plan.ground(door), random);
    }
}

void addAircraftAndTurbines(Object& world, const MapPlan& plan, MapCode map) {
    addWindFarms(world, plan);
    if (map == kSecondMap) {
        // Each balloon drifts along x to the eastern edge and keeps the z of its start.
        for (const Vec2 start :
             {Vec2(0.08f, 0.14f), Vec2(0.3f, 0.5f), Vec2(0.55f, 0.8f), Vec2(0.6f, 0.3f)})
            addFlight<sam3>(world, plan, Aircraft::Balloon, start, {1, start.y});
        addFlight<sam1>(world, plan, Aircraft::Biplane, {0.45f, 1}, {0.45f, 0});
        // This map gets neither airliners nor a helicopter; the wind farms above are for every
        // map.
        return;
    }
    // An airliner over the winter map turns back at its end in the frame of its airway, which
    // sets that end at the map's eastern edge.
    Object& airway =
        plan.layout.snowy
            ? world.addChild("Airway", world.toLocal({plan.layout.high.x - sam::kWinterEnd, 0, 0}))
            : world;
    // The second airliner starts much further out, at -0.31 of the width against -0.05, so the two
    // don't fly side by side.
    for (const float z : {0.1f, 0.62f})
        addFlight<sam>(airway, plan, Aircraft::Airliner, {-z / 2, z}, {1, z});
    for (const float x : {0.12f, 0.9f})
        addFlight<sam1>(world, plan, Aircraft::Biplane, {x, 1}, {x, 0});
    addHelicopter(world, plan);
}

}  // namespace tamrin
