/*
 * Gives vehicles wheels that are rays and not solid shapes. In each step rollWheels casts every
 * wheel's ray, packs settings and contact into a plain model, has the models solved together with
 * the body's motion, and copies the results back for rpm and groundHit. The body keeps the list of
 * its wheels, so enabling or disabling one takes the body apart to have the list collected anew.
 */
#include "platform/physics/world.h"

namespace tamrin {
namespace physics {
namespace {

constexpr float kSteepestGround = 0.3f;  // the cosine between its normal and the body's up axis
constexpr float kRpmPerRadianASecond = 60 / (2 * kPi);

wheel_model::Curve curveOf(const FrictionCurve& curve) {
    return {curve.peakSlip, curve.peak, curve.slideSlip, curve.slide};
}

/// Casts the wheel's ray, and notes where it lands in the wheel's hit.
wheel_model::Contact touchGround(WheelCollider& wheel, const RigidBody& body) {
    const Object& car = body.object();
    const Vec3 up = car.up(), mount = wheel.object().position();
    const Vec3 centre = fromBullet(body.state().body.getCenterOfMassPosition());
    // The velocity of the mount itself: the body's own plus what its spin adds at that distance
    // from the centre of mass.
    const Vec3 motion = body.velocity() + glm::cross(body.angularVelocity(), mount - centre);
    // The ray starts one radius above the mount and ends at the tyre's lowest point with the
    // spring fully out. A radius of 0.3 and a travel of 0.2 give 0.8; ground met at 0.7 then means
    // a compression of 0.1.
    const float reach = 2 * wheel.radius + wheel.suspensionDistance;
    // Lengthens the ray by what the mount will sink in this step, so that ground about to be
    // reached is found already. Its compression is then negative.
    const float sinking = std::max(-glm::dot(motion, up), 0.0f) * kPhysicsStep;
    const auto ground = findGround({mount + up * wheel.radius, -up}, reach + sinking, car);
    if (!ground || glm::dot(ground->normal, up) <= kSteepestGround) return {};

    WheelHit& hit = wheel.state().hit;
    hit.point = ground->point;
    hit.normal = ground->normal;
    if (hit.collider.get() != ground->collider) hit.collider = ground->collider;
    const Vec3 heading = car.rotation() * atHeight(directionOf(wheel.steerAngle), 0);
    // Takes out the part along the normal, so the wheel rolls along the ground. The heading is
    // square to the car's up axis and steep ground was turned away above, so the two are never
    // parallel and something is left to normalize.
    const Vec3 forward = glm::normalize(heading - hit.normal * glm::dot(heading, hit.normal));
    return {.found = true,
            .arm = hit.point - centre,
            .normal = hit.normal,
            .forward = forward,
            .side = glm::cross(hit.normal, forward),
            .normalAlongUp = glm::dot(hit.normal, up),
            .compression = reach - ground->distance};
}

// Also fills in the wheel's hit, through touchGround. A wheel counts as rear when its contact lies
// behind the centre of mass.
wheel_model::Wheel modelOf(WheelCollider& wheel, const RigidBody& body) {
    const wheel_model::Contact contact = touchGround(wheel, body);
    return {.radius = wheel.radius,
            .inertia = wheel.spinInertia,
            .travel = wheel.suspensionDistance,
            .spring = wheel.spring,
            .damper = wheel.damper,
            .dampingRate = wheel.dampingRate,
            .forwardCurve = curveOf(wheel.forwardFriction),
            .sidewaysCurve = curveOf(wheel.sidewaysFriction),
            .forwardStiffness = wheel.forwardFriction.stiffness,
            .sidewaysStiffness = wheel.sidewaysFriction.stiffness,
            .motorTorque = wheel.motorTorque,
            .brakeTorque = std::max(wheel.brakeTorque, 0.0f),
            .rear = glm::dot(contact.arm, body.object().forward()) < 0,
            .contact = contact,
            .state = wheel.state().model};
}

void tellBody(WheelCollider& wheel) {
    if (auto* body = wheel.object().getAbove<RigidBody>()) takeApart(*body);
}

}  // namespace

void rollWheels(RigidBody& body, wheel_model::Body& motion) {
    const auto& wheels = body.state().wheels;
    // Wheels beyond the solver's limit are left out and neither push nor roll.
    const std::size_t count = std::min(wheels.size(), wheel_model::kMostWheels);
    std::array<wheel_model::Wheel, wheel_model::kMostWheels> models;
    // All models are made before the solver runs, so each wheel sees the body's motion as it was
    // at the start of the step.
    for (std::size_t i = 0; i < count; ++i) models[i] = modelOf(*wheels[i], body);

    wheel_model::solve(motion, std::span{models}.first(count), kPhysicsStep);

    for (std::size_t i = 0; i < count; ++i) {
        auto& [model, hit] = wheels[i]->state();
        model = models[i].state;
        hit.grounded = models[i].contact.found && models[i].contact.compression > 0;
        hit.force = model.load;
        hit.forwardSlip = model.forwardSlip;
        hit.sidewaysSlip = model.sidewaysSlip;
        // Clears what touchGround noted about ground that was found but not yet reached. The model
        // is kept, so a wheel in the air goes on spinning.
        if (!hit.grounded) hit = {};
    }
}

}  // namespace physics

WheelCollider::WheelCollider() : state_(std::make_unique<State>()) {}
WheelCollider::~WheelCollider() = default;

// A spin of 10 rad/s is about 95.5 rpm.
float WheelCollider::rpm() const { return state_->model.spin * physics::kRpmPerRadianASecond; }
const WheelHit& WheelCollider::groundHit() const { return state_->hit; }

void WheelCollider::onEnable() { physics::tellBody(*this); }

void WheelCollider::onDisable() {
    *state_ = {};
    physics::tellBody(*this);
}

}  // namespace tamrin
