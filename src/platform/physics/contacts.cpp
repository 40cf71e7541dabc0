// Who touches whom, and telling them.

#include <BulletCollision/CollisionDispatch/btCollisionObjectWrapper.h>
#include <BulletCollision/CollisionShapes/btTriangleShape.h>

#include "platform/physics/world.h"

namespace tamrin::physics {
namespace {

// Bullet keeps contact points for shapes that are near but not yet touching. A point 4 mm apart
// counts as touching; one 6 mm apart counts only if the solver applied an impulse to it.
constexpr float kTouchingGap = 0.005f;  // m
constexpr long kPartingSteps = 15;      // a scrape along a wall is one collision, not dozens
// About 53 degrees from level: a triangle of a mesh that is steeper than this is treated as a
// wall, and its contacts stay as Bullet made them.
constexpr float kFloorCosine = 0.6f;

/// A contact with the edge between two triangles of a floor points along the floor, and would stop
/// a sliding body dead. A floor pushes along its own normal only.
bool flattenFloorContact(btManifoldPoint& point, const btCollisionObjectWrapper* a, int /*partA*/,
                         int /*indexA*/, const btCollisionObjectWrapper* b, int /*partB*/,
                         int /*indexB*/) {
    // For a mesh or a heightfield, Bullet's wrapper holds the single triangle that was hit. With
    // no triangle on either side there is no floor, and the point is left alone.
    const bool onB = b->getCollisionShape()->getShapeType() == TRIANGLE_SHAPE_PROXYTYPE;
    const btCollisionObjectWrapper& floor = onB ? *b : *a;
    if (floor.getCollisionShape()->getShapeType() != TRIANGLE_SHAPE_PROXYTYPE) return false;
    btVector3 normal;
    static_cast<const btTriangleShape*>(floor.getCollisionShape())->calcNormal(normal);
    normal = floor.getWorldTransform().getBasis() * normal;
    // The winding of the triangle decides which way its normal points, so it is turned upwards to
    // give the same result for both windings.
    if (normal.y() < 0) normal = -normal;
    const btVector3 onFloor = onB ? point.m_positionWorldOnB : point.m_positionWorldOnA;
    const btVector3 centre = (onB ? a : b)->getCollisionObject()->getWorldTransform().getOrigin();
    // The wrapper's shape is one triangle, so the object's own shape has to be asked whether this
    // is terrain.
    const bool isTerrain =
        floor.getCollisionObject()->getCollisionShape()->getShapeType() == TERRAIN_SHAPE_PROXYTYPE;
    // A mesh may be a wall or a ceiling, so its triangle must face up and the other body's centre
    // must lie above it. A body that bumps a bridge deck from below fails the second test. Terrain
    // skips both, so a body whose centre has sunk beneath it is still pushed up.
    if (!isTerrain && !(normal.y() > kFloorCosine && normal.dot(centre - onFloor) > 0))
        return false;
    // Bullet's normal points from B towards A. Up is therefore right when the floor is B, and has
    // to be negated when it is A.
    point.m_normalWorldOnB = onB ? normal : -normal;
    return true;
}

// `part` is the index Bullet stored in the contact. For a body's compound that is the child's
// index, and collectParts adds child shapes and colliders in the same order. An index out of
// range, such as -1 for a plain shape, falls back to the first collider.
Collider* colliderAt(const btCollisionObject& object, int part) {
    const auto colliders = collidersOf(object);
    if (colliders.empty()) return nullptr;
    return colliders[part >= 0 && part < std::ssize(colliders) ? part : 0];
}

// A collider without a body counts as standing still.
Vec3 velocityBefore(const Collider& collider) {
    const RigidBody* body = collider.state().body;
    return body ? body->state().velocityBefore : Vec3{0};
}

bool touching(const btManifoldPoint& point) {
    return point.getDistance() < kTouchingGap || point.getAppliedImpulse() > 0;
}

// Adds at most one impact for a manifold, and only if its pair has no entry in lastTouch. The
// impact is opened at the first point that really touches, so a manifold of merely near points
// leaves no trace.
void collect(const btPersistentManifold& manifold) {
    World& all = world();
    bool begun = false;
    for (int i = 0; i < manifold.getNumContacts(); ++i) {
        const btManifoldPoint& point = manifold.getContactPoint(i);
        if (!touching(point)) continue;
        if (!begun) {
            Collider* a = colliderAt(*manifold.getBody0(), point.m_index0);
            Collider* b = colliderAt(*manifold.getBody1(), point.m_index1);
            if (!a || !b) return;
            // The smaller id goes first, so that 7 against 3 and 3 against 7 share one entry.
            const PairKey key = std::minmax(a->state().id, b->state().id);
            // The step is stored even when the pair is already known. That keeps a lasting contact
            // from growing old in lastTouch and being reported again.
            begun = all.lastTouch.insert_or_assign(key, all.stepCount).second;
            if (!begun) return;
            all.impacts.push_back({a, b, velocityBefore(*b) - velocityBefore(*a)});
        }
        // back() is this manifold's own impact, because `begun` becomes true only just before the
        // push above.
        all.impacts.back().contacts.push_back(
            {fromBullet(point.getPositionWorldOnB()), fromBullet(point.m_normalWorldOnB)});
    }
}

// Searches the tree of triggers with the visitor's bounding box, then tests each candidate's exact
// shape. The pose is worked out once and serves both.
void findVisitsOf(Collider& visitor, std::map<PairKey, Visit>& visits) {
    struct Finder : btDbvt::ICollide {
        Finder(Collider& who, std::map<PairKey, Visit>& into)
            : visitor(who), visits(into), pose(who.state().worldPose()) {}
        void Process(const btDbvtNode* node) override {
            Collider& trigger = *static_cast<Collider*>(node->data);
            const Collider::State &zone = trigger.state(), &guest = visitor.state();
            // A collider on a body visits in the name of the whole body, so a car does not enter
            // zones that hang anywhere below its own object.
            const Object& owner = guest.body ? guest.body->object() : visitor.object();
            if (!trigger.object().isUnder(owner) && !zone.ignores(visitor) &&
                zone.shape.geometry->isConvex() &&
                overlap(*zone.shape.geometry, zone.pose, *guest.shape.geometry, pose))
                visits[{zone.id, guest.id}] = {trigger, visitor};
        }
        Collider& visitor;
        std::map<PairKey, Visit>& visits;
        btTransform pose;
    } finder{visitor, visits};
    btVector3 low, high;
    visitor.state().shape.geometry->getAabb(finder.pose, low, high);
    const btDbvt& triggers = world().triggers;
    triggers.collideTV(triggers.m_root, btDbvtVolume::FromMM(low, high), finder);
}

/// Tells the collider's object and its body's. Nothing is freed before the frame ends, so a
/// collider that an earlier call destroyed can still be passed on.
template <class Call>
void tell(Collider& collider, Call call) {
    if (!collider.alive()) return;
    // The state's link is set only for colliders built into a body. A trigger is never built in,
    // so its body has to be looked up.
    const RigidBody* body = collider.state().body ? collider.state().body : collider.body();
    Object& own = collider.object();
    // Stays null when the body sits on the collider's own object, which would otherwise be told
    // twice.
    Object* carrier = body && &body->object() != &own ? &body->object() : nullptr;
    if (own.active()) own.notify(call);
    if (carrier && carrier->active()) carrier->notify(call);
}

void report(PairKey key, const Visit& visit, void (Component::*event)(Collider&)) {
    Collider *trigger = visit.trigger.get(), *visitor = visit.visitor.get();
    // A visit may be a step old by the time its exit is reported. It is dropped if either collider
    // is gone or the ids no longer match the key.
    if (!trigger || !visitor || key != PairKey{trigger->state().id, visitor->state().id}) return;
    tell(*trigger, [&](Component& component) { (component.*event)(*visitor); });
    tell(*visitor, [&](Component& component) { (component.*event)(*trigger); });
}

// Builds the whole set of overlaps afresh and compares it with the last one: pairs only in the old
// set exit, pairs only in the new set enter.
void reportVisits() {
    World& all = world();
    std::map<PairKey, Visit> visits;
    for (const RigidBody* body : all.bodies)
        for (Collider* collider : body->state().colliders) findVisitsOf(*collider, visits);
    for (Collider* character : all.characters)
        if (character->state().fixed) findVisitsOf(*character, visits);

    // Exits come first, so that of two zones that meet, the one entered has the last word.
    for (const auto& [key, visit] : all.visits)
        if (!visits.contains(key)) report(key, visit, &Component::onTriggerExit);
    // On its first step a pair gets Enter and then Stay. The old set must last until this loop
    // ends, since it tells which pairs are new.
    for (const auto& [key, visit] : visits) {
        if (!all.visits.contains(key)) report(key, visit, &Component::onTriggerEnter);
        report(key, visit, &Component::onTriggerStay);
    }
    all.visits = std::move(visits);
}

void report(const Impact& impact) {
    if (!impact.first || !impact.second) return;
    const Collision ours{*impact.first, *impact.second, impact.relativeVelocity, impact.contacts};
    // The second collider sees the same impact mirrored, so the relative velocity and each normal
    // change sign.
    Collision theirs{ours.other, ours.own, -impact.relativeVelocity, impact.contacts};
    for (ContactPoint& contact : theirs.contacts) contact.normal = -contact.normal;
    tell(ours.own, [&](Component& component) { component.onCollision(ours); });
    tell(theirs.own, [&](Component& component) { component.onCollision(theirs); });
}

}  // namespace

// The filter works on whole objects: if a single pair of their colliders ignore each other,
// nothing on the two objects collides.
bool Dispatcher::needsCollision(const btCollisionObject* a, const btCollisionObject* b) {
    if (!btCollisionDispatcher::needsCollision(a, b)) return false;
    for (const Collider* first : collidersOf(*a))
        for (const Collider* second : collidersOf(*b))
            if (first->state().ignores(*second)) return false;
    return true;
}

// The callback is one global for the whole process, and Bullet calls it only for contacts where
// one of the objects has the flag CF_CUSTOM_MATERIAL_CALLBACK.
void installContactFilter() { gContactAddedCallback = flattenFloorContact; }

void collectImpacts() {
    const Dispatcher& dispatcher = world().dispatcher;
    for (int i = 0; i < dispatcher.getNumManifolds(); ++i)
        collect(*dispatcher.getManifoldByIndexInternal(i));
}

void reportContacts() {
    World& all = world();
    // At step 100 a pair last seen touching at step 85 is kept, and one last seen at step 84 is
    // forgotten. Once forgotten, its next touch counts as a new impact.
    std::erase_if(all.lastTouch,
                  [&](const auto& touch) { return all.stepCount - touch.second > kPartingSteps; });
    reportVisits();
    // The list is taken out of the world first, so a handler that leads to new impacts does not
    // change the list being walked.
    for (const Impact& impact : std::exchange(all.impacts, {})) report(impact);
}

}  // namespace tamrin::physics
