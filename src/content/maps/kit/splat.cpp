/*
 * Paints the share of each ground layer into every cell of a canvas, as bytes that add up to 255.
 * The constructor does all the work, in the order land, trees, uses, roads. Each pass raises one
 * layer at the cost of the rest, so where passes overlap the later one has the last word, and
 * roads stay clear of what was painted under them.
 */
#include "content/art/kit/noise.h"
#include "content/maps/kit/ground_paint.h"
#include "content/maps/kit/planning.h"

namespace tamrin {
namespace {

using planning::undulation;

/// Calls `visit(index, metresOutside)` beside and under a road, but for its bridges.
template <class T, class Visit>
void alongRoad(const Raster<T>& canvas, const RoadLink& link, float halfWidth, float margin,
               Visit visit) {
    // Distance is taken from the line's points, not its segments, so the points must lie close
    // together compared with the width. Neighbouring points visit the same cell again, which does
    // no harm because paint() never lowers the share it is raising.
    for (size_t n = 0; n < link.line.size(); ++n) {
        const Vec2 centre = planOf(link.line.points()[n]);
        if (link.onBridge(link.line.alongAt(n))) continue;
        canvas.around(centre, Vec2(halfWidth + margin), [&](Vec2 point, size_t i) {
            visit(i, glm::distance(point, centre) - halfWidth);
        });
    }
}

class Splat {
public:
    explicit Splat(const MapPlan& plan)
        : weights(canvasOf<SplatWeights>(plan, {0, 255, 0, 0})), plan_(plan) {
        paintLand();
        paintUnderTrees();
        paintUses();
        paintRoads();
    }

    // Declared before plan_ and so initialised first, which is why the constructor builds it from
    // its argument and not from the member.
    Raster<SplatWeights> weights;

private:
    /// Raises a layer's share to `share`, at the others' cost.
    void paint(size_t i, SplatLayer layer, float share) {
        SplatWeights& cell = weights.values[i];
        const int wanted = int(clamp01(share) * 255);
        // A layer that already has enough is left alone. This also keeps the divisor below at 1 or
        // more, since the current share is then under 255.
        if (wanted <= cell[layer]) return;
        int left = 255;
        for (int other = 0; other < TerrainData::kMostLayers; ++other) {
            if (other == layer) continue;
            // The others shrink in proportion. From {0, 255, 0, 0}, raising the third layer to 127
            // leaves the second 255 * 128 / 255 = 128. The old share is the divisor for each of
            // them, so it must not change before the loop ends.
            cell[other] = std::uint8_t(cell[other] * (255 - wanted) / (255 - cell[layer]));
            left -= cell[other];
        }
        // Takes what is left rather than the wanted value, so that losses from rounding down land
        // here and the sum stays exactly 255.
        cell[layer] = std::uint8_t(left);
    }
    void paint(const Plot& plot, SplatLayer layer, float share, float softness) {
        weights.over(plot, softness, [&](Vec2, size_t i, float outside) {
            paint(i, layer, share * coverage(outside, softness));
        });
    }
    /// Trodden ground: in winter, where the sand is ice, it is packed snow.
    SplatLayer bare() const { return plan_.layout.snowy ? kGravelLayer : kSandLayer; }

    void paintLand() {
        const Raster<float>& heights = plan_.heights;
        const unsigned seed = plan_.layout.seed;
        // The outermost corners are left out, because the slope reads the next column and the next
        // row.
        heights.around(
            heights.origin + heights.size() / 2.f, heights.size() / 2.f - heights.step,
            [&](Vec2 corner, size_t k) {
                const Vec2 rise = Vec2{heights.values[k + 1], heights.values[k + heights.columns]} -
                                  heights.values[k];
                // Rise over run: 1 is a slope of 45 degrees.
                const float steepness = glm::length(rise) / heights.step;
                // Read with the index of the height raster, so the two must share one grid.
                const Shore& shore = plan_.shores.values[k];
                if (steepness < 0.5f && shore.distance > 10) return;
                // Each height corner covers the square of finer cells round it. Steepness and
                // shore are shared by the whole square, while raggedness and height above the
                // water are taken for each cell.
                weights.around(corner, Vec2(heights.step / 2), [&](Vec2 point, size_t i) {
                    const float ragged = undulation(point, 9, seed),
                                above = plan_.groundHeight(point) - shore.level;
                    // Half rock at a steepness of 0.725, give or take the undulation, which breaks
                    // up the edge.
                    paint(i, kRockLayer, glm::smoothstep(0.55f, 0.9f, steepness + 0.1f * ragged));
                    if (shore.distance > 10) return;
                    // Ice keeps close to the frozen level. On open water the bare strip ends about
                    // 0.35 metres above the surface, moved up and down by the undulation.
                    paint(i, shore.frozen ? kSandLayer : bare(),
                          shore.frozen ? coverage(above - 0.06f, 0.05f)
                                       : coverage(above - 0.35f - 0.25f * ragged, 0.25f));
                });
            });
    }

