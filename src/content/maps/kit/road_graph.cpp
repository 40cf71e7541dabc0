/*
 * Turns separately drawn roads into a network of junctions and the links between them. `traceRoad`
 * first snaps a road's ends to the roads traced before it. Once all are traced and their bridges
 * marked, `connectRoads` finds the points where they meet, cuts each road there, and sets the
 * links' open parts back from the junctions. Meetings, junctions and links refer to each other by
 * index, so none of these lists may be reordered along the way.
 */
#include "content/maps/kit/road_graph.h"

#include <algorithm>
#include <cmath>

namespace tamrin {
namespace {

// All in metres.
constexpr float kSnapDistance = 12;
constexpr float kLinkSpacing = 3;
constexpr float kLongestSetback = 32;

// The first point to come holds the place, and later ones within the snap distance are dropped,
// not averaged in.
void addMeeting(std::vector<Vec2>& meetings, Vec2 point) {
    const auto isNear = [&](Vec2 other) { return glm::distance(other, point) < kSnapDistance; };
    if (std::ranges::none_of(meetings, isNear)) meetings.push_back(point);
}

void addCrossings(std::vector<Vec2>& meetings, const Polyline& a, const Polyline& b) {
    // Walks along `a` in steps as long as the gap to `b`: 40 m away, it can skip 40 m. The
    // distance to the bounds is a cheap lower limit, and the exact one is worked out only under 1
    // m. After a meeting it jumps ahead so as not to find the same one again.
    for (float along = 0; along < a.length();) {
        const Vec2 point = planOf(a.at(along));
        float gap = b.distanceToBounds(point);
        if (gap < 1) gap = b.nearest(point).distance;
        if (gap < 0.15f) addMeeting(meetings, point);
        along += gap < 0.15f ? kSnapDistance : gap;  // nothing can be met sooner than the gap
    }
}

std::vector<Vec2> findMeetings(const std::vector<TracedRoad>& roads) {
    std::vector<Vec2> meetings;
    for (size_t i = 0; i < roads.size(); ++i)
        for (size_t j = 0; j < i; ++j) addCrossings(meetings, roads[i].line, roads[j].line);
    // Ends come after the crossings, so an end close to a crossing joins it. A road that meets no
    // other still gets junctions here.
    for (const TracedRoad& road : roads)
        for (const Vec3& end : {road.line.points().front(), road.line.points().back()})
            addMeeting(meetings, planOf(end));
    return meetings;
}

struct Station {
    float along;
    int junction;
};

/// The junctions along a road, in order, with one at each end.
std::vector<Station> stationsOf(const Polyline& line, const std::vector<Vec2>& meetings) {
    // An index into `meetings`, which must not be empty. `findMeetings` leaves a meeting within
    // the snap distance of each road's end.
    const auto meetingNearest = [&](float along) {
        const auto gap = [&](Vec2 meeting) {
            return glm::distance(meeting, planOf(line.at(along)));
        };
        return int(std::ranges::min_element(meetings, {}, gap) - meetings.begin());
    };
    const Station first{0, meetingNearest(0)}, last{line.length(), meetingNearest(line.length())};
    std::vector<Station> stations{first, last};
    for (int i = 0; i < int(meetings.size()); ++i) {
        const Vec2 meeting = meetings[i];
        // The meetings at the ends have their stations already. Each other one gives at most one
        // station, even if the road passes it twice.
        if (i == first.junction || i == last.junction ||
            line.distanceToBounds(meeting) > kSnapDistance)
            continue;
        if (const auto near = line.nearest(meeting); near.distance < kSnapDistance * 0.75f)
            stations.push_back({near.along, i});
    }
    // `last` was put in second and only now moves to its place.
    std::ranges::sort(stations, {}, &Station::along);
    return stations;
}

RoadLink cutLink(const TracedRoad& road, Station from, Station to,
                 const std::vector<Vec2>& meetings) {
    const Polyline part = road.line.section(from.along, to.along, kLinkSpacing);
    // The ends are eased onto the junctions' centres, which may lie a little off this road.
    std::vector<Vec3> points = part.points();
    const Vec2 startShift = meetings[from.junction] - planOf(points.front());
    const Vec2 endShift = meetings[to.junction] - planOf(points.back());
    // Each shift fades out over 60 m, or over the whole link if that is shorter. Either way it has
    // faded to nothing at the opposite end, so both ends land exactly on their junctions. The
    // length must not be zero, which `connectRoads` sees to.
    const float ease = std::min(part.length(), 60.f);
    RoadLink link;
    for (size_t i = 0; i < points.size(); ++i) {
        const float along = part.alongAt(i);
        points[i] +=
            atHeight(startShift * (1 - glm::smoothstep(0.f, ease, along)) +
                         endShift * (1 - glm::smoothstep(0.f, ease, part.length() - along)),
                     0);
        // The flags belong to the points of the whole road, so they are looked up by share of its
        // length. The minimum catches the very end: with 200 flags, a share of 1 would give index
        // 200.
        const float share = (from.along + along) / road.line.length();
        if (!road.bridged[std::min(size_t(share * float(road.bridged.size())),
                                   road.bridged.size() - 1)])
            continue;
        // Gaps of up to 6 m don't split a bridge: points at 30, 33 and 39 m make one span, but 30
        // and 39 alone make two.
        if (link.bridges.empty() || along - link.bridges.back().to > 2 * kLinkSpacing)
            link.bridges.push_back({along, along});
        link.bridges.back().to = along;
    }
    link.kind = road.kind;
    link.from = from.junction;
    link.to = to.junction;
    link.line = Polyline(points);
    link.open = {0, link.line.length()};
    return link;
}

/// How far from the centre an arm must begin to be clear of another, with room for the corner
/// between them.
float clearanceFrom(const RoadStandard& own, const RoadStandard& other, float cosine) {
    // Arms more than about 154 degrees apart count as one road running through, with no corner to
    // fit in. Comparing addresses relies on `standardOf` giving the same object for the same kind.
    if (cosine < -0.9f) return &own == &other ? 3.f : 8.f;
    // The floor keeps the division below from blowing up for arms that are nearly parallel.
    const float sine = std::max(std::sqrt(std::max(0.f, 1 - cosine * cosine)), 0.2f);
    // Where the two outer edges cross, measured along the own arm. With 4 m from centre to edge on
    // both, this is 4 m at right angles and about 6.9 m at 60 degrees.
    const float edgesMeet = (other.outerWidth() + own.outerWidth() * cosine) / sine;
    return std::max(edgesMeet, 0.f) + std::min(own.cornerRadius, other.cornerRadius);
}

void setBackArms(RoadNetwork& roads, Junction& junction) {
    for (Junction::Arm& arm : junction.arms) {
        RoadLink& link = roads.links[arm.link];
        const RoadStandard& own = standardOf(link.kind);
        for (const Junction::Arm& other : junction.arms) {
            const RoadStandard& theirs = standardOf(roads.links[other.link].kind);
            // A paved road runs on past unpaved ones, and only they stop short of it.
            if (&other == &arm || (own.paved && !theirs.paved)) continue;
            arm.setback = std::max(
                arm.setback, clearanceFrom(own, theirs, glm::dot(arm.direction, other.direction)));
        }
        // Less than half the length, so the setbacks from both ends can't overlap: a 40 m link
        // keeps at least 0.8 m open.
        arm.setback = std::min({arm.setback, kLongestSetback, link.line.length() * 0.49f});
        (arm.leaves ? link.open.from : link.open.to) =
            arm.leaves ? arm.setback : link.line.length() - arm.setback;
    }
}

void addLink(RoadNetwork& roads, RoadLink link) {
    constexpr float kSighting = 10;  // an arm's direction is taken this far out
    const int index = int(roads.links.size());
    for (const bool leaves : {true, false}) {
        Junction& junction = roads.junctions[size_t(leaves ? link.from : link.to)];
        // Each link overwrites this. They agree in plan, since `cutLink` eased them all onto the
        // same meeting, but the height is that of the last one added.
        junction.position = link.line.at(leaves ? 0 : link.line.length());
        const float out = std::min(kSighting, link.line.length() / 2);
        const Vec3 ahead = link.line.at(leaves ? out : link.line.length() - out);
        junction.arms.push_back(
            {index, leaves, glm::normalize(planOf(ahead - junction.position)), 0});
    }
    roads.links.push_back(std::move(link));
}

}  // namespace

TracedRoad traceRoad(Road road, const std::vector<TracedRoad>& earlier) {
    for (Waypoint* end : {&road.points.front(), &road.points.back()}) {
        // Kept apart from `end->at`, which changes in the loop, so every road is measured from the
        // point first asked for. The closest wins, and on a tie the earlier.
        const Vec2 wanted = end->at;
        float best = kSnapDistance;
        for (const TracedRoad& other : earlier) {
            if (other.line.distanceToBounds(wanted) > best) continue;
            const auto near = other.line.nearest(wanted);
            if (near.distance >= best) continue;
            best = near.distance;
            end->at = planOf(other.line.at(near.along));
        }
    }
    Polyline line = traceSpline(road.points);
    // Taken before `line` is moved from. The flags start out false, one for each point of the
    // line.
    const size_t count = line.size();
    return {road.kind, std::move(line), std::vector<bool>(count)};
}

RoadNetwork connectRoads(const std::vector<TracedRoad>& roads) {
    const std::vector<Vec2> meetings = findMeetings(roads);
    RoadNetwork network;
    // Junctions share the indices of the meetings, which the stations and links rely on. One that
    // no link reaches stays without arms.
    network.junctions.resize(meetings.size());
    for (size_t road = 0; road < roads.size(); ++road) {
        const std::vector<Station> stations = stationsOf(roads[road].line, meetings);
        for (size_t i = 1; i < stations.size(); ++i) {
            // Stations this close together would give a link too short to ease or to take a
            // direction from.
            if (stations[i].along - stations[i - 1].along < 1) continue;
            RoadLink link = cutLink(roads[road], stations[i - 1], stations[i], meetings);
            link.road = int(road);
            if (link.line.size() > 1) addLink(network, std::move(link));
        }
    }
    // Waits until all the links exist, because an arm's setback depends on the kinds of the others
    // at its junction. The sort puts the arms in order round it.
    for (Junction& junction : network.junctions) {
        std::ranges::sort(junction.arms, {},
                          [](const Junction::Arm& arm) { return headingOf(arm.direction); });
        setBackArms(network, junction);
    }
    return network;
}

}  // namespace tamrin
