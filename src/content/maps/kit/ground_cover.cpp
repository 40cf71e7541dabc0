/*
 * Turns a finished plan into terrain data: heights, the splat weights that mix four ground layers,
 * a tint that colours them, and the plants and crops. Splat does its painting in its constructor,
 * in passes from natural land to roads, where a later pass takes share away from earlier ones. The
 * tint is a separate raster of multipliers on the same grid, packed into a bitmap at the end.
 * Plants and crops are appended to shared lists, in which each plant refers to its kind by index,
 * so the order of the kinds must not change afterwards.
 */
#include "content/art/kit/noise.h"
#include "content/maps/kit/planning.h"
#include "content/maps/kit/surfaces.h"

namespace tamrin {
namespace {

using planning::undulation;
using Weights = std::array<std::uint8_t, TerrainData::kMostLayers>;

constexpr float kPaintStep = 2;  // metres

/// One value for the middle of each cell of the terrain's painting.
template <class T>
Raster<T> canvasOf(const MapPlan& plan, T fill) {
    // Shifting the origin by half a step and shortening the size by a whole one puts the values at
    // cell centres: on a side of 100 m, the first lies at 1 m and the last at 99.
    return {plan.heights.origin + kPaintStep / 2, plan.heights.size() - kPaintStep, kPaintStep,
            fill};
}

/// 1 well inside an outline and 0 well outside it.
float inside(float outside, float softness) {
    // The outline itself gets a half. With a softness of 2, a point 2 m within gets 1, a point 1 m
    // outside about 0.16 and a point 2 m outside 0. The softness must be above zero.
    return 1 - glm::smoothstep(-softness, softness, outside);
}

/// Calls `visit(index, metresOutside)` beside and under a road, but for its bridges.
template <class T, class Visit>
void alongRoad(const Raster<T>& canvas, const RoadLink& link, float halfWidth, float margin,
               Visit visit) {
    // Distances are taken from the line's points, not from the segments between them. Circles of
    // neighbouring points can overlap, so a cell may be visited several times and `visit` has to
    // allow for that.
    for (size_t n = 0; n < link.line.size(); ++n) {
        const Vec2 centre = planOf(link.line.points()[n]);
        if (link.onBridge(link.line.alongAt(n))) continue;
        canvas.around(centre, Vec2(halfWidth + margin), [&](Vec2 point, size_t i) {
            visit(i, glm::distance(point, centre) - halfWidth);
        });
    }
}

// Keeps four weights per cell that add up to 255, starting as pure grass. The constructor's order
// matters: roads come last so that fields, yards and buildings can't cover them.
class Splat {
public:
    explicit Splat(const MapPlan& plan)
        : weights(canvasOf<Weights>(plan, {0, 255, 0, 0})), plan_(plan) {
        paintLand();
        paintUnderTrees();
        paintUses();
        paintRoads();
    }

    Raster<Weights> weights;

private:
    /// Raises a layer's share to `share`, at the others' cost.
    void paint(size_t i, SplatLayer layer, float share) {
        Weights& cell = weights.values[i];
        const int wanted = int(clamp01(share) * 255);
        // A layer is only ever raised, so overlapping visits keep the largest share. It also keeps
        // the division below from dividing by zero, as the layer is under 255 from here on.
        if (wanted <= cell[layer]) return;
        int left = 255;
        for (int other = 0; other < TerrainData::kMostLayers; ++other) {
            if (other == layer) continue;
            // The others shrink in proportion. Sand raised to 0.45 on pure grass gives 141 grass
            // and 114 sand; gravel then raised to 0.9 leaves 14 and 11.
            cell[other] = std::uint8_t(cell[other] * (255 - wanted) / (255 - cell[layer]));
            left -= cell[other];
        }
        // Taking what is left, rather than `wanted`, gives the rounding loss to this layer and
        // holds the sum at 255: in that example gravel gets 230, not 229.
        cell[layer] = std::uint8_t(left);
    }
    void paint(const Plot& plot, SplatLayer layer, float share, float softness) {
        weights.over(plot, softness, [&](Vec2, size_t i, float outside) {
            paint(i, layer, share * inside(outside, softness));
        });
    }
    /// Trodden ground: in winter, where the sand is ice, it is packed snow.
    SplatLayer bare() const { return plan_.layout.snowy ? kGravelLayer : kSandLayer; }

