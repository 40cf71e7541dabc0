// Steering, brakes and the driving assists.

#include "data/blackboard.h"
#include "data/tags.h"
#include "vehicle/car_controller.h"

namespace tamrin {
namespace {

constexpr float kPressed = 0.1f;  // a pedal's or lever's travel
constexpr float kHandbrakeStrength = 4.5f;
constexpr float kSliding = 0.25f;  // slip
constexpr float kSteeringRatio = 5;
/// N·m at full gas and full lock: it helps an AI driver round a bend, and swings a drift car out.
constexpr float kAiYawTorque = 2000, kDriftYawTorque = 5000;

/// 0 fully compressed, 1 fully extended.
float travelOf(const WheelCollider& wheel) {
    const WheelHit& hit = wheel.groundHit();
    // A wheel in the air has no contact to measure, so it counts as fully extended. On the ground,
    // a mount 0.4 above the hit with a radius of 0.3 and a suspensionDistance of 0.2 gives 0.5.
    if (!hit.grounded) return 1;
    const Object& mount = wheel.object();
    // For one step after the car is put down somewhere else, the hit is far behind.
    return clamp01((glm::dot(mount.position() - hit.point, hit.normal) - wheel.radius) /
                   wheel.suspensionDistance);
}

// Adds absolute values, so that wheels slipping in opposite directions do not cancel out.
float slideOf(const WheelCollider& left, const WheelCollider& right) {
    return std::abs(left.groundHit().sidewaysSlip) + std::abs(right.groundHit().sidewaysSlip);
}

}  // namespace

void VHCCarControllerV2::steer() {
    // The lock narrows with speed. With angles of 40 and 10 and a limit speed of 80, 40 km/h gives
    // 25 degrees. steerAngle is a result, worked out again from defSteerAngle on each call.
    steerAngle = lerp(defSteerAngle, highspeedsteerAngle, speed / highspeedsteerAngleAtspeed);
    // Counter steering adds the drift's slip to the driver's input. The clamp comes after the sum,
    // so together they cannot pass full lock.
    const float angle =
        steerAngle * clamp(steerInput + (applyCounterSteering ? driftAngle : 0), -1, 1);
    FrontLeftWheelCollider->steerAngle = FrontRightWheelCollider->steerAngle = angle;
    if (SteeringWheel) SteeringWheel->setLocalRotation(euler(0, 0, -kSteeringRatio * angle));
}

void VHCCarControllerV2::applyBrakes() {
    const auto brakeAxle = [this](WheelCollider& left, WheelCollider& right, float torque) {
        applyBrakeTorque(left, torque);
        applyBrakeTorque(right, torque);
    };
    // The handbrake works on the rear axle alone and takes precedence: the pedal is not looked at
    // while it is pulled.
    if (handbrakeInput > kPressed)
        return brakeAxle(*RearLeftWheelCollider, *RearRightWheelCollider,
                         brake * kHandbrakeStrength * handbrakeInput);
    // A pedal resting exactly on its threshold neither applies the brakes nor lets them off.
    if (brakeInput == kPressed) return;
    // With an automatic gearbox the brake pedal also engages reverse, so once in reverse it must
    // not brake the car.
    const bool braking = brakeInput > kPressed && !(reverseGear && automaticGear);
    const float torque = braking ? brake * brakeInput : 0;
    brakeAxle(*FrontLeftWheelCollider, *FrontRightWheelCollider, torque);
    // Going forward the rear axle gets half: a brake of 2500 at full pedal puts 2500 on each front
    // wheel and 1250 on each rear one. In reverse the rear gets it all.
    brakeAxle(*RearLeftWheelCollider, *RearRightWheelCollider, reverseGear ? torque : torque / 2);
    // park() locks these wheels with the others, and this is what frees them again.
    for (const Wheel& wheel : extraRearWheels) wheel.collider->brakeTorque = 0;
}

// Sets the torque, then lets ABS take it off again for this step. Callers must pass the whole
// torque wanted, since it replaces the old one.
void VHCCarControllerV2::applyBrakeTorque(WheelCollider& wheel, float torque) {
    wheel.brakeTorque = torque;
    // The handbrake is exempt from ABS, which would otherwise release the very wheels it is meant
    // to lock.
    if (!ABS || handbrakeInput > kPressed) return;
    // Slip is weighed by the pedal: a slip of 0.5 at a pedal of 0.8 gives 0.4, and the brake lets
    // go if ABSThreshold is no higher.
    ABSAct = std::abs(wheel.groundHit().forwardSlip) * brakeInput >= ABSThreshold;
    if (ABSAct) wheel.brakeTorque = 0;
}

// Returns the torque to use and leaves the wheel itself alone. A forward slip of 0.5 with a torque
// of 2000 and a TCSStrength of 1 gives 1000.
float VHCCarControllerV2::limitWheelSpin(const WheelCollider& wheel, float torque) {
    TCSAct = false;
    // Below 100 rpm the torque passes unchanged, so a car can still pull away from rest.
    if (std::abs(wheel.rpm()) < 100) return torque;
    const float slip = wheel.groundHit().forwardSlip, change = slip * torque * TCSStrength;
    TCSAct = slip > kSliding;
    // A cut never exceeds engineTorque. Slip from 0 up to kSliding changes nothing for a positive
    // torque, while negative slip reduces it.
    return TCSAct ? torque - clamp(change, 0, engineTorque)
                  : torque + clamp(change, -engineTorque, 0);
}

void VHCCarControllerV2::keepStable() {
    if (sceneIndex() != kFreeRideScene || shared.VHCCarControllerV2.ON_ICE || !ESP) return;
    const float turning = (object().rotation() * rigid->angularVelocity()).y;
    // Without any rotation there is no side to choose, so no wheel is braked.
    if (turning == 0) return;
    // The torque set here replaces the pedal's, so a later applyBrakes could overwrite it.
    const auto check = [this](float slide, WheelCollider& wheel) {
        ESPAct = slide > ESPThreshold;
        if (ESPAct) applyBrakeTorque(wheel, slide * brake * ESPStrength);
    };
    // A sliding front axle brakes a rear wheel and a sliding rear axle brakes a front one; the
    // direction of turning picks the side.
    check(slideOf(*FrontLeftWheelCollider, *FrontRightWheelCollider),
          turning > 0 ? *RearLeftWheelCollider : *RearRightWheelCollider);
    check(slideOf(*RearLeftWheelCollider, *RearRightWheelCollider),
          turning > 0 ? *FrontLeftWheelCollider : *FrontRightWheelCollider);
}

// Pushes down the side that hangs lower and lifts the other. With travels of 0.8 and 0.3 and an
// antiRoll of 5000, the left is pushed down and the right up by 2500 each. A wheel in the air is
// given no force.
void VHCCarControllerV2::applyAntiRoll(const WheelCollider& left, const WheelCollider& right) {
    const Vec3 force = object().up() * ((travelOf(left) - travelOf(right)) * antiRoll);
    if (left.groundHit().grounded) rigid->addForceAt(-force, left.object().position());
    if (right.groundHit().grounded) rigid->addForceAt(force, right.object().position());
}

void VHCCarControllerV2::applyBodyForces() {
    applyAntiRoll(*FrontLeftWheelCollider, *FrontRightWheelCollider);
    applyAntiRoll(*RearLeftWheelCollider, *RearRightWheelCollider);
    const Vec3 up = object().up();
    rigid->addForce(-up * (downForce * glm::length(rigid->velocity())));
    // The yaw torque is applied only with both rear wheels on the ground; otherwise it would spin
    // a car in flight.
    if (!RearLeftWheelCollider->groundHit().grounded ||
        !RearRightWheelCollider->groundHit().grounded)
        return;
    // The two add up: an AI car on drift wheels gets 7000, and half steering at full gas then
    // applies 3500.
    const float yawTorque = (AIController ? kAiYawTorque : 0) +
                            (_wheelTypeChoise == WheelType::DRIFT ? kDriftYawTorque : 0);
    rigid->addTorque(up * (steerInput * gasInput * yawTorque));
}

// Moves the shared state one step at a time, from ground to airborne to just landed. It does not
// go back to kOnGround here. Cars on the AI layer stay out of it, as the state is a single one.
void VHCCarControllerV2::noteTakeOffAndLanding() const {
    if (object().layer == kAiCarLayer) return;
    int& state = shared.VHCCarControllerV2.in_air;
    const bool grounded = RearLeftWheelCollider->groundHit().grounded;
    if (!grounded && state == kOnGround) state = kAirborne;
    if (grounded && state == kAirborne) state = kJustLanded;
}

void VHCCarControllerV2::updateDriftVariables() {
    const float slip = RearRightWheelCollider->groundHit().sidewaysSlip;
    // Below 50 km/h the angle is 0, so counter steering in steer() has no effect at low speed.
    driftAngle = speed > 50 ? slip : 0;
    driftingNow = std::abs(slip) > kSliding;
    if (_wheelTypeChoise == WheelType::DRIFT && sceneIndex() != kFreeRideScene)
        ESP = TCS = ABS = steeringHelper = false;
}

// Turns the velocity by part of the change in heading, so the car travels more nearly where it
// points. A heading change of 4 degrees with a steerHelper of 0.5 turns it by 2.
void VHCCarControllerV2::helpSteering() {
    for (const Wheel& wheel : wheels_)
        if (!wheel.collider->groundHit().grounded) return;
    const float heading = object().eulerAngles().y;
    // A jump of 10 degrees or more is not steering: the heading may have wrapped from 359 to 1, or
    // the car been put down elsewhere. The velocity is then left alone, but the new heading is
    // still stored for the next call.
    if (std::abs(oldRotation - heading) < 10)
        rigid->setVelocity(yaw((heading - oldRotation) * steerHelper) * rigid->velocity());
    oldRotation = heading;
}

}  // namespace tamrin
