// The engine: its speed, and the torque that it puts on the wheels.

#include "data/blackboard.h"
#include "vehicle/car_controller.h"
#include "vehicle/controls.h"

namespace tamrin {
namespace {

// A wheel of 0.35 m radius at 750 rpm gives 262.5, which is 100 km/h.
constexpr float kRpmMetresPerKmh = 2.625f;  // a wheel's rpm times its radius
constexpr float kTopReverseSpeed = 55;
constexpr float kAtRest = 0.01f;
constexpr float kRpmJitter = 50;
constexpr float kFullBoost = 6;
constexpr float kDryTank = -0.2f;  // below empty, so that it must refill before it works again
constexpr float kDirtDrag = 0.5f, kWaterDrag = 0.4f;

float treadSpeed(const WheelCollider& left, const WheelCollider& right) {
    // The sign is dropped after adding, so reversing gives a positive speed, while wheels turning
    // opposite ways cancel out.
    return std::abs(left.rpm() * left.radius + right.rpm() * right.radius) / 2 / kRpmMetresPerKmh;
}

}  // namespace

// Runs straight between neighbouring points, which must be in rising order of x. With points (0,
// 0.5) and (100, 1), 50 gives 0.75. Past the last point its value holds, and an empty curve gives
// no torque at all.
float TorqueCurve::at(float x) const {
    for (std::size_t i = 1; i < points.size(); ++i)
        if (const Vec2 from = points[i - 1], to = points[i]; x < to.x)
            return lerp(from.y, to.y, (x - from.x) / (to.x - from.x));
    return points.empty() ? 0 : points.back().y;
}

void VHCCarControllerV2::KillOrStartEngine() {
    // Ignores the button during the two seconds of a start, so a second StartEngine() cannot run
    // beside the first.
    if (engineStarting) return;
    if (engineRunning) engineRunning = false;
    else start(StartEngine());
}

Routine VHCCarControllerV2::StartEngine() {
    engineRunning = false;
    engineStarting = true;
    playOnce("Engine Start AudioSource", engineStartClip, 1, 10);
    co_await seconds(1);
    engineRunning = true;
    // engineStarting stays set for another second because the revs climb from near zero, and
    // updateEngineSpeed() would otherwise take them for a stall.
    co_await seconds(1);
    engineStarting = false;
}

// Works in physics steps, and the order matters: the speed and acceleration feed the drag, and the
// tread speed, fuel and boost must be up to date before driveWheels() multiplies them into torque.
void VHCCarControllerV2::runEngine() {
    const float velocity = glm::length(rigid->velocity()), forwards = forwardVelocity();
    speed = velocity * kKmhPerMetreASecond;
    acceleration = (forwards - lastVelocity) / kPhysicsStep;
    lastVelocity = forwards;
    sleepingRigid = std::max({velocity, std::abs(steerInput), std::abs(gasInput),
                              std::abs(rigid->angularVelocity().x)}) < kAtRest;

    if (sceneIndex() == kFreeRideScene) {
        const bool onIce = shared.VHCCarControllerV2.ON_ICE;
        // Ice trades front-wheel drive for the DRIFT split and back again. The other drive types
        // keep theirs.
        if (onIce && _wheelTypeChoise == WheelType::FWD) _wheelTypeChoise = WheelType::DRIFT;
        if (!onIce && _wheelTypeChoise == WheelType::DRIFT) _wheelTypeChoise = WheelType::FWD;
    }
    updateDrag();
    updateEngineSpeed();
    updateReversePermission();
    if (isPlayerCar()) updateBoost();
    driveWheels();
    updateEngineSounds();
}

void VHCCarControllerV2::updateDrag() {
    const bool inDirt = shared.DIRT_ZONE.GRAZZ, inWater = shared.VHCCarControllerV2.IN_WATER == 1;
    float& drag = rigid->drag;
    // In dirt or water the drag is not reset, so it can build up over the steps below. Once out of
    // both, it drops back at once.
    if (!inDirt && !inWater) drag = clamp(acceleration / 50, 0.05f, 0.1f);
    // Reaches its full 0.25 at a quarter of the top speed.
    rigid->angularDrag = clamp(speed / maxspeed, 0.05f, 0.25f);

    const bool backCountry =
        shared.LOCATION_MANAGER.CURRENT_MAP == kSecondMap || sceneIndex() == kRallyScene;
    if (!isPlayerCar() || !backCountry) return;
    // Adds 1 a second, so the car bogs down over about 0.4 s from 0.1 and does not stop dead.
    if (inDirt && drag < kDirtDrag) drag += kPhysicsStep;
    if (inWater && drag < kWaterDrag) drag += kPhysicsStep;
}

void VHCCarControllerV2::updateEngineSpeed() {
    wheelRPMToSpeed = _wheelTypeChoise == WheelType::FWD
                          ? treadSpeed(*FrontLeftWheelCollider, *FrontRightWheelCollider)
                          : treadSpeed(*RearLeftWheelCollider, *RearRightWheelCollider);
    const float gearStart = currentGear > 0 ? gearSpeed[currentGear - 1] : 0;
    // With gears that end at 40 and 80 km/h, 60 in second gear gives (60 - 40) / 80 = 0.25.
    const float throughGear = reverseGear ? wheelRPMToSpeed / (2 * gearSpeed[currentGear])
                                          : (wheelRPMToSpeed - gearStart) / gearSpeed[currentGear];
    const float geared = lerp(minEngineRPM, maxEngineRPM, throughGear);
    // The clutch blends from wheels to pedal: fully pressed, half gas on an engine with a maximum
    // of 7000 asks for 3500 whatever the wheels do.
    const float wanted =
        clamp(geared * (1 - clutchInput) + clutchInput * drivingPedal() * maxEngineRPM,
              minEngineRPM, maxEngineRPM);
    // Without fuel the target is 0, so a stopped engine winds down gradually.
    engineRPM = lerp(engineRPM, (wanted + chance().real(-kRpmJitter, kRpmJitter)) * fuelInput,
                     2 * kPhysicsStep);
    if (engineRPM < minEngineRPM / 2 && !engineStarting && canEngineStall) engineRunning = false;
    fuelInput = engineRunning ? 1 : 0;
}

void VHCCarControllerV2::updateBoost() {
    float& tank = shared.BOOST_BUTTON.BOOST_FILL;
    const bool dragging = sceneIndex() == kDragScene;
    // Has to be read before the reset on the next line, as the tank is only pushed below empty if
    // the boost itself drained it.
    const bool wasBoosting = boostInput > 1;
    boostInput = 1;
    if (boostUI && (dragging || (tank > 0 && sceneIndex() == kFreeRideScene))) {
        // Never below 1, since it multiplies the torque: half a press gives 3, and a tenth gives 1
        // and not 0.6.
        boostInput = std::max(boostUI->input * kFullBoost, 1.0f);
        if (tank < 0.01f && wasBoosting) tank = kDryTank;
    }
    if (dragging && tank < 0.02f) boostInput = 1;
    shared.VHCCarControllerV2.BOOST_ = boostInput;
}

void VHCCarControllerV2::driveWheels() {
    // The engine brakes the wheels while the gas is off.
    for (const Wheel& wheel : wheels_) wheel.collider->dampingRate = lerp(2, 0, gasInput);

    constexpr float kFrontShares[] = {1, 0, 0.5f, 0.3f};  // by WheelType
    // Each front wheel gets this share and each rear wheel the rest, so the four together get
    // twice engineTorque with any drive type.
    const float front = kFrontShares[static_cast<int>(_wheelTypeChoise)];
    applyMotorTorque(*FrontLeftWheelCollider, engineTorque * front);
    applyMotorTorque(*FrontRightWheelCollider, engineTorque * front);
    applyMotorTorque(*RearLeftWheelCollider, engineTorque * (1 - front));
    applyMotorTorque(*RearRightWheelCollider, engineTorque * (1 - front));
    if (applyEngineTorqueToExtraRearWheelColliders)
        for (const Wheel& wheel : extraRearWheels) applyMotorTorque(*wheel.collider, engineTorque);
}

void VHCCarControllerV2::applyMotorTorque(WheelCollider& wheel, float torque) {
    if (TCS && torque > 0) torque = limitWheelSpin(wheel, torque);
    // Cuts the drive but does not brake, so a car going downhill can still exceed maxspeed, which
    // crashes in free ride lower.
    if (speed > maxspeed || !engineRunning || (reverseGear && speed > kTopReverseSpeed)) torque = 0;
    // The factors multiply, so a pressed clutch, a released pedal or an engine without fuel is
    // each enough to bring the torque to zero.
    wheel.motorTorque = (reverseGear ? -torque : torque) * (1 - clutchInput) *
                        clamp01(drivingPedal() * fuelInput) * boostInput *
                        engineTorqueCurve[currentGear].at(wheelRPMToSpeed);
}

}  // namespace tamrin
