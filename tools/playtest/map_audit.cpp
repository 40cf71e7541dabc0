/*
 * Builds a map alone in a workbench and compares the plan with what the physics finds there. Rays
 * look for the ground and box overlaps for obstacles, along the roads, ahead of the start points
 * and at the stopping places. Footings and the view of boards are worked out from the plan itself.
 * Faults go to the report callback and do not stop the audit, though a check often ends at its
 * first fault so that one mistake is not reported many times.
 */
#include "playtest/map_audit.h"

#include "content/maps/kit/map_builder.h"
#include "content/maps/kit/planning.h"
#include "platform/physics/physics.h"

namespace tamrin {
namespace {

// Lengths are metres.
constexpr float kSteepestPaved = 0.14f, kSteepestTrack = 0.27f;
// A start point must hang between 0.3 and 1.5 m over the ground, with the 30 m ahead of it clear.
constexpr float kHighestStart = 1.5f, kLowestStart = 0.3f, kClearAhead = 30;
constexpr float kSampleSpacing = 4;

std::string where(Vec3 point) { return fmt::format("({:.0f}, {:.0f})", point.x, point.z); }

// Looks from 3 m above the point to 7 m below it, so ground that is somewhat too high is found as
// well. Empty if there is none in that range.
std::optional<physics::RayHit> groundUnder(Vec3 point) {
    return physics::raycast({point + kUp * 3.f, -kUp}, 10);
}

/// What stands in the room that a car needs, over the ground at that point.
const Object* obstacleAt(Vec3 ground, Vec2 size, float heading) {
    // Terrain is passed over here, since the callers judge the height of the ground separately.
    for (const Collider* collider :
         physics::overlapBox(ground + kUp * 1.5f, atHeight(size, 1.6f), yaw(heading)))
        // NOLINTNEXTLINE(clang-analyzer-core.CallAndMessage): the overlap lists no null colliders
        if (!dynamic_cast<const TerrainCollider*>(collider)) return &collider->object();
    return nullptr;
}

/// The first thing wrong with a lane at that point.
std::string faultOfLane(const MapPlan& plan, const RoadLink& link, float along, float offset) {
    // The place is to the side of the road's middle but the height is that of the middle, which is
    // why the tolerance below grows with the offset.
    const Vec3 point = atHeight(link.line.beside(along, offset), link.line.at(along).y);
    // Points within 3 m of a hump are skipped, as the road's planned height does not hold there.
    const auto onHump = [&](const Hump& hump) { return hump.plot.distanceTo(planOf(point)) < 3; };
    // A tunnel goes on through the wall round the map.
    if (std::ranges::any_of(plan.humps, onHump) ||
        planning::beyondEdge(plan.layout, planOf(point)) > kEdgeMargin - 5)
        return {};
    const RoadStandard& standard = standardOf(link.kind);
    const auto hit = groundUnder(point);
    if (const Object* obstacle =
            obstacleAt(point, {2.2f, kSampleSpacing}, headingOf(link.line.directionAt(along))))
        return "is blocked by " + obstacle->name;
    // At an offset of 2 m the surface may differ by 0.15 + 0.18 = 0.33 m. A missing hit ends here
    // too, so the hit can be used freely below.
    if (!hit || std::abs(hit->point.y - point.y) > 0.15f + 0.09f * std::abs(offset))
        return "is uneven";
    // Within this range a paved link has its own surface, so a ray that meets terrain first means
    // that the road lies under it.
    const bool drawnHere = along >= link.open.from && along <= link.open.to;
    if (standard.paved && drawnHere && dynamic_cast<const TerrainCollider*>(hit->collider))
        return "is buried";
    // Taken over 6 m: a rise of 0.9 m is 15%, too steep for a paved road but not for a track.
    const float grade = std::abs(link.line.at(along + 3).y - link.line.at(along - 3).y) / 6;
    return grade > (standard.paved ? kSteepestPaved : kSteepestTrack)
               ? fmt::format("climbs at {:.0f}%", grade * 100)
               : "";
}

void auditRoads(const MapPlan& plan, const ReportProblem& report) {
    constexpr float kOnePerStretch = 40;
    // A point on the first link from which the middle of each link must be reachable.
    const Vec2 home = planOf(plan.roads.links.front().line.at(5));
    for (const RoadLink& link : plan.roads.links) {
        const Vec3 middle = link.line.at(link.line.length() / 2);
        if (plan.roads.route(home, planOf(middle)).empty())
            report("the road at " + where(middle) + " is cut off");
        // A walk along the road that leaps a stretch on from each fault it reports: no count.
        // NOLINTNEXTLINE(clang-analyzer-security.FloatLoopCounter)
        for (float along = 1; along < link.line.length() - 4; along += kSampleSpacing) {
            // Just off the middle of the lane, where a ray could slip between two triangles.
            const float lane = standardOf(link.kind).laneOffset + 0.1f;
            // The other lane is tried only when this one is in order, so a spot is reported once.
            std::string fault = faultOfLane(plan, link, along, lane);
            if (fault.empty()) fault = faultOfLane(plan, link, along, -lane);
            if (fault.empty()) continue;
            report("the road at " + where(link.line.at(along)) + " " + fault);
            // With the loop's own step the next sample is 44 m on, so one long fault does not fill
            // the report.
            along += kOnePerStretch;
        }
    }
}

void auditStart(const MapPlan& plan, const StartPoint& start, const ReportProblem& report) {
    const Vec2 at = planOf(start.position);
    const std::string name = "the start at " + where(start.position);
    const RoadPoint road = plan.roads.nearest(at);
    // The distance to a plot is negative inside it. A start in a yard need not be on a road.
    const bool inYard = std::ranges::any_of(
        plan.yards, [&](const Yard& yard) { return yard.plot.distanceTo(at) < 0; });
    if (!inYard && road.distance > standardOf(plan.roads.links[road.link].kind).halfWidth)
        report(name + " is off the road");
    const auto hit = groundUnder(start.position);
    // No ground at all counts as a drop of 99 m, which the upper limit then reports.
    const float drop = hit ? start.position.y - hit->point.y : 99;
    if (drop > kHighestStart || drop < kLowestStart)
        report(fmt::format("{} is {:.2f} m above the ground", name, drop));
    // Samples at 0, 4 and so on up to 28 m. The ground may differ in height by 2 m plus the
    // steepest track's climb, which makes 7.4 m at 20 m ahead, and the first fault ends the check.
    for (int sample = 0; kSampleSpacing * float(sample) <= kClearAhead; ++sample) {
        const float ahead = kSampleSpacing * float(sample);
        const Vec3 point = plan.ground(at + directionOf(start.heading) * ahead);
        if (obstacleAt(point, {2.4f, kSampleSpacing}, start.heading) ||
            std::abs(point.y - start.position.y) > 2 + ahead * kSteepestTrack)
            return report(name + " is not clear ahead");
    }
}

// Compares the base of a thing with the ground at the corners of its footprint and reports the
// first corner that is too far off. Things other than buildings may sink by 0.6 m or 60% of their
// height, whichever is more: a 2 m high one by 1.2 m.
void auditFooting(const MapPlan& plan, const Placement& thing, const ReportProblem& report) {
    const Plot footprint = planning::footprintOf(thing, plan.layout.snowy);
    const Vec3 size = sceneryModel(thing.kind, thing.variant, plan.layout.snowy).size;
    // Buildings have foundations and plinths; anything else may dig a corner into a slope.
    const float mostAir = isBuilding(thing.kind) ? 1.2f : 0.35f,
                mostEarth = isBuilding(thing.kind) ? 1.2f : std::max(0.6f, size.y * 0.6f);
    for (const Vec2 corner : {Vec2{-1, -1}, Vec2{-1, 1}, Vec2{1, -1}, Vec2{1, 1}}) {
        const Vec2 local = corner * footprint.size / 2.f;
        // The base tilts along the local x axis by the slope. A positive result is a gap under the
        // corner, a negative one is how deep it is dug in.
        const float air =
            thing.position.y + thing.slope * local.x - plan.groundHeight(footprint.toWorld(local));
        if (air > mostAir || -air > mostEarth)
            return report(fmt::format("design {} at {} {}", int(thing.kind), where(thing.position),
                                      air > 0 ? "floats" : "is buried"));
    }
}

/// A tree in the way of a board's face, on either side of it, hides it from the road.
void auditSightOfBoards(const MapPlan& plan, const ReportProblem& report) {
    // Signposts and fingerposts are judged alike, so just their position and heading are kept.
    std::vector<std::pair<Vec3, float>> boards;
    for (const Signpost& post : plan.signposts) boards.emplace_back(post.position, post.heading);
    for (const Fingerpost& post : plan.fingerposts)
        boards.emplace_back(post.position, post.heading);
    for (const auto& [position, heading] : boards)
        for (const Placement& plant : plan.plants) {
            // Plants below the height of the lowest tree cannot hide a board.
            if (sceneryModel(plant.kind, plant.variant, plan.layout.snowy).size.y <
                planning::kLowestTree)
                continue;
            // The plot has no size because it serves only to turn the plant's position into the
            // board's own axes.
            const Vec2 local = Plot{planOf(position), {}, heading}.toLocal(planOf(plant.position));
            // Dropping the sign of y folds the back onto the front, so one area serves both faces:
            // a plant at (1, -6) is tested as (1, 6).
            if (planning::kBoardSight.distanceTo({local.x, std::abs(local.y)}) < 0)
                report(fmt::format("design {} at {} hides the board at {}", int(plant.kind),
                                   where(plant.position), where(position)));
        }
}

}  // namespace

void auditMap(const MapPlan& plan, const ReportProblem& report) {
    // The scene holds nothing but the map. The bench must live until the end of the audit, as the
    // rays and overlaps look into its world, and the plan is captured by reference.
    Workbench bench({.scenes = {[&plan] { buildMap(Object::create("map"), plan); }}});
    // Lets the scene be built and the physics take it in before anything is measured.
    bench.frames(3);
    for (const std::string& problem : plan.problems) report(problem);
    auditRoads(plan, report);
    for (const StartPoint& start : plan.layout.starts) auditStart(plan, start, report);
    // A stopping place needs an 8 m square that is free of obstacles, turned like its yard.
    for (const NamedPlace& place : plan.places)
        if (obstacleAt(place.stop, Vec2(8), place.yard.heading))
            report("there is no room to stop at " + place.id);
    // Things that are not meant to stand on the ground are left out.
    for (const std::vector<Placement>* things : {&plan.things, &plan.roadside})
        for (const Placement& thing : *things)
            if (thing.grounded) auditFooting(plan, thing, report);
    auditSightOfBoards(plan, report);
}

}  // namespace tamrin
