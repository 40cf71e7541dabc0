#include "platform/navigation/navigation.h"

#include "platform/navigation/tiled_mesh.h"
#include "platform/scene/scene.h"

namespace tamrin {
namespace {

constexpr double kPlanInterval = 0.25;  // seconds
constexpr float kNewDestination = 5;    // m that a destination must move for a plan at once
/// Radii. Aiming at a corner until it is under the bumper would make a car turn far too late.
constexpr float kCornerReach = 5;

struct Surfaces {
    std::vector<std::pair<MeshPtr, Mat4>> unread;
    std::optional<TiledMesh> mesh;

    std::vector<Vec3> findPath(Vec3 from, Vec3 to) {
        if (!unread.empty() && !mesh) mesh.emplace();
        for (const auto& [surface, toWorld] : std::exchange(unread, {})) read(*surface, toWorld);
        return mesh ? mesh->findPath(from, to) : std::vector<Vec3>{};
    }

    void read(const Mesh& surface, const Mat4& toWorld) {
        const auto corner = [&](std::size_t i) -> Vec3 {
            return toWorld * Vec4{surface.vertices[surface.indices[i]].position, 1};
        };
        for (std::size_t i = 0; i + 2 < surface.indices.size(); i += 3)
            mesh->addTriangle(corner(i), corner(i + 1), corner(i + 2));
    }
};

}  // namespace

void addNavigableSurface(MeshPtr mesh, const Mat4& toWorld) {
    sceneLocal<Surfaces>().unread.emplace_back(std::move(mesh), toWorld);
}

void NavMeshAgent::setDestination(Vec3 destination) {
    if (!destination_ || glm::distance(*destination_, destination) > kNewDestination) nextPlan_ = 0;
    destination_ = destination;
}

Vec3 NavMeshAgent::desiredVelocity() {
    if (!destination_) return Vec3{0};
    const Vec3 here = object().position();
    if (gameTime() >= nextPlan_) {
        nextPlan_ = gameTime() + kPlanInterval;
        corners_ = sceneLocal<Surfaces>().findPath(here, *destination_);
        // The way's end is only as near as the surface gets, and the destination may have moved.
        if (!corners_.empty()) corners_.pop_back();
    }
    while (!corners_.empty() && glm::length(planOf(corners_[0] - here)) < kCornerReach * radius)
        corners_.erase(corners_.begin());
    const Vec3 aim = corners_.empty() ? *destination_ : corners_[0];
    return unitOrZero(atHeight(planOf(aim - here), 0)) * speed;
}

}  // namespace tamrin
