/*
 * Drives a traffic car along the points of a route found by name. Each frame caps the speed, sets
 * brakes, torque and steering, and then picks the steering for the next frame from the waypoint
 * ahead. A hit by the player locks the brakes and disables the component, which ends that loop.
 */
#include "world/traffic/traffic_car.h"

#include "data/tags.h"
#include "platform/scene/scene.h"

namespace tamrin {
namespace {

constexpr float kLockedBrakes = 1e14f;
constexpr float kPassBrakes = 20000, kLapBrakes = 150000;  // each for one frame
constexpr float kPassRadius = 7;                           // metres
constexpr float kFullSteer = 25;                           // degrees
constexpr float kHazardSeconds = 16;

}  // namespace

void AI_Traffic_Car_PRO::onFirstFrame() {
    if (Object* waypoint = findObject(INVER ? kOppositeTrafficRoute : kTrafficRoute))
        for (const Object* point : waypoint->subtree()) route_.push_back(point->position());
    body_ = object().ensure<RigidBody>();
    body_->mass = 1000;
    body_->centreOfMass = {0, -0.6f, 0};
    hide(BreakeLight);
    EngineMoment = 100;
    ++currentWaypoint;
}

void AI_Traffic_Car_PRO::onFrame() {
    const Vec3 velocity = body_->velocity();
    if (glm::length(velocity) > MaxSpeed) body_->setVelocity(glm::normalize(velocity) * MaxSpeed);

    // STATUS overrides CarStatus on each frame, since Adv() keeps setting it back to Drive.
    if (STATUS == 1) CarStatus = Status::Stop;
    const bool driving = CarStatus == Status::Drive;
    setShown(BreakeLight, !driving);
    brakeAll(driving ? 0 : kLockedBrakes);
    // Replaces the torque set on the first frame. 11 m/s is 39.6 km/h.
    if (CarType == NORMCAR) {
        EngineMoment = 700;
        MaxSpeed = 11;
    }
    F_L_Wheel->motorTorque = F_R_Wheel->motorTorque = EngineMoment;
    F_L_Wheel->steerAngle = F_R_Wheel->steerAngle = inputSteer * kFullSteer;
    // Must follow brakeAll(), which would otherwise wipe the braking that a passed waypoint asks
    // for in this frame.
    if (driving) Navigate_to_waypoint();
    if (everyNthFrame(7)) Adv();
}

void AI_Traffic_Car_PRO::Navigate_to_waypoint() {
    if (route_.size() < 2) return;
    // Entry 0 is no target, so the index runs from 1 to size - 1. With 11 entries, a car spawned
    // behind point 10 starts at 11 and wraps to 1.
    if (currentWaypoint < 1 || currentWaypoint >= std::ssize(route_)) currentWaypoint = 1;
    // The point is brought to the car's own height, so a slope affects neither the steering nor
    // the 7 m test. The sideways part of the unit vector is the steering: a point 30 degrees off
    // gives 0.5, which turns the wheels 12.5 degrees.
    const Vec3 target =
        object().toLocal(atHeight(planOf(route_[currentWaypoint]), object().position().y));
    inputSteer = unitOrZero(target).x;
    if (glm::length(target) >= kPassRadius) return;
    const bool lapped = ++currentWaypoint >= std::ssize(route_);
    if (lapped) currentWaypoint = 1;
    brakeFront(lapped ? kLapBrakes : kPassBrakes);
}

void AI_Traffic_Car_PRO::onCollision(const Collision& collision) {
    if (!isPlayer(collision.other)) return;
    stopRoutines();  // an earlier hit's wait would put the hazard lights out too soon
    start(NORMAL_MODE_CAR());
    STATUS = 1;
}

// Nothing here enables the component again, so the locked brakes stay on after the hazard lights
// go out.
Routine AI_Traffic_Car_PRO::NORMAL_MODE_CAR() {
    show(COLLISION_LIGHTS);
    show(BreakeLight);
    brakeAll(kLockedBrakes);
    setEnabled(false);
    co_await seconds(kHazardSeconds);
    STATUS = 0;
    hide(COLLISION_LIGHTS);
    CarStatus = Status::Drive;
}

void AI_Traffic_Car_PRO::brakeAll(float torque) {
    brakeFront(torque);
    B_L_Wheel->brakeTorque = B_R_Wheel->brakeTorque = torque;
}

void AI_Traffic_Car_PRO::brakeFront(float torque) {
    F_L_Wheel->brakeTorque = F_R_Wheel->brakeTorque = torque;
}

}  // namespace tamrin
