/*
 * Turns touches and steering keys into values that the car reads, and lets buttons switch the
 * car's systems. Pedals and arrows ramp their input in their own frame step, while the steering
 * wheel moves only when the car calls its step. Presses go through one setter that keeps a count
 * for all the controls and publishes whether any is held. Dashboard buttons work the other way
 * round: they find the cars, flip their flags and colour a lamp from the player's car.
 */
#include "vehicle/controls.h"

#include "data/blackboard.h"
#include "data/keys.h"
#include "platform/device/input.h"
#include "platform/ui/graphics.h"
#include "vehicle/camera_manager.h"
#include "vehicle/car_controller.h"

namespace tamrin {
namespace {

constexpr float kKeyTurnSpeed = 22;  // degrees a physics step
constexpr Color kSwitchedOff{0.25f, 0.25f, 0.25f, 1};

struct HeldControls {
    int count = 0;
};

/// Null for the engine's button, which has no flag of its own.
bool* flagOf(VHCCarControllerV2& car, VHCUIDashboardButton::ButtonType type) {
    // The order must follow ButtonType, whose value is the index: ABS is 1 and Headlights is 4.
    bool* const flags[] = {nullptr, &car.ABS, &car.ESP, &car.TCS, &car.headLightsOn};
    return flags[static_cast<int>(type)];
}

}  // namespace

void VHCUIController::onCreate() {
    shared.VHCUIController.press = false;
    const bool shifts = object().name == "SHIFT_UP" || object().name == "SHIFT_DOWN";
    // The shift buttons are recognised by object name, so renaming the objects would leave them
    // visible. The drag scene keeps them whatever the setting.
    if (shifts && sceneIndex() != kDragScene && keys::GEAR.get() == 0) hide(object());
}

void VHCUIController::onDisable() {
    // Its frame step stops here, and a hidden control must not stay pressed for good.
    input = 0;
    setPressing(false);
}

void VHCUIController::setPressing(bool now) {
    // Only a real change may reach the count, or a second release would take it too low. With two
    // controls held the count is 2; letting one go leaves 1, and press stays true until the other
    // goes too.
    if (std::exchange(pressing, now) == now) return;
    shared.VHCUIController.press = (sceneLocal<HeldControls>().count += now ? 1 : -1) > 0;
}

void VHCUIController::onFrame() {
    // A pause drops the press itself, so a finger that stays down through it has to press again.
    if (timeScale() == 0) {
        input = 0;
        setPressing(false);
    }
    // At a sensitivity of 5 a full press takes 0.2 s: a frame of 0.02 s adds 0.1.
    input = clamp01(input + (pressing ? sensitivity : -sensitivity) * frameTime());
}

void VHCUIController::takePlaceOf(const VHCUIController* other) {
    if (!other && !ownPlace_) return;
    Rect& rect = *object().get<Rect>();
    const auto placeOf = [](const Rect& r) { return Place{r.anchorMin, r.pivot, r.offset}; };
    // The own place is remembered at the first move only. Later moves start from a borrowed place,
    // which must not replace it.
    if (!ownPlace_) ownPlace_ = placeOf(rect);
    const Place place = other ? placeOf(*other->object().get<Rect>()) : *ownPlace_;
    rect.anchorMin = rect.anchorMax = place.anchor;
    rect.pivot = place.pivot;
    rect.offset = place.offset;
}

void TouchSteeringWheel::onCreate() { object().get<Rect>()->alpha = steeringWheelDefaultAlpha; }

Vec2 TouchSteeringWheel::touchFromCentre() const {
    return steeringWheelTouchPos - object().get<Rect>()->screenArea().centre();
}

void TouchSteeringWheel::onPointerDown(const Pointer& pointer) {
    steeringWheelPressed = true;
    steeringWheelTouchPos = pointer.position;
    // The bearing is taken at the touch, so the wheel turns by the finger's movement from there
    // and does not jump to meet it.
    steeringWheelTempAngle = headingOf(touchFromCentre());
}

float TouchSteeringWheel::GetSteeringWheelInput() const {
    // An angle of 100 out of 270 is 0.3704 and comes out as 0.37.
    return std::nearbyint(steeringWheelAngle / steeringWheelMaximumsteerAngle * 100) / 100;
}

void TouchSteeringWheel::step() {
    const float most = steeringWheelMaximumsteerAngle, keys = input::horizontalAxis();
    if (steeringWheelPressed) {
        const float bearing = headingOf(touchFromCentre());
        // Close to the centre a tiny movement swings the bearing widely, so it does not turn the
        // wheel there. The bearing is still stored below, so leaving the zone adds no jump.
        if (glm::length(touchFromCentre()) > steeringWheelCenterDeadZoneRadius)
            steeringWheelAngle = clamp(
                steeringWheelAngle + deltaAngle(steeringWheelTempAngle, bearing), -most, most);
        steeringWheelTempAngle = bearing;
    } else {
        // A held key reaches the full 270 degrees in 13 steps of 22, and the wheel centres from
        // there in 27 steps of 10.
        steeringWheelAngle = moveTowards(steeringWheelAngle, keys * most,
                                         keys != 0 ? kKeyTurnSpeed : steeringWheelResetPosSpeed);
    }
    object().get<Rect>()->alpha =
        steeringWheelPressed || keys != 0 ? steeringWheelActiveAlpha : steeringWheelDefaultAlpha;
    object().setLocalRotation(euler(0, 0, -steeringWheelAngle));
}

void VHCMobileButtons::ChangeCamera() {
    if (auto* manager = find<VHCCamManager>()) manager->ChangeCamera();
}

void VHCUIDashboardButton::Act() {
    // A flag is flipped on each car that can be controlled, AI cars included, while the engine
    // button reaches only the player's.
    for (VHCCarControllerV2* car : findAll<VHCCarControllerV2>()) {
        if (!car->canControl) continue;
        if (bool* flag = flagOf(*car, _buttonType)) *flag = !*flag;
        else if (!car->AIController) car->KillOrStartEngine();
    }
    Check();
}

void VHCUIDashboardButton::Check() {
    if (!lamp) return;
    for (VHCCarControllerV2* car : findAll<VHCCarControllerV2>())
        if (const bool* flag = flagOf(*car, _buttonType); flag && !car->AIController)
            lamp->color = *flag ? kWhite : kSwitchedOff;
}

void control_check::onFrame() {
    if (!everyNthFrame(60)) return;
    // The component needs a Canvas on or above its object, as the result is used unchecked.
    Canvas& canvas = *object().getAbove<Canvas>();
    if (shared.TIMER1.ADS_FREE == 1) {
        shared.TIMER1.ADS_FREE = 0;
        canvas.setEnabled(false);
        canvas.setEnabled(true);
    }
    if (timeScale() == 0 && hh == 0) {
        canvas.setEnabled(false);
        hh = 1;
    }
    if (!canvas.enabled() && timeScale() == 1) {
        canvas.setEnabled(true);
        // When the block above has just switched the canvas off in a pause, hh is already 1, so
        // this branch switches it on again within the same call.
        hh = 0;
    } else if (hh == 1 && timeScale() == 0) {
        canvas.setEnabled(true);
    }
}

}  // namespace tamrin
