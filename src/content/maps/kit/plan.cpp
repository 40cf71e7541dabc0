/*
 * Turns a map's layout into a full plan: ground, roads, yards, places and everything that stands
 * on them. planMap runs the steps in a fixed order, each building on what earlier ones left in the
 * plan. While roads are being laid they live in a working list of traced roads, where later ones
 * can join earlier ones; connectRoads then turns the list into the network of links and junctions
 * that the remaining steps use. The public methods answer questions about the plan, such as where
 * a named place is or whether a plot is free.
 */
#include "content/maps/kit/plan.h"

#include <algorithm>
#include <stdexcept>

#include "content/maps/kit/planning.h"
#include "content/maps/kit/site.h"

namespace tamrin {
namespace {

// Metres of height a yard may differ from its road for each metre of drive.
constexpr float kDriveGrade = 0.05f;
constexpr float kHumpLength = 17;  // metres for each metre of height

// The closest point on the roads so far. The huge default distance lets the first road examined
// win.
struct Access {
    Vec3 point{};
    float distance = 1e9f;
    RoadKind kind{};
};

Access nearestRoad(const std::vector<TracedRoad>& roads, Vec2 point) {
    Access best;
    for (const TracedRoad& road : roads) {
        // The distance to a road's bounds is never more than that to its line, so a road whose
        // bounds are further than the best can be skipped without searching it.
        if (road.line.distanceToBounds(point) > best.distance) continue;
        const auto near = road.line.nearest(point);
        if (near.distance < best.distance)
            best = {road.line.at(near.along), near.distance, road.kind};
    }
    return best;
}

// Traced and levelled against the roads already in the list, and added only afterwards, so the
// order of calls matters.
void addRoad(std::vector<TracedRoad>& roads, const Road& road, const MapPlan& plan) {
    TracedRoad traced = traceRoad(road, roads);
    planning::levelRoad(traced, road.points, roads, plan);
    roads.push_back(std::move(traced));
}

RoadKind driveKindFor(const Place& place, bool snowy) {
    if (place.surface == Surface::Asphalt || place.surface == Surface::Paving)
        return RoadKind::Drive;
    return snowy || place.surface == Surface::Grass ? RoadKind::Trail : RoadKind::Dirt;
}

/// Adds a place's yard, and its drive unless a road already comes to it.
void addYard(MapPlan& plan, std::vector<TracedRoad>& roads, const Place& place) {
    constexpr float kOnRoad = 12;
    const Access access = nearestRoad(roads, place.at);
    Vec2 outwards = planOf(access.point) - place.at;
    // A place this close to a road gets no drive and faces along the road. If the road starts
    // here, that is its own direction; otherwise it is the way back along it.
    if (access.distance < kOnRoad) {
        for (const TracedRoad& road : roads) {
            const auto near = road.line.nearest(place.at);
            // Exact equality works because the same search on the same line gives the same number
            // again.
            if (near.distance == access.distance)
                outwards = road.line.directionAt(near.along) * (near.along < kOnRoad ? 1.f : -1.f);
        }
    }
    const Plot plot{place.at, place.size, place.heading.value_or(headingOf(outwards))};
    // The first 14 m from the edge of the plot give no climb. A road 54 m away allows 40 * 0.05 =
    // 2 m up or down, while one within 14 m fixes the yard at its own height. The floor of 0 also
    // keeps the bounds of the clamp in order.
    const float climb = std::max(plot.distanceTo(planOf(access.point)) - 14, 0.f) * kDriveGrade;
    float height = place.height.value_or(
        std::clamp(plan.groundHeight(place.at), access.point.y - climb, access.point.y + climb));
    // A start point inside the plot overrides even a height given by the place, so that the start
    // keeps its set drop above the yard.
    for (const StartPoint& start : plan.layout.starts)
        if (plot.distanceTo(planOf(start.position)) < 0) height = start.position.y - kStartDrop;
    // Yards are added in the order of the layout's places, and dressPlaces pairs the two lists by
    // index.
    plan.yards.push_back({plot, height, place.surface});
    if (access.distance >= kOnRoad)
        addRoad(roads, {driveKindFor(place, plan.layout.snowy), {planOf(access.point), place.at}},
                plan);
}

void addYardsForStarts(MapPlan& plan, std::vector<TracedRoad>& roads) {
    for (const StartPoint& start : plan.layout.starts) {
        const Vec2 at = planOf(start.position);
        const Access access = nearestRoad(roads, at);
        const bool inYard = std::ranges::any_of(
            plan.yards, [&](const Yard& yard) { return yard.plot.distanceTo(at) < 0; });
        // A start that already stands in a yard or on the carriageway needs nothing built under
        // it.
        if (inYard || access.distance < standardOf(access.kind).halfWidth) continue;
        const Surface surface =
            standardOf(access.kind).paved || plan.layout.snowy ? Surface::Asphalt : Surface::Dirt;
        // The yard is centred 12 m ahead of the start. Being 44 m long, it leaves 10 m behind, so
        // the start lies inside and sets the height.
        addYard(plan, roads,
                {"",
                 "",
                 "",
                 at + directionOf(start.heading) * 12.f,
                 {18, 44},
                 surface,
                 {},
                 start.heading});
    }
}

/// Ends the drawn part of each dead end at the edge of the yard that it runs into.
void trimAtYards(MapPlan& plan) {
    for (RoadLink& link : plan.roads.links) {
        for (const Yard& yard : plan.yards) {
            // Nothing is paved on grass, so the road there is drawn to its full length.
            if (yard.surface == Surface::Grass) continue;
            const auto inside = [&](float along) {
                return yard.plot.distanceTo(planOf(link.line.at(along))) < -0.6f;
            };
            const auto isDeadEnd = [&](int junction) {
                return plan.roads.junctions[junction].arms.size() == 1;
            };
            // Steps back until the end lies no more than 0.6 m inside the yard, leaving an overlap
            // that hides the seam. The length check stops a link that lies wholly in the yard from
            // turning inside out. The line and its junction stay as they were.
            while (isDeadEnd(link.to) && link.open.to > link.open.from && inside(link.open.to))
                link.open.to -= 0.25f;
            while (isDeadEnd(link.from) && link.open.to > link.open.from && inside(link.open.from))
                link.open.from += 0.25f;
        }
    }
}

void layRoads(MapPlan& plan) {
    std::vector<TracedRoad> roads;
    // Layout roads come first so that the drives can reach them. Yards for starts come last, once
    // it is known which starts the places already cover.
    for (const Road& road : plan.layout.roads) addRoad(roads, road, plan);
    for (const Place& place : plan.layout.places) addYard(plan, roads, place);
    addYardsForStarts(plan, roads);
    plan.roads = connectRoads(roads);
    trimAtYards(plan);
    for (const Jump& jump : plan.layout.jumps) {
        const RoadPoint point = plan.roads.nearest(jump.at);
        const RoadLink& link = plan.roads.links[point.link];
        // Reaches 2 m past the road on either side. A jump 1.5 m high gets a hump 25.5 m long.
        const Vec2 size{2 * standardOf(link.kind).outerWidth() + 4, kHumpLength * jump.height};
        plan.humps.push_back({{planOf(link.line.at(point.along)), size,
                               headingOf(link.line.directionAt(point.along))},
                              jump.height});
    }
}

void parkInBays(Site& site, Random& random) {
    using namespace planning;
    // The middle of the second bay from the drive, as the painted lines start at kBesideDrive. The
    // bay next to the drive stays empty.
    const float first = kBesideDrive + 1.5f * kBayWidth;
    for (int bay = 0; first + kBayWidth * float(bay) < site.edge().x - 2.5f; ++bay) {
        const float x = first + kBayWidth * float(bay);
        for (const float hand : {-1.f, 1.f})
            if (random.oneIn(3))
                site.park({hand * x, site.edge().y - kBayDepth / 2 - 0.2f},
                          random.oneIn(3) ? 180 : 0);
    }
}

/// A strip of grass too narrow to be a lawn is paved over.
void paveToStreet(MapPlan& plan, const Yard& yard) {
    constexpr float kNarrowestLawn = 4;
    const Vec2 front = yard.plot.toWorld({yard.plot.size.x / 2, yard.plot.size.y / 2});
    const RoadPoint road = plan.roads.nearest(front);
    const RoadStandard& standard = standardOf(plan.roads.links[road.link].kind);
    // Bare ground between the front corner of the yard and the outer edge of the pavement. It is
    // negative where they overlap, and then no patch is needed.
    const float gap = road.distance - standard.outerWidth();
    if (!standard.kerbs || yard.surface > Surface::Paving || gap > kNarrowestLawn || gap < 0)
        return;
    // With a yard 30 m deep and a gap of 3 m, the patch is centred at 16.5 and is 3.6 m deep. It
    // spans 14.7 to 18.3, overlapping both neighbours by 0.3 m.
    plan.patches.push_back({{yard.plot.toWorld({0, (yard.plot.size.y + gap) / 2}),
                             {yard.plot.size.x, gap + 0.6f},
                             yard.plot.heading},
                            Surface::Paving});
}

void dressPlaces(MapPlan& plan, Random& random) {
    for (size_t i = 0; i < plan.layout.places.size(); ++i) {
        const Place& place = plan.layout.places[i];
        const Plot yard = plan.yards[i].plot;
        // A place without an id is still dressed, but MapPlan::place can't find it and no cars are
        // parked there.
        if (!place.id.empty())
            plan.places.push_back(
                {place.id, place.english, place.russian, plan.ground(place.at), yard});
        Site site(plan, yard, random);
        paveToStreet(plan, plan.yards[i]);
        if (place.dress) place.dress(site);
        if (place.surface == Surface::Asphalt && !place.id.empty()) parkInBays(site, random);
    }
}

/// Levelling for buildings has moved the ground since their neighbours were placed.
void settleThings(MapPlan& plan) {
    for (std::vector<Placement>* list : {&plan.things, &plan.plants, &plan.roadside})
        for (Placement& thing : *list)
            if (thing.grounded) planning::settle(plan, thing);
}

}  // namespace

Waypoint through(const StartPoint& start, RoadKind kind) {
    // The start stands in the right-hand lane, so moving left by the lane offset puts the waypoint
    // on the centre line.
    Waypoint point =
        planOf(start.position) - rightOf(directionOf(start.heading)) * standardOf(kind).laneOffset;
    point.heading = start.heading;
    return point;
}

Mat4 Placement::matrix() const {
    const Vec2 front = directionOf(heading);
    // The slope leans the sideways axis but leaves the upright one vertical, so a fence panel
    // climbs a hill without its posts tilting. With a slope of 0.5, each metre to the right rises
    // half a metre.
    return {Vec4(atHeight(rightOf(front), slope) * scale.x, 0), Vec4(0, scale.y, 0, 0),
            Vec4(atHeight(front, 0) * scale.z, 0), Vec4(position, 1)};
}

Vec3 MapPlan::groundNormal(Vec2 point) const {
    const auto fall = [&](Vec2 step) {
        return groundHeight(point - step) - groundHeight(point + step);
    };
    // Heights are compared 2 m apart, hence the 2 as the upward part. Ground rising 0.5 m per
    // metre along x gives (-1, 2, 0) before normalising.
    return glm::normalize(Vec3{fall({1, 0}), 2, fall({0, 1})});
}

const NamedPlace& MapPlan::place(std::string_view id) const {
    const auto found = std::ranges::find(places, id, &NamedPlace::id);
    if (found == places.end())
        throw std::out_of_range("the map has no place called " + std::string(id));
    return *found;
}

bool MapPlan::isFree(const Plot& plot, LandUse most) const {
    // Relies on LandUse being ordered from free to taken. A taken centre saves the walk over the
    // grid.
    bool free = use.nearest(plot.centre) <= most;
    if (free)
        use.over(plot, 0, [&](Vec2, size_t i, float) { free = free && use.values[i] <= most; });
    return free;
}

Vec3 MapPlan::freeSpotNear(Vec2 point, float radius) const {
    constexpr float kGoldenAngle = 137.5f, kSteepest = 0.98f;
    for (int n = 0; n < 20000; ++n) {
        // Turning by the golden angle while the distance grows with the square root spreads the
        // tries evenly. They start at the point itself and move outwards to about 212 m, so the
        // first fit is close to the nearest.
        const Vec2 spot = point + directionOf(kGoldenAngle * float(n)) * std::sqrt(float(n)) * 1.5f;
        if (planning::beyondEdge(layout, spot) > 0 ||
            !isFree({spot, Vec2(2 * radius)}, LandUse::Field))
            continue;
        // An upward part of 0.98 is a slope of about 11 degrees.
        if (groundNormal(spot).y > kSteepest) return ground(spot);
    }
    throw std::runtime_error("the map has no free spot of that size there");
}

MapPlan planMap(MapLayout layout) {
    MapPlan plan;
    plan.layout = std::move(layout);
    // Read from the plan, because the argument has been moved from. The steps share this sequence,
    // so an extra draw in dressPlaces changes what the later ones place.
    Random random(plan.layout.seed);
    planning::shapeLand(plan);
    layRoads(plan);
    planning::moveEarth(plan);
    planning::markLandUse(plan);
    dressPlaces(plan, random);
    planning::furnishRoads(plan, random);
    planning::buildFrontages(plan, random);
    planning::lineRoads(plan, random);
    planning::fenceEdge(plan);
    planning::hideCollectibles(plan);
    planning::plantLand(plan, random);
    planning::clearBoards(plan);
    // Has to follow every step that adds things or moves the ground, or some would be left
    // floating or buried.
    settleThings(plan);
    return plan;
}

}  // namespace tamrin
