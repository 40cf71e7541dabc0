#pragma once

#include <vector>

#include "platform/core/math.h"

namespace tamrin {

/// Keys by what they are for; the device layer maps the keyboard onto them.
enum class Key {
    None,
    Up,
    Down,
    Left,
    Right,
    Handbrake,
    Nitro,
    GearUp,
    GearDown,
    Camera,
    Lights,
    Horn,
    Ignition,
    Back,
    Confirm,
    Count,
};

/// A finger or the mouse. Each goes through at most one phase a frame.
struct Touch {
    enum class Phase { Began, Moved, Still, Ended };

    int id = 0;
    Phase phase = Phase::Began;
    Vec2 position{0};  ///< pixels from the lower left
};

namespace input {

const std::vector<Touch>& touches();
/// A finger or the mouse button was let go in this frame.
bool pointerReleased();
bool keyHeld(Key key);
bool keyPressed(Key key);
bool keyReleased(Key key);
/// The steering keys as an axis, and the pedal keys: -1..1.
float horizontalAxis();
float verticalAxis();
/// In g; x is positive with the right edge down. Without an accelerometer the steering keys tilt.
Vec3 acceleration();

// What the window, or a tool in its place, reports. It shows from the next frame on.
void reportTouch(int id, Touch::Phase phase, Vec2 position);
void reportKey(Key key, bool down);
void reportAcceleration(Vec3 acceleration);
/// Lifts every finger and key, as when the window loses the focus.
void reportAllReleased();

/// For the engine's loop: makes the reports this frame's state.
void beginFrame();

}  // namespace input
}  // namespace tamrin
