#include "vehicle/ai_driver.h"

#include "data/blackboard.h"
#include "platform/core/log.h"

namespace tamrin {
namespace {

/// Where the obstacle rays point, in degrees either side, and how hard the wide pair steers.
struct Rays {
    float wideAngle, wideShare, tightAngle;
};

/// By AIDriver::Kind.
constexpr std::optional<Rays> kRays[] = {Rays{7, 0.45f, 3}, std::nullopt, Rays{5, 0.5f, 7},
                                         Rays{25, 0.8f, 7}};

/// A ray that meets ground which rises ahead has found no obstacle.
constexpr float kGroundCosine = 0.8f;

/// Below this steering a stuck chaser has no side to turn to.
constexpr float kNoLean = 0.1f;
/// Of the angle by which a chaser turns on its way round something, about 35 degrees.
constexpr float kTurnedAwayCosine = 0.82f;

VHCAIWaypointsContainer* freeRideRoute() {
    const HH* marker = find<HH>();
    return marker ? marker->object().get<VHCAIWaypointsContainer>() : nullptr;
}

}  // namespace

void AIDriver::onCreate() {
    carController = object().get<VHCCarControllerV2>();
    carController->AIController = carController->autoReverse = true;
    carController->canEngineStall = false;
}

void AIDriver::onFirstFrame() {
    const bool roaming = kind_ == Kind::FreeRide && sceneIndex() == kFreeRideScene;
    if (CUSTOM_WAYPOINTS) waypointsContainer = CUSTOM_WAYPOINTS;
    if (!waypointsContainer)
        waypointsContainer = roaming ? freeRideRoute() : find<VHCAIWaypointsContainer>();
    if (roaming) {
        // Free ride has no clocks; these values keep the driver's own gate open.
        shared.TIMER.sec = 99999;
        shared.GAME_MANAGER.start__race_timer = 1000;
    }
    const Vec3 frontWheel = carController->FrontLeftWheelCollider->object().localPosition();
    navigator = object().addChild("Navigator", {0, frontWheel.y, frontWheel.z}).add<NavMeshAgent>();
    navigator->radius = navigator->speed = 1;
}

bool AIDriver::mayDrive() const {
    const bool lightsOut = shared.GAME_MANAGER.start__race_timer > kGoTime;
    const bool dragClockRuns = shared.TIMER3.sec > 0;
    if (kind_ == Kind::FreeRide)
        return (sceneIndex() == kDragScene && dragClockRuns) || (shared.TIMER.sec > 0 && lightsOut);
    return kind_ != Kind::Drag || (dragClockRuns && lightsOut);
}

void AIDriver::onPhysics() {
    if (!mayDrive() || !carController->canControl) return;
    if (stopsAtEnd && lap > 0) {
        carController->gasInput = carController->steerInput = 0;
        carController->brakeInput = 1;
        carController->reverseGear = false;
        return;
    }
    navigate();
    avoidObstacles();
    applyInputs();
    getUnstuck();
}

void AIDriver::navigate() {
    if (!waypointsContainer) return logError("Waypoints Container Couldn't Found!");
    const auto& waypoints = waypointsContainer->waypoints;
    if (waypoints.empty()) return logError("Waypoints Container Doesn't Have Any Waypoints!");
    if (currentWaypoint < 0 || currentWaypoint >= std::ssize(waypoints)) currentWaypoint = 0;
    if (!waypoints[currentWaypoint]) return;

    const Vec3 target = waypoints[currentWaypoint]->position();
    const Vec3 wanted = object().directionToLocal(navigator->desiredVelocity());
    // With the way straight behind, the sideways part alone would drive on for ever.
    const float routeSteer =
        wanted.z < 0 ? std::copysign(1.0f, wanted.x) : clamp(wanted.x * 1.5f, -1, 1);
    navigator->setDestination(target);
    const float backing = detourSide != 0 ? -detourSide : -routeSteer - newInputSteer;
    steerInput = clamp(
        carController->reverseGear ? backing : newInputSteer + (ignoreWaypointNow ? 0 : routeSteer),
        -1, 1);
    choosePedals(routeSteer);

    const float distance = glm::length(planOf(target - object().position()));
    if (kind_ == Kind::Chaser || distance >= static_cast<float>(nextWaypointPassRadius)) return;
    ++totalWaypointPassed;
    if (++currentWaypoint == std::ssize(waypoints)) {
        currentWaypoint = 0;
        ++lap;
    }
}

void AIDriver::choosePedals(float routeSteer) {
    const float speed = carController->speed;
    if (inBrakeZone) {
        brakeInput = clamp01(speed / maximumSpeedInBrakeZone - 1);
        motorInput = lerp(1, 0, speed / maximumSpeedInBrakeZone);
    } else {
        brakeInput = speed >= 25 ? lerp(0, 0.25f, std::abs(steerInput)) : 0;
        motorInput = speed >= 10
                         ? clamp(1 - std::abs(routeSteer), 0.5f, 1) - std::abs(newInputSteer) / 2
                         : 1;
    }
    if (carController->changingGear) motorInput = 0;
}

void AIDriver::avoidObstacles() {
    const std::optional<Rays>& rays = kRays[static_cast<int>(kind_)];
    if (!rays || (kind_ == Kind::Drag && sceneIndex() != kDragScene)) return;
    const Object& car = object();
    const Vec3 origin =
        car.toWorld({0, carController->FrontLeftWheelCollider->object().localPosition().y, 0});
    const auto nearness = [&](float angle, int metres) {
        const auto length = static_cast<float>(metres);
        const Ray ray{origin, car.rotation() * atHeight(directionOf(angle), 0)};
        const auto hit = physics::raycast(ray, length, obstacleLayers, &car);
        return hit && hit->normal.y < kGroundCosine ? 1 - hit->distance / length : 0;
    };
    const auto steerFrom = [&](float angle, int metres) {
        return nearness(-angle, metres) - nearness(angle, metres);
    };
    newInputSteer = rays->wideShare * steerFrom(rays->wideAngle, wideRayLength) +
                    steerFrom(rays->tightAngle, tightRayLength) + steerFrom(90, sideRayLength);
    ignoreWaypointNow = std::abs(newInputSteer) > 0.5f;
}

void AIDriver::applyInputs() {
    VHCCarControllerV2& car = *carController;
    const float allowed = limitSpeed ? clamp01(lerp(10, 0, car.speed / maximumSpeed)) : 1;
    car.gasInput = car.reverseGear ? 0 : motorInput * allowed;
    car.steerInput =
        smoothedSteer ? lerp(car.steerInput, steerInput, 15 * kPhysicsStep) : steerInput;
    car.brakeInput = car.reverseGear ? motorInput : brakeInput;
}

void AIDriver::getUnstuck() {
    VHCCarControllerV2& car = *carController;
    const bool chaser = kind_ == Kind::Chaser;
    const bool stuck =
        chaser ? car.speed > 0 && car.speed < 5 : car.speed <= 15 && car.forwardVelocity() < 1;
    if (stuck) resetTime += kPhysicsStep;
    if (resetTime >= (chaser ? 1 : 4) && !car.reverseGear) {
        car.reverseGear = true;
        // Backing away turns the nose towards the quarry and away from what the rays see. With
        // neither to one side, the chaser has run into something too thin for its rays, straight
        // on its way: backed off straight, it would run into it again for ever.
        if (chaser && std::abs(steerInput) < kNoLean) {
            detourSide = lastDetourSide = -lastDetourSide;
            stuckFacing = facing();
        }
    }
    // On full lock it would back round in circles; it has turned far enough to pass by.
    const bool turnedAway = detourSide != 0 && glm::dot(facing(), stuckFacing) < kTurnedAwayCosine;
    if (turnedAway ||
        (chaser ? resetTime >= 5 || car.speed > 15 : resetTime >= 6 || car.speed >= 25)) {
        car.reverseGear = false;
        resetTime = 0;
        detourSide = 0;
    }
}

Vec2 AIDriver::facing() const {
    return planOf(unitOrZero(atHeight(planOf(object().forward()), 0)));
}

void AIDriver::onTriggerEnter(Collider& other) {
    if (const auto* zone = other.object().get<VHCAIBrakeZone>()) {
        inBrakeZone = true;
        maximumSpeedInBrakeZone = zone->targetSpeed;
    }
}

void AIDriver::onTriggerExit(Collider& other) {
    if (!other.object().get<VHCAIBrakeZone>()) return;
    inBrakeZone = false;
    maximumSpeedInBrakeZone = 0;
}

}  // namespace tamrin
