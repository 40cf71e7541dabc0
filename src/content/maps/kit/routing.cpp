/*
 * Finds the quickest way through the road network and turns it into the line a car drives.
 * RoadNetwork::route starts a Search in both directions from the nearest road point, and
 * routeThrough chains such routes, carrying the direction of travel from one to the next. lineOf
 * then walks the legs in order, shortens them at the junctions and bridges each gap with a curve.
 * A leg's direction lies in the order of its `from` and `to`, and much of the code reads it from
 * there.
 */
#include <algorithm>
#include <cmath>
#include <queue>

#include "content/maps/kit/roads.h"

namespace tamrin {
namespace {

constexpr float kLineSpacing = 3;      // metres
constexpr float kJunctionSeconds = 1;  // so that of two equal ways the plainer wins
constexpr float kShortestTurnIn =
    8;  // metres before a junction's centre at which a car starts to turn

float secondsFor(const RoadNetwork& roads, const RouteLeg& leg) {
    // The factor 3.6 turns km/h into m/s: 100 m of street at 75 km/h take 4.8 s.
    return std::abs(leg.to - leg.from) * 3.6f / standardOf(roads.links[leg.link].kind).cruiseKmh;
}

Vec2 travelAt(const RoadNetwork& roads, const RouteLeg& leg, float along) {
    return roads.links[leg.link].line.directionAt(along) * (leg.to < leg.from ? -1.f : 1.f);
}

/// Dijkstra's search over links in each direction, so that a way never doubles back at a junction.
class Search {
public:
    Search(const RoadNetwork& roads, RoadPoint goal)
        : roads_(roads), goal_(goal), seen_(roads.links.size() * 2) {}

    void setOff(int link, float along, bool forwards, float seconds, int previous = -1) {
        const float end = forwards ? roads_.links[link].line.length() : 0;
        // The goal can be reached on this link only if it lies ahead. The step to the link's end
        // is queued as well; should both cost the same, the arriving one has the lower index and
        // leaves the queue first.
        if (link == goal_.link && (forwards ? goal_.along >= along : goal_.along <= along))
            push({{link, along, goal_.along}, previous, forwards, true}, seconds);
        push({{link, along, end}, previous, forwards, false}, seconds);
    }

    Route run() {
        while (!queue_.empty()) {
            const auto [seconds, index] = queue_.top();
            queue_.pop();
            const Step step = steps_[index];
            // The queue yields the smallest time first, so the first arrival is the quickest. This
            // must come before the `seen_` test: a way may come round to a goal that lay behind
            // its start, on a link and direction already seen.
            if (step.arrives) return wayTo(index);
            // Each link has two states, one for each direction: link 3 has 6 backwards and 7
            // forwards.
            const size_t state = size_t(step.leg.link) * 2 + step.forwards;
            if (seen_[state]) continue;
            seen_[state] = true;
            const RoadLink& link = roads_.links[step.leg.link];
            for (const Junction::Arm& arm :
                 roads_.junctions[size_t(step.forwards ? link.to : link.from)].arms) {
                // Skips only the arm the car has just come in by. A link that loops back to the
                // same junction has a second arm there, which stays allowed.
                if (arm.link == step.leg.link && arm.leaves != step.forwards) continue;
                const float start = arm.leaves ? 0 : roads_.links[arm.link].line.length();
                setOff(arm.link, start, arm.leaves, seconds + kJunctionSeconds, index);
            }
        }
        return {};
    }

private:
    struct Step {
        RouteLeg leg;
        int previous;
        bool forwards, arrives;
    };
    using Entry = std::pair<float, int>;

    void push(Step step, float seconds) {
        queue_.emplace(seconds + secondsFor(roads_, step.leg), int(steps_.size()));
        steps_.push_back(step);
    }

    Route wayTo(int index) const {
        Route route;
        for (; index >= 0; index = steps_[index].previous) {
            const RouteLeg& leg = steps_[index].leg;
            // Steps of no length are dropped, such as a goal right at a junction. If start and
            // goal coincide, the single step is kept, since an empty route means that there is no
            // way.
            if (leg.from != leg.to || (route.empty() && steps_[index].previous < 0))
                route.push_back(leg);
        }
        std::ranges::reverse(route);
        return route;
    }

