/*
 * Keeps a Bullet body in step with its component and the colliders below it. Changes to parts,
 * settings or pose only set flags or take the body apart; update later rebuilds it, moves it and
 * puts it into the world. Forces add up in the state until accelerate turns them, gravity and drag
 * into new velocities, through the wheels if there are any. Since accelerate reads the mass,
 * inertia and wheels that update prepared, a changed body needs its update first.
 */
#include "platform/physics/world.h"

namespace tamrin {
namespace physics {
namespace {

constexpr float kMostSafeTravel = 0.3f;  // m
constexpr float kRestingSpeed = 0.15f,
                kRestingSpin = 0.3f;   // m/s and rad/s: slower ones fall asleep
constexpr float kSmallestSide = 0.1f;  // m

// The settings that are baked into the Bullet body. update compares them with the stored copy,
// which is how a plain write to `mass` is noticed.
RigidBody::State::Build buildOf(const RigidBody& body) {
    return {body.mass, body.centreOfMass, body.inertia, body.kinematic};
}

void collectParts(RigidBody& body) {
    RigidBody::State& state = body.state();
    Object& carrier = body.object();
    for (Object* part : carrier.subtree(false))
        for (Component* component : part->components()) {
            if (!component->running()) continue;
            if (auto* wheel = dynamic_cast<WheelCollider*>(component))
                state.wheels.push_back(wheel);
            auto* collider = dynamic_cast<Collider*>(component);
            // Triggers do not push anything, and a collider that belongs to another body further
            // down is left to that one.
            if (!collider || collider->isTrigger() || collider->body() != &body) continue;
            Collider::State& own = collider->state();
            // Bullet's triangle meshes cannot serve as moving dynamic bodies, so a body that is
            // not kinematic gets convex hulls.
            updateShape(*collider, !body.kinematic);
            if (!own.shape.geometry) continue;
            // The shape's centre already includes the scale, so only the part's rotation and
            // position are applied.
            const Vec3 centre = part->position() + part->rotation() * own.shape.centre;
            const Vec3 offset = part == &carrier
                                    ? own.shape.centre
                                    : carrier.directionToLocal(centre - carrier.position());
            // Bullet puts a body's origin at its centre of mass, so child poses are measured from
            // there and not from the object's origin.
            own.pose = toBullet(offset - body.centreOfMass,
                                glm::conjugate(carrier.rotation()) * part->rotation());
            own.body = &body;
            state.shape.addChildShape(own.pose, own.shape.geometry.get());
            state.colliders.push_back(collider);
        }
}

void putTogether(RigidBody& body) {
    RigidBody::State& state = body.state();
    collectParts(body);
    btVector3 low, high;
    state.shape.getAabb(btTransform::getIdentity(), low, high);
    // The minimum keeps a flat body, or one with no colliders, from getting a zero inertia or a
    // zero safe travel.
    const Vec3 size = glm::max(fromBullet(high - low), kSmallestSide), squared = size * size;
    // Inertia of a solid box the size of the bounds. For 2 x 1 x 4 m and 12 kg the squares are 4,
    // 1 and 16 with a sum of 21, which gives 17, 20 and 5.
    const Vec3 ofBox = (squared.x + squared.y + squared.z - squared) * (body.mass / 12);
    // Half the smallest side, capped: a body 4 x 1.5 x 0.4 m gets 0.2 m, a cube of 2 m gets 0.3 m.
    state.safeTravel = std::min({kMostSafeTravel, size.x / 2, size.y / 2, size.z / 2});

    state.body.setMassProps(body.kinematic ? 0 : body.mass,
                            toBullet(body.inertia == Vec3{0} ? ofBox : body.inertia));
    state.body.updateInertiaTensor();
    // A Bullet body has one material, so the first collider's holds for all of them.
    if (!state.colliders.empty()) applyMaterial(*state.colliders.front(), state.body);
    if (body.kinematic) {
        state.body.setLinearVelocity({0, 0, 0});
        state.body.setAngularVelocity({0, 0, 0});
    }
    // accelerate skips a sleeping body, so on a car that slept the wheels would no longer be
    // rolled and motor torque would do nothing. The state is forced because Bullet's plain setter
    // does not leave DISABLE_DEACTIVATION again.
    state.body.forceActivationState(state.wheels.empty() || body.kinematic ? ACTIVE_TAG
                                                                           : DISABLE_DEACTIVATION);
    state.built = buildOf(body);
    state.partsChanged = false;
}

void moveToObject(RigidBody& body) {
    RigidBody::State& state = body.state();
    // Both ends of the interpolation are set to the new pose, so the object jumps there instead of
    // sliding. Without a teleport the last simulated pose is used, not the object's, which may
    // have been drawn between two steps.
    if (std::exchange(state.teleported, false)) {
        state.previous = state.current = {body.object().position(), body.object().rotation()};
        state.drawnBetween = false;
    }
    const auto& [position, rotation] = state.current;
    // With the centre of mass 0.5 m below the origin, an upright object at a height of 2 m has its
    // Bullet body at 1.5 m.
    state.body.setCenterOfMassTransform(
        toBullet(position + rotation * body.centreOfMass, rotation));
    state.body.activate();
}

void noteChangeBelow(Object& object) {
    for (Object* part : object.subtree(false))
        for (Component* component : part->components())
            if (auto* collider = dynamic_cast<Collider*>(component)) noteChange(*collider);
}

// Bullet's matrix is read by rows and glm's is built from columns. For a symmetric matrix the two
// are the same.
glm::mat3 matrixOf(const btMatrix3x3& symmetric) {
    return {fromBullet(symmetric[0]), fromBullet(symmetric[1]), fromBullet(symmetric[2])};
}

}  // namespace

void takeApart(RigidBody& body) {
    RigidBody::State& state = body.state();
    // Leaves the world before the shape is emptied, so that Bullet does not hold contacts with
    // children that are gone.
    if (std::exchange(state.inWorld, false)) world().dynamics.removeRigidBody(&state.body);
    while (state.shape.getNumChildShapes() > 0) state.shape.removeChildShapeByIndex(0);
    // Removing children does not shrink a compound's bounds, and adding them only widens these, so
    // the old size would stay.
    state.shape.recalculateLocalAabb();
    // Undoes the links made in collectParts; from here on these colliders count as having no body.
    for (Collider* collider : std::exchange(state.colliders, {})) collider->state().body = nullptr;
    state.wheels.clear();
    state.partsChanged = world().bodiesChanged = true;
}

void update(RigidBody& body) {
    RigidBody::State& state = body.state();
    // A changed setting is handled as a full rebuild: taking the body apart sets partsChanged, and
    // the lines below do the rest.
    if (!state.partsChanged && state.built != buildOf(body)) takeApart(body);
    if (!state.partsChanged && !state.teleported) return;
    if (state.partsChanged) putTogether(body);
    moveToObject(body);
    // A body that was only teleported is still in the world and needs just its bounds refreshed.
    // One that was taken apart has left it and is added again.
    if (std::exchange(state.inWorld, true)) world().dynamics.updateSingleAabb(&state.body);
    else world().dynamics.addRigidBody(&state.body);
}

void accelerate(RigidBody& body) {
    RigidBody::State& state = body.state();
    // Taken before the early return, so that forces on a kinematic or sleeping body are dropped
    // and do not pile up.
    const Vec3 force = std::exchange(state.force, Vec3{0});
    const Vec3 torque = std::exchange(state.torque, Vec3{0});
    if (body.kinematic || !state.body.isActive()) return;

    wheel_model::Body motion;
    motion.inverseMass = state.body.getInvMass();
    motion.inverseInertia = matrixOf(state.body.getInvInertiaTensorWorld());
    // With a step of 0.02 s, a drag of 0.5 leaves 99% of the velocity. The clamp makes a huge drag
    // stop the body instead of reversing it.
    motion.velocity = body.velocity() * clamp01(1 - body.drag * kPhysicsStep);
    motion.angularVelocity = body.angularVelocity() * clamp01(1 - body.angularDrag * kPhysicsStep);
    motion.acceleration = kGravity + force * motion.inverseMass;
    motion.angularAcceleration = motion.inverseInertia * torque;
    if (state.wheels.empty()) {
        motion.velocity += motion.acceleration * kPhysicsStep;
        motion.angularVelocity += motion.angularAcceleration * kPhysicsStep;
    } else {
        // The wheels' solver gets the accelerations unapplied and updates both velocities itself,
        // so they must not be added here as well.
        rollWheels(body, motion);
    }
    // Scales the whole vector, which keeps the axis: a spin of 14 with a limit of 7 is halved.
    if (const float spin = glm::length(motion.angularVelocity); spin > body.maxAngularVelocity)
        motion.angularVelocity *= body.maxAngularVelocity / spin;
    state.body.setLinearVelocity(toBullet(motion.velocity));
    state.body.setAngularVelocity(toBullet(motion.angularVelocity));
}

}  // namespace physics

RigidBody::RigidBody() : state_(std::make_unique<State>()) {
    state_->body.setUserPointer(this);
    state_->body.setFlags(0);  // no gyroscopic force
    state_->body.setSleepingThresholds(physics::kRestingSpeed, physics::kRestingSpin);
}

RigidBody::~RigidBody() = default;

Vec3 RigidBody::velocity() const { return fromBullet(state_->body.getLinearVelocity()); }
Vec3 RigidBody::angularVelocity() const { return fromBullet(state_->body.getAngularVelocity()); }

void RigidBody::setVelocity(Vec3 velocity) {
    state_->body.setLinearVelocity(toBullet(velocity));
    state_->body.activate();
}

void RigidBody::setAngularVelocity(Vec3 velocity) {
    state_->body.setAngularVelocity(toBullet(velocity));
    state_->body.activate();
}

// Must wake the body: accelerate would throw away the force on a sleeping one.
void RigidBody::addForce(Vec3 force) {
    state_->force += force;
    state_->body.activate();
}

void RigidBody::addForceAt(Vec3 force, Vec3 point) {
    addForce(force);
    // The lever arm runs from the centre of mass in world space, so a force through that point
    // adds no torque.
    addTorque(glm::cross(point - object().position() - object().rotation() * centreOfMass, force));
}

void RigidBody::addTorque(Vec3 torque) {
    state_->torque += torque;
    state_->body.activate();
}

void RigidBody::onEnable() {
    physics::world().bodies.push_back(this);
    physics::takeApart(*this);
    // Colliders below may have stood on their own or belonged to a body further up, so they are
    // told that their place has changed.
    physics::noteChangeBelow(object());
    state_->teleported = true;
}

void RigidBody::onDisable() {
    // Has to come before takeApart, which empties this list.
    for (Collider* collider : state_->colliders) physics::noteChange(*collider);
    physics::takeApart(*this);
    std::erase(physics::world().bodies, this);
    // Bullet's body outlives the disabling; without this it would resume its old motion when
    // enabled again.
    setVelocity(Vec3{0});
    setAngularVelocity(Vec3{0});
}

void RigidBody::onMoved() {
    // While `posing` is set, a move of the object is not taken for a teleport, and the body keeps
    // its simulated pose.
    if (running() && !physics::world().posing)
        state_->teleported = physics::world().bodiesChanged = true;
}

}  // namespace tamrin
