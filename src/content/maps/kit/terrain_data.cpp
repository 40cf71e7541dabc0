/*
 * Turns a map plan into the data of its terrain: heights, ground layers with their splat weights,
 * a tint texture and plants. Wild plants and crops share one list of kinds and one list of plants,
 * and each plant names its kind by its index.
 */
#include "content/maps/kit/ground_paint.h"
#include "content/maps/kit/surfaces.h"
#include "platform/core/random.h"

namespace tamrin {
namespace {

void addPlants(TerrainData& data, const MapPlan& plan) {
    constexpr float kShrubHeight = 4, kShrubDistance = 110, kHerbDistance = 55;
    std::map<std::pair<Scenery, int>, int> kinds;
    for (const Placement& plant : plan.plants) {
        // The next free index is stored only for a new pair of kind and variant, and the kind is
        // then pushed at that index. Two alike plants and a different one get 0, 0 and 1.
        const auto [entry, added] =
            kinds.try_emplace({plant.kind, plant.variant}, int(data.plantKinds.size()));
        if (added) {
            const SceneryModel& model = sceneryModel(plant.kind, plant.variant, plan.layout.snowy);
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
    Random random(plan.layout.seed);
    // Taken before the insertion below, which has to keep wheat ahead of sunflowers: after 6 wild
    // kinds they are 6 and 7.
    const int wheat = int(data.plantKinds.size()), sunflowers = wheat + 1;
    data.plantKinds.insert(data.plantKinds.end(), {wheatPlant(), sunflowerPlant()});
    for (const Field& field : plan.layout.fields) {
        if (field.crop != Crop::Wheat && field.crop != Crop::Sunflowers) continue;
        // The grid stays 3 m inside each edge, so a field 20 m deep has rows at -7, -3.2, 0.6 and
        // 4.4. A field under 6 m across gets none, as its half size is negative.
        const Vec2 half = field.plot.size / 2.f - 3.f;
        // The rows and columns step by summing the spacing, and every field's crop comes from
        // the same random stream: counting the steps instead could round a field to a row more or
        // less and move all the crops that follow.
        // NOLINTNEXTLINE(clang-analyzer-security.FloatLoopCounter)
        for (float y = -half.y; y < half.y; y += kSpacing) {
            // NOLINTNEXTLINE(clang-analyzer-security.FloatLoopCounter): as above
            for (float x = -half.x; x < half.x; x += kSpacing) {
                const Vec2 at = field.plot.toWorld(Vec2{x, y} + random.insideUnitCircle());
                // A rejected spot has used up its random shift but draws no heading or size, so a
                // change in land use also moves the crops sown after it.
                if (plan.use.nearest(at) != LandUse::Field) continue;
                // Braces evaluate from left to right, which fixes the order of the two random
                // draws.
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
    // Heights are stored relative to the terrain's origin: ground at 12 with an origin at -5
    // becomes 17. The plan's own heights stay as they are.
    for (float& height : data.field.heights) height -= plan.layout.terrainOriginY;
    data.layers = terrainLayers(plan.layout.snowy);
    Raster<SplatWeights> splat = paintSplat(plan);
    data.splatColumns = splat.columns;
    data.splatRows = splat.rows;
    data.splat = std::move(splat.values);
    // The function holds the plan by reference, so the plan must be alive whenever it runs.
    data.tint = makeTexture([&plan] { return paintTint(plan); }, Wrap::Clamp);
    data.grassLayer = kGrassLayer;
    addPlants(data, plan);
    sowCrops(data, plan);
    return data;
}

}  // namespace tamrin
