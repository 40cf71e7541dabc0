// Ray casts and overlap tests.

#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>

#include "platform/physics/world.h"

namespace tamrin::physics {
namespace {

/// Metres on the ground plan. A ray that covers less is tested against everything in its bounds,
/// which is quicker than walking along it.
constexpr float kShortRay = 6;

bool isShort(const Ray& ray, float length) {
    return glm::length(planOf(ray.direction)) * length < kShortRay;
}

/// Exact, where Bullet's own test of a convex shape is a centimetre out: cars stand on boxes.
std::optional<RayHit> hitBox(const btBoxShape& box, const btTransform& pose, const Ray& ray,
                             float length) {
    // The ray is moved into the box's frame, where the faces are square to the axes. A vector
    // times a matrix in Bullet multiplies by the transpose, which for a rotation is the inverse.
    const btVector3 origin = pose.invXform(toBullet(ray.origin));
    const btVector3 direction = toBullet(ray.direction) * pose.getBasis();
    const btVector3 half = box.getHalfExtentsWithMargin();
    // The ray is inside the box between its last entry and its first exit over the three axes.
    // From x = -5 along +x with a length of 10, a box with half extents of 1 is entered at 4 and
    // left at 6, so the hit is at 4.
    float enter = 0, leave = length;
    int face = -1;
    for (int axis = 0; axis < 3; ++axis) {
        // A ray parallel to two faces never crosses them. It misses if it runs outside them;
        // otherwise this axis sets no limit, and the division by almost zero is avoided.
        if (std::abs(direction[axis]) < 1e-8f) {
            if (std::abs(origin[axis]) > half[axis]) return {};
            continue;
        }
        const float side = std::copysign(half[axis], direction[axis]);
        // `>=` lets a ray that starts exactly on a face hit it at distance 0. From inside the box
        // each entry lies behind the origin, `face` stays -1 and there is no hit.
        if (const float near = (-side - origin[axis]) / direction[axis]; near >= enter) {
            enter = near;
            face = axis;
        }
        leave = std::min(leave, (side - origin[axis]) / direction[axis]);
    }
    if (face < 0 || enter > leave) return {};
    const Vec3 normal = fromBullet(pose.getBasis().getColumn(face));
    // The normal is the axis of the face that was entered, turned against the ray.
    return RayHit{ray.origin + ray.direction * enter, direction[face] > 0 ? -normal : normal,
                  enter};
}

// Tests the collider's own shape at its own pose, not the compound of its body, so that the caller
// knows which collider was hit.
std::optional<RayHit> hitCollider(const btCollisionObject& object, const Collider& collider,
                                  const Ray& ray, float length) {
    const btCollisionShape& shape = *collider.state().shape.geometry;
    const btTransform pose = collider.state().worldPose();
    if (shape.getShapeType() == BOX_SHAPE_PROXYTYPE)
        return hitBox(static_cast<const btBoxShape&>(shape), pose, ray, length);

    const Vec3 end = ray.origin + ray.direction * length;
    btCollisionWorld::ClosestRayResultCallback result{toBullet(ray.origin), toBullet(end)};
    if (isShort(ray, length))
        result.m_flags |= btTriangleRaycastCallback::kF_DisableHeightfieldAccelerator;
    btCollisionWorld::rayTestSingle(toBullet(ray.origin, kNoRotation), toBullet(end, kNoRotation),
                                    const_cast<btCollisionObject*>(&object), &shape, pose, result);
    if (!result.hasHit()) return {};
    // The fraction is the share of the segment from start to end: 0.25 of a 20 m ray is a hit at 5
    // m.
    const float distance = result.m_closestHitFraction * length;
    return RayHit{ray.origin + ray.direction * distance,
                  unitOrZero(fromBullet(result.m_hitNormalWorld)), distance};
}

// Passes on objects whose bounds the ray may cross, in no useful order. The exact test and the
// choice of the nearest are left to the visitor.
template <class Visitor>
void forObjectsAlong(const Ray& ray, float length, Visitor visit) {
    const Vec3 end = ray.origin + ray.direction * length;
    if (isShort(ray, length))
        return forObjectsIn(toBullet(glm::min(ray.origin, end)),
                            toBullet(glm::max(ray.origin, end)), visit);
    struct Callback : btDbvt::ICollide {
        explicit Callback(Visitor& v) : visit(v) {}
        void Process(const btDbvtNode* node) override {
            const auto* proxy = static_cast<const btBroadphaseProxy*>(node->data);
            visit(*static_cast<const btCollisionObject*>(proxy->m_clientObject));
        }
        Visitor& visit;
    } callback{visit};
    // Bullet's broadphase keeps moving and settled objects in two separate trees, so both have to
    // be searched.
    for (const btDbvt& tree : world().broadphase.m_sets)
        btDbvt::rayTest(tree.m_root, toBullet(ray.origin), toBullet(end), callback);
}

template <class Filter>
std::optional<RayHit> nearestHit(const Ray& ray, float length, Filter counts) {
    std::optional<RayHit> nearest;
    // Written as a negation so that a length that is not a number is turned away too, along with
    // zero and negative ones.
    if (!(length > 0)) return nearest;
    forObjectsAlong(ray, length, [&](const btCollisionObject& object) {
        for (Collider* collider : collidersOf(object)) {
            if (!counts(*collider)) continue;
            const auto hit = hitCollider(object, *collider, ray, length);
            // Of two hits at the same distance, the one found first stays.
            if (!hit || (nearest && hit->distance >= nearest->distance)) continue;
            nearest = hit;
            nearest->collider = collider;
        }
    });
    return nearest;
}

}  // namespace

std::optional<RayHit> raycast(const Ray& ray, float length, LayerMask layers,
                              const Object* ignored) {
    world().catchUp();
    return nearestHit(ray, length, [&](const Collider& collider) {
        const Object& object = collider.object();
        // The shift binds tighter than `&`: a mask of 8 lets through layer 3 and no other.
        return (layers >> object.layer & 1) && !(ignored && object.isUnder(*ignored));
    });
}

// What a wheel can stand on: colliders without a body or on a kinematic one. Loose bodies are
// passed through. It is called from within accelerate, and unlike raycast it does not call catchUp
// first.
std::optional<RayHit> findGround(const Ray& ray, float length, const Object& ignored) {
    return nearestHit(ray, length, [&](const Collider& collider) {
        const RigidBody* body = collider.state().body;
        return (!body || body->kinematic) && !collider.object().isUnder(ignored);
    });
}

// Bounds pick the candidates, then each collider is tested exactly. A body with several colliders
// in the box appears once for each of them.
std::vector<Collider*> overlapBox(Vec3 centre, Vec3 size, Quat rotation) {
    world().catchUp();
    // Bullet takes half extents, hence the halved size.
    const btBoxShape box{toBullet(size / 2.0f)};
    const btTransform pose = toBullet(centre, rotation);
    btVector3 low, high;
    box.getAabb(pose, low, high);
    std::vector<Collider*> found;
    forObjectsIn(low, high, [&](const btCollisionObject& object) {
        for (Collider* collider : collidersOf(object))
            if (const Collider::State& state = collider->state();
                overlap(box, pose, *state.shape.geometry, state.worldPose()))
                found.push_back(collider);
    });
    return found;
}

}  // namespace tamrin::physics
