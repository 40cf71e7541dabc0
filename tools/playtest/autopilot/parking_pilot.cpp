/*
 * Drives a car along the path of a parking level, cut into stretches that run wholly forwards or
 * wholly backwards. Each stretch becomes one leg for the driver, and the next begins only when the
 * driver reports that it arrived. Any other outcome ends the run without an error.
 */
#include "content/levels/parking/course.h"
#include "playtest/autopilot/driver.h"
#include "playtest/autopilot/levels.h"

namespace tamrin {
namespace {

using parking::PathPoint;

constexpr Pace kForwards{6, 6.5f}, kBackwards{3.2f, 3.2f};

/// km/h that a lane allows: the narrower, the slower.
float laneSpeed(const PathPoint& point) {
    if (point.reverse) return 24;
    // A half-width of 1.7 gives 36 km/h and 3.0 gives 55; 2.35 lies midway, at 45.5.
    return point.height > 0.01f ? 34 : lerp(36, 55, (point.halfWidth - 1.7f) / 1.3f);
}

Leg legOf(std::span<const PathPoint> points) {
    const bool reverse = points.back().reverse;
    Leg leg{.reverse = reverse,
            .byRearAxle = true,
            .pace = reverse ? kBackwards : kForwards,
            .getsUnstuck = false};
    for (const PathPoint& point : points) leg.line.push_back(atHeight(point.pose.at, 0));
    leg.capKmh = [points](float metres) {
        const auto index = static_cast<std::size_t>(metres / parking::kPathStep);
        // Point 0 is where the leg before ended and may carry that leg's direction, so the lookup
        // starts at 1.
        return laneSpeed(points[std::clamp<std::size_t>(index, 1, points.size() - 1)]);
    };
    return leg;
}

}  // namespace

void pilotParking(Workbench& bench, int level, const LevelWatch& over) {
    const std::vector<PathPoint> path = parking::courseOf(level).path;
    Driver driver(bench);
    std::size_t first = 0;
    for (std::size_t i = 1; i < path.size(); ++i) {
        // Skips on until the next point changes direction or the path ends, so that a leg is as
        // long as possible.
        if (i + 1 < path.size() && path[i + 1].reverse == path[i].reverse) continue;
        const Leg leg = legOf(std::span{path}.subspan(first, i - first + 1));
        if (driver.drive(leg, over) != Driver::Outcome::Arrived) return;
        first = i;
    }
}

}  // namespace tamrin