    void paintLand() {
        const Raster<float>& heights = plan_.heights;
        const unsigned seed = plan_.layout.seed;
        // Stops one height step short of the border, so that the neighbours at k + 1 and k +
        // columns exist.
        heights.around(
            heights.origin + heights.size() / 2.f, heights.size() / 2.f - heights.step,
            [&](Vec2 corner, size_t k) {
                const Vec2 rise = Vec2{heights.values[k + 1], heights.values[k + heights.columns]} -
                                  heights.values[k];
                // Metres of rise per metre, so 1 is a slope of 45 degrees.
                const float steepness = glm::length(rise) / heights.step;
                const Shore& shore = plan_.shores.values[k];
                // Most of the work is skipped here: gentle ground away from water needs neither
                // rock nor shore.
                if (steepness < 0.5f && shore.distance > 10) return;
                // Each height corner paints the square of half a step around it, so the squares
                // meet without gaps.
                weights.around(corner, Vec2(heights.step / 2), [&](Vec2 point, size_t i) {
                    const float ragged = undulation(point, 9, seed),
                                above = plan_.groundHeight(point) - shore.level;
                    // Where the noise is 0, rock starts at a slope of 0.55, has half the share at
                    // 0.725 and all of it at 0.9.
                    paint(i, kRockLayer, glm::smoothstep(0.55f, 0.9f, steepness + 0.1f * ragged));
                    if (shore.distance > 10) return;
                    // Ice names the sand layer itself, since bare() would give packed snow in
                    // winter. It ends between 1 and 11 cm above the water level. An open shore is
                    // full up to 10 cm and gone at 60 cm where the noise is 0.
                    paint(i, shore.frozen ? kSandLayer : bare(),
                          shore.frozen ? inside(above - 0.06f, 0.05f)
                                       : inside(above - 0.35f - 0.25f * ragged, 0.25f));
                });
            });
    }

    /// Needles and roots show through, but too little to change the grip.
    void paintUnderTrees() {
        constexpr float kReach = 3.5f;
        if (plan_.layout.snowy) return;
        for (const Placement& tree : plan_.plants) {
            if (tree.kind != Scenery::Pine && tree.kind != Scenery::Spruce &&
                tree.kind != Scenery::Oak)
                continue;
            weights.around(planOf(tree.position), Vec2(kReach), [&](Vec2 point, size_t i) {
                // The share is 0.45 at the trunk, half of that at 1.75 m and nothing at 3.5 m,
                // which is also the reach of the visit.
                paint(i, kSandLayer,
                      0.45f * inside(glm::distance(point, planOf(tree.position)) - kReach / 2,
                                     kReach / 2));
            });
        }
    }

    void paintUses() {
        // Relies on the order of Crop: only crops up to Ploughed show soil. Sunflowers let some of
        // the grass layer through.
        for (const Field& field : plan_.layout.fields)
            if (field.crop <= Crop::Ploughed)
                paint(field.plot, bare(), field.crop == Crop::Sunflowers ? 0.7f : 1, 2);
        for (const Mud& mud : plan_.layout.mud)
            weights.around(mud.at, Vec2(mud.radius + 4), [&](Vec2 point, size_t i) {
                // A radius of 10 m is full mud up to 6 m, half at 10 and none at 14, hence the 4 m
                // added to the reach.
                paint(i, bare(), inside(glm::distance(point, mud.at) - mud.radius, 4));
            });
        for (const Placement& thing : plan_.things) {
            const Plot footprint = planning::footprintOf(thing, plan_.layout.snowy);
            // Only things more than 4 m across both ways get gravel under them, so fences and
            // poles leave the ground as it was.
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
            const float share = link.kind == RoadKind::Trail
                                    ? 0.42f
                                    : 1;  // under a half, so that it grips as grass
            const float softness = standard.kerbs ? 0.7f : 1.8f;
            const float ragged = standard.kerbs ? 0 : 1.1f;
            // outerWidth() counts from the centre line, so it serves as the half width.
            alongRoad(weights, link, standard.outerWidth() + 0.3f, softness,
                      [&](size_t i, float outside) {
                          // The noise depends on the cell's index, so a cell reached from several
                          // points of the line gets the same bite each time.
                          const float bite = ragged * hashNoise(int(i), 0);
                          paint(i, layer, share * inside(outside + bite, softness));
                      });
        }
        for (const Junction& junction : plan_.roads.junctions) {
            for (const Junction::Arm& arm : junction.arms) {
                const RoadKind kind = plan_.roads.links[arm.link].kind;
                if (kind == RoadKind::Trail || arm.setback < 6) continue;
                // Fills the space between the junction and the start of the arm: with a setback of
                // 10 m, the plot runs from 1.5 to 8.5 m out and is 1.5 m wider than the road on
                // each side.
                const Plot mouth{planOf(junction.position) + arm.direction * arm.setback * 0.5f,
                                 {2 * standardOf(kind).outerWidth() + 3, arm.setback * 0.7f},
                                 headingOf(arm.direction)};
                paint(mouth, kind == RoadKind::Dirt ? bare() : kGravelLayer, 1, 1);
            }
        }
    }

