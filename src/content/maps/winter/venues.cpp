/*
 * Adds the trackside scenery of both courses and the street garlands to a plan that is already
 * made. The dress functions put things through a Site, while arches and garlands are pushed
 * straight into plan.things. Positions along a course are given as metres from its start and an
 * offset to one side. rallyClearings() is the exception in order: it needs only the line and runs
 * earlier, while the layout is still being filled in.
 */
#include "content/maps/winter/venues.h"

#include "content/maps/kit/planning.h"
#include "content/maps/kit/site.h"
#include "content/maps/winter/winter_map.h"

namespace tamrin {

namespace {

using enum Scenery;

constexpr float kRunOff = 10;       // metres from the middle of the rally loop to its barriers
constexpr float kBend = 1 / 110.f;  // the curvature from which a stretch counts as a bend

void standOver(MapPlan& plan, Vec2 at, float heading, GantryBanner banner) {
    plan.things.push_back({Gantry, int(banner), plan.ground(at), heading});
}

/// Barriers and chevrons round the outside of each bend, and flags along the straights.
void lineCourse(Site& site, const Polyline& loop) {
    constexpr float kPanel = 4;
    // Panel n runs from 4n to 4n + 4 metres, so neighbouring panels share an end. The loop stops
    // before a panel would reach past the end of the line.
    for (int n = 0; float(n + 1) * kPanel < loop.length(); ++n) {
        const float along = float(n) * kPanel, curvature = loop.curvatureAt(along, 24);
        // Positive curvature puts the outside of the bend at a negative offset. Barriers go there
        // at 10 m, chevrons behind them at 13 m, and tyre stacks 7.5 m out on the inner side.
        const float outside = curvature > 0 ? -kRunOff : kRunOff,
                    heading = headingOf(loop.directionAt(along));
        if (std::abs(curvature) > kBend) {
            site.fence(RaceBarrier,
                       {loop.beside(along, outside), loop.beside(along + kPanel, outside)});
            if (n % 4 == 0)
                site.tryPut(Chevron, loop.beside(along, outside * 1.3f),
                            heading + (curvature > 0 ? 140 : 220), curvature > 0);
            if (n % 5 == 0) site.tryPut(TyreStack, loop.beside(along, -outside * 0.75f));
        } else if (n % 5 == 0) {
            for (const float side : {-kRunOff, kRunOff})
                site.tryPut(Flag, loop.beside(along, side * 1.15f));
        }
        if (n % 17 == 8)
            site.tryPut(Floodlight, loop.beside(along, -1.25f * kRunOff), heading + 90);
    }
}

/// Floodlights, boards and flags on the nearer shores, all facing a point on the ice.
void lineShore(Site& site, const MapPlan& plan, Vec2 centre) {
    constexpr Scenery kPattern[] = {Floodlight, SponsorBoard, Flag, Billboard, Flag, SponsorBoard};
    constexpr int kMarkers = 36;
    constexpr float kFarthest = 105;  // metres
    for (int n = 0; n < kMarkers; ++n) {
        const float bearing = 360 * float(n) / kMarkers;
        // Walks out from the centre, which must be on the ice, until the shore test gives 2 m or
        // more. The pattern goes by n, so a bearing that is skipped uses up its turn.
        Vec2 at = centre;
        while (plan.shores.nearest(at).distance < 2) at += directionOf(bearing);
        if (glm::distance(at, centre) < kFarthest && plan.isFree({at, Vec2{2}}))
            site.tryPut(kPattern[n % std::size(kPattern)], at, bearing + 180);
    }
}

}  // namespace

std::vector<Plot> rallyClearings(const Polyline& loop) {
    constexpr float kStep = 12;
    // The first plot is the spectators' ground and keeps heading 0. The rest follow the track: 30
    // m wide, 24 m long and 12 m apart, so each overlaps the next by about half and bends stay
    // covered.
    std::vector<Plot> plots{{loop.beside(45, -16), {110, 32}, 0}};
    for (int step = 0; kStep * float(step) < loop.length(); ++step) {
        const float along = kStep * float(step);
        plots.push_back(
            {planOf(loop.at(along)), {3 * kRunOff, 2 * kStep}, headingOf(loop.directionAt(along))});
    }
    return plots;
}

void dressRallyLoop(MapPlan& plan, const Polyline& loop) {
    // Each dress function starts its own Random from the map's seed. Extra draws in one therefore
    // leave the other's sequence as it was.
    Random random(plan.layout.seed);
    Site site(plan, {}, random);
    standOver(plan, planOf(loop.at(kRallyFinishAlong)),
              headingOf(loop.directionAt(kRallyFinishAlong)), GantryBanner::Rally);
    for (const float along : {38.f, 66.f}) site.put(Grandstand, loop.beside(along, -19), 180);
    site.put(ControlTower, loop.beside(kRallyFinishAlong, -16), 180);
    // Boards stand at 20, 26 and so on to 110 m. On the positive side those from 44 to 68 are left
    // out, which keeps a gap open around 58 m.
    for (int along = 20; along < 116; along += 6)
        for (const float side : {-kRunOff, kRunOff})
            if (side < 0 || std::abs(along - 58) > 14)
                site.tryPut(SponsorBoard, loop.beside(float(along), side));
    lineCourse(site, loop);
    // The loop holds references into plan.things, so settle() has to change a barrier in place and
    // must not add to the list.
    for (Placement& thing : plan.things)
        if (thing.kind == RaceBarrier) planning::settle(plan, thing);
}

void hangGarlands(MapPlan& plan) {
    constexpr float kSpacing = 24, kHalfSpan = 8;
    const Polyline street =
        plan.roads.lineOf(plan.roads.route({1620, 2985}, {1250, 2935}), Lane::Centre);
    for (int step = 0; kSpacing * float(step) < street.length(); ++step) {
        const float along = kSpacing * float(step);
        // A garland needs room at 8 m on both sides of the street. The middle is not tested, since
        // it lies over the road itself.
        const auto hasRoom = [&](float side) {
            return plan.isFree({street.beside(along, side), Vec2{2}}, LandUse::Verge);
        };
        if (!hasRoom(-kHalfSpan) || !hasRoom(kHalfSpan)) continue;
        plan.things.push_back({Garland, 0, plan.ground(planOf(street.at(along))),
                               headingOf(street.directionAt(along))});
    }
}

void dressIceLake(MapPlan& plan) {
    Random random(plan.layout.seed);
    Site site(plan, {}, random);
    standOver(plan, plan.place("lake").yard.toWorld({0, -24}), 0, GantryBanner::Drift);
    // The pivots are about 197 m apart, so with lineShore()'s limit of 105 m each call dresses
    // little more than its own end of the lake.
    for (const Vec2 pivot : kIcePivots) {
        site.put(FestiveTree, pivot);
        for (int bearing = 0; bearing < 360; bearing += 18)
            site.tryPut(TyreStack, pivot + directionOf(float(bearing)) * 5.f);
        lineShore(site, plan, pivot);
    }
    // Anglers keep to the edges.
    for (const Vec2 camp : {Vec2{950, 3470}, Vec2{810, 3530}, Vec2{935, 3630}}) {
        site.scatter(Tent, camp, 7, 2);
        site.scatter(Crate, camp, 7, 2);
    }
}

}  // namespace tamrin
