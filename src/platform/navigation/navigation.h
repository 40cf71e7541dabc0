#pragma once

#include <optional>

#include "platform/render/mesh.h"
#include "platform/scene/object.h"

namespace tamrin {

/// Adds a surface that agents may drive on to the loaded scene. This only keeps the mesh: the
/// navigation mesh is made piece by piece where agents ask for a way.
void addNavigableSurface(MeshPtr mesh, const Mat4& toWorld = Mat4{1});

/// Plans the way from its object to a destination, and leaves the moving to others. Where there is
/// no navigable surface the way is a straight line.
class NavMeshAgent : public Component {
public:
    float radius = 0.5f;  ///< m; a corner this near has been reached
    float speed = 3.5f;   ///< m/s

    void setDestination(Vec3 destination);
    /// Level, towards the next corner of the way; zero without a destination.
    Vec3 desiredVelocity();

private:
    std::optional<Vec3> destination_;
    std::vector<Vec3> corners_;
    double nextPlan_ = 0;  ///< game time
};

}  // namespace tamrin
