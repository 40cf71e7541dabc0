#pragma once

#include <map>

#include "content/maps/kit/ground_looks.h"
#include "content/maps/kit/plan.h"

namespace tamrin {

/// The meshes that are made for one map, in world space, by look and by cell of the ground plan.
class Surfaces {
public:
    struct Key {
        Look look;
        int column, row;
        // There is no pointer here: the check misreads the comparison that the compiler writes
        // for a defaulted operator.
        // NOLINTNEXTLINE(modernize-use-nullptr)
        auto operator<=>(const Key&) const = default;
    };
    /// Vertices from left to right.
    using Row = std::vector<Vertex>;

    explicit Surfaces(const MapPlan& mapPlan) : plan(mapPlan) {}

    /// Joins rows of equal length, each ahead of the last as seen from above.
    void sheet(Look look, const std::vector<Row>& rows);
    void add(Look look, const Mesh& part);
    /// A sheet over a plot; `make` gets each point and its place in the plot, 0..1 each way.
    void cover(Look look, const Plot& plot, float spacing,
               const std::function<Vertex(Vec2 point, Vec2 unit)>& make);

    /// A vertex `lift` above the terrain and lit as it is, whose texture repeats every `tile`
    /// metres.
    Vertex draped(Vec2 point, float lift, float tile, Color color = kWhite) const;

    const MapPlan& plan;
    std::map<Key, Mesh> meshes;

private:
    Mesh& meshAt(Look look, Vec2 point);
};

/// Carriageways, junctions, pavements, shoulders, markings, tracks and yards.
void paveRoads(Surfaces& surfaces);
/// Bridges, tunnels and jumps.
void raiseStructures(Surfaces& surfaces);
/// Rivers, lakes and mud.
void pourWater(Surfaces& surfaces);

/// The heights, splat map, tint and plants. The plan must outlive it.
TerrainData terrainOf(const MapPlan& plan);

}  // namespace tamrin
