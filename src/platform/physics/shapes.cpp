// Bullet's shapes for each kind of collider.

#include <BulletCollision/CollisionShapes/btHeightfieldTerrainShape.h>
#include <BulletCollision/CollisionShapes/btTriangleShape.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>

#include "platform/physics/world.h"
#include "platform/render/terrain.h"

namespace tamrin::physics {
namespace {

// Scales closer than this count as equal, so rounding in the world matrix does not cause a
// rebuild.
constexpr float kScaleTolerance = 1e-3f;
constexpr float kHullMargin = 0.01f;  // m

/// Reads the mesh's own arrays, which the world's cache keeps alive.
struct MeshArrays : btTriangleIndexVertexArray {
    // Only pointers and strides are handed over, so the mesh needs at least one vertex and its
    // arrays must not move while the shape lives.
    explicit MeshArrays(const Mesh& mesh) {
        btIndexedMesh part;
        part.m_numTriangles = static_cast<int>(mesh.indices.size() / 3);
        part.m_triangleIndexBase = reinterpret_cast<const unsigned char*>(mesh.indices.data());
        part.m_triangleIndexStride = 3 * sizeof(std::uint32_t);
        part.m_numVertices = static_cast<int>(mesh.vertices.size());
        part.m_vertexBase = reinterpret_cast<const unsigned char*>(&mesh.vertices[0].position);
        // The stride of a whole Vertex makes Bullet step over the members other than the position.
        part.m_vertexStride = sizeof(Vertex);
        addIndexedMesh(part);
    }
};

// The search tree over the triangles is costly to build, so each mesh gets one, shared by all its
// colliders. Other scales wrap it.
std::shared_ptr<btCollisionShape> triangleShape(const MeshPtr& mesh, Vec3 scale) {
    struct Triangles {
        explicit Triangles(const Mesh& source) : arrays(source) {}
        // Must be declared before the shape, which reads the arrays while it is being built.
        MeshArrays arrays;
        btBvhTriangleMeshShape shape{&arrays, true};
    };
    auto& unscaled = world().meshShapes[mesh];
    if (!unscaled) {
        const auto made = std::make_shared<Triangles>(*mesh);
        // This pointer leads to the shape but owns the whole Triangles, so the arrays live as long
        // as the shape does.
        unscaled = {made, &made->shape};
    }
    if (glm::length(scale - 1.0f) < kScaleTolerance) return unscaled;
    // The scaled shape holds a bare pointer to the unscaled one, so the cached entry has to
    // outlive it.
    return std::make_shared<btScaledBvhTriangleMeshShape>(unscaled.get(), toBullet(scale));
}

std::shared_ptr<btCollisionShape> hullShape(const Mesh& mesh, Vec3 scale) {
    auto hull = std::make_shared<btConvexHullShape>();
    // The scale goes into the points themselves. `false` puts off the bounds, which are worked out
    // once after the last point.
    for (const Vertex& vertex : mesh.vertices)
        hull->addPoint(toBullet(vertex.position * scale), false);
    hull->setMargin(kHullMargin);
    hull->optimizeConvexHull();
    hull->recalcLocalAabb();
    return hull;
}

// Bullet reads the heights in place, so the field must outlive the shape. It must also hold at
// least one height for the minimum and maximum to exist.
Shape terrainShape(const HeightField& field) {
    const auto [lowest, highest] = std::ranges::minmax(field.heights);
    auto ground = std::make_shared<btHeightfieldTerrainShape>(
        field.columns, field.rows, field.heights.data(), lowest, highest, 1, false);
    ground->setLocalScaling({field.spacing, 1, field.spacing});
    // Bullet centres a heightfield on the middle of its bounds, in height too, so that middle is
    // returned as the shape's offset. With 5 x 3 points 2 m apart and heights from 10 to 30, it
    // lies 4 m and 2 m along the ground and 20 m up.
    const Vec2 middle = Vec2{field.columns - 1, field.rows - 1} * (field.spacing / 2);
    return {ground, atHeight(middle, (lowest + highest) / 2)};
}

Shape makeShape(const Collider& collider, Vec3 scale, bool convex) {
    if (const auto* box = dynamic_cast<const BoxCollider*>(&collider))
        return {std::make_shared<btBoxShape>(toBullet(glm::abs(box->size) * scale / 2.0f)),
                box->centre * scale};
    if (const auto* ball = dynamic_cast<const SphereCollider*>(&collider))
        return {
            // A Bullet sphere cannot be stretched, so under an uneven scale it takes the largest
            // factor.
            std::make_shared<btSphereShape>(ball->radius * std::max({scale.x, scale.y, scale.z})),
            ball->centre * scale};
    if (const auto* capsule = dynamic_cast<const CapsuleCollider*>(&collider)) {
        const float radius = capsule->radius * std::max(scale.x, scale.z);
        // The collider's height includes both caps, while Bullet wants the part between them. A
        // height of 2 with a radius of 0.5 leaves 1; a height of 0.8 would leave less than
        // nothing, so it becomes 0 and the capsule a ball.
        const float shaft = std::max(capsule->height * scale.y - 2 * radius, 0.0f);
        return {std::make_shared<btCapsuleShape>(radius, shaft), capsule->centre * scale};
    }
    if (const auto* terrain = dynamic_cast<const TerrainCollider*>(&collider))
        return terrainShape(terrain->data->field);
    const auto* solid = dynamic_cast<const MeshCollider*>(&collider);
    // Without a usable mesh the geometry stays null. Callers have to check for that, as
    // collectParts does.
    if (!solid || !solid->mesh || solid->mesh->indices.empty()) return {};
    return {convex ? hullShape(*solid->mesh, scale) : triangleShape(solid->mesh, scale)};
}

bool convexOverlap(const btConvexShape& a, const btTransform& poseOfA, const btConvexShape& b,
                   const btTransform& poseOfB) {
    // Adding the margins gives the true surfaces: two hulls with margins of 0.01 overlap once
    // their cores are less than 0.02 apart. For a sphere the core is a point and the margin its
    // radius. The vector is just a first guess for the search.
    btGjkEpaSolver2::sResults result;
    // The distance is between the shapes without their margins, and fails where they overlap.
    return !btGjkEpaSolver2::Distance(&a, poseOfA, &b, poseOfB, {1, 0, 0}, result) ||
           result.distance < a.getMargin() + b.getMargin();
}

}  // namespace

// Builds the shape if there is none yet, or if the scale or the wish for a convex one has changed.
// Returns whether it did.
bool updateShape(const Collider& collider, bool convex) {
    const Mat4& matrix = collider.object().worldMatrix();
    // The lengths of the matrix's columns. Rotation drops out, and a mirrored axis gives a
    // positive scale.
    const Vec3 scale{glm::length(matrix[0]), glm::length(matrix[1]), glm::length(matrix[2])};
    Shape& shape = collider.state().shape;
    if (shape.geometry && shape.convex == convex &&
        glm::length(shape.scale - scale) < kScaleTolerance)
        return false;
    shape = makeShape(collider, scale, convex);
    shape.scale = scale;
    shape.convex = convex;
    return true;
}

bool overlap(const btCollisionShape& a, const btTransform& poseOfA, const btCollisionShape& b,
             const btTransform& poseOfB) {
    // `a` must be convex, as nothing here checks it; `b` may be of either kind.
    const auto& convex = static_cast<const btConvexShape&>(a);
    if (b.isConvex())
        return convexOverlap(convex, poseOfA, static_cast<const btConvexShape&>(b), poseOfB);

    btCollisionObject mesh;
    mesh.setCollisionShape(const_cast<btCollisionShape*>(&b));
    mesh.setWorldTransform(poseOfB);
    btVector3 low, high;
    a.getAabb(poseOfA, low, high);
    bool found = false;
    // A mesh counts as a surface: a shape that floats wholly inside it meets no triangle and does
    // not overlap.
    forTrianglesIn(mesh, low, high, [&](const btVector3* corners) {
        btTriangleShape triangle{corners[0], corners[1], corners[2]};
        // Bullet's default margin would thicken the triangle by centimetres and report overlaps
        // too early.
        triangle.setMargin(0);
        // After the first hit the remaining triangles are still visited, but no longer tested.
        found = found || convexOverlap(convex, poseOfA, triangle, poseOfB);
    });
    return found;
}

}  // namespace tamrin::physics
