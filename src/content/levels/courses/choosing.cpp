// Finds each level's way through its landscape.

#include <algorithm>
#include <set>
#include <stdexcept>

#include "content/levels/racing/racing.h"
#include "content/levels/rally/rally.h"
#include "data/place_limits.h"
#include "platform/core/random.h"

namespace tamrin {
namespace {

/// The share of the gold time that a flawless drive takes, tier by tier.
constexpr float kGoldShares[] = {0.79f, 0.84f, 0.88f};
// Grip is left out of both, since timeDrive scales the pace by it. Pull over fade would level off
// near 40 m/s, so on flat road the 110 km/h cap (30.6 m/s) holds first.
constexpr Performance kOnAsphalt{kRacingPace, 110, 3.05f, 0.076f};
constexpr Performance kOnDirt{kRacingPace, 110, 2.6f, 0.067f};

constexpr float kShortestFirstRoad = 125;  // m, so that the field spreads out before a junction
constexpr float kSharpestTurn = 112;       // degrees
constexpr float kJunctionClearance = 32;   // m kept between a junction and a gate
constexpr float kFinishClearance = 46;     // and the finish, whose boards run on either way
constexpr float kGateSpacing = 190;        // m, about
constexpr float kClosureGap = 5;           // m from the mouth of a side road to its barriers

constexpr float kStraightCosine = 0.975f;
constexpr int kWalksCompared = 4;

using Arm = Junction::Arm;

// Covers the whole link, starting at the junction the arm belongs to. Distances count from the
// link's own start, so an arm whose link ends here gives a leg that runs from the length down to
// 0.
RouteLeg legAlong(const RoadNetwork& roads, const Arm& arm) {
    const float length = roads.links[arm.link].line.length();
    return {arm.link, arm.leaves ? 0 : length, arm.leaves ? length : 0};
}

bool forwards(const RouteLeg& leg) { return leg.to > leg.from; }

int junctionAfter(const RoadNetwork& roads, const RouteLeg& leg) {
    return forwards(leg) ? roads.links[leg.link].to : roads.links[leg.link].from;
}

Vec2 directionAt(const RoadNetwork& roads, const RouteLeg& leg, float along) {
    return roads.links[leg.link].line.directionAt(along) * (forwards(leg) ? 1.0f : -1.0f);
}

float turnInto(const RoadNetwork& roads, const RouteLeg& leg, const Arm& arm) {
    return deltaAngle(headingOf(directionAt(roads, leg, leg.to)), headingOf(arm.direction));
}

template <class T>
void shuffle(std::vector<T>& items, Random& random) {
    // Needs an `integer` that leaves out its upper bound: i starts at the size, one past the last
    // item.
    for (int i = static_cast<int>(items.size()); i > 1; --i)
        std::swap(items[i - 1], items[random.integer(0, i)]);
}

/// Extends the route by that many metres without coming to any junction twice.
bool wander(const MapPlan& plan, Route& route, std::vector<bool>& visited, float metres,
            Random& random) {
    // A depth-first search with backtracking: on failure the route and the marks are as they were,
    // on success the marks stay set.
    const RoadNetwork& roads = plan.roads;
    const int junction = junctionAfter(roads, route.back());
    // Tested before the distance, so the junction where the route ends must be a new one too.
    if (visited[junction]) return false;
    if (metres <= 0) return true;
    visited[junction] = true;
    std::vector<Arm> arms = roads.junctions[junction].arms;
    shuffle(arms, random);
    for (const Arm& arm : arms) {
        const bool toAYard = roads.links[arm.link].road >= std::ssize(plan.layout.roads);
        // The limit on turns also keeps the route from doubling back along the link it came by.
        if (toAYard || std::abs(turnInto(roads, route.back(), arm)) > kSharpestTurn) continue;
        route.push_back(legAlong(roads, arm));
        // The last link may overshoot: with 200 m to go, a link of 250 m passes -50 on and the
        // search ends.
        if (wander(plan, route, visited, metres - roads.links[arm.link].line.length(), random))
            return true;
        route.pop_back();
    }
    visited[junction] = false;
    return false;
}

/// Every long road in either direction, in an order that is the same for all levels.
std::vector<RouteLeg> possibleStarts(const MapPlan& plan) {
    std::vector<RouteLeg> starts;
    for (int i = 0; i < std::ssize(plan.roads.links); ++i) {
        const auto [from, to] = plan.roads.links[i].open;
        if (to - from < kShortestFirstRoad ||
            plan.roads.links[i].road >= std::ssize(plan.layout.roads))
            continue;
        starts.push_back({i, from + kClosureGap, plan.roads.links[i].line.length()});
        starts.push_back({i, to - kClosureGap, 0});
    }
    Random random{plan.layout.seed};
    shuffle(starts, random);
    // The early levels get the straight ones.
    // The iterator form: clang cannot build the ranges one over these legs with this library.
    std::stable_partition(starts.begin(), starts.end(), [&](const RouteLeg& start) {
        const Vec2 first = directionAt(plan.roads, start, start.from);
        // The start lies 5 m into at least 125 m of open road, so the furthest probe, at 110 m, is
        // still within it.
        return std::ranges::all_of(std::array{40.0f, 70.0f, 110.0f}, [&](float metres) {
            const float along = start.from + (forwards(start) ? metres : -metres);
            return glm::dot(first, directionAt(plan.roads, start, along)) > kStraightCosine;
        });
    });
    return starts;
}

/// How many kinds of road there are in the earlier part of a route, which is sure to be driven.
std::size_t varietyOf(const MapPlan& plan, const Route& route) {
    std::set<RoadKind> kinds;
    // Rounds down: 5 legs count 3, and a single leg counts none.
    for (std::size_t i = 0; i < route.size() * 2 / 3; ++i)
        kinds.insert(plan.roads.links[route[i].link].kind);
    return kinds.size();
}

Route chooseRoute(const MapPlan& plan, int level, float metres) {
    const std::vector<RouteLeg> starts = possibleStarts(plan);
    // Levels stay below 100, so no two of them share a seed in one landscape.
    Random random{plan.layout.seed * 100u + static_cast<unsigned>(level)};
    for (std::size_t attempt = 0; attempt < starts.size(); ++attempt) {
        // Level 1 takes the first start. If a start leads nowhere, the next one is tried, wrapping
        // round at the end.
        const RouteLeg first = starts[(level - 1 + attempt) % starts.size()];
        const RoadLink& link = plan.roads.links[first.link];
        std::vector<bool> visited(plan.roads.junctions.size());
        visited[forwards(first) ? link.from : link.to] = true;
        Route best;
        for (int walk = 0; walk < kWalksCompared; ++walk) {
            Route route{first};
            std::vector<bool> seen = visited;
            // The search tries every way on, so if one walk fails the others would too, whatever
            // their shuffle.
            if (!wander(plan, route, seen, metres - std::abs(first.to - first.from), random)) break;
            if (best.empty() || varietyOf(plan, route) > varietyOf(plan, best)) best = route;
        }
        if (!best.empty()) return best;
    }
    throw std::logic_error("the landscape has no route that is long enough");
}

void trace(RaceCourse& course) {
    const RoadNetwork& roads = course.plan->roads;
    course.centre = DrivingLine{roads.lineOf(course.route, Lane::Centre).points()};
    course.junctions.clear();
    float about = 0;
    for (std::size_t i = 0; i + 1 < course.route.size(); ++i) {
        const RouteLeg& leg = course.route[i];
        about += std::abs(leg.to - leg.from);
        // The sum of the legs is an estimate that the nearest point corrects, and the correction
        // carries on to the next junction. The 40 m window keeps a stretch elsewhere on the course
        // from being taken instead.
        about = course.centre.nearest(roads.junctions[junctionAfter(roads, leg)].position,
                                      about - 40, about + 40);
        course.junctions.push_back(about);
    }
}

/// The nearest place for a gate that is well clear of junctions, jumps and fords.
float clearSpot(const RaceCourse& course, float distance, float clearance = kJunctionClearance) {
    const auto isClear = [&](float spot) {
        return std::ranges::none_of(course.junctions,
                                    [&](float at) { return std::abs(at - spot) < clearance; }) &&
               !course.isHazard(spot);
    };
    constexpr float kStep = 2;  // metres either way between the spots tried
    // Works outwards to 62 m either way, trying the spot behind before the one ahead. If none is
    // clear, the distance asked for comes back as it was.
    for (int step = 0; kStep * float(step) < kGateSpacing / 3; ++step)
        for (const float spot : {distance - kStep * float(step), distance + kStep * float(step)})
            if (isClear(spot)) return spot;
    return distance;
}

void placeFinish(RaceCourse& course, float seconds) {
    const DrivingLine line = course.racingLine();
    const std::vector<float> times =
        timeDrive(course, line, course.grip() < 1 ? kOnDirt : kOnAsphalt);
    // An index into the times gives a distance along the racing line, which is carried over to the
    // centre line below. If the line ends before the time is up, its end is used and the run-out
    // limits the finish.
    const float reached =
        static_cast<float>(std::ranges::lower_bound(times, seconds) - times.begin()) * kPlanSpacing;
    const float finish = course.centre.nearest(line.at(reached), reached - 60, reached + 60);
    course.finish = clearSpot(
        course, std::min(finish, course.centre.length() - RaceCourse::kRunOut), kFinishClearance);
}

/// Drops what lies beyond the run-out.
void cutShort(RaceCourse& course) {
    const float end = clearSpot(course, course.finish + RaceCourse::kRunOut + kJunctionClearance);
    // With junctions at 300, 700 and 1200 m and an end at 900 m, two remain, and so three legs.
    const auto legs = std::ranges::upper_bound(course.junctions, end) - course.junctions.begin();
    course.route.resize(legs + 1);
    RouteLeg& last = course.route.back();
    last.to = course.plan->roads.links[last.link].line.nearest(planOf(course.centre.at(end))).along;
    trace(course);
}

Closure closeRoad(const RoadNetwork& roads, const RouteLeg& away, float along) {
    const RoadLink& link = roads.links[away.link];
    return {link.line.at(along), directionAt(roads, away, along),
            standardOf(link.kind).outerWidth()};
}

void closeSideRoads(RaceCourse& course) {
    const RoadNetwork& roads = course.plan->roads;
    const RouteLeg &first = course.route.front(), &last = course.route.back();
    course.closures = {closeRoad(roads, {first.link, first.to, first.from}, first.from),
                       closeRoad(roads, last, last.to)};
    for (std::size_t i = 0; i + 1 < course.route.size(); ++i) {
        const RouteLeg &in = course.route[i], &out = course.route[i + 1];
        const auto& arms = roads.junctions[junctionAfter(roads, in)].arms;
        // The search finds its arm because wander took the next leg from these same arms.
        const float turn = turnInto(roads, in, *std::ranges::find(arms, out.link, &Arm::link));
        for (const Arm& arm : arms) {
            if (arm.link == in.link || arm.link == out.link) continue;
            const RouteLeg away = legAlong(roads, arm);
            const float depth =
                arm.setback + (roads.links[arm.link].kind == RoadKind::Drive ? 1 : kClosureGap);
            // For a setback of 8 m the depth is 13 m, or 9 m on a Drive. On a link of 200 m, 13 m
            // lies at 13 if the link starts here and at 187 if it ends here.
            course.closures.push_back(
                closeRoad(roads, away, arm.leaves ? depth : away.from - depth));
            if (std::abs(turnInto(roads, in, arm)) < 45) course.closures.back().turn = turn;
        }
    }
}

}  // namespace

RaceCourse courseOf(Mode mode, int level) {
    RaceCourse course{.plan = mode == Mode::Rally ? &rallyPlan() : &racingPlan(), .level = level};
    const float seconds = static_cast<float>(placeLimits(mode, level).first) *
                          kGoldShares[(level - 1) / kLevelsPerTier];
    const float highestMeanSpeed = mode == Mode::Rally ? 21.0f : 27.0f;  // m/s
    // Asks for more road than the time should use up: 79 s of racing need 79 * 27 + 260 = 2393 m.
    course.route =
        chooseRoute(*course.plan, level, seconds * highestMeanSpeed + 2 * RaceCourse::kRunOut);
    trace(course);
    // The order matters: the finish needs the traced line, the cut needs the finish, and the
    // closures need the route as cut.
    placeFinish(course, seconds);
    cutShort(course);
    closeSideRoads(course);
    const float length = course.finish - RaceCourse::kStart,
                stretches = std::round(length / kGateSpacing);
    // The last stretch ends at the finish, so it gets no gate here. 2000 m make 11 stretches and
    // 10 gates, 182 m apart; clearSpot moves them by 62 m at most, so they stay in order.
    for (int gate = 1; float(gate) < stretches; ++gate)
        course.gates.push_back(
            clearSpot(course, RaceCourse::kStart + length * float(gate) / stretches));
    return course;
}

}  // namespace tamrin
