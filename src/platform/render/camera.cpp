/*
 * Converts between screen points and world space for a camera, and tells an object's components
 * when its sphere comes into the main camera's view. Both conversions share one focal length in
 * pixels, so they agree on where a point lies.
 */
#include "platform/render/camera.h"

#include "platform/device/device.h"
#include "platform/render/stage.h"
#include "platform/render/view.h"

namespace tamrin {
namespace {

/// How many pixels a metre covers at one metre ahead.
float focalLength(const Camera& camera) {
    // A screen 1080 pixels high and a field of view of 60 degrees give 540 / tan(30°), about 935.
    return device::screenSize().y / 2 / std::tan(radians(camera.fieldOfView) / 2);
}

}  // namespace

Ray Camera::rayThrough(Vec2 screenPoint) const {
    const Vec3 local{screenPoint - device::screenSize() / 2.f, focalLength(*this)};
    return {object().position(), object().rotation() * glm::normalize(local)};
}

Vec3 Camera::toScreen(Vec3 worldPoint) const {
    constexpr float kLeastDepth = 1e-4f;
    const Vec3 local = object().directionToLocal(worldPoint - object().position());
    // Avoids dividing by zero beside the camera. The returned z is the unchanged depth, and
    // callers need its sign: points behind the camera also get screen coordinates, but mirrored.
    const float depth = std::abs(local.z) < kLeastDepth ? kLeastDepth : local.z;
    return {device::screenSize() / 2.f + Vec2{local} * focalLength(*this) / depth, local.z};
}

void Camera::onEnable() { render::enterStage(this); }
void Camera::onDisable() { render::leaveStage(this); }

Camera* mainCamera() {
    const auto& cameras = render::onStage<Camera>();
    return cameras.empty() ? nullptr : cameras.front();
}

Vec3 cameraPosition() { return mainCamera() ? mainCamera()->object().position() : Vec3{0}; }

void VisibilitySensor::onLateFrame() {
    const Camera* camera = mainCamera();
    const Vec3 centre = object().position();
    const Vec2 screen = device::screenSize();
    const bool visible =
        camera && glm::distance(centre, cameraPosition()) < camera->farClip + radius &&
        render::View::through(*camera, screen.x / screen.y, camera->farClip).sees(centre, radius);
    // The new state is stored on every call, so onVisible() is sent on entering the view and not
    // while staying in it.
    if (!std::exchange(visible_, visible) && visible)
        object().notify([](Component& component) { component.onVisible(); });
}

}  // namespace tamrin
