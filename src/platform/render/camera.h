#pragma once

#include "platform/scene/object.h"

namespace tamrin {

/// Looks along its object's forward axis. The first one enabled is the main camera.
class Camera : public Component {
public:
    float fieldOfView = 60;  ///< vertical, degrees
    float nearClip = 0.3f;   ///< metres
    float farClip = 300;

    Ray rayThrough(Vec2 screenPoint) const;
    /// Pixels from the lower left, and in z the metres ahead (negative behind the camera).
    Vec3 toScreen(Vec3 worldPoint) const;

    void onEnable() override;
    void onDisable() override;
};

/// Null in a scene without a camera.
Camera* mainCamera();
/// The main camera's world position, or the origin.
Vec3 cameraPosition();

/// Gives its object's components onVisible() whenever a sphere round it comes into the main
/// camera's view, whether or not the frame is drawn.
class VisibilitySensor : public Component {
public:
    float radius = 2;  ///< metres

    void onLateFrame() override;

private:
    bool visible_ = false;
};

// Full-screen effects. Each acts while it is enabled on the main camera's object.

/// Darkened corners with a little colour fringing.
class VignetteEffect : public Component {};

/// A faded, warm colour filter.
class VintageEffect : public Component {};

class BloomEffect : public Component {
public:
    float threshold = 0.75f;
    float intensity = 0.6f;
    float softness = 0.3f;
};

}  // namespace tamrin