    const RoadNetwork& roads_;
    RoadPoint goal_;
    std::vector<bool> seen_;
    std::vector<Step> steps_;
    std::priority_queue<Entry, std::vector<Entry>, std::greater<>> queue_;
};

/// The part of a leg that is driven in lane, before and after the turns at its ends.
RouteLeg withoutTurns(const RoadLink& link, RouteLeg leg, bool turnsIn, bool turnsOut) {
    const float sign = leg.to < leg.from ? -1.f : 1.f, length = std::abs(leg.to - leg.from);
    // Driven backwards, a leg enters at the link's end, so the two distances swap roles below.
    const float atStart = std::max(link.open.from, kShortestTurnIn);
    const float atEnd = std::max(link.line.length() - link.open.to, kShortestTurnIn);
    // Caps the cuts so that a short leg never reverses: 10 m with turns at both ends loses 4.8 m
    // at each and keeps 0.4 m.
    const float most = length * (turnsIn && turnsOut ? 0.48f : 0.95f);
    if (turnsIn) leg.from += sign * std::min(sign > 0 ? atStart : atEnd, most);
    if (turnsOut) leg.to -= sign * std::min(sign > 0 ? atEnd : atStart, most);
    return leg;
}

// Adds only the points between the two ends: the last of `points`, which must not be empty, is the
// start, and the caller appends `to` itself. A gap of 12 m gets 6 points.
void appendTurn(std::vector<Vec3>& points, Vec2 leaving, Vec3 to, Vec2 arriving) {
    const Vec3 from = points.back();
    const int steps = int(glm::distance(from, to) / 2) + 1;
    for (int step = 1; step < steps; ++step) {
        const float t = float(step) / float(steps);
        points.push_back(atHeight(curveBetween(planOf(from), leaving, planOf(to), arriving, t),
                                  glm::mix(from.y, to.y, t)));
    }
}

}  // namespace

Route RoadNetwork::route(Vec2 from, Vec2 to, std::optional<Vec2> facing,
                         float turnRoundSeconds) const {
    const RoadPoint start = nearest(from);
    // With a `facing` of length 1 this runs from 1, along the link, to -1, against it. At -1,
    // setting off forwards costs the full `turnRoundSeconds` and backwards nothing; facing
    // squarely across, both are free.
    const float agreement =
        facing ? glm::dot(*facing, links[start.link].line.directionAt(start.along)) : 0;
    Search search(*this, nearest(to));
    search.setOff(start.link, start.along, true, turnRoundSeconds * std::max(-agreement, 0.f));
    search.setOff(start.link, start.along, false, turnRoundSeconds * std::max(agreement, 0.f));
    return search.run();
}

Route RoadNetwork::routeThrough(const std::vector<Vec2>& points) const {
    // Seconds; so large that the search turns round only if the other ways on are longer still or
    // there are none.
    constexpr float kLastResort = 1e4f;
    Route whole;
    for (size_t i = 1; i < points.size(); ++i) {
        std::optional<Vec2> facing;
        if (!whole.empty()) facing = travelAt(*this, whole.back(), whole.back().to);
        for (const RouteLeg& leg : route(points[i - 1], points[i], facing, kLastResort)) {
            // Both sides of a waypoint come from the same `nearest` result, so the exact
            // comparison holds. Legs 20 to 50 and 50 to 90 become 20 to 90; left apart, lineOf
            // would treat the waypoint as a junction and cut a turn there.
            const bool carriesOn = !whole.empty() && whole.back().link == leg.link &&
                                   whole.back().to == leg.from &&
                                   (whole.back().to < whole.back().from) == (leg.to < leg.from);
            if (carriesOn) whole.back().to = leg.to;
            else whole.push_back(leg);
        }
    }
    return whole;
}

Polyline RoadNetwork::lineOf(const Route& route, Lane lane) const {
    std::vector<Vec3> points;
    Vec2 leaving{};
    for (size_t i = 0; i < route.size(); ++i) {
        const RoadLink& link = links[size_t(route[i].link)];
        // The first leg keeps its start and the last its end, as no turn is made there.
        const RouteLeg leg = withoutTurns(link, route[i], i > 0, i + 1 < route.size());
        // The offset is relative to the link's own direction, so it changes sign backwards: 2.2 or
        // -2.2 on a street.
        const float offset = lane == Lane::Right ? standardOf(link.kind).laneOffset *
                                                       (leg.to < leg.from ? -1.f : 1.f)
                                                 : 0;
        const int steps = int(std::abs(leg.to - leg.from) / kLineSpacing) + 1;
        for (int step = 0; step <= steps; ++step) {
            const float along = glm::mix(leg.from, leg.to, float(step) / float(steps));
            const Vec3 point = atHeight(link.line.beside(along, offset), link.line.at(along).y);
            // The turn has to go in before the leg's first point, because it starts from the last
            // point of the leg before.
            if (step == 0 && i > 0) appendTurn(points, leaving, point, travelAt(*this, leg, along));
            points.push_back(point);
        }
        leaving = travelAt(*this, leg, leg.to);
    }
    return Polyline(points);
}

}  // namespace tamrin
