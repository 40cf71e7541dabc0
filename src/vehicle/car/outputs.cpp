// What the driver sees of the car's state: lamps, lean, dashboard and the drag shift light.

#include "data/blackboard.h"
#include "platform/render/light.h"
#include "vehicle/car_controller.h"
#include "vehicle/dashboard.h"

namespace tamrin {
namespace {

constexpr float kParkingLight = 0.3f;     // the tail lights' intensity with the headlights on
constexpr float kTailBreakingSpeed = 38;  // km/h
constexpr float kMostLean = 3;            // degrees
constexpr int kLastLitGear = 3;

}  // namespace

// Works out the damage first, since it can put out the headlights, and everything below depends on
// headLightsOn.
void VHCCarControllerV2::updateLights() {
    auto& broken = shared.VHCCamManager;
    if (sceneIndex() != kRallyScene && DEFORM_ == 1) {
        // brakeLightInput still holds the last call's value here, so the lamps must already be
        // glowing when this is tested. DEFORM2 then stays at 1, as nothing here resets it.
        if (brakeLightInput > 0.5f && broken.DEFORM != 0 && playerSpeed() > kTailBreakingSpeed)
            broken.DEFORM2 = 1;
        if (broken.DEFORM3 == 1) headLightsOn = false;
    }
    const bool tailBroken = DEFORM_ == 1 && broken.DEFORM2 == 1;
    const float follow = 50 * frameTime(), parked = headLightsOn ? kParkingLight : 0;
    // One eased value feeds the lamps below. Its target is 1 under braking, 0.3 with the
    // headlights on and 0 otherwise.
    brakeLightInput = lerp(brakeLightInput, brakeInput > 0.1f ? 1 : parked, follow);

    for (const Ref<Light>& light : brakeLights) {
        const float reversing = headLightsOn ? lerp(light->intensity, parked, follow) : 0;
        // Broken lamps come before reversing and reversing before braking, so in reverse the tail
        // lights show at most the parking glow.
        light->intensity = tailBroken ? 0 : reverseGear ? reversing : brakeLightInput;
    }
    for (const Ref<Light>& light : headLights) light->setEnabled(headLightsOn);
    // In reverse these lamps follow brakeLightInput; out of it they fade to 0.
    for (const Ref<Light>& light : reverseLights)
        light->intensity = tailBroken    ? 0
                           : reverseGear ? brakeLightInput
                                         : lerp(light->intensity, 0, follow);
}

// Eases the visible body towards a lean taken from the car's spin, at most 3 degrees each way.
// Only the chassis model turns, not the rigid body.
void VHCCarControllerV2::leanBody() {
    if (COM) rigid->centreOfMass = COM->localPosition();
    const Vec3 spin = rigid->angularVelocity();
    const auto lean = [](float& angle, float wanted) {
        angle = clamp(lerp(angle, wanted, 3 * frameTime()), -kMostLean, kMostLean);
    };
    float turning = object().directionToLocal(spin).y;
    // Rolling backward, the side to lean to is taken from the rear right wheel's slip and only the
    // amount from the turning.
    if (forwardVelocity() < 0)
        turning =
            std::abs(turning) * (RearRightWheelCollider->groundHit().sidewaysSlip < 0 ? 1 : -1);
    lean(verticalLean, spin.x * chassisVerticalLean);
    lean(horizontalLean, turning * chassisHorizontalLean);
    // A lean that is not a number, or none at all, leaves the body as it stands.
    const auto leaning = [](float angle) { return std::isfinite(angle) && angle != 0; };
    if (leaning(verticalLean) && leaning(horizontalLean))
        chassis->setLocalRotation(
            euler(verticalLean, chassis->localRotation().y + spin.z, horizontalLean));
}

void VHCCarControllerV2::updateShiftLight() const {
    auto& light = shared.PEREGREV;
    // Switched off first, so that the early return below never leaves an old colour lit.
    light.SHIFT = kShiftOff;
    if (sceneIndex() != kDragScene || currentGear > kLastLitGear) return;
    // Needs UIInputs, which updateDashboard checks before calling. With a limit of 7000, 4500 rpm
    // leaves 2500 and shows yellow, 5500 shows green and 7100 red.
    const float headroom = maxEngineRPM - UIInputs->RPM;
    if (headroom < 0) light.SHIFT = kShiftRed;
    else if (headroom < 2000) light.SHIFT = kShiftGreen;
    else if (headroom < 3000) light.SHIFT = kShiftYellow;
    // A silent skid sound serves as the sign that the tyres grip.
    const bool gripping = skidSound && skidSound->volume() == 0;
    if (gasInput > 0.8f && boostInput == 1 && gripping && headroom < 50) light.PRERGREv = 1;
}

void VHCCarControllerV2::updateDashboard() {
    dashBoard = static_cast<bool>(UIInputs);
    if (!dashBoard) return;
    updateShiftLight();
    VHCDashboardInputs& shown = *UIInputs;
    // The number shown is refreshed every fifth frame, while the needle below follows engineRPM on
    // each call. The shift light reads this number, so it can lag by a few frames.
    if (everyNthFrame(5)) shown.RPM = engineRPM;
    shown.KMH = speed;
    // The front left wheel's rolling decides the -1, not reverseGear, so a car waiting in reverse
    // still shows its currentGear.
    shown.Gear = FrontLeftWheelCollider->rpm() <= -10 ? -1 : static_cast<float>(currentGear);
    shown.NGear = changingGear;
    shown.ABS = ABSAct;
    shown.ESP = ESPAct;
    shown.Park = handbrakeInput > 0.1f;
    shown.Headlights = headLightsOn;

    RPMNeedleRotation = engineRPM * VHCDashboardInputs::kDegreesPerRpm;
    // Past the top of the dial the needle keeps its last angle rather than running off the scale.
    if (speed < VHCDashboardInputs::kTopKmh)
        KMHNeedleRotation = speed * VHCDashboardInputs::kDegreesPerKmh;
    smoothedNeedleRotation = lerp(smoothedNeedleRotation, RPMNeedleRotation, 5 * frameTime());
    if (shown.RPMNeedle) shown.RPMNeedle->setLocalRotation(euler(0, 0, -smoothedNeedleRotation));
    if (shown.KMHNeedle) shown.KMHNeedle->setLocalRotation(euler(0, 0, -KMHNeedleRotation));
}

}  // namespace tamrin
