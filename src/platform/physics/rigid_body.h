#pragma once

#include "platform/scene/object.h"

namespace tamrin {

/// Moves its object under gravity, forces and contacts. In frame steps the object has a pose
/// between the last two physics steps; setting the object's pose puts the body there. Get one with
/// Object::ensure<RigidBody>(). Vectors are in world space and SI units; forces last one step.
class RigidBody : public Component {
public:
    RigidBody();
    ~RigidBody() override;

    float mass = 1;
    Vec3 centreOfMass{0};  ///< in the object's frame
    Vec3 inertia{0};       ///< about the object's x, y and z; zero to take it from the colliders
    float drag = 0;        ///< the share of the velocity lost each second
    float angularDrag = 0.05f;
    float maxAngularVelocity = 7;  ///< rad/s
    bool kinematic = false;        ///< follows its object, and nothing pushes it

    Vec3 velocity() const;
    Vec3 angularVelocity() const;
    void setVelocity(Vec3 velocity);
    void setAngularVelocity(Vec3 velocity);
    void addForce(Vec3 force);
    void addForceAt(Vec3 force, Vec3 point);
    void addTorque(Vec3 torque);

    void onEnable() override;
    void onDisable() override;
    void onMoved() override;

    struct State;
    State& state() const { return *state_; }

private:
    std::unique_ptr<State> state_;
};

}  // namespace tamrin
