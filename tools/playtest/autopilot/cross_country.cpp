/*
 * Finds ways over open ground by a best-first search on a lattice of 1.5 m cells, where a metre
 * costs more near things, on slopes, in water and in gardens. Both public searches share it:
 * crossCountry is drawn towards its goal, then smooths the way and gives it heights, while
 * roadAccess has no goal and spreads out by cost until it meets a road. Cell costs are worked out
 * on demand and kept for one search.
 */
#include "playtest/autopilot/cross_country.h"

#include <queue>

namespace tamrin {
namespace {

// Lengths are metres.
constexpr float kCell = 1.5f;
constexpr float kDetour = 300;  // how far outside the box round both ends a way may go
constexpr float kDeepestWater = 0.65f, kSteepestSlope = 0.42f;
// High but finite, so a blocked cell can still be crossed: a metre of it weighs as much as 1500 m
// of road, and any cheaper detour wins.
constexpr float kImpassable = 1500;

/// What a metre through that point costs, where a metre of road costs 1.
float costAt(const MapPlan& plan, Vec2 point) {
    constexpr float kHalfCar = 1.7f, kElbowRoom = 3.6f;
    const LandUse use = plan.use.nearest(point);
    // Decided before depth and slope are looked at, so neither of them can close a road.
    if (use == LandUse::Road) return 1;
    float nearest = kElbowRoom;
    plan.use.around(point, Vec2(kElbowRoom), [&](Vec2 other, size_t i) {
        if (plan.use.values[i] == LandUse::Thing)
            nearest = std::min(nearest, glm::distance(point, other));
    });
    const float height = plan.groundHeight(point);
    const Shore& shore = plan.shores.nearest(point);
    const float depth = shore.distance < 4 && !shore.frozen ? shore.level - height : 0;
    const float slope = glm::length(Vec2{plan.groundHeight(point + Vec2(2, 0)),
                                         plan.groundHeight(point + Vec2(0, 2))} -
                                    height) /
                        2;
    if (nearest < kHalfCar || depth > kDeepestWater || slope > kSteepestSlope) return kImpassable;
    // With a thing 2.6 m away and a slope of 0.2 on dry ground outside a garden, this is 1.5 + 3 +
    // 1.6 = 6.1.
    return 1.5f + 3 * (kElbowRoom - nearest) + 40 * slope * slope + (depth > 0 ? 4 : 0) +
           (use == LandUse::Garden ? 3 : 0);
}

struct Visit {
    float cost = -1;  ///< of a metre here; below 0 until it is asked for
    float spent = 1e9f;
    int previous = -1;
};

/// Takes the lattice's corners off.
void smooth(std::vector<Vec2>& points) {
    // The two ends stay put. A point 1.5 m out of line with its neighbours moves halfway back, to
    // 0.75 m, in one pass.
    for (int pass = 0; pass < 6; ++pass)
        for (size_t i = 1; i + 1 < points.size(); ++i)
            points[i] = (points[i - 1] + 2.f * points[i] + points[i + 1]) / 4.f;
}

/// The cheapest way from a point to the first cell that `arrives`, which lies in the direction of
/// `towards`.
std::vector<Vec2> search(const MapPlan& plan, Vec2 from, std::optional<Vec2> towards,
                         const std::function<bool(Vec2)>& arrives) {
    const Vec2 to = towards.value_or(from);
    Raster<Visit> grid(glm::min(from, to) - kDetour, glm::abs(to - from) + 2 * kDetour, kCell);
    const auto pointOf = [&](int i) {
        return grid.origin + Vec2(i % grid.columns, i / grid.columns) * kCell;
    };
    using Entry = std::pair<float, int>;
    std::priority_queue<Entry, std::vector<Entry>, std::greater<>> queue;
    int here = int(grid.indexNear(from));
    grid.values[here].spent = 0;
    while (!arrives(pointOf(here))) {
        grid.around(pointOf(here), Vec2(kCell * 1.1f), [&](Vec2 point, size_t i) {
            Visit& next = grid.values[i];
            if (next.cost < 0) next.cost = costAt(plan, point);
            const float spent =
                grid.values[here].spent + next.cost * glm::distance(point, pointOf(here));
            // This also turns away the cell itself, which is at distance 0 and so gains nothing.
            if (spent >= next.spent - 0.01f) return;
            next = {next.cost, spent, here};
            // No metre costs less than 1, so the straight distance never overstates what is left
            // to reach the goal. A cell may be queued more than once; its older entries find
            // nothing to improve.
            queue.emplace(spent + (towards ? glm::distance(point, to) : 0), int(i));
        });
        // With nowhere left to go the answer is the start alone, which roadAccess passes on as it
        // is and crossCountry joins straight to its goal.
        if (queue.empty()) return {from};
        here = queue.top().second;
        queue.pop();
    }
    std::vector<Vec2> points;
    for (int i = here; i >= 0; i = grid.values[i].previous) points.push_back(pointOf(i));
    std::ranges::reverse(points);
    points.front() = from;
    return points;
}

}  // namespace

Vec2 roadAccess(const MapPlan& plan, Vec2 point) {
    return search(plan, point, {},
                  [&](Vec2 at) {
                      return plan.use.nearest(at) == LandUse::Road &&
                             plan.roads.nearest(at).distance < 8;
                  })
        .back();
}

float drivingHeight(const MapPlan& plan, Vec2 point) {
    // Bridges are only looked for within 15 m of a shore.
    if (plan.shores.nearest(point).distance > 15) return plan.groundHeight(point);
    const RoadPoint road = plan.roads.nearest(point);
    const RoadLink& link = plan.roads.links[road.link];
    const bool aloft =
        link.onBridge(road.along) && road.distance < standardOf(link.kind).outerWidth();
    return aloft ? plan.roads.positionOf(road).y : plan.groundHeight(point);
}

std::vector<Vec3> crossCountry(const MapPlan& plan, Vec2 from, Vec2 to) {
    // The search may stop up to 2.25 m short, as a goal seldom lies on the lattice, so the exact
    // goal is added afterwards.
    std::vector<Vec2> points =
        search(plan, from, to, [&](Vec2 at) { return glm::distance(at, to) < 1.5f * kCell; });
    points.push_back(to);
    smooth(points);
    std::vector<Vec3> way;
    way.reserve(points.size());
    for (const Vec2 point : points) way.push_back(atHeight(point, drivingHeight(plan, point)));
    return way;
}

}  // namespace tamrin
