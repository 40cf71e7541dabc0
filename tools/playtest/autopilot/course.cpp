/*
 * Turns points on a map into an evenly spaced line that carries a speed cap and a grip for each of
 * its points, and lays out such points from a car to a goal. The way goes by road only where that
 * is worth the trouble, and crossCountry fills in the rest. A Course looks the ground up once,
 * when it is built, so later queries only read its table.
 */
#include "playtest/autopilot/course.h"

#include "playtest/autopilot/cross_country.h"

namespace tamrin {
namespace {

constexpr float kSpacing = 2;   // metres between a course's points
constexpr float kMerging = 18;  // metres of road over which a car joins or leaves it
constexpr float kOffRoadKmh = 32, kWadingKmh = 25, kHumpKmh = 42;

void append(std::vector<Vec3>& points, const std::vector<Vec3>& more) {
    points.insert(points.end(), more.begin(), more.end());
}

/// Any faster, and the car would go light over the crest there.
float crestKmh(const Polyline& line, float along) {
    constexpr float kSpan = 7, kMostUnloading = 4.5f;  // metres, and m/s²
    if (along < kSpan || along > line.length() - kSpan) return 999;
    // The height's second difference gives the bend. A crest 0.49 m above the points 7 m to either
    // side has 0.98 / 49 = 0.02 per metre, which allows sqrt(4.5 / 0.02) = 15 m/s. Dips count the
    // same way.
    const float bend =
        std::abs(2 * line.at(along).y - line.at(along - kSpan).y - line.at(along + kSpan).y) /
        (kSpan * kSpan);
    return std::max(std::sqrt(kMostUnloading / (bend + 1e-5f)) * kKmhPerMetreASecond, kOffRoadKmh);
}

}  // namespace

Course::Course(const MapPlan& plan, const std::vector<Vec3>& points, const Errand& errand) {
    const Polyline rough(points);
    line = rough.section(0, rough.length(), kSpacing);
    // Carried from point to point. The nearest road replaces it only if it runs within about 26
    // degrees of the line, either way round, or lies more than 10 m off.
    RoadKind kind = RoadKind::Drive;
    for (size_t n = 0; n < line.size(); ++n) {
        const Vec2 point = planOf(line.points()[n]);
        const RoadPoint road = plan.roads.nearest(point);
        const RoadLink& link = plan.roads.links[road.link];
        // A side road that is only driven past may be the nearest, but does not set the pace.
        if (std::abs(glm::dot(link.line.directionAt(road.along),
                              line.directionAt(line.alongAt(n)))) > 0.9f ||
            road.distance > 10)
            kind = link.kind;
        const RoadStandard& standard = standardOf(kind);
        const bool onRoad = road.distance < standard.outerWidth() + 2;
        Stretch stretch{std::max(onRoad ? standard.cruiseKmh : kOffRoadKmh, errand.hurryKmh),
                        onRoad && standard.paved ? 1 : 0.67f};
        const Shore& shore = plan.shores.nearest(point);
        const bool inWater = shore.distance < 4 && line.points()[n].y < shore.level + 0.3f;
        if (inWater && shore.frozen) stretch.grip = 0.33f;
        if (inWater && !shore.frozen) stretch.kmh = kWadingKmh;
        // An errand with a hurry speed does not slow down for humps.
        if (errand.hurryKmh == 0)
            for (const Hump& hump : plan.humps)
                if (hump.plot.distanceTo(point) < 4) stretch.kmh = kHumpKmh;
        // Applied last, so that no hurry speed lifts the cap above the errand's limit or the
        // crest's.
        stretch.kmh = std::min({stretch.kmh, errand.mostKmh, crestKmh(line, line.alongAt(n))});
        stretches_.push_back(stretch);
    }
}

size_t Course::indexAt(float along) const {
    return size_t(clamp01(along / std::max(line.length(), 1.f)) * float(stretches_.size() - 1));
}

float Course::capKmhAt(float along) const { return stretches_[indexAt(along)].kmh; }

std::vector<Vec3> joining(const MapPlan& plan, Vec2 from, const Polyline& line, float along) {
    constexpr float kCloseBy = 5.5f;
    std::vector<Vec3> points;
    // A car further off than this aims 18 m down the line, so that it comes in at a slant and not
    // square on.
    if (glm::distance(from, planOf(line.at(along))) > kCloseBy) {
        along = std::min(along + kMerging, line.length());
        points = crossCountry(plan, from, planOf(line.at(along)));
    }
    append(points, line.section(along, line.length(), kSpacing).points());
    return points;
}

std::vector<Vec3> wayTo(const MapPlan& plan, Vec2 from, Vec2 facing, Vec2 goal, bool byRoad) {
    constexpr float kNextDoor = 14, kInLane = 1.3f;
    const Vec2 onto = roadAccess(plan, from), off = roadAccess(plan, goal);
    const float offRoad = glm::distance(from, onto) + glm::distance(goal, off);
    // With the car 5 m and the goal 10 m from their road accesses, the road is considered only
    // from 5 + 10 + 14 = 29 m apart.
    if (!byRoad || glm::distance(from, goal) < offRoad + kNextDoor)
        return crossCountry(plan, from, goal);
    const Polyline lane = plan.roads.lineOf(plan.roads.route(onto, off, facing), Lane::Right);
    if (lane.length() < kNextDoor) return crossCountry(plan, from, goal);
    const float miss = glm::distance(planOf(lane.at(lane.length())), goal);
    if (miss < kInLane) return joining(plan, from, lane);
    // Under 45 m there is too little lane to join over 18 m and leave over another 18 m.
    if (lane.length() < 2.5f * kMerging) return crossCountry(plan, from, goal);

    const float leaving = lane.length() - kMerging;
    std::vector<Vec3> points = joining(plan, from, lane.section(0, leaving, kSpacing));
    if (plan.use.nearest(goal) != LandUse::Road) {
        append(points, crossCountry(plan, planOf(points.back()), goal));
        return points;
    }
    // The goal is on the road: ease across to it.
    const Vec3 shift = atHeight(goal - planOf(lane.at(lane.length())), 0);
    // The shift grows from nothing where the car leaves the lane to its full size at the lane's
    // end, with half of it after 9 m. The extra 0.1 m keeps rounding from dropping the last point.
    for (int step = 1; leaving + kSpacing * float(step) < lane.length() + 0.1f; ++step) {
        const float along = leaving + kSpacing * float(step);
        points.push_back(lane.at(along) + shift * glm::smoothstep(leaving, lane.length(), along));
    }
    return points;
}

}  // namespace tamrin
