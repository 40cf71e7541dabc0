/*
 * Turns the camera with a dragged finger and keeps shared.look.ANGLE above zero for a while after.
 * The late step reads the touches, adopts one finger and stores its points; onFrame then turns the
 * view by the angle between the last two points. Hard throttle or steering suspends both, but a
 * lifted finger is still let go.
 */
#include "vehicle/look.h"

#include "data/blackboard.h"
#include "platform/device/device.h"
#include "platform/render/camera.h"
#include "platform/scene/scene.h"
#include "platform/ui/ui.h"

namespace tamrin {
namespace {

constexpr float kStrongInput = 0.8f;
constexpr float kJustTurned = 5, kForgetting = 2;   // of look.ANGLE; the second is for each second
const Area kJoystickBox{Vec2{0.02f}, Vec2{0.22f}};  // shares of the screen

bool drivingGently() {
    return std::max(std::abs(shared.look.GAS), std::abs(shared.look.STEER)) < kStrongInput;
}

}  // namespace

void look::onFirstFrame() {
    if (sceneIndex() == kRacingScene) setEnabled(false);
}

void look::onFrame() {
    if (rightFingerId == kNoFinger || !isRotating || !drivingGently()) return;
    // isRotating stays set while the finger rests, so ANGLE is held up until the finger lifts or
    // the driving gets hard. It then takes 5 / 2 = 2.5 seconds to run out.
    shared.look.ANGLE = kJustTurned;
    Rotate();
}

void look::Rotate() {
    const Camera& camera = *object().get<Camera>();
    const Vec3 from = object().directionToLocal(camera.rayThrough(rightFingerLastPoint).direction);
    const Vec3 to = object().directionToLocal(camera.rayThrough(rightFingerCurrentPoint).direction);
    const float right = deltaAngle(headingOf(planOf(from)), headingOf(planOf(to)));
    const float down = degrees(std::asin(from.y) - std::asin(to.y));
    // The yaw multiplies from the left, about the world's vertical, and the pitch from the right,
    // about the camera's own side axis, so a drag adds no roll. A right of 3 gives a yaw of -3
    // degrees, or of 6 with kInverse.
    object().setRotation(yaw(kInverse ? 2 * right : -right) * object().rotation() *
                         euler(kInverse ? down : -2 * down, 0, 0));
    // Otherwise the same drag would be applied again in the next frame.
    rightFingerLastPoint = rightFingerCurrentPoint;
}

void look::onLateFrame() {
    if (shared.look.ANGLE > 0) shared.look.ANGLE -= kForgetting * frameTime();
    const bool free = drivingGently() && !shared.VHCUIController.press;
    for (const Touch& touch : input::touches()) {
        // A finger that is lifted is let go even while the player drives, or it would stay down.
        if (touch.phase == Touch::Phase::Ended && touch.id == rightFingerId)
            rightFingerId = kNoFinger;
        else if (free) follow(touch);
    }
}

void look::follow(const Touch& touch) {
    if (touch.phase == Touch::Phase::Began && rightFingerId == kNoFinger) {
        if (kJoystikEnabled && kJoystickBox.contains(touch.position / device::screenSize())) return;
        if (ui::controlAt(touch.position)) return;  // the steering wheel is dragged too
        rightFingerId = touch.id;
        rightFingerCurrentPoint = rightFingerLastPoint = touch.position;
        isRotating = false;
    } else if (touch.phase == Touch::Phase::Moved && touch.id == rightFingerId) {
        isRotating = isRotating || touch.position != rightFingerCurrentPoint;
        rightFingerCurrentPoint = touch.position;
    }
}

}  // namespace tamrin
