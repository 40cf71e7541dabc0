/*
 * Gives a traced road its heights: a smoothed profile of the land is pulled onto the heights that
 * water, waypoints, start points, other roads, yards and tunnels demand. levelRoad gathers these
 * as pins, one optional height per point; a pin set later replaces an earlier one, except that
 * yards fill only gaps. meetPins then spreads each correction along the road. The roads in
 * `earlier` must already have their heights, since these are copied wherever this road comes near.
 */
#include <algorithm>
#include <cmath>

#include "content/maps/kit/planning.h"

namespace tamrin::planning {
namespace {

// All in metres.
constexpr float kBridgeClearance = 3;
constexpr float kAbutment = 9;  // how far a bridge goes on over the bank
constexpr float kFordReach = 60;
constexpr float kTunnelApproach = 20;
constexpr float kEasyGrade = 0.05f;

/// For each point of a road, the height it must have, if any.
using Pins = std::vector<std::optional<float>>;

void blur(std::vector<float>& values, int radius) {
    const int last = int(values.size()) - 1;
    const std::vector<float> source = values;
    for (int i = 0; i <= last; ++i) {
        // The window shrinks near the ends to stay symmetric: with a radius of 2, point 1 averages
        // points 0 to 2, and point 0 keeps its value. A closed loop needs this to stay joined.
        const int reach = std::min({radius, i, last - i});
        float sum = 0;
        for (int k = i - reach; k <= i + reach; ++k) sum += source[k];
        values[i] = sum / float(2 * reach + 1);
    }
}

// Takes the first ford in the layout's order that is within reach, which need not be the nearest;
// null if there is none.
const Ford* fordNear(const MapLayout& layout, Vec2 point) {
    const auto found = std::ranges::find_if(
        layout.fords, [&](const Ford& ford) { return glm::distance(ford.at, point) < kFordReach; });
    return found == layout.fords.end() ? nullptr : &*found;
}

/// Level with the point where cars arrive from it.
float floorOf(const Tunnel& tunnel, const MapPlan& plan) {
    for (const StartPoint& start : plan.layout.starts)
        if (glm::distance(planOf(start.position), tunnel.mouth) < kTunnelLength)
            return start.position.y - kStartDrop;
    return plan.groundHeight(tunnel.mouth);
}

void pinAround(Pins& pins, const Polyline& line, Vec2 centre, float radius, float height) {
    if (line.distanceToBounds(centre) > radius) return;
    for (size_t i = 0; i < line.size(); ++i)
        if (glm::distance(planOf(line.points()[i]), centre) < radius) pins[i] = height;
}

void pinToWater(Pins& pins, TracedRoad& road, const std::vector<float>& heights,
                const MapPlan& plan) {
    const auto shoreAt = [&](size_t i) {
        return plan.shores.nearest(planOf(road.line.points()[i]));
    };
    for (size_t i = 0; i < pins.size(); ++i) {
        const Shore shore = shoreAt(i);
        if (shore.distance > 0) continue;
        const Ford* ford = fordNear(plan.layout, planOf(road.line.points()[i]));
        // Ice carries the road at its own level, even with a ford near; a ford puts it `depth`
        // below the water.
        if (shore.frozen || ford) {
            pins[i] = shore.level - (shore.frozen ? 0 : ford->depth);
            continue;
        }
        // The pin can only lift: a road already 3 m or more above the water keeps its height, yet
        // is still marked as bridged.
        if (heights[i] < shore.level + kBridgeClearance) pins[i] = shore.level + kBridgeClearance;
        for (size_t k = i; k < pins.size() && shoreAt(k).distance < kAbutment; ++k)
            road.bridged[k] = true;
        for (size_t k = i; k > 0 && shoreAt(k).distance < kAbutment; --k) road.bridged[k] = true;
    }
}

void pinToRoads(Pins& pins, const TracedRoad& road, const std::vector<TracedRoad>& earlier) {
    for (const TracedRoad& other : earlier) {
        const float reach = standardOf(other.kind).outerWidth() + 5;
        for (size_t i = 0; i < pins.size(); ++i) {
            const Vec2 point = planOf(road.line.points()[i]);
            // The bounds are never farther off than the line itself, so the full search runs only
            // for points that may be in reach.
            float gap = other.line.distanceToBounds(point);
            if (gap < reach) {
                const auto near = other.line.nearest(point);
                gap = near.distance;
                if (gap < reach) pins[i] = other.line.at(near.along).y;
            }
            // This holds while points are at most 3.5 m apart: at 35 m beyond reach, the 10 points
            // skipped lie no more than 35 m on.
            if (gap > reach) i += size_t((gap - reach) / 3.5f);  // no point is nearer before then
        }
    }
}

/// Moves the heights onto the pins, and spreads each correction along the road at an easy grade.
void meetPins(std::vector<float>& heights, const Pins& pins, const Polyline& line) {
    std::vector<size_t> pinned;
    for (size_t i = 0; i < pins.size(); ++i)
        if (pins[i]) pinned.push_back(i);
    const std::vector<float> natural = heights;
    const auto pullOf = [&](size_t pin, size_t i, float room) {
        // Measured from the untouched copy, because `heights` changes while the loop runs.
        const float correction = *pins[pin] - natural[pin];
        // A smoothstep is at its steepest 1.5 times its mean slope, hence the factor: 4 m of
        // correction spreads over 1.5 * 4 / 0.05 = 120 m and adds at most 5%. The cap at `room`
        // ends the pull at the neighbouring pin, which would otherwise be dragged off its height.
        const float reach =
            std::min(std::max(60.f, 1.5f * std::abs(correction) / kEasyGrade), room);
        return correction *
               (1 - glm::smoothstep(0.f, reach, std::abs(line.alongAt(i) - line.alongAt(pin))));
    };
    for (size_t i = 0; i < heights.size(); ++i) {
        // A pinned point is its own `next`, so it receives its whole correction.
        const auto next = std::ranges::lower_bound(pinned, i);
        const bool hasNext = next != pinned.end(), hasPrevious = next != pinned.begin();
        const float room =
            hasNext && hasPrevious ? line.alongAt(*next) - line.alongAt(next[-1]) : 1e4f;
        if (hasNext) heights[i] += pullOf(*next, i, room);
        if (hasPrevious) heights[i] += pullOf(next[-1], i, room);
    }
}

}  // namespace

void levelRoad(TracedRoad& road, const std::vector<Waypoint>& waypoints,
               const std::vector<TracedRoad>& earlier, const MapPlan& plan) {
    const RoadStandard& standard = standardOf(road.kind);
    const std::vector<Vec3>& points = road.line.points();
    std::vector<float> heights;
    for (const Vec3& point : points) {
        const Shore& shore = plan.shores.nearest(planOf(point));
        heights.push_back(shore.distance < 10 ? shore.level + 1 : plan.groundHeight(planOf(point)));
    }
    for (int pass = 0; pass < 3; ++pass) blur(heights, int(standard.smoothing / 6));

    Pins pins(points.size());
    // Both ends of a closed loop get one height, or corrections elsewhere could pull them apart
    // and leave a step.
    if (points.front() == points.back()) pins.front() = pins.back() = heights.front();
    pinToWater(pins, road, heights, plan);
    for (const Waypoint& waypoint : waypoints)
        if (waypoint.height) pinAround(pins, road.line, waypoint.at, 2, *waypoint.height);
    for (const StartPoint& start : plan.layout.starts)
        pinAround(pins, road.line, planOf(start.position), standard.halfWidth + 1,
                  start.position.y - kStartDrop);
    pinToRoads(pins, road, earlier);
    for (size_t i = 0; i < points.size(); ++i) {
        for (const Yard& yard : plan.yards)
            if (!pins[i] &&
                glm::distance(yard.plot.centre, planOf(points[i])) < glm::length(yard.plot.size) &&
                yard.plot.distanceTo(planOf(points[i])) < 2)
                pins[i] = yard.height;
        for (const Tunnel& tunnel : plan.layout.tunnels)
            if (plotOf(tunnel).distanceTo(planOf(points[i])) < kTunnelApproach)
                pins[i] = floorOf(tunnel, plan);
    }

    meetPins(heights, pins, road.line);
    // Rounds off the kinks left at pins, so a pinned point can end slightly off its pin.
    blur(heights, 2);
    for (size_t i = 0; i < heights.size(); ++i) road.line.setHeight(i, heights[i]);
}

}  // namespace tamrin::planning
