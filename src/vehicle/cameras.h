#pragma once

// The cameras that move by themselves: behind the car, and beside the track.

#include <optional>

#include "platform/scene/object.h"

namespace tamrin {

class VHCCamManager;

/// On the main camera's object: follows the car from behind.
class VHCCarCamera : public Component {
public:
    Ref<Object> playerCar;
    float distance = 6;             ///< m behind the car
    float height = 2;               ///< m above its origin, and up to 1 less while it is slow
    float heightOffset = 0.75f;     ///< m above its origin that the camera looks at
    float heightDamping = 2;        ///< a second
    float rotationDamping = 3;      ///< a second
    bool useSmoothRotation = true;  ///< the slower the car, the slower the camera swings
    float minimumFOV = 50, maximumFOV = 70;
    float tiltAngle = 0;

    void onEnable() override {
        lastCarPosition_.reset();
        room_.reset();
    }
    void onFirstFrame() override;
    void onFrame() override;
    void onLateFrame() override;

private:
    /// Empty, or far off, when the camera should jump behind the car and not swing there.
    std::optional<Vec3> lastCarPosition_;
    /// How far from the car the trees leave the camera, in metres along its sight line.
    std::optional<float> room_;
};

/// On a car that wants a chase view of its own.
class VHCCarCameraConfig : public Component {
public:
    float distance = 10;
    float height = 5;

    void apply(VHCCarCamera& follower) const;
    void onEnable() override;
};

/// A place beside the track from which the car can be watched.
class VHCChildFixedCam : public Component {
public:
    float distance = 50;  ///< its range, m
};

/// On the parent of the trackside places: passes the camera from one to the next, and gives it back
/// to the chase view when the car has left them all behind.
class VHCMainFixedCam : public Component {
public:
    float minimumFOV = 20, maximumFOV = 60;

    /// Null stops the tracking.
    void setTracking(VHCCamManager* manager, Ref<Object> car);
    void onFrame() override;

private:
    Ref<VHCCamManager> switcher;
    Ref<Object> player;
};

}  // namespace tamrin
