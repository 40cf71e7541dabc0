// The two traffic routes of a map, where cars appear on them, and the one car that never leaves.

#include <map>

#include "content/art/car/paints.h"
#include "content/cars/ai_car.h"
#include "content/maps/living/circuit.h"
#include "content/maps/living/living_world.h"
#include "content/maps/living/traffic_cars.h"
#include "world/traffic/traffic.h"
#include "world/traffic/traffic_car.h"

namespace tamrin {
namespace {

// All in metres.
constexpr float kTriggerSpacing = 120;
constexpr float kSpawnAhead = 165;    // of the trigger: out in the haze
constexpr float kNearestSpawn = 115;  // as the crow flies, where the route bends back
constexpr float kGentleBend = 1.0f / 90;
constexpr float kDrop = 2;  // that a spawn point adds

/// One direction of the circuit.
struct TrafficLane {
    Polyline line;
    std::vector<float> waypoints;  ///< metres along it
};

struct SpawnPlan {
    int lane;
    float along;
    Vec3 trigger;
    Vec2 triggerDirection;
    float triggerRadius;
};

struct TrafficPlan {
    std::array<TrafficLane, 2> lanes;
    std::vector<SpawnPlan> spawns;
    Polyline cruise;  ///< round the ring road
};

/// Far apart on straights, as a car dabs its brakes at each, and close in bends, which it would
/// cut.
std::vector<float> spaceWaypoints(const Polyline& line, float shortest, float longest) {
    constexpr float kTolerance = 0.12f;
    const auto keepsTo = [&](float from, float to) {
        const Vec2 start = planOf(line.at(from)),
                   chord = glm::normalize(planOf(line.at(to)) - start);
        return std::ranges::all_of(std::array{0.25f, 0.5f, 0.75f, 0.95f}, [&](float share) {
            return std::abs(turnBetween(chord, planOf(line.at(lerp(from, to, share))) - start)) <
                   kTolerance;
        });
    };
    std::vector<float> places;
    // A walk along the line whose stride grows for as long as the way keeps straight: there is no
    // count of steps to be had before it is walked.
    // NOLINTNEXTLINE(clang-analyzer-security.FloatLoopCounter)
    for (float at = 0, step = 0; at < line.length() - shortest; at += step) {
        places.push_back(at);
        for (step = shortest; step < longest && keepsTo(at, at + step + shortest);)
            step += shortest;
    }
    return places;
}

/// The first gentle stretch from `along` on; negative if there is none soon.
float gentleStretch(const Polyline& line, float along) {
    for (float at = along; at < along + 70 && at < line.length() - 30; at += 10)
        if (std::ranges::all_of(std::array{-10.0f, 0.0f, 10.0f}, [&](float d) {
                return std::abs(line.curvatureAt(at + d)) < kGentleBend;
            }))
            return at;
    return -1;
}

/// Each trigger lies on the player's side of the road, and two in three bring a car the other way.
void planSpawns(TrafficPlan& traffic, const MapPlan& plan, int lane) {
    const Polyline &line = traffic.lanes[lane].line, &other = traffic.lanes[1 - lane].line;
    constexpr float kStep = kTriggerSpacing / 4;  // metres between the points tried
    for (int step = 0; kStep * float(step) < line.length(); ++step) {
        const float at = kStep * float(step);
        const Vec2 point = planOf(line.at(at)), direction = line.directionAt(at);
        const bool served = std::ranges::any_of(traffic.spawns, [&](const SpawnPlan& spawn) {
            return glm::distance(planOf(spawn.trigger), point) < kTriggerSpacing - 10 &&
                   glm::dot(spawn.triggerDirection, direction) > 0.7f &&
                   std::abs(turnBetween(direction, planOf(spawn.trigger) - point)) < 40;
        });
        const float ahead = served ? -1 : gentleStretch(line, at + kSpawnAhead);
        if (ahead < 0 || glm::distance(planOf(line.at(ahead)), point) < kNearestSpawn) continue;

        const RoadStandard& road =
            standardOf(plan.roads.links[plan.roads.nearest(point).link].kind);
        const float radius = road.halfWidth * 0.6f;
        SpawnPlan spawn{lane, ahead,
                        atHeight(line.beside(at, radius + 0.3f - road.laneOffset), line.at(at).y),
                        direction, radius};
        if (traffic.spawns.size() % 3 != 0) {
            const float mirrored = other.length() * (1 - ahead / line.length());
            spawn.lane = 1 - lane;
            spawn.along =
                other.nearest(planOf(line.at(ahead)), mirrored - 150, mirrored + 150).along;
        }
        traffic.spawns.push_back(spawn);
    }
}

/// The first loop that the roads close, in the order in which they were laid.
Route ringRoad(const MapPlan& plan) {
    Route ring;
    for (int last = 0; ring.empty() && last < std::ssize(plan.layout.roads); ++last)
        ring = circuitOver(plan.roads, [&](const RoadLink& link) {
            return isMainRoad(link) && link.road <= last;
        });
    return ring;
}

const TrafficPlan& trafficPlanOf(const MapPlan& plan) {
    static std::map<const MapPlan*, TrafficPlan> plans;
    const auto [entry, isNew] = plans.try_emplace(&plan);
    TrafficPlan& traffic = entry->second;
    if (!isNew) return traffic;
    const Route circuit = circuitOver(plan.roads, isMainRoad);
    for (const int lane : {0, 1}) {
        const Polyline line =
            plan.roads.lineOf(lane == 0 ? circuit : reversed(circuit), Lane::Right);
        traffic.lanes[lane] = {line, spaceWaypoints(line, 2.5f, 40)};
    }
    for (const int lane : {0, 1}) planSpawns(traffic, plan, lane);
    traffic.cruise = plan.roads.lineOf(ringRoad(plan), Lane::Right);
    return traffic;
}

/// Puts cars on the roads round the player's start, who would otherwise meet none until up to
/// speed.
class FirstTraffic : public Component {
public:
    WIRE(Object, player);
    std::vector<Ref<TRAFFIC_POINT>> points;

