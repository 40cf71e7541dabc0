#pragma once

#include <functional>

#include "platform/device/input.h"
#include "platform/ui/rect.h"

namespace tamrin {

/// Takes the touches in its object's rectangle, and passes them to every component of the object as
/// pointer events. The control's name is its object's name.
class Control : public Component {
public:
    bool interactable = true;
    /// While this key is held it is one more finger on the control, if a finger could reach it.
    Key key = Key::None;

    bool pressed() const { return fingers > 0; }
    int fingers = 0;
};

class Button : public Control {
public:
    /// When a finger that came down on the button is lifted on it.
    std::function<void()> onClick;
};

class Slider : public Control {
public:
    std::function<void()> onChange;

    float value() const { return value_; }
    /// Clamped to 0..1; a change is reported.
    void setValue(float value);

private:
    float value_ = 0;
};

class Dropdown : public Control {
public:
    std::vector<std::string> options;
    std::function<void()> onChange;

    int value() const { return value_; }
    /// Clamped to the options; a change is reported.
    void setValue(int value);

private:
    int value_ = 0;
};

}  // namespace tamrin
