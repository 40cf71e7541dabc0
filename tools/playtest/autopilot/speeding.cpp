/*
 * Provokes a police chase by building a route that passes a given post in the direction the post
 * faces. The way is traced backwards and forwards from the post, joined into one run, and driven
 * at speed until the chase flag is set. The route returned starts at the post, not at the car.
 */
#include "playtest/autopilot/speeding.h"

#include <stdexcept>

#include "content/maps/living/circuit.h"

namespace tamrin {
namespace {

/// The way on from a point, taking the straightest main road at each junction.
Route straightOn(const RoadNetwork& roads, RoadPoint from, bool forwards, float metres) {
    Route route;
    for (int index = from.link; index >= 0 && metres > 0;) {
        const RoadLink& link = roads.links[index];
        // The first link is entered at the given point, later ones at the end that the junction
        // touches.
        const float start = route.empty() ? from.along : forwards ? 0 : link.line.length();
        const float end = clamp(start + (forwards ? metres : -metres), 0, link.line.length());
        route.push_back({index, start, end});
        // The extra centimetre makes the remaining distance shrink even on a stretch of no length,
        // so the loop ends.
        metres -= std::abs(end - start) + 0.01f;
        const Vec2 arriving = link.line.directionAt(end) * (forwards ? 1.0f : -1.0f);
        // Arms that turn by 120 degrees or more are refused, which also rules out going back along
        // the link just travelled.
        float best = -0.5f;
        index = -1;
        for (const Junction::Arm& arm : roads.junctions[forwards ? link.to : link.from].arms) {
            const float straightness = glm::dot(arm.direction, arriving);
            if (!isMainRoad(roads.links[arm.link]) || straightness <= best) continue;
            std::tie(best, index, forwards) = std::tuple(straightness, arm.link, arm.leaves);
        }
    }
    return route;
}

}  // namespace

Route provokePolice(Workbench& bench, Roamer& roamer, const MapPlan& plan,
                    const POLICE_CONTROL& post) {
    constexpr float kRunUp = 520, kRunOut = 150, kChase = 3000;  // metres
    const RoadPoint spot = plan.roads.nearest(planOf(post.object().position()));
    const bool forwards = glm::dot(plan.roads.links[spot.link].line.directionAt(spot.along),
                                   directionOf(post.rot)) > 0;
    // Traced away from the post, then reversed so that it leads up to it.
    Route runUp = reversed(straightOn(plan.roads, spot, !forwards, kRunUp));
    const Route runOut = straightOn(plan.roads, spot, forwards, kRunOut);
    // Both routes have a piece of the post's own link. The run-up's last piece is stretched over
    // the other, which is then left out of the joined route.
    runUp.back().to = runOut.front().to;
    runUp.insert(runUp.end(), runOut.begin() + 1, runOut.end());

    const Polyline lane = plan.roads.lineOf(runUp, Lane::Right);
    bench.place(lane.at(0) + kUp * 0.3f, headingOf(lane.directionAt(0)));
    const auto chased = [] { return shared.GAME_MANAGER.CHASE == 1; };
    roamer.drive(runUp, {.stop = false, .hurryKmh = 110, .until = chased});
    // The result of the drive is not looked at; the chase flag alone decides.
    if (!chased()) throw std::runtime_error("speeding past the post started no chase");
    return straightOn(plan.roads, spot, forwards, kChase);
}

}  // namespace tamrin
