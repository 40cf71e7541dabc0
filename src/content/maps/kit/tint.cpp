/*
 * Paints the bitmap whose values multiply the ground's colours. A raster of factors gets dry and
 * lush patches first, then crops, then pale sand unless the map is snowy, then shade around things
 * and plants. Each layer works on the result of those before it, and the factors are halved at the
 * end to fit into bytes.
 */
#include "content/maps/kit/ground_paint.h"
#include "content/maps/kit/planning.h"

namespace tamrin {
namespace {

using planning::undulation;

/// What multiplies the ground's own colours.
Vec3 tintOf(Crop crop) {
    // The crop's enum value is the index, so the entries must keep the order of Crop, and a new
    // crop needs an entry here.
    constexpr std::array<Vec3, 5> kTints{{{1.3f, 1.35f, 0.95f},
                                          {0.8f, 0.92f, 0.6f},
                                          {0.62f, 0.58f, 0.6f},
                                          {1.7f, 1.2f, 1.3f},
                                          {1.2f, 1.12f, 1}}};
    return kTints[int(crop)];
}

void shadeUnderThings(Raster<Vec3>& tint, const MapPlan& plan) {
    const bool snowy = plan.layout.snowy;
    const Vec3 shade = snowy ? Vec3{0.76f, 0.8f, 0.88f} : Vec3{0.66f, 0.69f, 0.72f};
    for (const Placement& thing : plan.things) {
        const Vec3 size = sceneryModel(thing.kind, thing.variant, snowy).size;
        const Plot footprint = planning::footprintOf(thing, snowy);
        // Taller things shade further and slimmer ones more faintly. A thing 6 m high shades 2.4 m
        // around it; a narrower side of 2 m gives a strength of 0.65, and from 3.75 m on it is
        // full.
        const float reach = clamp(size.y * 0.4f, 1.6f, 4.5f),
                    strength = clamp01(std::min(footprint.size.x, footprint.size.y) / 5 + 0.25f);
        tint.over(footprint, reach, [&](Vec2, size_t i, float outside) {
            // Multiplying lets the shades of neighbouring things deepen each other where they
            // overlap.
            tint.values[i] *= glm::mix(Vec3(1), shade, strength * clamp01(1 - outside / reach));
        });
    }
    for (const Placement& plant : plan.plants) {
        if (isHerb(plant.kind)) continue;
        // Just over half the scaled width and a metre more: a plant 4 m wide at scale 1 reaches
        // 3.2 m.
        const float reach =
            sceneryModel(plant.kind, plant.variant, snowy).size.x * plant.scale.x * 0.55f + 1;
        tint.around(planOf(plant.position), Vec2(reach), [&](Vec2 point, size_t i) {
            tint.values[i] *= glm::mix(
                Vec3(1), shade,
                0.85f * coverage(glm::distance(point, planOf(plant.position)) - reach * 0.6f,
                                 reach * 0.4f));
        });
    }
}

/// Bare ground beside water is pale sand.
void bleachSand(Raster<Vec3>& tint, const MapPlan& plan) {
    constexpr float kBeachWidth = 40;
    constexpr Vec3 kSand{1.3f, 1.4f, 1.45f};
    const auto bleach = [&](const Plot& plot, Surface surface) {
        // The centre decides for the whole plot, so a large yard that touches the shore keeps its
        // colour if its centre is over 40 m away.
        if (surface != Surface::Dirt || plan.shores.nearest(plot.centre).distance > kBeachWidth)
            return;
        tint.over(plot, 3, [&](Vec2, size_t i, float outside) {
            tint.values[i] = glm::mix(tint.values[i], kSand, coverage(outside, 3));
        });
    };
    for (const Yard& yard : plan.yards) bleach(yard.plot, yard.surface);
    for (const Patch& patch : plan.patches) bleach(patch.plot, patch.surface);
}

}  // namespace

Bitmap paintTint(const MapPlan& plan) {
    Raster<Vec3> tint = canvasOf(plan, Vec3(1));
    // Read below with the tint's own index, so both rasters must have the same columns and rows.
    const Raster<SplatWeights> splat = paintSplat(plan);
    const unsigned seed = plan.layout.seed;
    const Vec3 lush = plan.layout.snowy ? Vec3{0.94f, 0.96f, 1} : Vec3{0.84f, 0.96f, 0.92f};
    const Vec3 dry = plan.layout.snowy ? Vec3{1.03f} : Vec3{1.3f, 1.08f, 0.98f};
    tint.everywhere([&](Vec2 point, size_t i) {
        // The two undulations differ in scale and seed, so their patterns don't coincide. The sum
        // is not clamped, and the mix may go a little beyond lush or dry. At 0.5 the factor for
        // bare ground is exactly 1.
        const float dryness = 0.5f + plan.layout.dryness + 0.5f * undulation(point, 70, seed + 20) +
                              0.25f * undulation(point, 17, seed + 21);
        // Bare ground keeps its own colour.
        tint.values[i] = glm::mix(Vec3(0.94f + 0.12f * dryness), glm::mix(lush, dry, dryness),
                                  splat.values[i][kGrassLayer] / 255.f);
    });
    for (const Field& field : plan.layout.fields) {
        tint.over(field.plot, 2, [&](Vec2 point, size_t i, float outside) {
            // Sown rows show as stripes of 8% lighter and darker across the field's own x axis,
            // about 7.9 m from one to the next.
            const float rows = field.crop == Crop::Meadow
                                   ? 1
                                   : 1 + 0.08f * std::sin(field.plot.toLocal(point).x * 0.8f);
            // This relies on the order of LandUse: only uses declared before Water take the crop's
            // tint.
            if (plan.use.nearest(point) < LandUse::Water)
                tint.values[i] = glm::mix(tint.values[i], tintOf(field.crop) * rows,
                                          coverage(outside, 2) * 0.9f);
        });
    }
    if (!plan.layout.snowy) bleachSand(tint, plan);
    // Shade comes last because crops and sand mix towards fixed colours and would wash it out.
    shadeUnderThings(tint, plan);
    Bitmap bitmap{tint.columns, tint.rows};
    // Halving makes room for factors up to 2, such as the 1.7 among the crops. An unchanged ground
    // is stored as 0.5, so the reader has to double the value.
    for (const Vec3& value : tint.values)
        bitmap.pixels.push_back(toRgba8({value.r / 2, value.g / 2, value.b / 2}));
    return bitmap;
}

}  // namespace tamrin
