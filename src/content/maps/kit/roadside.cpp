/*
 * Puts lamps, bins, signs, signposts and tunnel portals along the finished road network.
 * furnishRoads raises the signposts of named places first, then goes along each link once in each
 * direction through a Driven, which turns distances from the driver's entry into places on the
 * right-hand side. Whatever is put up claims its land in the plan, apart from the portals, so
 * earlier things take precedence over later ones. clearBoards is a separate step that has an
 * effect only on plants and boards already in the plan.
 */
#include "content/maps/kit/planning.h"

namespace tamrin::planning {
namespace {

// All in metres.
constexpr float kLampSpacing = 20;      // on alternate sides
constexpr float kSharpBend = 1.f / 70;  // of curvature

/// A link as seen by someone who drives one way along it, measured from where they enter.
struct Driven {
    MapPlan& plan;
    const RoadLink& link;
    bool forwards;

    float length() const { return link.open.to - link.open.from; }
    // With an open part from 12 to 112, a distance of 10 is at 22 along the link forwards and at
    // 102 backwards.
    float along(float distance) const {
        return forwards ? link.open.from + distance : link.open.to - distance;
    }
    float heading(float distance) const {
        return headingOf(link.line.directionAt(along(distance))) + (forwards ? 0 : 180);
    }
    float curvature(float distance) const {
        return link.line.curvatureAt(along(distance), 30) * (forwards ? 1.f : -1.f);
    }
    const Junction& entry() const { return plan.roads.junctions[forwards ? link.from : link.to]; }
    const Junction& exit() const { return plan.roads.junctions[forwards ? link.to : link.from]; }

