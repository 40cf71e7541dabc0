/*
 * Turns the contacts of one body's wheels into suspension and tyre impulses and adds them to the
 * body's velocities in short, equal sub-steps. The axes are prepared once per call, since the pose
 * stands still. In each sub-step the suspension sets the loads, the outside accelerations and the
 * last tyre impulses go in, and the tyres then correct those impulses within the grip that the
 * load allows. Wheels affect each other only through the shared body.
 */
#include "platform/physics/wheel_solver.h"

#include <algorithm>
#include <cmath>

namespace tamrin::wheel_model {
namespace {

constexpr float kMostLoad = 40000;          // N
constexpr float kMostGrippingLoad = 12000;  // N; a hard landing must not glue the car to the road
constexpr float kBumpStopSpring = 10, kBumpStopDamper = 2;  // times the suspension's own
constexpr float kRollingResistance = 0.012f;
constexpr float kDampingScale = 0.35f;
constexpr float kMostSpin = 400;  // rad/s
// Slips divide by speed. Forces need a tiny floor, or a braked car creeps down a slope; the slips
// that the driving rules read need a large one, or every start counts as a skid.
constexpr float kForceSpeedFloor = 0.001f, kReportedSpeedFloor = 3;
// How much forward slip costs sideways grip. A braked rear wheel keeps some, so that braking in a
// bend does not spin the car, and a wheel that is held keeps all of it.
constexpr float kBrakedRearCoupling = 0.45f;
constexpr float kHoldTorque = 1e5f;

// One direction at a contact point, prepared so that impulses along it cost a few multiplications.
struct Axis {
    // Members are initialised in this order, which matters: turn needs lever, and inverseMass
    // needs turn. inverseMass is the speed gained along the axis per N s, rotation included.
    Vec3 direction{0}, lever{0}, push{0}, turn{0};
    float inverseMass = 0;

    Axis() = default;
    Axis(const Body& body, Vec3 arm, Vec3 along)
        : direction(along),
          lever(glm::cross(arm, along)),
          push(along * body.inverseMass),
          turn(body.inverseInertia * lever),
          inverseMass(body.inverseMass + glm::dot(lever, turn)) {}

