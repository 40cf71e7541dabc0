/*
 * Turns waypoints into smooth lines and answers simple questions about finished roads. traceSpline
 * asks tangentsOf for a direction at each waypoint, draws a curve or a straight between neighbours
 * and re-cuts the result at an even spacing, all at height 0. The network's nearest search works
 * on the finished links and changes nothing.
 */
#include "content/maps/kit/roads.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace tamrin {
namespace {

constexpr float kTraceSpacing = 3;  // metres

/// The direction of the spline at each of its points.
std::vector<Vec2> tangentsOf(const std::vector<Waypoint>& points) {
    // Needs at least two points, and neighbours must differ in place, since the weighting below
    // divides by their squared distance.
    const size_t last = points.size() - 1;
    const bool closed = last > 1 && points.front().at == points.back().at;
    std::vector<Vec2> tangents;
    for (size_t i = 0; i <= last; ++i) {
        // A stretch is named by the point it ends on, so both indices are at least 1. At an open
        // end both name the one stretch there is; at the seam of a closed loop they wrap round, so
        // that it is as smooth as elsewhere.
        const size_t arriving = i > 0    ? i
                                : closed ? last
                                         : 1,
                     leaving = i < last ? i + 1
                               : closed ? 1
                                        : last;
        // The shorter stretch weighs more: with `in` (10, 0) and `out` (0, 20) the sum is (0.1,
        // 0.05), which leans towards `in`.
        const Vec2 in = points[arriving].at - points[arriving - 1].at,
                   out = points[leaving].at - points[leaving - 1].at;
        // This weighting gives the tangent of the circle through the three points.
        Vec2 tangent = in / glm::dot(in, in) + out / glm::dot(out, out);
        // Where a straight meets a curve, the curve must take the straight's direction, or there
        // would be a kink at the point.
        if (points[arriving].straight != points[leaving].straight)
            tangent = points[arriving].straight ? in : out;
        // A heading may be given either way along the road, so it is flipped if it points against
        // the course of the points. It also overrides the direction of a straight.
        if (points[i].heading) {
            const Vec2 pinned = directionOf(*points[i].heading);
            tangent = glm::dot(pinned, tangent) < 0 ? -pinned : pinned;
        }
        tangents.push_back(glm::normalize(tangent));
    }
    return tangents;
}

}  // namespace

const RoadStandard& standardOf(RoadKind kind) {
    // Indexed by the value of RoadKind, so the rows must keep the order of the enumerators.
    static constexpr std::array<RoadStandard, 7> standards{{
        {7.4f, 1.6f, 5.2f, 8, 110, 130, true, false},  // Highway
        {4.6f, 2.6f, 2.2f, 5, 70, 75, true, true},     // Street
        {4.0f, 1.2f, 2.0f, 7, 60, 95, true, false},    // Country
        {3.0f, 0.6f, 0.8f, 4, 20, 35, true, false},    // Drive
        {3.6f, 0.6f, 0.6f, 4, 28, 65, false, false},   // Dirt
        {4.4f, 1.4f, 2.1f, 7, 55, 80, true, false},    // Snow
        {3.2f, 0.6f, 0.4f, 4, 24, 50, false, false},   // Trail
    }};
    return standards[size_t(kind)];
}

Waypoint straightTo(Waypoint point) {
    point.straight = true;
    return point;
}

Polyline traceSpline(const std::vector<Waypoint>& points) {
    const std::vector<Vec2> tangents = tangentsOf(points);
    std::vector<Vec3> dense{atHeight(points.front().at, 0)};
    for (size_t i = 1; i < points.size(); ++i) {
        const Vec2 from = points[i - 1].at, to = points[i].at;
        // A stretch of 30 m gets 21 steps. They need not be equally long on a curve, which is why
        // the line is cut again at the end.
        const int steps = int(glm::distance(from, to) / 1.5f) + 1;
        for (int step = 1; step <= steps; ++step) {
            const float t = float(step) / float(steps);
            const Vec2 point = points[i].straight
                                   ? glm::mix(from, to, t)
                                   : curveBetween(from, tangents[i - 1], to, tangents[i], t);
            dense.push_back(atHeight(point, 0));
        }
    }
    const Polyline line(dense);
    return line.section(0, line.length(), kTraceSpacing);
}

bool RoadLink::onBridge(float along) const {
    return std::ranges::any_of(bridges,
                               [&](Span span) { return along >= span.from && along <= span.to; });
}

float RoadNetwork::totalLength() const {
    float total = 0;
    for (const RoadLink& link : links) total += link.line.length();
    return total;
}

RoadPoint RoadNetwork::nearest(Vec2 point) const {
    // Links in order of their bounds, so that nearly all are ruled out unmeasured.
    std::vector<std::pair<float, int>> candidates;
    for (const RoadLink& link : links)
        candidates.emplace_back(link.line.distanceToBounds(point), int(candidates.size()));
    std::ranges::sort(candidates);
    RoadPoint best{0, 0, 1e9f};
    for (const auto& [bound, link] : candidates) {
        // A link is never nearer than its bounds, so once a bound reaches the best distance, the
        // rest cannot win: with 12 m found, a bound of 15 m ends the search.
        if (bound >= best.distance) break;
        const auto [along, distance] = links[link].line.nearest(point);
        if (distance < best.distance) best = {link, along, distance};
    }
    return best;
}

}  // namespace tamrin