    /// On the right-hand side, `out` beyond the pavement or shoulder, turned by `turn` from the way
    /// ahead.
    bool put(Scenery kind, int variant, float distance, float out, float turn) const {
        // Callers lean on this check: they pass distances such as `length() - 7` without testing
        // them, and on a short link these turn negative and nothing is put up.
        if (distance < 0 || distance > length() || link.onBridge(along(distance))) return false;
        // `beside` measures from the line's own direction, so the sign flips to stay on the right
        // of someone driving backwards along it. A negative `out` lands on the pavement itself.
        const Vec2 at = link.line.beside(
            along(distance), (standardOf(link.kind).outerWidth() + out) * (forwards ? 1.f : -1.f));
        return stand(plan, {kind, variant, plan.ground(at), heading(distance) + turn},
                     LandUse::Verge);
    }
    // Turned by 180 to face the oncoming driver. With kerbs it stands half a metre inside the
    // pavement's outer edge, otherwise 1 m beyond the shoulder.
    void sign(RoadSignFace face, float distance) const {
        put(Scenery::RoadSign, int(face), distance, standardOf(link.kind).kerbs ? -0.5f : 1, 180);
    }
    void fingerpost(float distance) const {
        constexpr float kOut = 3.4f;
        const Plot plot{
            link.line.beside(along(distance),
                             (standardOf(link.kind).outerWidth() + kOut) * (forwards ? 1.f : -1.f)),
            {4.4f, 1.2f},
            heading(distance) + 180};
        // Both tests come before the first claim, so a refused fingerpost leaves no land taken.
        if (!plan.isFree(plot, LandUse::Verge) || link.onBridge(along(distance))) return;
        claim(plan, plot, LandUse::Thing);
        claim(plan, {plot.toWorld({0, 14}), {7, 28}, plot.heading},
              LandUse::Clear);  // so that it can be seen
        // The last value counts the arms of the junction ahead without the one the driver arrives
        // on.
        plan.fingerposts.push_back(
            {plan.ground(plot.centre), plot.heading, int(exit().arms.size()) - 1});
    }
    /// Whether another road of a junction is of that kind.
    bool meets(const Junction& junction, RoadKind kind) const {
        return std::ranges::any_of(junction.arms, [&](const Junction::Arm& arm) {
            // Compared by road and not by link, so the continuation of the driver's own road
            // beyond the junction does not count.
            return plan.roads.links[arm.link].road != link.road &&
                   plan.roads.links[arm.link].kind == kind;
        });
    }
    /// The road ends at the exit, on one that goes on; or it crosses one that was laid before it.
    bool givesWay() const {
        // Roads are numbered in the order they were laid: where road 5 meets road 2, those on road
        // 5 give way and those on road 2 do not. With two arms or fewer there is nobody to give
        // way to.
        return exit().arms.size() > 2 &&
               std::ranges::any_of(exit().arms, [&](const Junction::Arm& arm) {
                   return plan.roads.links[arm.link].road < link.road;
               });
    }
};

void furnishStreet(const Driven& way, Random& random) {
    const int count = std::max(1, static_cast<int>(std::round(way.length() / (2 * kLampSpacing))));
    for (int lamp = 0; lamp < count; ++lamp) {
        // The quarter offset makes the two sides alternate: a street of 80 m has lamps at 10 and
        // 50 m in one direction, and at 10 and 50 m from the other end in the other, so one comes
        // every 20 m.
        const float along = way.length() * (0.25f + float(lamp)) / float(count);
        way.put(Scenery::StreetLamp, 0, along, -0.4f, -90);
        // The random number is drawn for each lamp even if there turns out to be no room, so the
        // sequence does not depend on what is already standing.
        if (random.oneIn(2)) way.put(Scenery::Bin, 0, along + 4, -0.5f, -90);
    }
    if (way.meets(way.exit(), RoadKind::Street)) way.sign(RoadSignFace::Crossing, way.length() - 7);
    if (way.meets(way.entry(), RoadKind::Country)) way.sign(RoadSignFace::Limit60, 4);
}

void furnishOpenRoad(const Driven& way) {
    constexpr float kWarning = 60, kQuiet = 260;
    if (way.givesWay())
        way.sign(
            way.meets(way.exit(), RoadKind::Highway) ? RoadSignFace::Stop : RoadSignFace::GiveWay,
            way.length() - 4);
    else if (way.exit().arms.size() > 2 && way.length() > 150)
        way.sign(RoadSignFace::MainRoad, way.length() - kWarning);
    if (way.exit().arms.size() > 2) way.put(Scenery::StreetLamp, 0, way.length() - 9, 1, -90);
    const bool fork = way.meets(way.exit(), RoadKind::Highway) ||
                      way.meets(way.exit(), RoadKind::Country) ||
                      way.meets(way.exit(), RoadKind::Snow);
    // Without named places no fingerpost goes up at all.
    if (fork && way.exit().arms.size() > 2 && way.length() > 90 && !way.plan.places.empty())
        way.fingerpost(way.length() - 36);
    if (way.link.kind != RoadKind::Highway && way.length() > 200)
        way.sign(RoadSignFace::Limit90, 45);
    if (way.link.kind == RoadKind::Highway)
        for (int lamp = 0; 35 + 5 * kLampSpacing * float(lamp) < way.length() - 40; ++lamp)
            way.put(Scenery::StreetLamp, 0, 35 + 5 * kLampSpacing * float(lamp), 1.2f, -90);
    // A walk along the way that leaps a quiet stretch on from each sign it puts up: no count.
    // NOLINTNEXTLINE(clang-analyzer-security.FloatLoopCounter)
    for (float distance = kWarning; distance < way.length(); distance += 10) {
        // The bend is looked for at `distance`, and its sign goes kWarning before it: a bend at
        // 130 m is announced at 70 m. The next look is then at 130 + 260 + 10 = 400 m, even if the
        // sign found no room.
        if (std::abs(way.curvature(distance)) < kSharpBend) continue;
        way.sign(way.plan.layout.snowy ? RoadSignFace::Slippery : RoadSignFace::Bends,
                 distance - kWarning);
        distance += kQuiet;
    }
}

/// Where the way out of a yard meets a road, facing along that road.
void raiseSignposts(MapPlan& plan) {
    for (int place = 0; place < int(plan.places.size()); ++place) {
        const NamedPlace& named = plan.places[place];
        const RoadPoint end = plan.roads.nearest(planOf(named.stop));
        const RoadLink& link = plan.roads.links[end.link];
        // A short link of a minor kind counts as the yard's own drive, and the post goes near its
        // start, at least 10 m along. Otherwise the road passes the yard, and the post goes 6 m
        // short of the yard's edge. The absolute value keeps it on the link near its start: a stop
        // at 5 m by a yard 20 m deep gives 11 instead of -11.
        const float mouth =
            link.kind >= RoadKind::Drive && link.line.length() < 150 && end.along > 1
                ? std::max(link.open.from - 1, 10.f)
                : std::abs(end.along - named.yard.size.y / 2 - 6);
        // The nearer pair of spots is tried first, and the first free one wins. If all four are
        // taken, the place has no signpost.
        for (const float offset : {9.5f, -9.5f, 12.f, -12.f}) {
            const Plot plot{
                link.line.beside(mouth, offset),
                {3.2f, 1.2f},
                headingOf(link.line.directionAt(mouth)) + (link.line.length() < 150 ? 90 : 0)};
            if (!plan.isFree(plot, LandUse::Verge)) continue;
            claim(plan, plot, LandUse::Thing);
            // The post refers to its place by index, so `places` must keep its order from here on.
            plan.signposts.push_back({place, plan.ground(plot.centre), plot.heading});
            break;
        }
    }
}

}  // namespace

void furnishRoads(MapPlan& plan, Random& random) {
    // Goes first because a signpost has only four spots to choose from, and lamps or signs could
    // take them.
    raiseSignposts(plan);
    for (const RoadLink& link : plan.roads.links) {
        for (const bool forwards : {true, false}) {
            // Drives and unpaved roads match neither branch and stay bare.
            if (link.kind == RoadKind::Street) furnishStreet({plan, link, forwards}, random);
            else if (standardOf(link.kind).paved && link.kind != RoadKind::Drive)
                furnishOpenRoad({plan, link, forwards});
        }
    }
    for (const Tunnel& tunnel : plan.layout.tunnels)
        plan.things.push_back({Scenery::TunnelPortal, 0,
                               plan.ground(tunnel.mouth - directionOf(tunnel.heading)),
                               tunnel.heading + 180, Vec3(1), 0, false});
}

void clearBoards(MapPlan& plan) {
    std::vector<Plot> boards;
    // These plots have no size: they serve only to express a plant's position relative to the
    // board.
    for (const Signpost& post : plan.signposts)
        boards.push_back({planOf(post.position), {}, post.heading});
    for (const Fingerpost& post : plan.fingerposts)
        boards.push_back({planOf(post.position), {}, post.heading});
    std::erase_if(plan.plants, [&](const Placement& plant) {
        if (sceneryModel(plant.kind, plant.variant, plan.layout.snowy).size.y < kLowestTree)
            return false;
        return std::ranges::any_of(boards, [&](const Plot& board) {
            const Vec2 local = board.toLocal(planOf(plant.position));
            // Taking the absolute value lets one shape stand for the view of both faces of a
            // board.
            return kBoardSight.distanceTo({local.x, std::abs(local.y)}) < 0;
        });
    });
}

}  // namespace tamrin::planning