    float speed(const Body& body) const {
        return glm::dot(body.velocity, direction) + glm::dot(body.angularVelocity, lever);
    }
    void apply(Body& body, float impulse) const {
        body.velocity += push * impulse;
        body.angularVelocity += turn * impulse;
    }
};

struct Frame {
    Axis normal, forward, side;
    float load = 0;
    bool rear = false;
};

// Friction divided by slip (in units of the peak slip), which stays finite at zero slip.
float gripPerSlip(const Curve& curve, float slip) {
    // Friction is this result times slip: a slip of 0.5 gives 0.75 of the peak and a slip of 1 all
    // of it, where the next branch takes over without a jump.
    if (slip <= 1) return curve.peak * (2 - slip);
    const float t = std::min((slip - 1) / (curve.slideSlip / curve.peakSlip - 1), 1.0f);
    return (curve.peak + (curve.slide - curve.peak) * t * t * (3 - 2 * t)) / slip;
}

float suspensionLoad(Wheel& wheel, float approachSpeed, float h) {
    const float rate = approachSpeed / wheel.contact.normalAlongUp;
    // Compression builds up over the sub-steps, so a wheel that starts above the ground can land
    // within one call. At rest, with 32400 N/m and 0.2 m of travel, 0.1 m gives 3240 N, and 0.25 m
    // gives 8100 N plus 16200 N from the bump stop.
    const float x = wheel.contact.compression += rate * h;
    if (x <= 0) return 0;
    float load = wheel.spring * x + wheel.damper * rate;
    if (x > wheel.travel)
        load += kBumpStopSpring * wheel.spring * (x - wheel.travel) +
                kBumpStopDamper * wheel.damper * rate;
    // In a fast rebound the damper can outweigh the spring; the lower bound keeps the wheel from
    // pulling the body down.
    return std::clamp(load, 0.0f, kMostLoad);
}

void solveTyre(Body& body, Wheel& wheel, const Frame& frame, float h) {
    State& state = wheel.state;
    const float r = wheel.radius;
    const float momentum = wheel.inertia * state.spin + wheel.motorTorque * h;
    const float braking = (wheel.brakeTorque + kRollingResistance * frame.load * r) * h;
    const float inertia = wheel.inertia + kDampingScale * wheel.dampingRate * h;
    if (frame.load <= 0) {
        // Braking takes away at most the momentum there is: 3 against a braking of 5 leaves 0, not
        // -2.
        state.spin = std::clamp((momentum - std::clamp(momentum, -braking, braking)) / inertia,
                                -kMostSpin, kMostSpin);
        return;
    }

    const float vx = frame.forward.speed(body), vy = frame.side.speed(body);
    const float tread = state.spin * r;
    const float sideScale =
        std::max(std::sqrt(vx * vx + vy * vy), kForceSpeedFloor) * wheel.sidewaysCurve.peakSlip;
    const float forwardScale =
        std::max({std::sqrt(vx * vx + vy * vy), std::abs(tread), kForceSpeedFloor}) *
        wheel.forwardCurve.peakSlip;
    const float a = (tread - vx) / forwardScale, b = vy / sideScale;
    // This scales the forward slip that counts against sideways grip. At a = 2 and b = 0, a braked
    // rear wheel looks up its side grip at a slip of 0.9, still below the peak, and a front wheel
    // at 2, well past it.
    float coupling = frame.rear && std::abs(tread) < std::abs(vx) ? kBrakedRearCoupling : 1;
    if (wheel.brakeTorque >= kHoldTorque) coupling = 0;

    const float gripping = h * std::min(frame.load, kMostGrippingLoad);
    const float forwardGrip = gripping * std::max(wheel.forwardStiffness, 1e-3f);
    const float sideGrip = gripping * std::max(wheel.sidewaysStiffness, 1e-3f);
    // Give is the slip speed that goes with each N s on the friction curve. With it in the
    // divisors below, an impulse fits the speed it leaves behind, so strong grip at low speed does
    // not overshoot.
    const float forwardGive =
        forwardScale / (forwardGrip * gripPerSlip(wheel.forwardCurve, std::sqrt(a * a + b * b)));
    const float sideGive =
        sideScale / (sideGrip * gripPerSlip(wheel.sidewaysCurve,
                                            std::sqrt(coupling * coupling * a * a + b * b)));
    const float forwardLimit = forwardGrip * wheel.forwardCurve.peak,
                sideLimit = sideGrip * wheel.sidewaysCurve.peak;

    // The contact's speeds as they would be without this wheel's own impulses.
    const float ux = vx - frame.forward.inverseMass * state.forwardImpulse;
    const float uy = vy - frame.side.inverseMass * state.sideImpulse;

    // Try a locked wheel first. If the brake can absorb the momentum that the road leaves, the
    // spin is zero. Otherwise the brake acts in full against the rotation, and the impulse is
    // solved again with r * r / inertia for the tread giving way.
    float forward =
        std::clamp(-ux / (frame.forward.inverseMass + forwardGive), -forwardLimit, forwardLimit);
    if (const float unbraked = momentum - forward * r; std::abs(unbraked) <= braking) {
        state.spin = 0;
    } else {
        const float left = momentum - std::copysign(braking, unbraked);
        forward = std::clamp(
            (left * r / inertia - ux) / (frame.forward.inverseMass + forwardGive + r * r / inertia),
            -forwardLimit, forwardLimit);
        state.spin = std::clamp((left - forward * r) / inertia, -kMostSpin, kMostSpin);
    }
    const float side = std::clamp(-uy / (frame.side.inverseMass + sideGive), -sideLimit, sideLimit);

    frame.forward.apply(body, forward - state.forwardImpulse);
    frame.side.apply(body, side - state.sideImpulse);
    state.forwardImpulse = forward;
    state.sideImpulse = side;
}

void reportSlips(const Body& body, const Frame& frame, Wheel& wheel) {
    State& state = wheel.state;
    state.forwardSlip = state.sidewaysSlip = 0;
    // This is the load of the last sub-step, so a wheel that has lifted by then reports no slip
    // even if its mean load is above zero.
    if (frame.load <= 0) return;
    const float vx = frame.forward.speed(body), vy = frame.side.speed(body),
                tread = state.spin * wheel.radius;
    const float speed = std::max(std::sqrt(vx * vx + vy * vy), kReportedSpeedFloor);
    state.forwardSlip = (tread - vx) / std::max(speed, std::abs(tread));
    state.sidewaysSlip = vy / speed;
}

}  // namespace

void solve(Body& body, std::span<Wheel> wheels, float seconds) {
    const float h = seconds / kSubSteps;
    const std::size_t count = std::min(wheels.size(), kMostWheels);
    std::array<Frame, kMostWheels> frames;
    for (std::size_t i = 0; i < count; ++i) {
        const Contact& contact = wheels[i].contact;
        wheels[i].state.load = 0;
        // A wheel without contact keeps a default frame, whose zero load and zero axes make the
        // apply() calls below change nothing.
        if (contact.found)
            frames[i] = {Axis(body, contact.arm, contact.normal),
                         Axis(body, contact.arm, contact.forward),
                         Axis(body, contact.arm, contact.side), 0, wheels[i].rear};
    }

    for (int step = 0; step < kSubSteps; ++step) {
        // Find all loads before applying an impulse, so that they do not depend on the order of
        // the wheels.
        for (std::size_t i = 0; i < count; ++i)
            if (wheels[i].contact.found)
                frames[i].load = suspensionLoad(wheels[i], -frames[i].normal.speed(body), h);
        body.velocity += body.acceleration * h;
        body.angularVelocity += body.angularAcceleration * h;
        for (std::size_t i = 0; i < count; ++i) {
            State& state = wheels[i].state;
            // solveTyre() returns early for an unloaded wheel, so an old impulse left here would
            // go on pushing the body in the air.
            if (frames[i].load <= 0) state.forwardImpulse = state.sideImpulse = 0;
            frames[i].normal.apply(body, frames[i].load * h);
            frames[i].forward.apply(body, state.forwardImpulse);
            frames[i].side.apply(body, state.sideImpulse);
            state.load += frames[i].load / kSubSteps;
        }
        for (std::size_t i = 0; i < count; ++i) solveTyre(body, wheels[i], frames[i], h);
    }
    for (std::size_t i = 0; i < count; ++i) reportSlips(body, frames[i], wheels[i]);
}

}  // namespace tamrin::wheel_model
