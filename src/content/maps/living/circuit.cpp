/*
 * Treats each open link as two one-way ways and strings them into a closed drive. Links that lead
 * nowhere are closed first; the drive then starts on the longest link left, runs on again and
 * again to the nearest link not yet driven, and at last searches its way home. Apart from that, it
 * samples spots along both sides of the links.
 */
#include "content/maps/living/circuit.h"

#include <queue>

namespace tamrin {
namespace {

constexpr float kSharpestTurn = -0.45f;  // the cosine of some 117 degrees

/// A way is a link in one direction: twice its index, plus 1 for backwards.
class WayGraph {
public:
    WayGraph(const RoadNetwork& roads, const std::function<bool(const RoadLink&)>& wanted)
        : roads_(roads) {
        for (const RoadLink& link : roads.links) open.push_back(wanted(link));
        // Closing one link can turn its neighbour into a dead end, so the passes repeat until one
        // changes nothing. A link stays open only while a car can drive on from both of its ends.
        for (bool pruned = true; pruned;) {
            pruned = false;
            for (int link = 0; link < std::ssize(open); ++link) {
                if (!open[link] || (!onwards(2 * link).empty() && !onwards(2 * link + 1).empty()))
                    continue;
                open[link] = false;
                pruned = true;
            }
        }
    }

    float length(int way) const { return roads_.links[way / 2].line.length(); }

    /// The shortest chain of ways after `from` whose last one is a goal; empty if there is none.
    std::vector<int> search(int from, const std::function<bool(int)>& isGoal) const {
        using Entry = std::tuple<float, int, int>;  // metres, way, the way before it
        // The metres count the ways before this one, not its own length.
        std::priority_queue<Entry, std::vector<Entry>, std::greater<>> queue;
        std::vector<int> before(open.size() * 2, kUnseen);
        // `from` is not marked as seen, so a search can lead back to it, as the way home from
        // `start` itself must.
        for (const int way : onwards(from)) queue.emplace(0, way, kFirst);
        while (!queue.empty()) {
            const auto [metres, way, previous] = queue.top();
            queue.pop();
            // A way may be queued several times; the shortest comes out first and the later ones
            // are dropped.
            if (before[way] != kUnseen) continue;
            before[way] = previous;
            if (isGoal(way)) return chainTo(way, before);
            for (const int next : onwards(way)) queue.emplace(metres + length(way), next, way);
        }
        return {};
    }

    std::vector<bool> open;  ///< by link

private:
    static constexpr int kUnseen = -2, kFirst = -1;

    static std::vector<int> chainTo(int way, const std::vector<int>& before) {
        std::vector<int> chain;
        for (; way != kFirst; way = before[way]) chain.insert(chain.begin(), way);
        return chain;
    }

    std::vector<int> onwards(int way) const {
        const RoadLink& link = roads_.links[way / 2];
        const bool backwards = way % 2 == 1;
        const Vec2 arriving =
            backwards ? -link.line.directionAt(0) : link.line.directionAt(link.line.length());
        std::vector<int> ways;
        // Going straight back has a cosine of -1, so the turn limit rules that out too.
        for (const Junction::Arm& arm : roads_.junctions[backwards ? link.from : link.to].arms)
            if (open[arm.link] && glm::dot(arm.direction, arriving) > kSharpestTurn)
                ways.push_back(2 * arm.link + (arm.leaves ? 0 : 1));
        return ways;
    }

    const RoadNetwork& roads_;
};

}  // namespace

bool isMainRoad(const RoadLink& link) {
    return standardOf(link.kind).paved && link.kind != RoadKind::Drive;
}

Route circuitOver(const RoadNetwork& roads, const std::function<bool(const RoadLink&)>& wanted) {
    const WayGraph graph(roads, wanted);
    int start = -1;
    for (int way = 0; way < 2 * std::ssize(roads.links); way += 2)
        if (graph.open[way / 2] && (start < 0 || graph.length(way) > graph.length(start)))
            start = way;
    if (start < 0) return {};

    std::vector<int> ways{start};
    std::vector<bool> left = graph.open;
    left[start / 2] = false;
    const auto wayHome = [&](int from) {
        return graph.search(from, [&](int way) { return way == start; });
    };
    const auto isWorthIt = [&](int way) { return left[way / 2] && !wayHome(way).empty(); };
    for (std::vector<int> chain; !(chain = graph.search(ways.back(), isWorthIt)).empty();) {
        ways.insert(ways.end(), chain.begin(), chain.end());
        // Only the last way needs ticking off: an earlier one still left would have been a goal
        // itself, and a nearer one.
        left[ways.back() / 2] = false;
    }
    const std::vector<int> home = wayHome(ways.back());
    if (home.empty()) return {};
    ways.insert(ways.end(), home.begin(), home.end());

    Route route;
    for (const int way : ways)
        route.push_back(
            {way / 2, way % 2 ? graph.length(way) : 0, way % 2 ? 0 : graph.length(way)});
    // The first and last legs are the same link, driven forwards. If it is 100 m long, the drive
    // begins with 50 to 100 and ends with 0 to 50.
    route.front().from = route.back().to = graph.length(start) / 2;
    return route;
}

Route reversed(Route route) {
    std::ranges::reverse(route);
    for (RouteLeg& leg : route) std::swap(leg.from, leg.to);
    return route;
}

std::vector<Wayside> waysides(const RoadNetwork& roads, float spacing, float margin) {
    std::vector<Wayside> found;
    for (const RoadLink& link : roads.links) {
        const float length = link.open.to - link.open.from;
        // With 100 m open, a spacing of 40 and a margin of 30, only step 0 fits: one spot forwards
        // at 30 m and one backwards at 70 m. The second step would land on 70, which is not below
        // 70.
        for (int step = 0; margin + spacing * float(step) < length - margin; ++step) {
            const float in = margin + spacing * float(step);
            // The spot points into `roads.links`, so the network must outlive it and its links
            // must not move.
            found.push_back({&link, link.open.from + in, true});
            found.push_back({&link, link.open.to - in, false});
        }
    }
    return found;
}

}  // namespace tamrin
