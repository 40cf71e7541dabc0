#pragma once

#include "platform/render/mesh.h"
#include "platform/scene/object.h"

namespace tamrin {

class RigidBody;
struct TerrainData;

struct PhysicMaterial {
    std::string name;
    float staticFriction = 0.6f;
    float bounciness = 0;
};

using PhysicMaterialPtr = std::shared_ptr<const PhysicMaterial>;

/// A shape in the physics world while it is enabled. It belongs to the nearest body on its object
/// or above; without one it is fixed, though it follows its object when that is moved. Sizes are in
/// the object's frame and take its scale. Contact events go to both colliders' objects, and to
/// their bodies' objects. Triggers notice bodies and character controllers only.
class Collider : public Component {
public:
    Collider();
    ~Collider() override;

    PhysicMaterialPtr material;

    bool isTrigger() const { return trigger_; }
    Collider& setTrigger(bool trigger);
    RigidBody* body() const;

    void onEnable() override;
    void onDisable() override;
    void onMoved() override;

    struct State;
    State& state() const { return *state_; }

private:
    std::unique_ptr<State> state_;
    bool trigger_ = false;
};

class BoxCollider : public Collider {
public:
    explicit BoxCollider(Vec3 boxSize, Vec3 boxCentre = Vec3{0})
        : size(boxSize), centre(boxCentre) {}
    const Vec3 size;
    const Vec3 centre;
};

class SphereCollider : public Collider {
public:
    explicit SphereCollider(float r, Vec3 at = Vec3{0}) : radius(r), centre(at) {}
    const float radius;
    const Vec3 centre;
};

/// Upright; the height includes both caps.
class CapsuleCollider : public Collider {
public:
    CapsuleCollider(float r, float h, Vec3 at = Vec3{0}) : radius(r), height(h), centre(at) {}
    const float radius;
    const float height;
    const Vec3 centre;
};

/// The triangles themselves for fixed scenery; their convex hull on a body or as a trigger.
class MeshCollider : public Collider {
public:
    explicit MeshCollider(MeshPtr shape) : mesh(std::move(shape)) {}
    const MeshPtr mesh;
};

class TerrainCollider : public Collider {
public:
    explicit TerrainCollider(std::shared_ptr<const TerrainData> ground) : data(std::move(ground)) {}
    const std::shared_ptr<const TerrainData> data;
};

struct ContactPoint {
    Vec3 point{0};
    Vec3 normal{0};  ///< from the other collider towards ours
};

struct Collision {
    Collider& own;
    Collider& other;
    Vec3 relativeVelocity;  ///< the other's minus ours, before the impact; m/s
    std::vector<ContactPoint> contacts;
};

}  // namespace tamrin
