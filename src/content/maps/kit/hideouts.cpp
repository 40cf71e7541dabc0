/*
 * Picks a hiding place off the road for each collectible and opens a way to it. `hideNear` tries
 * spots along a spiral around the laid-out point, and `clearWay` accepts the first that a car can
 * reach. An accepted spot is claimed in `plan.use`, so it can affect later searches. Roads,
 * heights and land use must be in the plan beforehand.
 */
#include <fmt/core.h>

#include "content/maps/kit/planning.h"

namespace tamrin::planning {
namespace {

// All in metres.
constexpr float kNearestToRoad = 24, kFarthestFromRoad = 48;
constexpr float kWayWidth = 7, kGladeWidth = 14;
constexpr Vec2 kTurningRoom{22, 18};
constexpr float kSearchRadius = 200;

constexpr float kSteepest = 0.16f;

// Walks the centre line in 2 m steps, so a 30 m way is tried from -15 to 13.
bool isGentle(const MapPlan& plan, const Plot& way) {
    constexpr float kStep = 2;  // m between the points tried along the way
    const float start = -way.size.y / 2;
    for (int step = 0; start + kStep * float(step) < way.size.y / 2; ++step) {
        const float along = start + kStep * float(step);
        const auto height = [&](float x, float y) {
            return plan.groundHeight(way.toWorld({x, along + y}));
        };
        // Both rises are measured over 2 m, so together they may come to 0.32 m.
        if (glm::length(Vec2{height(2, 0), height(0, 2)} - height(0, 0)) > 2 * kSteepest)
            return false;
    }
    return true;
}

// Road and verge do not count as obstacles, since the way starts on them.
bool isClear(const MapPlan& plan, const Plot& plot) {
    bool clear = true;
    plan.use.over(plot, 0, [&](Vec2, size_t i, float) {
        const LandUse use = plan.use.values[i];
        clear = clear && use != LandUse::Thing && use != LandUse::Water && use != LandUse::Garden;
    });
    return clear;
}

/// Claims the ground if a car can turn off the road, drive straight to the spot, and turn there.
bool clearWay(MapPlan& plan, Vec2 road, Vec2 spot) {
    const float heading = headingOf(spot - road);
    const Plot way{(road + spot) / 2.f, {kWayWidth, glm::distance(road, spot)}, heading};
    const Plot plots[] = {way,
                          {road + directionOf(heading) * 3.f, kTurningRoom, heading},
                          {spot, Vec2{kGladeWidth}, heading}};
    // Every test comes before the first claim, so a rejected spot leaves the plan unchanged.
    if (!isGentle(plan, way) ||
        !std::ranges::all_of(plots, [&](const Plot& plot) { return isClear(plan, plot); }))
        return false;
    for (const Plot& plot : plots) claim(plan, plot, LandUse::Clear);
    return true;
}

/// The nearest suitable spot, found along a spiral.
Hideout hideNear(MapPlan& plan, Vec2 point) {
    constexpr float kGoldenAngle = 137.5f, kStep = 3;
    // The root keeps the spots evenly dense. The first is the point itself and the last is n =
    // 4444, just inside 200 m.
    for (float n = 0; std::sqrt(n) * kStep < kSearchRadius; ++n) {
        const Vec2 spot = point + directionOf(kGoldenAngle * n) * std::sqrt(n) * kStep;
        if (!plan.isFree({spot, Vec2{kGladeWidth}})) continue;
        const RoadPoint road = plan.roads.nearest(spot);
        const Vec3 turnOff = plan.roads.positionOf(road);
        if (road.distance > kNearestToRoad && road.distance < kFarthestFromRoad &&
            clearWay(plan, planOf(turnOff), spot))
            return {plan.ground(spot), turnOff};
    }
    // The collectible still gets a place, on the road itself.
    plan.problems.push_back(
        fmt::format("no room for a collectible near ({}, {})", point.x, point.y));
    const Vec3 onTheRoad = plan.roads.positionOf(plan.roads.nearest(point));
    return {onTheRoad, onTheRoad};
}

}  // namespace

void hideCollectibles(MapPlan& plan) {
    for (const Vec2 point : plan.layout.books) plan.books.push_back(hideNear(plan, point));
    for (const Vec2 point : plan.layout.puzzlePieces)
        plan.puzzlePieces.push_back(hideNear(plan, point));
}

}  // namespace tamrin::planning
