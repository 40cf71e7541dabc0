#pragma once

#include "platform/device/input.h"
#include "platform/scene/object.h"

namespace tamrin {

/// On the main camera's object: a finger dragged over the picture turns the view, unless the player
/// is busy driving.
class look : public Component {
public:
    bool kJoystikEnabled = true;  ///< touches that start in the lower left corner are for steering
    bool kInverse = false;

    void onFirstFrame() override;
    void onDisable() override { rightFingerId = kNoFinger; }
    void onFrame() override;
    void onLateFrame() override;

private:
    static constexpr int kNoFinger = -1;

    void follow(const Touch& touch);
    void Rotate();

    int rightFingerId = kNoFinger;
    Vec2 rightFingerCurrentPoint{0}, rightFingerLastPoint{0};
    bool isRotating = false;
};

}  // namespace tamrin
