/*
 * Keeps a raster of what the ground is used for, and places scenery by testing against it and
 * claiming in it. Where claims overlap, the greater `LandUse` stays, so the order of the enum
 * decides what wins. `markLandUse` lays the first claims from the shores, roads, yards and layout,
 * which must be planned by then. `stand` and `standPanels` then check a footprint, claim it and
 * add the placement to the plan. `stand` may also level the ground, so heights read earlier can be
 * out of date.
 */
#include <algorithm>

#include "content/maps/kit/planning.h"

namespace tamrin::planning {
namespace {

// All in metres.
constexpr float kStopRadius = 6.5f;
constexpr float kSmallestLevelled = 4;  // smaller things stand on the ground as it lies
constexpr float kPadBank = 7;

// `around` is given a square, and the distance test trims it to a disc.
void claimDisc(MapPlan& plan, Vec2 centre, float radius, LandUse use) {
    plan.use.around(centre, Vec2(radius), [&](Vec2 point, size_t i) {
        if (glm::dot(point - centre, point - centre) <= radius * radius)
            plan.use.values[i] = std::max(plan.use.values[i], use);
    });
}

// Claims the road one straight piece at a time. `outside` is how far a cell lies beyond the edge
// of the piece.
void claimRoad(MapPlan& plan, const RoadLink& link) {
    const RoadStandard& standard = standardOf(link.kind);
    for (size_t n = 1; n < link.line.size(); ++n) {
        const Vec2 from = planOf(link.line.points()[n - 1]), to = planOf(link.line.points()[n]);
        const Plot piece{(from + to) / 2.f,
                         {2 * standard.halfWidth, glm::distance(from, to)},
                         headingOf(to - from)};
        // The verge covers the strip beside the lanes and a little more: 0.4 m past a kerb, 2 m
        // where there is none.
        const float verge = standard.side + (standard.kerbs ? 0.4f : 2.f);
        plan.use.over(piece, verge, [&](Vec2, size_t i, float outside) {
            plan.use.values[i] =
                std::max(plan.use.values[i], outside < 0.3f ? LandUse::Road : LandUse::Verge);
        });
    }
}

/// The corners that cars cut.
void claimJunction(MapPlan& plan, const Junction& junction) {
    // A lone arm has no corner to cut.
    if (junction.arms.size() < 2) return;
    float widest = 0;
    for (const Junction::Arm& arm : junction.arms)
        widest = std::max(widest, standardOf(plan.roads.links[arm.link].kind).halfWidth);
    for (const Junction::Arm& arm : junction.arms) {
        const RoadStandard& standard = standardOf(plan.roads.links[arm.link].kind);
        // The mouth lies just past the half width of the widest road, but not beyond the arm's
        // setback: with a half width of 4 and a setback of 3 it is 3 m out, not 5.
        const Vec2 mouth =
            planOf(junction.position) + arm.direction * std::min(widest + 1, arm.setback);
        claimDisc(plan, mouth, standard.halfWidth + 2.5f, LandUse::Road);
        claimDisc(plan, mouth, standard.outerWidth() + 4.5f, LandUse::Verge);
    }
}

// The shorter side counts too, so a panel 6 m long and 1 m deep is left on the ground as it lies.
bool needsLevelGround(Scenery kind, const Plot& footprint) {
    return !isPlant(kind) && std::max(footprint.size.x, footprint.size.y) >= kSmallestLevelled &&
           std::min(footprint.size.x, footprint.size.y) > 1.5f;
}

/// Levels the ground under a building, but never that under a road or a yard.
void levelUnder(MapPlan& plan, const Plot& footprint, float height) {
    const float step = plan.heights.step;
    plan.heights.over(footprint, kPadBank + 2, [&](Vec2 point, size_t i, float outside) {
        bool carries = false;
        // Moving one height also moves the ground towards its neighbours, so land use is looked up
        // a whole step around it. The comparison relies on the order of `LandUse`.
        plan.use.around(point, Vec2(step), [&](Vec2, size_t k) {
            carries = carries || plan.use.values[k] >= LandUse::Water;
        });
        float& ground = plan.heights.values[i];
        // Level up to 2 m outside the footprint, untouched from 9 m, and halfway between the two
        // heights at 5.5 m.
        if (!carries)
            ground = glm::mix(height, ground, glm::smoothstep(2.f, kPadBank + 2, outside));
    });
}

}  // namespace

// The plot starts at the mouth and runs 120 m into the hill, 50 m past the tunnel's end.
Plot plotOf(const Tunnel& tunnel) {
    constexpr float kWidth = 76, kLength = kTunnelLength + 50;
    return {tunnel.mouth + directionOf(tunnel.heading) * (kLength / 2),
            {kWidth, kLength},
            tunnel.heading};
}

// The crown starts 9.2 m above the ground at the mouth and climbs 0.22 m per metre inwards, which
// adds 26.4 m at the far end. It holds its height up to 8 m from the centre line, then drops to
// 0.3 m below the ground at the sides, so that the edge is buried.
float hillOver(const Tunnel& tunnel, const MapPlan& plan, Vec2 point) {
    const Plot hill = plotOf(tunnel);
    const Vec2 local = hill.toLocal(point);
    const float ground = plan.groundHeight(point);
    const float crown = plan.groundHeight(tunnel.mouth) + kTunnelHeight + 2.2f +
                        0.22f * (local.y + hill.size.y / 2);
    return glm::mix(std::max(ground, crown), ground - 0.3f,
                    glm::smoothstep(8.f, hill.size.x / 2, std::abs(local.x)));
}

// The signs multiply an offset across the road: right is positive.
std::vector<float> signsOf(Side side) {
    if (side == Side::Both) return {1, -1};
    return {side == Side::Left ? -1.f : 1.f};
}

// Raises cells to `use` but does not lower them, so a claim cannot wipe out a stronger one.
void claim(MapPlan& plan, const Plot& plot, LandUse use) {
    plan.use.over(plot, 0, [&](Vec2, size_t i, float) {
        plan.use.values[i] = std::max(plan.use.values[i], use);
    });
}

void markLandUse(MapPlan& plan) {
    // Covers the same ground as the heights, in cells of one metre.
    plan.use = {plan.heights.origin, plan.heights.size(), 1};
    plan.shores.everywhere([&](Vec2 point, size_t i) {
        // The shores are sampled more coarsely than land use, so each wet sample claims a square
        // as wide as its step. Single cells would leave gaps in the water.
        if (plan.shores.values[i].distance < 1)
            claim(plan, {point, Vec2(plan.shores.step)}, LandUse::Water);
    });
    for (const RoadLink& link : plan.roads.links) claimRoad(plan, link);
    for (const Junction& junction : plan.roads.junctions) claimJunction(plan, junction);
    for (const Yard& yard : plan.yards) {
        // The 2 m border is claimed more weakly than the yard, and the middle, where a car stops,
        // counts as road.
        claim(plan, yard.plot.grown(2), LandUse::Clear);
        claim(plan, yard.plot, LandUse::Yard);
        claimDisc(plan, yard.plot.centre, kStopRadius, LandUse::Road);
    }
    // Reaches from 7 m behind the start to 35 m ahead of it.
    for (const StartPoint& start : plan.layout.starts)
        claim(plan,
              {planOf(start.position) + directionOf(start.heading) * 14.f, {5, 42}, start.heading},
              LandUse::Road);
    for (const Tunnel& tunnel : plan.layout.tunnels) claim(plan, plotOf(tunnel), LandUse::Thing);
    // Adds 40 m before and after the hump for the run-up and landing, and 3 m at either side.
    for (const Hump& hump : plan.humps)
        claim(plan, {hump.plot.centre, hump.plot.size + Vec2(6, 80), hump.plot.heading},
              LandUse::Verge);
    for (const Mud& mud : plan.layout.mud) claimDisc(plan, mud.at, mud.radius, LandUse::Clear);
    for (const Plot& clearing : plan.layout.clearings) claim(plan, clearing, LandUse::Clear);
    for (const Field& field : plan.layout.fields) claim(plan, field.plot, LandUse::Field);
}

Plot footprintOf(const Placement& placement, bool snowy) {
    const SceneryModel& model = sceneryModel(placement.kind, placement.variant, snowy);
    // A tree or a lamp takes up only the ground at its foot.
    const Vec2 size = model.trunkRadius > 0 ? Vec2(1.2f) : planOf(model.size * placement.scale);
    return {planOf(placement.position), size, placement.heading};
}

int anyVariantOf(Scenery kind, Random& random) { return random.integer(0, sceneryVariants(kind)); }

// Fits a placement to the ground as it is now, so it belongs after any levelling nearby.
void settle(const MapPlan& plan, Placement& thing) {
    const Plot footprint = footprintOf(thing, plan.layout.snowy);
    const auto heightAt = [&](float x, float y) {
        return plan.groundHeight(footprint.toWorld(footprint.size * Vec2(x, y) / 2.f));
    };
    // These kinds lean with the ground along their width, and the test relies on their order in
    // `Scenery`. A 4 m panel with its ends at 10 and 11 m gets a slope of 0.25 and a height of
    // 10.5.
    if (thing.kind >= Scenery::PicketFence && thing.kind <= Scenery::SponsorBoard) {
        thing.slope = (heightAt(1, 0) - heightAt(-1, 0)) / footprint.size.x;
        thing.position.y = (heightAt(1, 0) + heightAt(-1, 0)) / 2;
        return;
    }
    constexpr float kFoundation = 0.8f;
    const float lowest =
        std::min({heightAt(-1, -1), heightAt(-1, 1), heightAt(1, -1), heightAt(1, 1)});
    // A building stands as high as its middle or front edge, but at most 0.8 m above its lowest
    // corner: with 10.5, 10.9 and 10 m it stands at 10.8. Other things go down to the lowest
    // corner, so that none hangs in the air.
    const bool building = isBuilding(thing.kind) && needsLevelGround(thing.kind, footprint);
    thing.position.y =
        building ? std::min(std::max(heightAt(0, 0), heightAt(0, 1)), lowest + kFoundation)
                 : lowest;
}

// Puts a thing down if its ground is free, and otherwise returns false with the plan unchanged.
// The placement is stored with the height it came with; `settle` is what fits it to the ground.
bool stand(MapPlan& plan, Placement placement, LandUse most) {
    const Plot footprint = footprintOf(placement, plan.layout.snowy);
    // The footprint is shrunk a little so that neighbours may touch.
    if (!plan.isFree(footprint.grown(-0.3f), most)) return false;
    if (needsLevelGround(placement.kind, footprint)) {
        levelUnder(plan, footprint,
                   plan.groundHeight(footprint.toWorld({0, footprint.size.y / 2})));
        claim(plan, footprint.grown(2.5f), LandUse::Garden);
    }
    // At least 1.2 m each way, so that a thin thing does not slip between cells a metre apart.
    claim(plan, {footprint.centre, glm::max(footprint.size, 1.2f), footprint.heading},
          LandUse::Thing);
    // Kept in a list of their own because `buildMap` can leave them out.
    const bool roadside = placement.kind == Scenery::StreetLamp ||
                          placement.kind == Scenery::RoadSign || placement.kind == Scenery::Bin ||
                          placement.kind == Scenery::Billboard;
    (isPlant(placement.kind) ? plan.plants
     : roadside              ? plan.roadside
                             : plan.things)
        .push_back(placement);
    return true;
}

void standPanels(MapPlan& plan, Scenery panel, int variant, Vec2 from, Vec2 to, LandUse most) {
    const float length = glm::distance(from, to),
                own = sceneryModel(panel, variant, plan.layout.snowy).size.x;
    // The line is split into a whole number of panels, stretched or squeezed to fit: 10 m of 3 m
    // panels becomes three of 3.33 m, scaled by 1.11. A line shorter than half a panel still gets
    // one.
    const float count = std::max(1.f, std::round(length / own)),
                heading = headingOf(to - from) - 90;
    std::vector<Plot> taken;
    for (int section = 0; 0.5f + float(section) < count; ++section) {
        const float n = 0.5f + float(section);
        const Plot plot{glm::mix(from, to, n / count), {length / count, 1.05f}, heading};
        // Its ends may touch whatever the fence runs up to.
        if (!plan.isFree({plot.centre, {plot.size.x - 1.6f, plot.size.y}, heading}, most)) continue;
        // A section that ends on a road is left out, which keeps the way through open.
        if (plan.use.nearest(plot.toWorld({plot.size.x / 2, 0})) == LandUse::Road ||
            plan.use.nearest(plot.toWorld({-plot.size.x / 2, 0})) == LandUse::Road)
            continue;
        // The height is only a placeholder until `settle` sets it.
        plan.things.push_back(
            {panel, variant, atHeight(plot.centre, 0), heading, {plot.size.x / own, 1, 1}});
        taken.push_back(plot);
    }
    // Claimed once the whole line is done, so that sections are tested against what stood there
    // before and not against one another.
    for (const Plot& plot : taken) claim(plan, plot, LandUse::Thing);
}

}  // namespace tamrin::planning
