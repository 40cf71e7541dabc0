#pragma once

#include <functional>

#include "platform/core/color.h"
#include "platform/device/input.h"
#include "platform/ui/rect.h"

namespace tamrin {

/// Takes the touches in its object's rectangle, and passes them to every component of the object as
/// pointer events. The control's name is its object's name.
class Control : public Component {
public:
    bool interactable = true;
    bool dimsWhenOff = true;  ///< drawn faint while it is not interactable
    bool showsPress = true;   ///< drawn sunk in while a finger is on it
    /// While this key is held it is one more finger on the control, if a finger could reach it.
    Key key = Key::None;

    bool pressed() const { return fingers > 0; }
    int fingers = 0;
};

class Button : public Control {
public:
    /// When a finger that came down on the button is lifted on it.
    std::function<void()> onClick;

    void onPointerUp(const Pointer& pointer) override;
};

/// Draws its own track and knob.
class Slider : public Control {
public:
    Slider() { showsPress = false; }

    std::function<void()> onChange;
    Color color;

    float value() const { return value_; }
    /// Clamped to 0..1; a change is reported.
    void setValue(float value);

    void onPointerDown(const Pointer& pointer) override { onPointerDrag(pointer); }
    void onPointerDrag(const Pointer& pointer) override;

private:
    float value_ = 0;
};

/// Draws the chosen option. A tap opens the list, whose buttons are named "<control>:<index>".
class Dropdown : public Control {
public:
    Color listColor = kBlack;
    Color chosenColor;
    std::vector<std::string> options;
    std::function<void()> onChange;

    int value() const { return value_; }
    /// Clamped to the options; a change is reported.
    void setValue(int value);

    void onPointerUp(const Pointer& pointer) override;
    void onDisable() override;

private:
    void openList();

    Ref<Object> list_;
    int value_ = 0;
};

}  // namespace tamrin
