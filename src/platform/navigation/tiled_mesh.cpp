/*
 * Files triangles under the tiles they touch, and turns a tile into navigation polygons with
 * Recast when a search comes near it; Detour then looks for the way over the tiles made so far. A
 * search makes only a few tiles, so the first ways over new ground may stop short and later ones
 * reach further. A tile is made once from the triangles it has then, so they have to be added
 * before that search.
 */
#include "platform/navigation/tiled_mesh.h"

#include <recastnavigation/DetourAlloc.h>
#include <recastnavigation/DetourNavMeshBuilder.h>
#include <recastnavigation/Recast.h>

#include <algorithm>
#include <array>
#include <cmath>

namespace tamrin {
namespace {

constexpr float kCell = 0.6f, kCellHeight = 0.2f;  // m
constexpr int kTileCells = 64;
constexpr float kTile = kCell * kTileCells;
constexpr int kClearanceCells = 3;  // paths keep a car's half width and a margin from every edge
// 3.6 m of ground beyond the tile is read as well, so that erosion does not take the tile's own
// edge for the edge of the ground.
constexpr int kBorderCells = kClearanceCells + 3;
constexpr int kHeadroomCells = 10, kClimbCells = 3;
constexpr float kSteepestCosine = 0.75f;
// With Detour's 32-bit references, 8192 tiles take 13 bits and 512 polygons 9, which leaves 10 for
// the salt, the fewest that dtNavMesh::init accepts: doubling either makes it fail.
constexpr int kMostTiles = 8192, kMostPolygonsPerTile = 512, kMostSearchNodes = 2048;
constexpr int kMostPathPolygons = 256, kMostCorners = 8;
constexpr int kTilesPerSearch =
    2;  // about a millisecond each; the rest follow with the next searches
constexpr float kSearchMargin = 2 * kTile;
constexpr float kStartReach[3] = {6, 4, 6}, kGoalReach[3] = {30, 15, 30};

// Rounds down, not towards zero: -1 m lies in tile -1, not in tile 0.
int tileOf(float coordinate) { return static_cast<int>(std::floor(coordinate / kTile)); }

template <class T>
auto owned(T* made, void (*release)(T*)) {
    return std::unique_ptr<T, void (*)(T*)>(made, release);
}

// Turns the triangles into a field of walkable cells, shrunk by the clearance and split into
// regions.
bool findWalkable(rcContext& context, const std::vector<Vec3>& corners, Vec3 low, Vec3 high,
                  rcCompactHeightfield& walkable) {
    constexpr int kSide = kTileCells + 2 * kBorderCells;
    std::vector<unsigned char> areas;
    for (std::size_t i = 0; i < corners.size(); i += 3) {
        // Not normalised; its length goes into the limit instead: (0, 4, 3) has length 5, and 4 >=
        // 3.75 makes it walkable. The absolute value lets the winding go either way.
        const Vec3 normal = glm::cross(corners[i + 1] - corners[i], corners[i + 2] - corners[i]);
        areas.push_back(std::abs(normal.y) >= kSteepestCosine * glm::length(normal)
                            ? RC_WALKABLE_AREA
                            : RC_NULL_AREA);
    }
    const auto solid = owned(rcAllocHeightfield(), rcFreeHeightField);
    // The order is fixed, since the steps build on each other, and the first failure ends the
    // chain. Monotone regions need no distance field.
    return rcCreateHeightfield(&context, *solid, kSide, kSide, &low.x, &high.x, kCell,
                               kCellHeight) &&
           rcRasterizeTriangles(&context, &corners[0].x, areas.data(),
                                static_cast<int>(areas.size()), *solid, kClimbCells) &&
           rcBuildCompactHeightfield(&context, kHeadroomCells, kClimbCells, *solid, walkable) &&
           rcErodeWalkableArea(&context, kClearanceCells, walkable) &&
           rcBuildRegionsMonotone(&context, walkable, kBorderCells, 8, 400);
}

// Only borrows the arrays, so the polygons have to live until dtCreateNavMeshData has copied them.
dtNavMeshCreateParams describeTile(const rcPolyMesh& polygons, int x, int z) {
    dtNavMeshCreateParams tile{};
    tile.verts = polygons.verts;
    tile.vertCount = polygons.nverts;
    tile.polys = polygons.polys;
    tile.polyAreas = polygons.areas;
    tile.polyFlags = polygons.flags;
    tile.polyCount = polygons.npolys;
    tile.nvp = polygons.nvp;
    tile.walkableHeight = kHeadroomCells * kCellHeight;
    tile.walkableRadius = kClearanceCells * kCell;
    tile.walkableClimb = kClimbCells * kCellHeight;
    tile.tileX = x;
    tile.tileY = z;
    std::copy_n(polygons.bmin, 3, tile.bmin);
    std::copy_n(polygons.bmax, 3, tile.bmax);
    tile.cs = kCell;
    tile.ch = kCellHeight;
    return tile;
}

}  // namespace

TiledMesh::TiledMesh()
    : mesh_(dtAllocNavMesh(), dtFreeNavMesh), query_(dtAllocNavMeshQuery(), dtFreeNavMeshQuery) {
    const dtNavMeshParams layout{{0, 0, 0}, kTile, kTile, kMostTiles, kMostPolygonsPerTile};
    mesh_->init(&layout);
    query_->init(mesh_.get(), kMostSearchNodes);
}

// Widened by the border, since a tile also needs the triangles just outside it: one from x = 36 to
// 38 m reaches 41.6 m and is filed under tiles 0 and 1.
void TiledMesh::addTriangle(Vec3 a, Vec3 b, Vec3 c) {
    const Vec3 low = glm::min(a, glm::min(b, c)) - kBorderCells * kCell;
    const Vec3 high = glm::max(a, glm::max(b, c)) + kBorderCells * kCell;
    for (int x = tileOf(low.x); x <= tileOf(high.x); ++x)
        for (int z = tileOf(low.z); z <= tileOf(high.z); ++z) {
            auto& corners = unbuilt_[{x, z}];
            corners.insert(corners.end(), {a, b, c});
        }
}

void TiledMesh::buildTile(TileKey key, const std::vector<Vec3>& corners) {
    const auto [lowest, highest] =
        std::ranges::minmax(corners, {}, [](Vec3 corner) { return corner.y; });
    const Vec3 origin(static_cast<float>(key.first) * kTile, 0,
                      static_cast<float>(key.second) * kTile);
    const float border = kBorderCells * kCell;
    const Vec3 low = origin + Vec3(-border, lowest.y - 1, -border);
    const Vec3 high = origin + Vec3(kTile + border, highest.y + 1, kTile + border);

    rcContext context(false);
    const auto walkable = owned(rcAllocCompactHeightfield(), rcFreeCompactHeightfield);
    const auto outlines = owned(rcAllocContourSet(), rcFreeContourSet);
    const auto polygons = owned(rcAllocPolyMesh(), rcFreePolyMesh);
    if (!findWalkable(context, corners, low, high, *walkable) ||
        !rcBuildContours(&context, *walkable, 1.3f, 0, *outlines) || outlines->nconts == 0 ||
        !rcBuildPolyMesh(&context, *outlines, DT_VERTS_PER_POLYGON, *polygons))
        return;
    // Recast leaves the flags at zero, and the default dtQueryFilter passes no polygon without a
    // flag.
    std::fill_n(polygons->flags, polygons->npolys, 1);

    dtNavMeshCreateParams tile = describeTile(*polygons, key.first, key.second);
    unsigned char* data = nullptr;
    int size = 0;
    // With DT_TILE_FREE_DATA the mesh owns the data once the tile is in; if adding fails, it has
    // to be freed here.
    if (dtCreateNavMeshData(&tile, &data, &size) &&
        dtStatusFailed(mesh_->addTile(data, size, DT_TILE_FREE_DATA, 0, nullptr)))
        dtFree(data);
}

void TiledMesh::buildTilesAround(Vec3 from, Vec3 to) {
    const Vec3 low = glm::min(from, to) - kSearchMargin, high = glm::max(from, to) + kSearchMargin;
    const auto distance = [&](TileKey key) {
        return std::abs(key.first - tileOf(from.x)) + std::abs(key.second - tileOf(from.z));
    };
    for (int built = 0; built < kTilesPerSearch; ++built) {
        auto nearest = unbuilt_.end();
        // Keys sort by x, then z, so each column is one run of the map, and tiles without
        // triangles are never visited.
        for (int x = tileOf(low.x); x <= tileOf(high.x); ++x)
            for (auto tile = unbuilt_.lower_bound({x, tileOf(low.z)});
                 tile != unbuilt_.end() && tile->first <= TileKey{x, tileOf(high.z)}; ++tile)
                if (nearest == unbuilt_.end() || distance(tile->first) < distance(nearest->first))
                    nearest = tile;
        if (nearest == unbuilt_.end()) return;
        buildTile(nearest->first, nearest->second);
        // Erased only now, as buildTile reads the corners in place. A tile that gave no polygons
        // goes too, so it is not tried again.
        unbuilt_.erase(nearest);
    }
}

std::vector<Vec3> TiledMesh::findPath(Vec3 from, Vec3 to) {
    buildTilesAround(from, to);
    const dtQueryFilter filter;
    dtPolyRef first = 0, last = 0;
    Vec3 start(0), goal(0);
    query_->findNearestPoly(&from.x, kStartReach, &filter, &first, &start.x);
    query_->findNearestPoly(&to.x, kGoalReach, &filter, &last, &goal.x);
    if (first == 0 || last == 0) return {};

    std::array<dtPolyRef, kMostPathPolygons> polygons{};
    std::array<Vec3, kMostCorners> corners{};
    int polygonCount = 0, cornerCount = 0;
    // When the goal cannot be reached, Detour gives the way to the polygon nearest to it, so the
    // last corner may lie short of the goal.
    query_->findPath(first, last, &start.x, &goal.x, &filter, polygons.data(), &polygonCount,
                     kMostPathPolygons);
    if (polygonCount == 0) return {};
    query_->findStraightPath(&start.x, &goal.x, polygons.data(), polygonCount, &corners[0].x,
                             nullptr, nullptr, &cornerCount, kMostCorners);
    // The first corner is the start itself: of 4 corners, 3 are returned.
    if (cornerCount < 2) return {};
    return {corners.begin() + 1, corners.begin() + cornerCount};
}

}  // namespace tamrin
