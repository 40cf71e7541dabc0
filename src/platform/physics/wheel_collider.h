#pragma once

#include "platform/scene/object.h"

namespace tamrin {

class Collider;

struct FrictionCurve {
    float peakSlip = 0.15f;
    float peak = 1.25f;
    float slideSlip = 0.8f;
    float slide = 0.95f;
    float stiffness = 1;
};

/// All zero in the air.
struct WheelHit {
    bool grounded = false;
    Vec3 point{0};
    Vec3 normal{0};
    float force = 0;  ///< N
    float forwardSlip = 0;
    float sidewaysSlip = 0;
    Ref<Collider> collider;
};

/// A ray-cast wheel of the nearest body above. Its object is the mount, at the top of the travel.
class WheelCollider : public Component {
public:
    WheelCollider();
    ~WheelCollider() override;

    float radius = 0.3f;              ///< m
    float suspensionDistance = 0.2f;  ///< m
    float spring = 32400;             ///< N/m
    float damper = 3240;              ///< N·s/m
    float spinInertia = 2;            ///< kg·m²
    float dampingRate = 0.25f;
    FrictionCurve forwardFriction;
    FrictionCurve sidewaysFriction{0.18f, 1, 0.6f, 0.9f};
    float motorTorque = 0;  ///< N·m
    float brakeTorque = 0;
    float steerAngle = 0;  ///< degrees, positive to the right

    float rpm() const;
    const WheelHit& groundHit() const;

    void onEnable() override;
    void onDisable() override;

    struct State;
    State& state() const { return *state_; }

private:
    std::unique_ptr<State> state_;
};

}  // namespace tamrin
