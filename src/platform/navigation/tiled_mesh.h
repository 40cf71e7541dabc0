#pragma once

// Recast and Detour behind one small class. Private to platform/navigation.

#include <recastnavigation/DetourNavMesh.h>
#include <recastnavigation/DetourNavMeshQuery.h>

#include <map>
#include <memory>
#include <vector>

#include "platform/core/math.h"

namespace tamrin {

/// A navigation mesh whose tiles are made from the ground's triangles when a path first needs them.
class TiledMesh {
public:
    TiledMesh();
    void addTriangle(Vec3 a, Vec3 b, Vec3 c);
    /// The corners of the way between two points, without the start; empty when the start is off
    /// the mesh.
    std::vector<Vec3> findPath(Vec3 from, Vec3 to);

private:
    using TileKey = std::pair<int, int>;
    void buildTilesAround(Vec3 from, Vec3 to);
    void buildTile(TileKey key, const std::vector<Vec3>& corners);

    std::map<TileKey, std::vector<Vec3>> unbuilt_;  ///< three corners for each triangle
    std::unique_ptr<dtNavMesh, decltype(&dtFreeNavMesh)> mesh_;
    std::unique_ptr<dtNavMeshQuery, decltype(&dtFreeNavMeshQuery)> query_;
};

}  // namespace tamrin
