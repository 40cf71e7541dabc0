#pragma once

// The inside of the physics: what each component keeps, and the world that holds them. Only this
// folder includes it.

#include <btBulletDynamicsCommon.h>

#include <map>

#include "platform/physics/physics.h"
#include "platform/physics/rigid_body.h"
#include "platform/physics/wheel_collider.h"
#include "platform/physics/wheel_solver.h"
#include "platform/scene/scene.h"

namespace tamrin {

inline btVector3 toBullet(Vec3 v) { return {v.x, v.y, v.z}; }
inline Vec3 fromBullet(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
inline Quat fromBullet(const btQuaternion& q) { return {q.w(), q.x(), q.y(), q.z()}; }
inline btTransform toBullet(Vec3 position, Quat q) {
    return btTransform{btQuaternion{q.x, q.y, q.z, q.w}, toBullet(position)};
}

/// A collider's geometry with its object's scale applied.
struct Shape {
    std::shared_ptr<btCollisionShape> geometry;
    Vec3 centre{0};  ///< from the object's origin, along its axes
    Vec3 scale{1};
    bool convex = false;  ///< it was asked to be
};

struct Collider::State {
    Shape shape;
    std::uint32_t id = 0;  ///< new each time it is switched on, so that its contacts start afresh
    bool changed = false;
    RigidBody* body = nullptr;                 ///< when it is part of one
    btTransform pose;                          ///< in its body's frame if it has one
    std::unique_ptr<btCollisionObject> fixed;  ///< when it is solid and has none
    btDbvtNode* triggerNode = nullptr;         ///< when it is a trigger
    std::vector<Ref<Collider>> ignored;

    bool ignores(const Collider& other) const;
    btTransform worldPose() const;
};

struct RigidBody::State {
    struct Pose {
        Vec3 position{0};
        Quat rotation{1, 0, 0, 0};
    };
    /// The public fields that need the body rebuilt when they change.
    struct Build {
        float mass = 0;
        Vec3 centreOfMass{0};
        Vec3 inertia{0};
        bool kinematic = false;

        bool operator==(const Build&) const = default;
    };

    btCompoundShape shape{false};
    btRigidBody body{1, nullptr, &shape};
    std::vector<Collider*> colliders;  ///< in the order of the shape's children
    std::vector<WheelCollider*> wheels;
    Build built;
    float safeTravel = 0;  ///< m it may move at once without passing through something
    bool inWorld = false;
    bool partsChanged = true;
    bool teleported = true;
    bool drawnBetween = false;  ///< the object does not have the true pose
    Pose previous, current;
    Vec3 force{0}, torque{0};
    Vec3 velocityBefore{0};  ///< the contacts that are being solved
};

struct WheelCollider::State {
    wheel_model::State model;
    WheelHit hit;
};

namespace physics {

inline const Vec3 kGravity{0, -9.81f, 0};

/// Two colliders by their ids, which gives their events the same order in every run.
using PairKey = std::pair<std::uint32_t, std::uint32_t>;

struct Impact {
    Ref<Collider> first, second;
    Vec3 relativeVelocity{0};            ///< the second's minus the first's
    std::vector<ContactPoint> contacts;  ///< as the first sees them
};

struct Visit {
    Ref<Collider> trigger, visitor;
};

class Dispatcher : public btCollisionDispatcher {
public:
    using btCollisionDispatcher::btCollisionDispatcher;
    bool needsCollision(const btCollisionObject* a, const btCollisionObject* b) override;
};

/// Fixed colliders are known to the broad phase only, and triggers to a tree of their own. No loop
/// visits either, so a map may have any number of them.
struct World {
    World();

    /// Takes in what the scene has changed. Steps and queries begin with this.
    void catchUp();

    btDefaultCollisionConfiguration configuration;
    Dispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld dynamics{&dispatcher, &broadphase, &solver, &configuration};
    btDbvt triggers;
    int balancedFixed = 0, balancedTriggers = 0;  ///< the trees' sizes when last rebuilt

    std::vector<RigidBody*> bodies;
    std::vector<Collider*> characters;
    std::vector<Ref<Collider>> changedColliders;
    bool bodiesChanged = false;
    bool posing = false;  ///< the moves that objects report now are the physics' own
    std::uint32_t nextId = 1;
    long stepCount = 0;

    std::map<PairKey, long> lastTouch;  ///< the step
    std::vector<Impact> impacts;
    std::map<PairKey, Visit> visits;
    std::map<MeshPtr, std::shared_ptr<btBvhTriangleMeshShape>> meshShapes;
};

inline World& world() { return sceneLocal<World>(); }

/// Calls `visit` with each solid object whose bounds reach into the box.
template <class Visitor>
void forObjectsIn(const btVector3& low, const btVector3& high, Visitor visit) {
    struct Callback : btBroadphaseAabbCallback {
        explicit Callback(Visitor& v) : visit(v) {}
        bool process(const btBroadphaseProxy* proxy) override {
            visit(*static_cast<const btCollisionObject*>(proxy->m_clientObject));
            return true;
        }
        Visitor& visit;
    } callback{visit};
    world().broadphase.aabbTest(low, high, callback);
}

/// Calls `visit` with the corners of each triangle near the box, in the shape's own frame.
template <class Visitor>
void forTrianglesIn(const btCollisionObject& object, const btVector3& low, const btVector3& high,
                    Visitor visit) {
    struct Callback : btTriangleCallback {
        explicit Callback(Visitor& v) : visit(v) {}
        void processTriangle(btVector3* corners, int /*part*/, int /*index*/) override {
            visit(corners);
        }
        Visitor& visit;
    } callback{visit};
    btVector3 localLow, localHigh;
    btTransformAabb(low, high, 0, object.getWorldTransform().inverse(), localLow, localHigh);
    static_cast<const btConcaveShape*>(object.getCollisionShape())
        ->processAllTriangles(&callback, localLow, localHigh);
}

// shapes.cpp
/// Makes the shape anew if the scale has changed; true if it did.
bool updateShape(const Collider& collider, bool convex);
bool overlap(const btCollisionShape& a, const btTransform& poseOfA, const btCollisionShape& b,
             const btTransform& poseOfB);

// collider.cpp
void noteChange(Collider& collider);
void place(Collider& collider);
/// The one collider of a fixed object, or those of a body.
std::span<Collider* const> collidersOf(const btCollisionObject& object);
void applyMaterial(const Collider& collider, btCollisionObject& object);

// rigid_body.cpp
/// Takes the body out of the world until the next catchUp() has put it together again.
void takeApart(RigidBody& body);
void update(RigidBody& body);
/// Turns gravity, drag, forces and wheels into the velocity of the coming step.
void accelerate(RigidBody& body);

// wheel_collider.cpp
void rollWheels(RigidBody& body, wheel_model::Body& motion);

// contacts.cpp
void installContactFilter();
void collectImpacts();
void reportContacts();

// queries.cpp
/// Like raycast(), but through every body that can be pushed.
std::optional<RayHit> findGround(const Ray& ray, float length, const Object& ignored);

}  // namespace physics
}  // namespace tamrin