    const MapPlan& plan_;
};

bool isHerb(Scenery kind) { return kind == Scenery::Flowers || kind == Scenery::GrassTuft; }

/// What multiplies the ground's own colours.
Vec3 tintOf(Crop crop) {
    // One entry per Crop, in the order of the enum. Factors above 1 brighten the ground.
    constexpr std::array<Vec3, 5> kTints{{{1.3f, 1.35f, 0.95f},
                                          {0.8f, 0.92f, 0.6f},
                                          {0.62f, 0.58f, 0.6f},
                                          {1.7f, 1.2f, 1.3f},
                                          {1.2f, 1.12f, 1}}};
    return kTints[int(crop)];
}

// Darkens the ground around things and plants. The factors multiply, so shadows that overlap grow
// deeper.
void shadeUnderThings(Raster<Vec3>& tint, const MapPlan& plan) {
    const bool snowy = plan.layout.snowy;
    const Vec3 shade = snowy ? Vec3{0.76f, 0.8f, 0.88f} : Vec3{0.66f, 0.69f, 0.72f};
    for (const Placement& thing : plan.things) {
        const Vec3 size = sceneryModel(thing.kind, thing.variant, snowy).size;
        const Plot footprint = planning::footprintOf(thing, snowy);
        // Height sets how far the shadow spreads and the narrower side how dark it is: 5 m of
        // height spreads it 2 m, and a thing 1 m across gets a strength of 0.45. From 3.75 m
        // across it is full.
        const float reach = clamp(size.y * 0.4f, 1.6f, 4.5f),
                    strength = clamp01(std::min(footprint.size.x, footprint.size.y) / 5 + 0.25f);
        tint.over(footprint, reach, [&](Vec2, size_t i, float outside) {
            tint.values[i] *= glm::mix(Vec3(1), shade, strength * clamp01(1 - outside / reach));
        });
    }
    for (const Placement& plant : plan.plants) {
        if (isHerb(plant.kind)) continue;
        // A plant 4 m wide at scale 1 reaches 3.2 m: darkest within 0.64 m of the stem, half as
        // strong at 1.92 m and gone at 3.2 m.
        const float reach =
            sceneryModel(plant.kind, plant.variant, snowy).size.x * plant.scale.x * 0.55f + 1;
        tint.around(planOf(plant.position), Vec2(reach), [&](Vec2 point, size_t i) {
            tint.values[i] *=
                glm::mix(Vec3(1), shade,
                         0.85f * inside(glm::distance(point, planOf(plant.position)) - reach * 0.6f,
                                        reach * 0.4f));
        });
    }
}

/// Bare ground beside water is pale sand.
void bleachSand(Raster<Vec3>& tint, const MapPlan& plan) {
    constexpr float kBeachWidth = 40;
    constexpr Vec3 kSand{1.3f, 1.4f, 1.45f};
    const auto bleach = [&](const Plot& plot, Surface surface) {
        if (surface != Surface::Dirt || plan.shores.nearest(plot.centre).distance > kBeachWidth)
            return;
        // Mixing replaces the colour instead of multiplying it, so the lush or dry tint from
        // before disappears under the sand.
        tint.over(plot, 3, [&](Vec2, size_t i, float outside) {
            tint.values[i] = glm::mix(tint.values[i], kSand, inside(outside, 3));
        });
    };
    for (const Yard& yard : plan.yards) bleach(yard.plot, yard.surface);
    for (const Patch& patch : plan.patches) bleach(patch.plot, patch.surface);
}

Bitmap paintTint(const MapPlan& plan) {
    Raster<Vec3> tint = canvasOf(plan, Vec3(1));
    const unsigned seed = plan.layout.seed;
    const Vec3 lush = plan.layout.snowy ? Vec3{0.94f, 0.96f, 1} : Vec3{0.84f, 0.96f, 0.92f};
    const Vec3 dry = plan.layout.snowy ? Vec3{1.03f} : Vec3{1.3f, 1.08f, 0.98f};
    tint.everywhere([&](Vec2 point, size_t i) {
        // A broad and a finer noise, with seeds of their own so that their patterns differ. The
        // sum isn't clamped, so the mix below can go beyond `lush` or `dry`.
        const float dryness = 0.5f + plan.layout.dryness + 0.5f * undulation(point, 70, seed + 20) +
                              0.25f * undulation(point, 17, seed + 21);
        // Bare ground keeps its own colour.
        tint.values[i] = plan.use.nearest(point) >= LandUse::Water ? Vec3(0.94f + 0.12f * dryness)
                                                                   : glm::mix(lush, dry, dryness);
    });
    for (const Field& field : plan.layout.fields) {
        tint.over(field.plot, 2, [&](Vec2 point, size_t i, float outside) {
            // Brightens and darkens by 8 per cent across the field, repeating about every 7.9 m,
            // or four cells.
            const float rows = field.crop == Crop::Meadow
                                   ? 1
                                   : 1 + 0.08f * std::sin(field.plot.toLocal(point).x * 0.8f);
            if (plan.use.nearest(point) < LandUse::Water)
                tint.values[i] =
                    glm::mix(tint.values[i], tintOf(field.crop) * rows, inside(outside, 2) * 0.9f);
        });
    }
    // Sand has to come before the shadows, as it would otherwise paint over them.
    if (!plan.layout.snowy) bleachSand(tint, plan);
    shadeUnderThings(tint, plan);
    Bitmap bitmap{tint.columns, tint.rows};
    // Halved so that factors up to 2 fit in a colour channel: 1 is stored as 0.5 and 1.3 as 0.65.
    for (const Vec3& value : tint.values)
        bitmap.pixels.push_back(toRgba8({value.r / 2, value.g / 2, value.b / 2}));
    return bitmap;
}

void addPlants(TerrainData& data, const MapPlan& plan) {
    constexpr float kShrubHeight = 4, kShrubDistance = 110, kHerbDistance = 55;
    std::map<std::pair<Scenery, int>, int> kinds;
    for (const Placement& plant : plan.plants) {
        // The index offered is the size before the kind is added, so it is right only if the push
        // follows at once. Later plants of the same kind and variant reuse it.
        const auto [entry, added] =
            kinds.try_emplace({plant.kind, plant.variant}, int(data.plantKinds.size()));
        if (added) {
            const SceneryModel& model = sceneryModel(plant.kind, plant.variant, plan.layout.snowy);
            // Only the first part of a model is used, so a plant's look has to be in that one.
            // Plants of 4 m and taller get a distance so large that they are in effect always
            // drawn.
            data.plantKinds.push_back({model.parts.front().mesh, model.parts.front().material,
                                       isHerb(plant.kind)            ? kHerbDistance
                                       : model.size.y < kShrubHeight ? kShrubDistance
                                                                     : 1e9f});
        }
        data.plants.push_back({plant.position, plant.heading, plant.scale.x, entry->second});
    }
}

void sowCrops(TerrainData& data, const MapPlan& plan) {
    constexpr float kSpacing = 3.8f;
    // A generator of its own, seeded by the layout, gives the same crops for the same plan.
    Random random(plan.layout.seed);
    // The two crops take the next free indices, so they must be inserted in this order. They are
    // added even if no field grows them.
    const int wheat = int(data.plantKinds.size()), sunflowers = wheat + 1;
    data.plantKinds.insert(data.plantKinds.end(), {wheatPlant(), sunflowerPlant()});
    for (const Field& field : plan.layout.fields) {
        if (field.crop != Crop::Wheat && field.crop != Crop::Sunflowers) continue;
        // Keeps 3 m from the edge, of which the random shift uses up to 1 m. A field of 40 m by 40
        // m has 9 places a row and 81 in all; one of 6 m or less has none.
        const Vec2 half = field.plot.size / 2.f - 3.f;
        for (float y = -half.y; y < half.y; y += kSpacing) {
            for (float x = -half.x; x < half.x; x += kSpacing) {
                const Vec2 at = field.plot.toWorld(Vec2{x, y} + random.insideUnitCircle());
                // Leaves out places where something else, such as a road through the field, has
                // claimed the ground.
                if (plan.use.nearest(at) != LandUse::Field) continue;
                data.plants.push_back({plan.ground(at), random.real(0, 360),
                                       random.real(0.88f, 1.1f),
                                       field.crop == Crop::Wheat ? wheat : sunflowers});
            }
        }
    }
}

}  // namespace

TerrainData terrainOf(const MapPlan& plan) {
    TerrainData data;
    data.field = {plan.heights.columns, plan.heights.rows, plan.heights.step, plan.heights.values};
    // Works on the terrain's own copy, so the plan keeps its heights.
    for (float& height : data.field.heights) height -= plan.layout.terrainOriginY;
    data.layers = terrainLayers(plan.layout.snowy);
    Splat splat(plan);
    data.splatColumns = splat.weights.columns;
    data.splatRows = splat.weights.rows;
    // Moves the weights out, so `splat` must not be read for them after this.
    data.splat = std::move(splat.weights.values);
    data.tint = makeTexture([&plan] { return paintTint(plan); }, Wrap::Clamp);
    data.grassLayer = kGrassLayer;
    addPlants(data, plan);
    sowCrops(data, plan);
    return data;
}

}  // namespace tamrin
