/*
 * Keeps each collider's entry in the physics world in step with its object. Enabling or moving a
 * collider queues it through noteChange, and place later settles where it belongs: on a running
 * body, in the trigger tree, or in the broad phase as a fixed object. withdraw undoes any of these
 * and serves both disabling and re-placing. A collider's State records which entry it has, so an
 * existing one can be updated instead of built anew.
 */
#include "platform/physics/character_controller.h"
#include "platform/physics/world.h"

namespace tamrin {
namespace physics {
namespace {

/// A fixed collider, as the broad phase holds it.
struct FixedObject : btCollisionObject {
    // collidersOf returns a span over this member, so the span is valid just as long as the
    // object.
    Collider* owner = nullptr;
};

constexpr float kPoseTolerance = 2e-3f;

void withdraw(Collider& collider) {
    Collider::State& state = collider.state();
    World& all = world();
    if (state.body) takeApart(*state.body);
    if (state.triggerNode) all.triggers.remove(std::exchange(state.triggerNode, nullptr));
    if (state.fixed) {
        // Has to come before the reset: the broad phase still refers to the object, and the
        // dispatcher lets it drop the cached pairs and their contacts.
        all.broadphase.destroyProxy(state.fixed->getBroadphaseHandle(), &all.dispatcher);
        state.fixed.reset();
    }
}

void placeTrigger(Collider& collider, const btVector3& low, const btVector3& high) {
    btDbvtNode*& node = collider.state().triggerNode;
    btDbvtVolume volume = btDbvtVolume::FromMM(low, high);
    if (node) world().triggers.update(node, volume);
    else node = world().triggers.insert(volume, &collider);
}

void placeFixed(Collider& collider, const btVector3& low, const btVector3& high) {
    Collider::State& state = collider.state();
    World& all = world();
    if (state.fixed) {
        // An existing entry just gets a new pose and bounds, which keeps its proxy and its
        // material.
        state.fixed->setWorldTransform(state.pose);
        return all.broadphase.setAabb(state.fixed->getBroadphaseHandle(), low, high,
                                      &all.dispatcher);
    }
    auto fixed = std::make_unique<FixedObject>();
    fixed->owner = &collider;
    fixed->setCollisionShape(state.shape.geometry.get());
    fixed->setWorldTransform(state.pose);
    // Bullet skips a pair when neither object is active, so a fixed object marked asleep costs no
    // contact work beside a sleeping body.
    fixed->setActivationState(ISLAND_SLEEPING);
    // Bullet runs its contact-added callback just for pairs in which an object carries this flag,
    // here set for triangle and terrain-like shapes.
    if (state.shape.geometry->isConcave())
        fixed->setCollisionFlags(fixed->getCollisionFlags() |
                                 btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK);
    applyMaterial(collider, *fixed);
    // The mask leaves out the static group, so fixed objects do not form pairs with one another.
    fixed->setBroadphaseHandle(all.broadphase.createProxy(
        low, high, state.shape.geometry->getShapeType(),
        static_cast<btCollisionObject*>(fixed.get()), btBroadphaseProxy::StaticFilter,
        btBroadphaseProxy::AllFilter ^ btBroadphaseProxy::StaticFilter, &all.dispatcher));
    state.fixed = std::move(fixed);
}

// Tells whether the body can stay as it is put together. A collider on the body's own object
// cannot shift against it; one further down is compared with the pose stored for it.
bool keepsPlaceOnBody(const Collider& collider, const RigidBody& body) {
    const Collider::State& state = collider.state();
    if (state.body != &body) return false;
    const Object& own = collider.object();
    const Object& carrier = body.object();
    if (&own == &carrier) return true;
    const Vec3 centre = own.position() + own.rotation() * state.shape.centre;
    const Vec3 offset = carrier.directionToLocal(centre - carrier.position()) - body.centreOfMass;
    const Quat turn = glm::conjugate(carrier.rotation()) * own.rotation();
    // q and -q are the same rotation, hence the absolute value. The dot product is the cosine of
    // half the angle, so the limit 1 - 1e-5 allows a turn of about 0.5 degrees.
    return glm::length(offset - fromBullet(state.pose.getOrigin())) < kPoseTolerance &&
           std::abs(glm::dot(turn, fromBullet(state.pose.getRotation()))) > 1 - 1e-5f;
}

}  // namespace

// The flag keeps a collider from being queued twice, however often it moves before place clears
// it.
void noteChange(Collider& collider) {
    if (collider.running() && !std::exchange(collider.state().changed, true))
        world().changedColliders.emplace_back(collider);
}

void place(Collider& collider) {
    Collider::State& state = collider.state();
    // Cleared even for a collider that was disabled while it waited; otherwise noteChange would
    // not queue it again.
    state.changed = false;
    if (!collider.running()) return;
    // A trigger gets no carrier, even below a body, and is placed in the world by itself.
    RigidBody* carrier = collider.isTrigger() ? nullptr : collider.body();
    if (carrier) {
        if (keepsPlaceOnBody(collider, *carrier)) return;
        withdraw(collider);
        return takeApart(*carrier);  // which collects its colliders when it is put together
    }

    if (state.body) withdraw(collider);
    // The old geometry must outlive the contacts that withdrawing it ends.
    const auto oldGeometry = state.shape.geometry;
    // When updateShape reports a change the entry goes, so the placing below inserts a new one
    // instead of updating it.
    if (updateShape(collider, collider.isTrigger())) withdraw(collider);
    if (!state.shape.geometry) return;
    const Object& object = collider.object();
    state.pose =
        toBullet(object.position() + object.rotation() * state.shape.centre, object.rotation());
    btVector3 low, high;
    state.shape.geometry->getAabb(state.pose, low, high);
    if (collider.isTrigger()) placeTrigger(collider, low, high);
    else placeFixed(collider, low, high);
}

std::span<Collider* const> collidersOf(const btCollisionObject& object) {
    // A FixedObject leaves Bullet's user pointer null, which is how the two kinds are told apart
    // before the cast.
    if (const auto* body = static_cast<const RigidBody*>(object.getUserPointer()))
        return body->state().colliders;
    return {&static_cast<const FixedObject&>(object).owner, 1};
}

void applyMaterial(const Collider& collider, btCollisionObject& object) {
    static const PhysicMaterial plain;
    const PhysicMaterial& material = collider.material ? *collider.material : plain;
    object.setFriction(material.staticFriction);
    object.setRestitution(material.bounciness);
}

void ignoreCollision(Collider& a, Collider& b) {
    if (a.state().ignores(b)) return;
    // Each side lists the other, so ignores gives the same answer whichever of the two is asked.
    a.state().ignored.emplace_back(b);
    b.state().ignored.emplace_back(a);
    // Contacts that the two have already go with the body.
    for (Collider* collider : {&a, &b})
        if (collider->state().body) takeApart(*collider->state().body);
}

}  // namespace physics

bool Collider::State::ignores(const Collider& other) const {
    return std::ranges::any_of(ignored, [&](const auto& entry) { return entry.get() == &other; });
}

// On a body the stored pose is relative to the body and has to be combined with its transform;
// otherwise it is already in world space.
btTransform Collider::State::worldPose() const {
    return body ? body->state().body.getWorldTransform() * pose : pose;
}

Collider::Collider() : state_(std::make_unique<State>()) {}
Collider::~Collider() = default;

Collider& Collider::setTrigger(bool trigger) {
    // The flag has changed before onDisable runs, which works because withdraw goes by the
    // recorded entries, not by the flag. The round trip also gives the collider a new id.
    if (std::exchange(trigger_, trigger) != trigger && running()) {
        Collider::onDisable();
        Collider::onEnable();
    }
    return *this;
}

// Starts at the collider's own object and goes up. A body that is not running is passed over, so
// one higher up can take its place.
RigidBody* Collider::body() const {
    for (const Object* above = &object(); above; above = above->parent())
        if (auto* found = above->get<RigidBody>(); found && found->running()) return found;
    return nullptr;
}

void Collider::onEnable() {
    // Each enabling takes a fresh id, and 0 marks a disabled collider.
    state_->id = physics::world().nextId++;
    physics::noteChange(*this);
    if (dynamic_cast<CharacterController*>(this)) physics::world().characters.push_back(this);
}

void Collider::onDisable() {
    physics::withdraw(*this);
    state_->id = 0;
    std::erase(physics::world().characters, this);
}

void Collider::onMoved() {
    // While the world's posing flag is set, a collider on a body is not queued for moving.
    if (running() && !(state_->body && physics::world().posing)) physics::noteChange(*this);
}

}  // namespace tamrin
