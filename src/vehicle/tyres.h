#pragma once

#include "platform/render/mesh_renderer.h"
#include "vehicle/car_controller.h"

namespace tamrin {

/// Every car's skid marks as one mesh, on an object with a renderer at the world's origin.
class VHCSkidmarks : public Component {
public:
    static constexpr int kNoMark = -1;

    int maxMarks = 1024;         ///< the oldest give way
    float markWidth = 0.275f;    ///< m
    float groundOffset = 0.02f;  ///< m

    /// Joins the new mark to the one of `lastIndex`, and returns its own index.
    int AddSkidMark(Vec3 pos, Vec3 normal, float intensity, int lastIndex);

    void onCreate() override;
    void onLateFrame() override;

private:
    struct markSection {
        Vec3 pos{0}, normal{0}, posl{0}, posr{0};
        float intensity = 0;
        int lastIndex = kNoMark;
    };

    std::vector<markSection> skidmarks;
    int numMarks = 0;
    bool updated = false;
};

/// On a wheel collider's object: gives it the grip of the car's ground, and lays its skid marks.
class VHCWheelCollider : public Component {
public:
    float startSlipValue = 0.25f;  ///< the sideways slip that leaves a mark

    void onFirstFrame() override;
    void onFrame() override;
    void onPhysics() override;

private:
    Ref<VHCCarControllerV2> carController;
    Ref<WheelCollider> wheelCollider;
    Ref<VHCSkidmarks> skidmarks;
    int lastSkidmark = VHCSkidmarks::kNoMark;
};

/// The thump of the player's car landing, from the sound source on the same object.
class LAND_SND : public Component {
public:
    std::vector<ClipPtr> SND;
    float DELAY = 0;  ///< seconds until the next landing may sound

    /// Silent at first: a car settles on its wheels when a scene starts.
    void onFirstFrame() override;
    void onFrame() override;
};

}  // namespace tamrin
