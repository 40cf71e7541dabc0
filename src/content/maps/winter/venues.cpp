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
    for (int n = 0; float(n + 1) * kPanel < loop.length(); ++n) {
        const float along = float(n) * kPanel, curvature = loop.curvatureAt(along, 24);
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

}  // namespace

std::vector<Plot> rallyClearings(const Polyline& loop) {
    constexpr float kStep = 12;
    std::vector<Plot> plots{{loop.beside(45, -16), {110, 32}, 0}};
    for (float along = 0; along < loop.length(); along += kStep)
        plots.push_back(
            {planOf(loop.at(along)), {3 * kRunOff, 2 * kStep}, headingOf(loop.directionAt(along))});
    return plots;
}

void dressRallyLoop(MapPlan& plan, const Polyline& loop) {
    Random random(plan.layout.seed);
    Site site(plan, {}, random);
    standOver(plan, planOf(loop.at(kRallyFinishAlong)),
              headingOf(loop.directionAt(kRallyFinishAlong)), GantryBanner::Rally);
    for (const float along : {38.f, 66.f}) site.put(Grandstand, loop.beside(along, -19), 180);
    site.put(ControlTower, loop.beside(kRallyFinishAlong, -16), 180);
    for (float along = 20; along < 116; along += 6)
        for (const float side : {-kRunOff, kRunOff})
            if (side < 0 || std::abs(along - 58) > 14)
                site.tryPut(SponsorBoard, loop.beside(along, side));
    lineCourse(site, loop);
    for (Placement& thing : plan.things)
        if (thing.kind == RaceBarrier) planning::settle(plan, thing);
}

void dressIceLake(MapPlan& plan) {
    constexpr int kMarkers = 84;
    Random random(plan.layout.seed);
    Site site(plan, {}, random);
    standOver(plan, plan.place("lake").yard.toWorld({0, -24}), 0, GantryBanner::Drift);
    for (int n = 0; n < kMarkers; ++n) {
        const float bearing = 360 * float(n) / kMarkers;
        Vec2 at = kIceLake.at;
        while (plan.shores.nearest(at).distance < 4) at += directionOf(bearing);
        if (!plan.isFree({at, Vec2{3}})) continue;
        site.tryPut(n % 6 == 0   ? Floodlight
                    : n % 3 == 0 ? Billboard
                    : n % 3 == 1 ? Flag
                                 : TyreStack,
                    at, bearing + 180);
    }
}

}  // namespace tamrin
