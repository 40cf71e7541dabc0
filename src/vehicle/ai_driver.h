#pragma once

#include "platform/navigation/navigation.h"
#include "platform/physics/physics.h"
#include "vehicle/car_controller.h"

namespace tamrin {

/// A route. Its waypoints may move: a chase is a route whose one waypoint is the player's car.
class VHCAIWaypointsContainer : public Component {
public:
    std::vector<Ref<Object>> waypoints;
};

/// Marks the route of the free-ride AI car.
class HH : public Component {};

/// On a trigger in which AI drivers slow down.
class VHCAIBrakeZone : public Component {
public:
    float targetSpeed = 50;  ///< km/h
};

class VHCAIBrakeZonesContainer : public Component {
public:
    std::vector<Ref<VHCAIBrakeZone>> brakeZones;
};

/// Drives the car on its object along a route. The four kinds are named below.
class AIDriver : public Component {
public:
    enum class Kind { FreeRide, Racer, Drag, Chaser };

    explicit AIDriver(Kind kind) : kind_(kind) {}

    /// Left empty, it is the first route in the scene, or in free ride the one marked HH.
    Ref<VHCAIWaypointsContainer> waypointsContainer;
    Ref<VHCAIWaypointsContainer> CUSTOM_WAYPOINTS;  ///< a chaser's own route
    int currentWaypoint = 0;
    int nextWaypointPassRadius = 40;  ///< m
    physics::LayerMask obstacleLayers = physics::kAllLayers;
    int wideRayLength = 20, tightRayLength = 20, sideRayLength = 3;  ///< m
    bool limitSpeed = false;
    float maximumSpeed = 100;  ///< km/h
    bool smoothedSteer = true;
    bool stopsAtEnd = false;  ///< pulls up after the last waypoint instead of starting again

    int lap = 0;
    int totalWaypointPassed = 0;
    float steerInput = 0, motorInput = 0, brakeInput = 0;

    void onCreate() override;
    void onFirstFrame() override;
    void onPhysics() override;
    void onTriggerEnter(Collider& other) override;
    void onTriggerExit(Collider& other) override;

private:
    bool mayDrive() const;
    void navigate();
    void choosePedals(float routeSteer);
    void avoidObstacles();
    void applyInputs();
    void getUnstuck();
    Vec2 facing() const;  ///< level

    Kind kind_;
    Ref<VHCCarControllerV2> carController;
    Ref<NavMeshAgent> navigator;
    float newInputSteer = 0;  ///< away from obstacles
    bool ignoreWaypointNow = false;
    bool inBrakeZone = false;
    float maximumSpeedInBrakeZone = 0;
    float resetTime = 0;  ///< seconds spent stuck
    /// While a chaser backs away on its way round something: +1 to turn its nose right, -1 left.
    float detourSide = 0;
    float lastDetourSide = 1;  ///< each detour goes the other way from the last
    Vec2 stuckFacing{0};       ///< the way ahead when the detour began
};

/// Avoids obstacles, and sets off once a level's clock runs, or at once in free ride.
struct VHCAICarController : AIDriver {
    VHCAICarController() : AIDriver(Kind::FreeRide) {}
};

/// Keeps to its route whatever is in the way.
struct VHCAICarController1 : AIDriver {
    VHCAICarController1() : AIDriver(Kind::Racer) {}
};

/// Drives while the drag clock runs.
struct VHCAICarController2 : AIDriver {
    VHCAICarController2() : AIDriver(Kind::Drag) {}
};

/// Keeps driving at one waypoint: police and bandits.
struct VHCAICarController3 : AIDriver {
    VHCAICarController3() : AIDriver(Kind::Chaser) {}
};

}  // namespace tamrin
