/*
 * Shapes the bare land into two rasters, the heights and the distance to the nearest shore.
 * Rolling noise and hills come first, then the pull towards pinned heights, and water is carved
 * last, so that neither hills nor pins can fill a bed. Lakes and rivers differ in how they measure
 * the distance to their shore, and share `carve` for the rest. The noise is seeded from the
 * layout, with a different offset for each use, so a layout gives the same land again.
 */
#include <cmath>

#include "content/art/kit/noise.h"
#include "content/maps/kit/planning.h"

namespace tamrin::planning {
namespace {

// All in metres.
constexpr float kTerrainStep = 4;
constexpr float kTerrainMargin = 160;  // of hills beyond the edge
constexpr float kRimHeight = 30;
constexpr float kPinReach = 190;

// 1 at the centre, 0.5 halfway out and 0 from a share of 1 onwards.
float bell(float share) { return 1 - glm::smoothstep(0.f, 1.f, share); }

void raiseHills(MapPlan& plan) {
    const MapLayout& layout = plan.layout;
    Raster<float>& heights = plan.heights;
    heights.everywhere([&](Vec2 point, size_t i) {
        const float broad = undulation(point, 330, layout.seed),
                    middling = undulation(point, 120, layout.seed + 1);
        const float fine = undulation(point, 37, layout.seed + 2);
        // `beyondEdge` is negative inside the map, so the rim starts 5 m outside it and is
        // complete at 120 m.
        const float rim = glm::smoothstep(5.f, 120.f, beyondEdge(layout, point)) * kRimHeight *
                          (1 + 0.35f * middling);
        heights.values[i] =
            layout.baseHeight + layout.roughness * (broad + 0.4f * middling + 0.07f * fine) + rim;
    });
    for (const Hill& hill : layout.hills) {
        // The ragged outline can reach 1.2 times the radius, so the area visited must be a little
        // wider.
        heights.around(hill.at, Vec2(hill.radius * 1.25f), [&](Vec2 point, size_t i) {
            const float outline =
                hill.radius * (1 + 0.2f * undulation(point, hill.radius * 0.7f, layout.seed + 3));
            heights.values[i] += hill.height * bell(glm::distance(point, hill.at) / outline);
        });
    }
}

// Waypoints and places without a height of their own leave the land free.
std::vector<Vec3> pinsOf(const MapLayout& layout) {
    std::vector<Vec3> pins;
    for (const StartPoint& start : layout.starts)
        pins.push_back(start.position - Vec3(0, kStartDrop, 0));
    for (const Road& road : layout.roads)
        for (const Waypoint& point : road.points)
            if (point.height) pins.push_back(atHeight(point.at, *point.height));
    for (const Place& place : layout.places)
        if (place.height) pins.push_back(atHeight(place.at, *place.height));
    return pins;
}

/// Pulls the land towards the pinned heights, broadly at first and then closer in, so that roads
/// need little fill.
void meetPins(MapPlan& plan) {
    Raster<float>& heights = plan.heights;
    const std::vector<Vec3> pins = pinsOf(plan.layout);
    // A pin also shifts the ground under its neighbours. The second, tighter round, with a reach
    // of 114 m, corrects much of that.
    for (const float reach : {kPinReach, kPinReach * 0.6f}) {
        for (const Vec3& pin : pins) {
            // Measured afresh for each pin, because the pins before it have already moved the
            // land.
            const float shortfall = pin.y - plan.groundHeight(planOf(pin));
            heights.around(planOf(pin), Vec2(reach), [&](Vec2 point, size_t i) {
                heights.values[i] += shortfall * bell(glm::distance(point, planOf(pin)) / reach);
            });
        }
    }
}

// Cuts one cell of a lake or river. `fromShore` is negative in the water, and the bed reaches full
// depth `shelf` metres in: with a depth of 2.5 and a shelf of 14, it is 1.25 m down at 7 m. Ice
// stays flat at the surface level.
void carve(MapPlan& plan, size_t i, float fromShore, const Basin& basin, float shelf) {
    constexpr float kBankHeight = 0.7f, kBankWidth = 6;
    if (fromShore > basin.valley) return;
    float& height = plan.heights.values[i];
    Shore& shore = plan.shores.values[i];
    // The bank climbs 0.7 m over its first 6 m, and beyond that the valley blends back into the
    // land.
    const float bank = basin.level + kBankHeight * std::min(fromShore / kBankWidth, 1.f);
    const float bed =
        basin.frozen ? basin.level : basin.level - basin.depth * std::min(-fromShore / shelf, 1.f);
    const float carved =
        fromShore < 0 ? bed : glm::mix(height, bank, bell(fromShore / basin.valley));
    // Where another body of water already lies, the lower height wins, so that this one's bank
    // cannot dam it.
    height = shore.distance < 0 ? std::min(height, carved) : carved;
    if (fromShore < shore.distance) shore = {fromShore, basin.level, basin.frozen};
}

// Gathers the distance to the whole course first and carves each cell once. Carving piece by piece
// would blend the same cell again and again.
void carveRiver(MapPlan& plan, const River& river) {
    const Polyline fine = traceSpline(river.points), course = fine.section(0, fine.length(), 10);
    std::vector<float> distances(plan.heights.values.size(), 1e4f);
    for (size_t n = 1; n < course.size(); ++n) {
        const Vec2 start = planOf(course.points()[n - 1]),
                   step = planOf(course.points()[n]) - start;
        plan.heights.around(
            start, Vec2(river.width + river.basin.valley + 10), [&](Vec2 point, size_t i) {
                // The nearest point of the piece, held between its two ends.
                const float t =
                    std::clamp(glm::dot(point - start, step) / glm::dot(step, step), 0.f, 1.f);
                distances[i] = std::min(distances[i], glm::distance(point, start + step * t));
            });
    }
    plan.heights.everywhere([&](Vec2 point, size_t i) {
        // Cells that no piece came near still hold 1e4 and drop out here.
        if (distances[i] > river.width + river.basin.valley) return;
        const float halfWidth =
            river.width / 2 * (1 + 0.2f * undulation(point, 45, plan.layout.seed + 4));
        // The shelf is narrower than the river's smallest half width, so the middle gets its full
        // depth: a 20 m river has a half width of at least 8 and a shelf of 7.
        carve(plan, i, distances[i] - halfWidth, river.basin, river.width * 0.35f);
    });
}

void carveLake(MapPlan& plan, const Lake& lake) {
    constexpr float kWander = 5, kShelf = 14;
    plan.heights.around(
        lake.at, lake.radii + lake.basin.valley + 4 * kWander, [&](Vec2 point, size_t i) {
            // The small shift avoids dividing by zero at the exact centre.
            const Vec2 offset = point - lake.at + 0.01f;
            const float share = glm::length(offset / lake.radii);
            // Estimates the distance to an ellipse, negative inside. On a circle of radius 50, a
            // point 60 m out has a share of 1.2 and gets 1.2 * 0.2 / 0.024 = 10 m.
            const float fromShore =
                share * (share - 1) / glm::length(offset / (lake.radii * lake.radii));
            carve(plan, i, fromShore + kWander * undulation(point, 40, plan.layout.seed + 5),
                  lake.basin, kShelf);
        });
}

}  // namespace

float undulation(Vec2 point, float wavelength, unsigned seed) {
    // Turned off the axes, along which the lattice would show.
    const Vec2 turned{0.8f * point.x + 0.6f * point.y, 0.8f * point.y - 0.6f * point.x};
    // Stretches the noise from 0..1 to -1..1.
    return 2 * valueNoise(turned / wavelength, seed) - 1;
}

// Negative inside the map. Past a corner it is the larger of the two overshoots, not the diagonal.
float beyondEdge(const MapLayout& layout, Vec2 point) {
    const Vec2 beyond = glm::max(layout.low - point, point - layout.high);
    return std::max(beyond.x, beyond.y);
}

void shapeLand(MapPlan& plan) {
    const MapLayout& layout = plan.layout;
    const Vec2 corner = layout.low - kTerrainMargin,
               size = layout.high - layout.low + 2 * kTerrainMargin;
    // Both rasters must keep the same corner, size and step, since `carve` uses one index for
    // both.
    plan.heights = {corner, size, kTerrainStep};
    plan.shores = {corner, size, kTerrainStep};
    raiseHills(plan);
    meetPins(plan);
    for (const Lake& lake : layout.lakes) carveLake(plan, lake);
    for (const River& river : layout.rivers) carveRiver(plan, river);
}

}  // namespace tamrin::planning