    void onFirstFrame() override { start(populate()); }

private:
    Routine populate() {
        constexpr float kNearest = 60, kFarthest = 220;
        constexpr int kMost = 4;
        co_await nextFrame();  // the player is put down in a first-frame step too
        int placed = 0;
        for (const Ref<TRAFFIC_POINT>& point : points) {
            const float distance = glm::distance(point->object().position(), player->position());
            if (distance > kNearest && distance < kFarthest && placed++ < kMost) point->spawn();
        }
    }
};

void addSpawnPoints(Object& holder, const TrafficPlan& traffic, Object& player) {
    const std::array cars{trafficCars(false), trafficCars(true)};
    auto& first = holder.add<FirstTraffic>();
    first.player = player;
    for (const SpawnPlan& spawn : traffic.spawns) {
        const auto& [line, waypoints] = traffic.lanes[spawn.lane];
        // Sunk into the road, so that a car falls only a hand's breadth.
        const Vec3 position = line.at(spawn.along) + kUp * (kTrafficOriginHeight + 0.2f - kDrop);
        Object& object =
            holder.addChild("Spawn point", position, yaw(headingOf(line.directionAt(spawn.along))));
        object.add<SphereCollider>(spawn.triggerRadius, object.toLocal(spawn.trigger))
            .setTrigger(true);
        auto& point = object.add<TRAFFIC_POINT>();
        point.TRAFFIC_CARS = cars[spawn.lane];
        point.CURRENT_WAYPOINT = static_cast<int>(
            std::ranges::upper_bound(waypoints, spawn.along + 3) - waypoints.begin());
        first.points.emplace_back(point);
    }
}

/// A keen local who laps the ring road all day.
void addCruiser(Object& holder, const Polyline& line) {
    constexpr float kSharpBend = 1.0f / 45, kBrakingRoom = 28;
    constexpr int kRallyLivery = 15;
    std::vector<Vec3> points;
    for (const float along : spaceWaypoints(line, 4, 20)) points.push_back(line.at(along));
    addRoute(holder, points).object().add<HH>();
    // A walk along the line that leaps a braking zone on from each one it lays: no count of steps.
    // NOLINTNEXTLINE(clang-analyzer-security.FloatLoopCounter)
    for (float at = kBrakingRoom; at < line.length(); at += 6) {
        if (std::abs(line.curvatureAt(at)) < kSharpBend) continue;
        addBrakeZone(holder, line.at(at - kBrakingRoom / 2),
                     headingOf(line.directionAt(at - kBrakingRoom / 2)), {16, 8, kBrakingRoom + 16},
                     30);
        at += 2 * kBrakingRoom;
    }
    Object& car =
        holder.addChild("Cruiser", line.at(0) + kUp * 0.1f, yaw(headingOf(line.directionAt(0))));
    const AiCar cruiser = addRivalCar(car, AIDriver::Kind::FreeRide, carLivery(kRallyLivery));
    cruiser.controller.headLightsOn = shared.MENU_MANAGER.WEATHER != kSunny;
    cruiser.driver.nextWaypointPassRadius = 9;
    cruiser.driver.limitSpeed = true;
    cruiser.driver.maximumSpeed = 62;
}

}  // namespace

void addTraffic(Object& world, const MapPlan& plan, Object& player) {
    const TrafficPlan& traffic = trafficPlanOf(plan);
    auto& option = world.addChild("Traffic switch").add<TRAFFIC>();
    option.OBJ1 = world.addChild("Spawn points");
    option.OBJ2 = world.addChild("Resident traffic");
    for (const int lane : {0, 1}) {
        Object& route = world.addChild(lane == 0 ? kTrafficRoute : kOppositeTrafficRoute);
        for (const float along : traffic.lanes[lane].waypoints)
            route.addChild("Point", traffic.lanes[lane].line.at(along));
    }
    addSpawnPoints(*option.OBJ1, traffic, player);
    if (traffic.cruise.size() > 1) addCruiser(*option.OBJ2, traffic.cruise);
}

}  // namespace tamrin