    /// Needles and roots show through, but too little to change the grip.
    void paintUnderTrees() {
        constexpr float kReach = 3.5f;
        // In winter the sand layer is ice, which has no place under trees.
        if (plan_.layout.snowy) return;
        for (const Placement& tree : plan_.plants) {
            if (tree.kind != Scenery::Pine && tree.kind != Scenery::Spruce &&
                tree.kind != Scenery::Oak)
                continue;
            weights.around(planOf(tree.position), Vec2(kReach), [&](Vec2 point, size_t i) {
                paint(i, kSandLayer,
                      0.45f * coverage(glm::distance(point, planOf(tree.position)) - kReach / 2,
                                       kReach / 2));
            });
        }
    }

    void paintUses() {
        // The comparison relies on the order of the Crop values: crops listed after Ploughed leave
        // the ground as it is.
        for (const Field& field : plan_.layout.fields)
            if (field.crop <= Crop::Ploughed)
                paint(field.plot, bare(), field.crop == Crop::Sunflowers ? 0.7f : 1, 2);
        for (const Mud& mud : plan_.layout.mud)
            weights.around(mud.at, Vec2(mud.radius + 4), [&](Vec2 point, size_t i) {
                paint(i, bare(), coverage(glm::distance(point, mud.at) - mud.radius, 4));
            });
        for (const Placement& thing : plan_.things) {
            const Plot footprint = planning::footprintOf(thing, plan_.layout.snowy);
            // Both sides must exceed 4 metres, so a long thin thing of 3 by 12 gets no gravel
            // round it.
            if (std::min(footprint.size.x, footprint.size.y) > 4)
                paint(footprint, kGravelLayer, 0.9f, 1.2f);
        }
        const auto layerOf = [&](Surface surface) {
            return surface == Surface::Dirt ? bare() : kGravelLayer;
        };
        for (const Patch& patch : plan_.patches)
            if (patch.surface != Surface::Grass)
                paint(patch.plot, layerOf(patch.surface), 1,
                      patch.surface == Surface::Dirt ? 1.5f : 0.6f);
        for (const Yard& yard : plan_.yards)
            if (yard.surface != Surface::Grass)
                paint(yard.plot.grown(0.5f), layerOf(yard.surface), 1,
                      yard.surface == Surface::Dirt ? 3 : 1);
        for (const Hump& hump : plan_.humps) paint(hump.plot, bare(), 1, 2);
    }

    void paintRoads() {
        for (const RoadLink& link : plan_.roads.links) {
            const RoadStandard& standard = standardOf(link.kind);
            const SplatLayer layer = link.kind == RoadKind::Dirt ? bare() : kGravelLayer;
            // A trail stays under a half, so that it grips as grass.
            const float share = link.kind == RoadKind::Trail ? 0.42f : 1;
            // Kerbs give a crisp, straight edge; other roads fade out over a wider, ragged one.
            const float softness = standard.kerbs ? 0.7f : 1.8f;
            const float ragged = standard.kerbs ? 0 : 1.1f;
            alongRoad(weights, link, standard.outerWidth() + 0.3f, softness,
                      [&](size_t i, float outside) {
                          // The noise depends on the cell's index alone, so a cell gets the same
                          // bite from every point of the line that visits it. A bite that varied
                          // would let the largest share win and smooth the edge away.
                          const float bite = ragged * hashNoise(int(i), 0);
                          paint(i, layer, share * coverage(outside + bite, softness));
                      });
        }
        for (const Junction& junction : plan_.roads.junctions) {
            for (const Junction::Arm& arm : junction.arms) {
                const RoadKind kind = plan_.roads.links[arm.link].kind;
                // A trail here would be painted in full and lose its grip as grass.
                if (kind == RoadKind::Trail || arm.setback < 6) continue;
                // With a setback of 10 the mouth is centred 5 metres out and 7 long, covering 1.5
                // to 8.5 metres from the middle of the junction.
                const Plot mouth{planOf(junction.position) + arm.direction * arm.setback * 0.5f,
                                 {2 * standardOf(kind).outerWidth() + 3, arm.setback * 0.7f},
                                 headingOf(arm.direction)};
                paint(mouth, kind == RoadKind::Dirt ? bare() : kGravelLayer, 1, 1);
            }
        }
    }

    const MapPlan& plan_;
};

}  // namespace

// The painting is finished once the constructor returns, and the raster can be moved out of the
// temporary.
Raster<SplatWeights> paintSplat(const MapPlan& plan) { return Splat(plan).weights; }

}  // namespace tamrin
