// The player's hands and feet: touch controls, tilt and keys.

#include "platform/device/input.h"
#include "vehicle/car_controller.h"
#include "vehicle/controls.h"

namespace tamrin {
namespace {

// A control that is absent reads as 0, so callers need no check of their own.
float inputOf(const Ref<VHCUIController>& control) { return control ? control->input : 0; }

void showControl(const Ref<VHCUIController>& control, bool wanted) {
    if (control) control->object().setActive(wanted);
}

}  // namespace

void VHCCarControllerV2::findTouchControls() {
    const auto* buttons = find<VHCMobileButtons>();
    // With no buttons in the scene, the controls already assigned are kept.
    if (!buttons) return;
    gasPedalUI = buttons->gasButton;
    brakePedalUI = buttons->brakeButton;
    leftArrowUI = buttons->leftButton;
    rightArrowUI = buttons->rightButton;
    handbrakeUI = buttons->handbrakeButton;
    boostUI = buttons->boostButton;
    touchWheel = buttons->steeringWheel;
}

// Clears the pedals and arrows only; the handbrake and boost controls keep their input.
void VHCCarControllerV2::releaseControls() {
    for (const auto* control : {&gasPedalUI, &brakePedalUI, &leftArrowUI, &rightArrowUI})
        if (*control) (*control)->input = 0;
}

void VHCCarControllerV2::readTouchControls() {
    // The gas is cut while a gear changes, but the brake stays live.
    gasInput = changingGear ? 0 : inputOf(gasPedalUI);
    brakeInput = inputOf(brakePedalUI);
    handbrakeInput = inputOf(handbrakeUI) > 0.1f ? 1 : 0;
    // Tilt comes before the wheel and the wheel before the arrows. Both arrows held together
    // cancel to 0.
    if (useAccelerometerForSteer) steerInput = input::acceleration().x * gyroTiltMultiplier;
    else if (steeringWheelControl)
        steerInput = touchWheel ? touchWheel->GetSteeringWheelInput() : 0;
    else steerInput = inputOf(rightArrowUI) - inputOf(leftArrowUI);
}

void VHCCarControllerV2::readKeyboard() {
    if (input::keyPressed(Key::Ignition)) KillOrStartEngine();
    // One axis serves both pedals: 0.6 aims at gas 0.6 and brake 0, and -0.6 at the opposite. The
    // clamps keep each pedal from going negative.
    const float pedals = input::verticalAxis();
    // A key jumps between its ends, so the lerps give it a pedal's gradual travel. The handbrake
    // is left as a plain switch.
    gasInput = lerp(gasInput, changingGear ? 0 : clamp01(pedals), 10 * frameTime());
    brakeInput = lerp(brakeInput, clamp01(-pedals), 10 * frameTime());
    handbrakeInput = input::keyHeld(Key::Handbrake) ? 1 : 0;
    steerInput = lerp(steerInput, input::horizontalAxis(), 20 * frameTime());
}

void VHCCarControllerV2::layOutTouchControls() {
    // Tilt overrules the wheel, so exactly one way of steering is left after this: tilt, wheel or
    // arrows.
    if (useAccelerometerForSteer) steeringWheelControl = false;
    const bool arrows = !useAccelerometerForSteer && !steeringWheelControl;
    showControl(leftArrowUI, arrows);
    showControl(rightArrowUI, arrows);
    if (touchWheel) touchWheel->object().setActive(steeringWheelControl);
    // Tilting frees the left thumb for the brake.
    if (brakePedalUI)
        brakePedalUI->takePlaceOf(useAccelerometerForSteer ? leftArrowUI.get() : nullptr);
}

}  // namespace tamrin
