/*
 * Drives the car over a map's roads and fails if it gets stuck, falls or cannot finish. The links
 * are first cut into stretches that can be driven. Then extend strings the nearest undriven
 * stretches into a route until it meets a dead end or none are left, and a Roamer drives that
 * route. The next route is planned from where the car then stands. Stretches leave the undriven
 * list when they are planned, so a failed drive has to end the tour.
 */
#include "content/maps/maps.h"
#include "data/keys.h"
#include "platform/scene/scene.h"
#include "playtest/autopilot/roaming.h"
#include "playtest/command.h"

namespace tamrin {
namespace {

/// The part of each link that is to be driven: all of it, short of a tunnel's mouth or the very end
/// of a dead end.
std::vector<RouteLeg> stretchesOf(const MapPlan& plan) {
    constexpr float kShortOfTunnel = 14;
    std::vector<RouteLeg> stretches;
    for (int index = 0; index < int(plan.roads.links.size()); ++index) {
        const Polyline& line = plan.roads.links[index].line;
        // Starts as the whole link; each tunnel mouth within 5 m of the line shortens it. If the
        // road runs the tunnel's way there, it ends 14 m before the mouth, otherwise it begins 14
        // m after. On a 200 m link, a mouth at 180 leaves 0 to 166, or one at 20 facing back
        // leaves 34 to 200.
        RouteLeg leg{index, 0, line.length()};
        for (const Tunnel& tunnel : plan.layout.tunnels) {
            const auto mouth = line.nearest(tunnel.mouth);
            if (mouth.distance > 5) continue;
            if (glm::dot(line.directionAt(mouth.along), directionOf(tunnel.heading)) > 0)
                leg.to = mouth.along - kShortOfTunnel;
            else leg.from = mouth.along + kShortOfTunnel;
        }
        // A link that the tunnels leave no length of is dropped.
        if (leg.to > leg.from) stretches.push_back(leg);
    }
    return stretches;
}

/// Goes on from `route` to whichever undriven stretch is nearest, and along it. Returns false at a
/// dead end.
bool extend(Route& route, std::vector<RouteLeg>& undriven, const RoadNetwork& roads, Vec2& at,
            Vec2& facing) {
    const auto pointOf = [&](int link, float along) {
        return planOf(roads.links[link].line.at(along));
    };
    Route best;
    float shortest = 1e9f;
    for (const RouteLeg& stretch : undriven) {
        // The way is sought to the middle of the stretch, so that it may come in from either end.
        Route way = roads.route(at, pointOf(stretch.link, (stretch.from + stretch.to) / 2), facing,
                                route.empty() ? 15 : 1e4f);
        if (way.empty()) continue;
        // The way covers half of the stretch itself, which must not count against it: 140 m to the
        // middle of an 80 m stretch is an approach of 100 m.
        float length = -(stretch.to - stretch.from) / 2;
        for (const RouteLeg& leg : way) length += std::abs(leg.to - leg.from);
        // Carries the last leg on from the middle to the stretch's far end, in the direction it
        // was already going.
        way.back().to = way.back().to > way.back().from ? stretch.to : stretch.from;
        if (length < shortest) std::tie(best, shortest) = std::pair{way, length};
    }
    if (best.empty()) throw std::runtime_error("a road cannot be reached");
    if (!route.empty()) {
        // The last way ended short of its junction, where this one takes over.
        best.front().from = route.back().from;
        // The old last leg and the new first one lie on the same link, so they become one leg that
        // keeps the old start.
        route.pop_back();
    }
    route.insert(route.end(), best.begin(), best.end());
    for (const RouteLeg& leg : route)
        std::erase_if(undriven, [&](const RouteLeg& stretch) {
            // A stretch counts as driven once a leg on its link is longer than the stretch less 4
            // m: for 100 m, more than 96. Stretches that were merely passed over on the way are
            // struck off too.
            return stretch.link == leg.link &&
                   std::abs(leg.to - leg.from) > stretch.to - stretch.from - 4;
        });

    const RouteLeg& last = route.back();
    const RoadLink& link = roads.links[last.link];
    const float sign = last.to > last.from ? 1 : -1;
    // The next search starts up to 3 m before the end, or a quarter of a short link, so that the
    // point still lies on this link and not on the junction.
    at = pointOf(last.link, last.to - sign * std::min(3.f, link.line.length() / 4));
    facing = link.line.directionAt(last.to) * sign;
    // The exact comparison holds because the end was copied from the stretch unchanged. An end cut
    // short by a tunnel matches neither value and so counts as a dead end.
    const bool atJunction = last.to == 0 || last.to == link.line.length();
    return atJunction && roads.junctions[sign > 0 ? link.to : link.from].arms.size() > 1;
}

bool tour(const WorkbenchOptions& options, const Arguments& arguments) {
    const int map = numberArgument(arguments, 0, kSummerMap, kWinterMap);
    Workbench bench(options);
    bench.skipFirstLaunch();
    // The roads are on trial here: no mission, arrest or careless traffic car may end the drive.
    for (const auto& key : {keys::STORY, keys::POLICE, keys::TRAFFIC}) key.set(0);
    launchFreeRide(bench, map);

    const MapPlan& plan = mapPlan(map);
    Roamer roamer(bench);
    // Closes a race offer that pops up on the road and tells the roamer whether it did.
    roamer.onPanel = [&] {
        for (const char* offer : {"CLOSE_DRIFT", "CLOSE_RALLY"})
            if (bench.reachable(offer)) return bench.tap(offer), true;
        return false;
    };
    std::vector<RouteLeg> undriven = stretchesOf(plan);
    bool driven = true;
    while (driven && !undriven.empty()) {
        Route route;
        Vec2 at = planOf(bench.car().position()), facing = planOf(bench.car().forward());
        // The extension comes first, so a route is never empty, and the list is checked before the
        // next call, which would throw on an empty one.
        while (extend(route, undriven, plan.roads, at, facing) && !undriven.empty()) {
        }
        driven = roamer.drive(route, {.mostSeconds = 3600});
    }
    const Roamer::Log& log = roamer.log();
    fmt::print("tour map={} km={:.1f} stuck={} fell={}\n", map, log.metres / 1000, log.stuck,
               log.fell);
    for (const Vec2 spot : log.stuckAt) fmt::print("stuck x={:.0f} z={:.0f}\n", spot.x, spot.y);
    if (!driven) fmt::print("problem {}\n", roamer.trouble());
    return driven && log.stuck == 0 && log.fell == 0;
}

const Command kTour{"tour", "MAP", tour};

}  // namespace
}  // namespace tamrin
