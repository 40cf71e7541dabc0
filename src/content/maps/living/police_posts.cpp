// The patrol cars at their posts, the road blocks, and what the HUD shows of a chase.

#include "content/art/coachwork/lamps.h"
#include "content/art/creatures/people.h"
#include "content/cars/ai_car.h"
#include "content/maps/living/circuit.h"
#include "content/maps/living/living_world.h"
#include "content/maps/living/props.h"
#include "data/tags.h"
#include "missions/knock_over.h"
#include "world/distance_switch.h"
#include "world/police/police.h"
#include "world/police/police_displays.h"
#include "world/police/road_block.h"
#include "world/traffic/traffic.h"

namespace tamrin {
namespace {

// All in metres.
constexpr float kOffShoulder = 2.2f;
// Kept between a post and each crossroads, dead end of a main road, or mission place other than
// the police's own.
constexpr float kPostClearance = 130;
// How far before the block its trigger lies.
constexpr float kBlockAhead = 130;
constexpr float kBlockSpacing = 300;

// Two displays shared by all posts. They are held by reference, so the HUD objects must outlive
// any use of this.
struct PoliceHud {
    Object& arrestBar;
    Object& wantedSign;
};

PoliceHud addPoliceHud(Object& hud) {
    using namespace kit;
    Object& arrest = plate(hud, at(kBottom, {340, 70}, {0, 170}), kPanel.withAlpha(0.85f)).object();
    arrest.name = "Arrest bar";
    // Each cut takes its strip out of `rest` and leaves the remainder, so the order of these calls
    // is the layout: badge at the left, caption above, bar in what is left.
    Slot rest = Slot{}.inset(12, 9);
    badge(arrest, rest.cutLeft(52, 12), "local_police", kBad);
    caption(arrest, rest.cutTop(30, 4), {"Arrest! Drive off!", "Арест! Уезжайте!"}, kLabel.left());
    bar(arrest, rest.inset(0, 2), kBad).object().add<POLICE_UI>();

    Object& wanted =
        plate(hud, at(kTopRight, {200, 46}, {104, 96}), kBad.withAlpha(0.9f), 23).object();
    wanted.name = "Wanted sign";
    rest = Slot{}.inset(14, 6);
    icon(wanted, rest.cutLeft(34, 4), "local_police", kWhite);
    caption(wanted, rest, {"WANTED", "В РОЗЫСКЕ"}, kHudText.sized(23));
    for (Object* display : {&arrest, &wanted}) hide(display);
    return {arrest, wanted};
}

// More than two arms must be main roads. A T-junction of three counts, but a yard's drive joining
// a main road does not.
bool isCrossroads(const MapPlan& plan, const Junction& junction) {
    return std::ranges::count_if(junction.arms, [&](const Junction::Arm& arm) {
               return isMainRoad(plan.roads.links[arm.link]);
           }) > 2;
}

bool isStraight(const Wayside& way, float reach) {
    // Compares the directions `reach` metres before and after the spot; 0.93 is the cosine of some
    // 21.6 degrees. A bridge is ruled out as well.
    return glm::dot(way.ahead(-reach).direction(), way.ahead(reach).direction()) > 0.93f &&
           !way.link->onBridge(way.along);
}

/// Whether the road before it lets a car without upgrades get above the limit.
bool hasRunUp(const MapPlan& plan, const Wayside& way) {
    constexpr float kRunUp = 400, kStep = 40;
    // Walks back up the road in ten steps of 40 m, each straight along the tangent and then
    // snapped to the nearest road.
    Vec2 point = way.beside(0), direction = way.direction();
    for (int step = 0; kStep * float(step) < kRunUp; ++step) {
        const RoadPoint before = plan.roads.nearest(point - direction * kStep);
        const RoadLink& link = plan.roads.links[before.link];
        // Fails where the road gives way to another, or where the step lands over 4 m off it. The
        // latter happens on bends with a radius under some 198 m, as 40 m along the tangent strays
        // about 800 / radius metres.
        if (link.road != way.link->road || before.distance > 4) return false;
        const Vec2 tangent = link.line.directionAt(before.along);
        // A link may be drawn against the direction of travel, so the tangent is turned to agree
        // with the last one. Otherwise the walk could double back.
        direction = glm::dot(tangent, direction) > 0 ? tangent : -tangent;
        point = planOf(plan.roads.positionOf(before));
    }
    return isStraight(way, 50);
}

/// A level lay-by on a fast road, away from crossroads and from the places where missions leave
/// the player wanted.
bool suitsAPost(const MapPlan& plan, const Wayside& way) {
    const Vec2 spot = way.offRoad(kOffShoulder);
    const auto isClose = [&](Vec3 point) {
        return glm::distance(planOf(point), spot) < kPostClearance;
    };
    // The cheap tests come first; the run-up, with up to ten searches for the nearest road, comes
    // last.
    return way.link->kind != RoadKind::Street &&
           std::abs(plan.groundHeight(spot) - way.onRoad(0).y) < 0.5f &&
           plan.isFree({spot, {3, 22}, way.heading()}, LandUse::Verge) &&
           std::ranges::none_of(plan.places,
                                [&](const NamedPlace& place) {
                                    // Places whose id begins with "police" may be close to a post.
                                    return !place.id.starts_with("police") && isClose(place.stop);
                                }) &&
           std::ranges::none_of(plan.roads.junctions,
                                [&](const Junction& junction) {
                                    // A main road's dead end is avoided like a crossroads; the end
                                    // of a yard's drive is not.
                                    return isClose(junction.position) &&
                                           (isCrossroads(plan, junction) ||
                                            (junction.arms.size() == 1 &&
                                             isMainRoad(plan.roads.links[junction.arms[0].link])));
                                }) &&
           hasRunUp(plan, way);
}

/// As far from each other as can be. The first is by the police booth, where the map has one.
std::vector<Wayside> choosePosts(const MapPlan& plan, int count) {
    std::vector<Wayside> spots = waysides(plan.roads, 40, 30);
    const Route circuit = circuitOver(plan.roads, isMainRoad);
    // The subtraction turns the pointer into a link's index, which works because waysides points
    // into this same array. Links off the circuit are dropped, so a map without a loop of main
    // roads gets no posts.
    std::erase_if(spots, [&](const Wayside& way) {
        return std::ranges::count(circuit, way.link - plan.roads.links.data(), &RouteLeg::link) ==
                   0 ||
               !suitsAPost(plan, way);
    });
    // The min and max below need at least one spot.
    if (spots.empty()) return {};
    const auto booth = std::ranges::find_if(
        plan.things, [](const Placement& thing) { return thing.kind == Scenery::PolicePost; });
    // Without a booth, the search starts from the low corner of the map.
    const Vec2 first = booth != plan.things.end() ? planOf(booth->position) : plan.layout.low;
    std::vector<Wayside> posts{std::ranges::min(
        spots, {}, [&](const Wayside& way) { return glm::distance(way.offRoad(0), first); })};
    while (std::ssize(posts) < count) {
        // Each spot is rated by its distance to the nearest post so far, and the best rated wins.
        // A spot 900 m from one post and 200 m from another rates 200, and loses to one that is
        // 400 m from both.
        posts.push_back(std::ranges::max(spots, {}, [&](const Wayside& way) {
            float nearest = 1e9f;
            for (const Wayside& post : posts)
                nearest = std::min(nearest, glm::distance(post.offRoad(0), way.offRoad(0)));
            return nearest;
        }));
    }
    return posts;
}

/// The red and blue that the light bar throws on the road. Sunshine would drown it, and lights are
/// dear.
Object& addBeaconGlow(Object& car) {
    Object& glow = car.addChild("Beacon glow", kUp * 2.4f);
    // The object is returned even without lights, since the patrol car's script is given it in any
    // weather.
    if (shared.MENU_MANAGER.WEATHER == kSunny) return glow;
    for (const Color color : {rgb(0x3a6bff), rgb(0xff2a2a)}) {
        auto& light = glow.addChild("Light").add<Light>();
        light.color = color;
        light.range = 12;
    }
    glow.add<Flasher>(kBeaconPeriod);
    return glow;
}

Object& addPatrolCar(Object& post, const Wayside& way, const PoliceHud& hud,
                     VHCAIWaypointsContainer& chase) {
    Object& car = post.addChild("Patrol car", kUp * 0.15f);
    const AiCar patrol = addAiVehicle(car, AIDriver::Kind::Chaser, Vehicle::Police);
    // All patrol cars share the one chase route that addPolice made.
    patrol.driver.CUSTOM_WAYPOINTS = chase;
    // Quick off the mark, but a car without upgrades can just outrun it on a long straight.
    patrol.controller.engineTorque = 4000;
    patrol.controller.maxspeed = 100;
    // The siren hangs on the beacons and plays when enabled, so it comes on and goes off with
    // them.
    addVoice(*patrol.model.beacons, Sound::siren, 150);
    // The car stands one outer width and 2.2 m from the centre line, so this radius just reaches
    // the far edge of the road.
    car.addChild("Watch")
        .add<SphereCollider>(2 * standardOf(way.link->kind).outerWidth() + kOffShoulder)
        .setTrigger(true);

    auto& police = car.add<POLICE_AI>();
    police.UI = hud.arrestBar;
    police.AI = patrol.controller;
    // Looks up a component on the car, so addAiVehicle must have run by now.
    police.SCRIPT = car.get<VHCAICarController3>();
    police.LIGHT = patrol.model.beacons;
    police.LIGHTS1 = addBeaconGlow(car);
    police.LIGHTS2 = patrol.model.runningLights;
    return car;
}

void addPost(Object& police, const MapPlan& plan, const Wayside& way, const PoliceHud& hud,
             VHCAIWaypointsContainer& chase) {
    constexpr float kNoseOut = 12;  // degrees towards the road
    Object& post = police.addChild("Police post", plan.ground(way.offRoad(kOffShoulder)));
    auto& control = post.add<POLICE_CONTROL>();
    // The car is built first, because the cordon's trigger below is pointed at it as well.
    control.CAR = addPatrolCar(post, way, hud, chase);
    control.WANTED_IMG = hud.wantedSign;
    control.rot = way.heading() - kNoseOut;

    // Driving into the coned-off lay-by starts a chase at any speed.
    const Vec3 cordon = plan.ground(way.ahead(-6).offRoad(kOffShoulder));
    Object& trigger = police.addChild("Cordon", cordon, yaw(way.heading()));
    // Centred 6 m behind the post and 7 m long, it covers from 9.5 to 2.5 m behind, the stretch
    // where the cones stand.
    trigger.add<BoxCollider>(Vec3(2, 3, 7)).setTrigger(true);
    trigger.add<police_ai2>().CAR = control.CAR;
    // The cones run in a slant, 5, 7 and 9 m behind the post and 1.2, 2.2 and 3.2 m from the edge
    // of the road.
    for (int i = 0; i < 3; ++i)
        addProp(police, sceneryModel(Scenery::Cone),
                plan.ground(way.ahead(-5 - 2.0f * i).offRoad(kOffShoulder - 1 + i)), 0)
            .add<DESTROY_1>();
}

/// A police car across the player's side of the road, and trestles across the other.
void buildRoadBlock(Object& block, float halfWidth) {
    block.name = "Road block";
    block.add<POLICE_CHECK>();
    // The block's origin is on the centre line, with x to the right of a driver coming up to it,
    // so positive x is the player's side.
    Object& car = block.addChild("Blocking car", {halfWidth - 1.6f, 0, 0}, yaw(-75));
    const VehicleSize size = vehicleSize(Vehicle::Police);
    show(addParkedVehicle(car, Vehicle::Police).beacons);
    car.add<BoxCollider>(size.size, size.centre);
    addPerson(block.addChild("Officer", {halfWidth + 1, 0, -3}, yaw(190)), Person::Policeman,
              Gesture::Wave);
    // Traffic would pile into the car, so it makes way.
    Object& lookout = block.addChild("Lookout", {halfWidth - 1.8f, 1, -5});
    // Reaches from 2 to 8 m before the block, in the lane that the car closes.
    lookout.add<BoxCollider>(Vec3(1, 2, 6)).setTrigger(true);
    lookout.add<COLLIDER_CHECK>().OBJ = car;
    constexpr float kBarrierPitch = 2.6f;  // metres
    // Trestles start at the left edge and stop short of the car. For a half-width of 6 m they are
    // centred at -4.7, -2.1 and 0.5, as the next, at 3.1, is past the limit of 1.4. The last one
    // always leaves over 3.3 m of road to its right for the car.
    const float first = kBarrierPitch / 2 - halfWidth;
    for (int barrier = 0; first + kBarrierPitch * float(barrier) < halfWidth - 4.6f; ++barrier)
        addProp(block, sceneryModel(Scenery::RoadBarrier),
                {first + kBarrierPitch * float(barrier), 0, 0}, 180)
            .add<DESTROY_1>();
}

void addRoadBlocks(Object& police, const MapPlan& plan) {
    // The margin is 10 m more than the approach, so the trigger still falls on the same link,
    // clear of the junction. A link with 280 m or less between its junctions gets no block.
    for (const Wayside& site : waysides(plan.roads, kBlockSpacing, kBlockAhead + 10)) {
        if (!isMainRoad(*site.link) || !isStraight(site, 25)) continue;
        const float halfWidth = standardOf(site.link->kind).halfWidth;
        const Wayside approach = site.ahead(-kBlockAhead);
        Object& object =
            police.addChild("Road block trigger", approach.onRoad(0), yaw(approach.heading()));
        object.tag = kRoadBlockTag;
        // Covers the right-hand side alone, from 0.5 m right of the centre line to 0.5 m past the
        // edge, so oncoming cars do not set it off.
        object.add<BoxCollider>(Vec3(halfWidth, 4, 4), Vec3(halfWidth / 2 + 0.5f, 1, 0))
            .setTrigger(true);
        auto& trigger = object.add<POLICE_TRIGGER>();
        // Handed over as a builder, not built here. The width is captured by value, as the local
        // is gone once this loop moves on.
        trigger.OBJ = [halfWidth](Object& block) { buildRoadBlock(block, halfWidth); };
        // Where the block belongs, 130 m on from the trigger itself.
        trigger.X = site.onRoad(0).x;
        trigger.Y = site.onRoad(0).y;
        trigger.Z = site.onRoad(0).z;
        trigger.ROT = site.heading();
    }
}

/// A patrol car at full speed would overshoot every turn that the player takes.
void addJunctionBrakeZones(Object& police, const MapPlan& plan) {
    // The zone is centred on the junction, so cars brake from 32 m before it to 32 m after.
    constexpr float kAcross = 64, kKmh = 55;
    for (const Junction& junction : plan.roads.junctions)
        if (isCrossroads(plan, junction))
            addBrakeZone(police, junction.position, headingOf(junction.arms[0].direction),
                         {kAcross, 10, kAcross}, kKmh);
}

}  // namespace

void addPolice(Object& world, const PlayScene& scene, const MapPlan& plan, int posts) {
    Object& police = world.addChild("Police");
    police.add<POLICE_LOAD>();
    // The HUD and the chase route come before the posts, since every post is wired to both.
    const PoliceHud hud = addPoliceHud(scene.hud);
    VHCAIWaypointsContainer& chase = addChaseRoute(police, scene.car);
    for (const Wayside& way : choosePosts(plan, posts)) addPost(police, plan, way, hud, chase);
    addRoadBlocks(police, plan);
    addJunctionBrakeZones(police, plan);
}

}  // namespace tamrin
