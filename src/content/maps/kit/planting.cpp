/*
 * Dresses the land with trees, bushes, reeds, flowers and hay bales by scattering candidate points
 * and dropping those that don't suit. `plantLand` runs the steps, which take their points from a
 * jittered grid, from the lattice of `shores` or from the lines of the roads. What needs room goes
 * through `plant` or `stand`, which test the land use; reeds, flowers, grass and the trees over
 * tunnels go straight into `plants`. The steps share one `random`, so a draw more or less in one
 * of them changes what follows. Heights, shores, land use and roads must be filled in beforehand.
 */
#include <algorithm>

#include "content/maps/kit/planning.h"

namespace tamrin::planning {
namespace {

// All in metres.
constexpr float kWildSpacing = 13;
constexpr float kTreeRoom = 4;  // the free square that a tree needs
// Only scales the jitter of the reeds. Their number follows the lattice of `shores`, which gives
// one try per point.
constexpr float kReedSpacing = 4;

// Gives up quietly when the square is taken, before it draws anything, so land claimed earlier
// also shifts the random stream for later plants.
void plant(MapPlan& plan, Scenery kind, Vec2 at, float room, Random& random) {
    if (!plan.isFree({at, Vec2(room)})) return;
    const float size = random.real(0.75f, 1.25f);
    // The height varies on its own as well: size 1.2 with a factor of 1.1 gives 1.2 x 1.32 x 1.2.
    // The braces fix the order of the draws: variant, heading, then height.
    const Placement plant{kind,
                          anyVariantOf(kind, random),
                          plan.ground(at),
                          random.real(0.f, 360.f),
                          {size, size * random.real(0.9f, 1.15f), size}};
    stand(plan, plant, LandUse::Free);
}

/// Species stand in loose groups, with a few strays.
Scenery speciesAt(const std::vector<Scenery>& species, Vec2 at, unsigned seed, Random& random) {
    if (random.unit() < 0.35f) return random.pick(species);
    // The noise is stretched past 0..1 and clamped, which favours the first and last species. The
    // limit of 0.999 keeps the index inside the list: with four species, noise of 0.2 gives 0.64
    // and so index 2. The list must not be empty.
    const float pick = std::clamp(0.5f + 0.7f * undulation(at, 70, seed), 0.f, 0.999f);
    return species[size_t(pick * float(species.size()))];
}

void plantUndergrowth(MapPlan& plan, Vec2 at, Random& random) {
    using enum Scenery;
    // Repeats act as weights: eight entries in ten are bushes.
    static const std::vector<Scenery> kinds{Bush, Bush, Bush, Bush, Bush,
                                            Bush, Bush, Bush, Rock, Stump};
    plant(plan, random.pick(kinds), at, 3, random);
}

// Visits one point per cell, moved by up to 0.85 of the spacing from the cell's low corner. Points
// in neighbouring columns thus stay at least 0.15 of it apart, but the last ones may land beyond
// `high`, so callers that need a firm border must pull `high` in.
template <class Visit>
void jitteredGrid(Vec2 low, Vec2 high, float spacing, Random& random, Visit visit) {
    // The rows and columns step by summing the spacing, and every map's dressing after its first
    // wood is drawn from the same random stream: counting the steps instead would round one grid
    // to a row more or less and move all that follows.
    // NOLINTNEXTLINE(clang-analyzer-security.FloatLoopCounter)
    for (float z = low.y; z < high.y; z += spacing)
        // NOLINTNEXTLINE(clang-analyzer-security.FloatLoopCounter): as above
        for (float x = low.x; x < high.x; x += spacing)
            visit(
                Vec2{x + random.real(0.f, 0.85f * spacing), z + random.real(0.f, 0.85f * spacing)});
}

void plantWood(MapPlan& plan, const Wood& wood, Random& random) {
    const unsigned seed = plan.layout.seed + 11;
    // The box reaches 1.25 radii because the noise below can let in points out to about 1.24.
    jitteredGrid(
        wood.at - wood.radii * 1.25f, wood.at + wood.radii * 1.25f, wood.spacing, random,
        [&](Vec2 at) {
            // 1 on the ellipse's edge, which the noise makes ragged. A point at 0.95 with noise of
            // 0.5 gets 1.03 and so lies in the fringe, where only undergrowth grows.
            const float out =
                glm::length((at - wood.at) / wood.radii) + 0.16f * undulation(at, 60, seed);
            if (out > 1.08f || beyondEdge(plan.layout, at) > 0) return;
            if (out > 1 || random.unit() < 0.1f) plantUndergrowth(plan, at, random);
            else plant(plan, speciesAt(wood.species, at, seed + 1, random), at, kTreeRoom, random);
        });
}

void plantWild(MapPlan& plan, Random& random) {
    constexpr float kForestBeyond = 105, kStrays = 0.035f, kShrubs = 0.1f;
    const MapLayout& layout = plan.layout;
    jitteredGrid(layout.low - kForestBeyond, layout.high + kForestBeyond, kWildSpacing, random,
                 [&](Vec2 at) {
                     // Broad copses with finer detail; the weights add up to 1, so the sum keeps
                     // the range of the noise.
                     const float copse = 0.7f * undulation(at, 110, layout.seed + 13) +
                                         0.3f * undulation(at, 35, layout.seed + 14);
                     // A wildness of 0.5 is neutral. The last term climbs from 0 at 25 m inside
                     // the edge to 2 at 15 m outside, which closes the forest round the map: with
                     // copse -0.9 and wildness 0.3, thickness goes from -1.1 to 0.9.
                     const float thickness =
                         copse + (layout.wildness - 0.5f) +
                         2 * glm::smoothstep(-25.f, 15.f, beyondEdge(layout, at));
                     // One draw serves both tests, so in thin land 3.5% of the points get a stray
                     // tree and the next 6.5%, not 10%, a shrub.
                     const float luck = random.unit();
                     if (thickness > 0 || luck < kStrays)
                         plant(plan, speciesAt(layout.wildTrees, at, layout.seed + 12, random), at,
                               kTreeRoom, random);
                     else if (thickness > -0.06f || luck < kShrubs)
                         plantUndergrowth(plan, at, random);
                 });
}

void plantShores(MapPlan& plan, Random& random) {
    plan.shores.everywhere([&](Vec2 point, size_t i) {
        const Shore& shore = plan.shores.values[i];
        // Reeds keep to a strip from 1 m out in the water to 2.5 m up the bank, and the noise
        // breaks it into patches.
        if (shore.distance < -1 || shore.distance > 2.5f ||
            undulation(point, 28, plan.layout.seed + 15) < 0.05f)
            return;
        const Vec2 at =
            point + Vec2{random.real(-0.4f, 0.4f), random.real(-0.4f, 0.4f)} * kReedSpacing;
        // `LandUse` is ordered, so this accepts water and all that ranks below it, but no yard,
        // verge, thing or road within the 10 m square. The second test keeps reeds off steep
        // banks.
        if (!plan.isFree({at, Vec2(10)}, LandUse::Water) ||
            plan.groundHeight(at) > shore.level + 0.5f)
            return;
        plan.plants.push_back({Scenery::Reeds, anyVariantOf(Scenery::Reeds, random),
                               plan.ground(at), random.real(0.f, 360.f)});
    });
}

/// A clump of one species with a bush or two at its foot.
void plantClump(MapPlan& plan, Vec2 centre, Random& random) {
    // Picked once, so the whole clump shares it. Trees that find no room are not tried again, and
    // a clump may come out thinner than drawn.
    const Scenery species = random.pick(plan.layout.wildTrees);
    for (int n = random.integer(2, 7); n > 0; --n)
        plant(plan, species, centre + random.insideUnitCircle() * 9.f, kTreeRoom, random);
    for (int n = random.integer(1, 4); n > 0; --n)
        plant(plan, Scenery::Bush, centre + random.insideUnitCircle() * 11.f, 3, random);
}

/// A drift of one flower, or of tall grass. It takes up no room.
void sowDrift(MapPlan& plan, Vec2 centre, Random& random) {
    const Scenery kind =
        plan.layout.snowy || random.oneIn(3) ? Scenery::GrassTuft : Scenery::Flowers;
    const int variant = anyVariantOf(kind, random);
    for (int n = plan.layout.snowy ? 3 : random.integer(5, 13); n > 0; --n) {
        const Vec2 at = centre + random.insideUnitCircle() * 3.5f;
        // Only the nearest land-use value is tested and nothing is claimed, so flowers may overlap
        // each other and stand close under trees.
        if (plan.use.nearest(at) == LandUse::Free)
            plan.plants.push_back({kind, variant, plan.ground(at), random.real(0, 360),
                                   Vec3(random.real(0.7f, 1.2f))});
    }
}

/// The land is richest where it is seen from: beside the roads.
void plantWaysides(MapPlan& plan, Random& random) {
    constexpr float kStep = 9;
    for (const RoadLink& link : plan.roads.links) {
        // The distances below count from here, not from the centre line.
        const float edge = standardOf(link.kind).outerWidth();
        for (int step = 0; kStep * float(step) < link.line.length(); ++step) {
            const float along = kStep * float(step);
            for (const float hand : {-1.f, 1.f}) {
                // Draws a new distance at each call, and is called only once the chance before it
                // has come up.
                const auto beside = [&](float nearest, float furthest) {
                    return link.line.beside(along, hand * (edge + random.real(nearest, furthest)));
                };
                // 100 m of road has 12 steps and so 24 tries, which average 12 drifts, 6 pieces of
                // undergrowth and 4 clumps before any are refused.
                if (random.oneIn(2)) sowDrift(plan, beside(3, 13), random);
                if (random.oneIn(4)) plantUndergrowth(plan, beside(5, 22), random);
                if (random.oneIn(6)) plantClump(plan, beside(16, 75), random);
            }
        }
    }
}

void plantBanks(MapPlan& plan, Random& random) {
    plan.shores.everywhere([&](Vec2 point, size_t i) {
        const float distance = plan.shores.values[i].distance;
        // The chance comes last, so only points in the band and in a patch use up a draw.
        if (distance < 5 || distance > 22 || undulation(point, 55, plan.layout.seed + 17) < -0.1f ||
            !random.oneIn(6))
            return;
        const Scenery kind = random.oneIn(2) ? Scenery::Bush
                                             : speciesAt(plan.layout.wildTrees, point,
                                                         plan.layout.seed + 18, random);
        plant(plan, kind, point + random.insideUnitCircle() * 2.f, kTreeRoom, random);
    });
}

void plantOverTunnel(MapPlan& plan, const Tunnel& tunnel, Random& random) {
    const Plot hill = plotOf(tunnel);
    // Points can move 8.5 m from their cell's corner, so stopping 10 m short keeps them at least
    // 1.5 m inside the far edges.
    jitteredGrid(3.f - hill.size / 2.f, hill.size / 2.f - 10.f, 10, random, [&](Vec2 local) {
        const Vec2 at = hill.toWorld(local);
        const Scenery kind = random.oneIn(3) ? Scenery::Bush : random.pick(plan.layout.wildTrees);
        // The height comes from `hillOver` and not from the terrain raster, hence `grounded` is
        // false. Land use is not tested here.
        plan.plants.push_back({.kind = kind,
                               .position = atHeight(at, hillOver(tunnel, plan, at) - 0.1f),
                               .heading = random.real(0, 360),
                               .grounded = false});
    });
}

void stackHay(MapPlan& plan, const Field& field, Random& random) {
    constexpr float kSpacing = 24;
    // The far limit allows for the jitter of up to 20.4 m. A field 30 m or less across in either
    // direction gets no bales.
    jitteredGrid(6.f - field.plot.size / 2.f, field.plot.size / 2.f - kSpacing, kSpacing, random,
                 [&](Vec2 local) {
                     stand(plan,
                           {Scenery::HayBale, 0, plan.ground(field.plot.toWorld(local)),
                            random.real(0.f, 360.f)},
                           LandUse::Field);
                 });
}

void sowMeadow(MapPlan& plan, const Field& field, Random& random) {
    jitteredGrid(-field.plot.size / 2.f, field.plot.size / 2.f, 2.6f, random, [&](Vec2 local) {
        const Vec2 at = field.plot.toWorld(local);
        // Noise of 0.3 gives int(2.6) = 2, so neighbouring flowers mostly share a variant and form
        // broad drifts.
        const int variant = int(2 * undulation(at, 22, plan.layout.seed + 19) + 2);
        if (plan.use.nearest(at) == LandUse::Field)
            plan.plants.push_back(
                {Scenery::Flowers, variant, plan.ground(at), random.real(0, 360)});
    });
}

/// A broken hedgerow along each side.
void hedgeIn(MapPlan& plan, const Field& field, Random& random) {
    constexpr float kSpacing = 7;
    // The hedge stands 4 m outside the field because `plant` accepts only free land.
    const Vec2 half = field.plot.size / 2.f + 4.f;
    // The first corner is repeated to close the loop.
    const Vec2 corners[]{-half, {half.x, -half.y}, half, {-half.x, half.y}, -half};
    for (int n = 0; n < 4; ++n) {
        const float length = glm::distance(corners[n], corners[n + 1]);
        // Stops short of the side's end, since the next side starts with that corner.
        for (int step = 0; kSpacing * float(step) < length; ++step) {
            const float along = kSpacing * float(step);
            const Vec2 at =
                field.plot.toWorld(glm::mix(corners[n], corners[n + 1], along / length));
            if (undulation(at, 45, plan.layout.seed + 16) > -0.1f)
                plant(plan, random.oneIn(3) ? Scenery::Birch : Scenery::Bush, at, 3, random);
        }
    }
}

}  // namespace

// The order of the steps is part of the result, as each goes on with the random stream where the
// one before left it. Tunnels come last, so their draws move nothing else planted here.
void plantLand(MapPlan& plan, Random& random) {
    for (const Field& field : plan.layout.fields) {
        if (field.crop == Crop::Hay) stackHay(plan, field, random);
        if (field.crop == Crop::Meadow) sowMeadow(plan, field, random);
        hedgeIn(plan, field, random);
    }
    for (const Wood& wood : plan.layout.woods) plantWood(plan, wood, random);
    plantWild(plan, random);
    plantBanks(plan, random);
    plantWaysides(plan, random);
    plantShores(plan, random);
    for (const Tunnel& tunnel : plan.layout.tunnels) plantOverTunnel(plan, tunnel, random);
}

}  // namespace tamrin::planning
