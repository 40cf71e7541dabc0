#pragma once

// The on-screen controls that drive the car.

#include <optional>

#include "platform/ui/rect.h"

namespace tamrin {

class Image;

/// A pedal, an arrow or a lever: it turns a press into an input that rises and falls smoothly.
class VHCUIController : public Component {
public:
    float input = 0;        ///< 0..1
    float sensitivity = 5;  ///< a second
    bool pressing = false;

    /// Moves the control to where another lies, or with null back to its own place.
    void takePlaceOf(const VHCUIController* other);

    void onCreate() override;
    void onDisable() override;
    void onFrame() override;
    void onPointerDown(const Pointer& /*pointer*/) override { setPressing(true); }
    void onPointerUp(const Pointer& /*pointer*/) override { setPressing(false); }

private:
    struct Place {
        Vec2 anchor, pivot, offset;
    };

    void setPressing(bool now);

    std::optional<Place> ownPlace_;
};

/// Marks the gear-shift buttons.
class SHIFT_BUTTONS : public Component {};

/// The on-screen steering wheel. A finger or the steering keys turn it, and it centres itself.
class TouchSteeringWheel : public Component {
public:
    float steeringWheelAngle = 0;  ///< degrees, clockwise
    float steeringWheelMaximumsteerAngle = 270;
    float steeringWheelResetPosSpeed = 10;        ///< degrees a physics step
    float steeringWheelCenterDeadZoneRadius = 5;  ///< pixels
    float steeringWheelDefaultAlpha = 0.5f;
    float steeringWheelActiveAlpha = 1;

    /// -1..1, in hundredths.
    float GetSteeringWheelInput() const;
    bool isSteeringWheelPressed() const { return steeringWheelPressed; }
    /// Called by the car in each physics step in which it can be driven.
    void step();

    void onCreate() override;
    void onPointerDown(const Pointer& pointer) override;
    void onPointerDrag(const Pointer& pointer) override {
        steeringWheelTouchPos = pointer.position;
    }
    void onPointerUp(const Pointer& /*pointer*/) override { steeringWheelPressed = false; }

private:
    Vec2 touchFromCentre() const;

    bool steeringWheelPressed = false;
    Vec2 steeringWheelTouchPos{0};
    float steeringWheelTempAngle = 0;  ///< the finger's bearing in the step before
};

/// Where the player's car finds its controls. It sits on an object that is never hidden.
class VHCMobileButtons : public Component {
public:
    WIRE(VHCUIController, gasButton);
    WIRE(VHCUIController, brakeButton);
    WIRE(VHCUIController, leftButton);
    WIRE(VHCUIController, rightButton);
    Ref<VHCUIController> handbrakeButton, boostButton;
    Ref<TouchSteeringWheel> steeringWheel;

    void ChangeCamera();
};

/// Switches the engine, an assist or the headlights.
class VHCUIDashboardButton : public Component {
public:
    enum class ButtonType { Start, ABS, ESP, TCS, Headlights };

    explicit VHCUIDashboardButton(ButtonType type) : _buttonType(type) {}

    ButtonType _buttonType;
    Ref<Image> lamp;  ///< white while the thing is on, grey while it is off

    void Act();
    void Check();
};

/// On the HUD's canvas: has it drawn afresh after an advert and at the start of a pause.
class control_check : public Component {
public:
    int hh = 0;  ///< 1 once this pause has had its redraw

    void onFrame() override;
};

}  // namespace tamrin
