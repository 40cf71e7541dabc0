#pragma once

// The tyre and suspension model: plain maths on a copy of one body's velocities.

#include <array>
#include <span>

#include "platform/core/math.h"

namespace tamrin::wheel_model {

inline constexpr int kSubSteps = 20;

/// Grip over slip: it rises to a peak, eases to the sliding value and stays there.
struct Curve {
    float peakSlip, peak, slideSlip, slide;
};

/// A body whose pose stands still for the length of a step.
struct Body {
    float inverseMass = 0;
    glm::mat3 inverseInertia{0};  ///< world axes
    Vec3 velocity{0}, angularVelocity{0};
    Vec3 acceleration{0}, angularAcceleration{0};  ///< from everything but the wheels
};

/// Where a wheel meets the ground, in world axes.
struct Contact {
    bool found = false;
    Vec3 arm{0};  ///< from the centre of mass
    Vec3 normal{0}, forward{0}, side{0};
    float normalAlongUp = 1;
    float compression = 0;  ///< m; negative while the tyre is still above the ground
};

/// What a wheel carries from one step to the next.
struct State {
    float spin = 0;  ///< rad/s
    float forwardImpulse = 0,
          sideImpulse = 0;  ///< N s, of the last sub-step; they stop a parked car creeping
    float load = 0;         ///< N, mean of the step
    float forwardSlip = 0, sidewaysSlip = 0;
};

struct Wheel {
    float radius = 0, inertia = 0, travel = 0, spring = 0, damper = 0, dampingRate = 0;
    Curve forwardCurve{}, sidewaysCurve{};
    float forwardStiffness = 1, sidewaysStiffness = 1;
    float motorTorque = 0, brakeTorque = 0;
    bool rear = false;
    Contact contact;
    State state;
};

inline constexpr std::size_t kMostWheels = 8;

/// Advances the body's velocities and the wheels' states by `seconds`.
void solve(Body& body, std::span<Wheel> wheels, float seconds);

}  // namespace tamrin::wheel_model
