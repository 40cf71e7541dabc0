/*
 * Converts positions in a yard's own frame to world placements and records them in the plan. Most
 * things pass through placed(), which settles design and ground height, and then tryPut(), which
 * asks for room; put() adds a report when that fails. Patches, bays, enclosures and repair points
 * claim their ground in the same plan, so the order of calls decides who finds room.
 */
#include "content/maps/kit/site.h"

#include <fmt/format.h>

#include <cmath>

#include "content/maps/kit/planning.h"

namespace tamrin {
namespace {

constexpr float kDoorstep = 0.3f;  // metres between a yard and a building on its edge

}  // namespace

Placement Site::placed(Scenery kind, Vec2 at, float heading, int variant) {
    // The random source is drawn on only when no variant is given, so naming one also shifts every
    // later draw.
    if (variant == kAnyVariant) variant = planning::anyVariantOf(kind, random_);
    return {kind, variant, plan_.ground(frame_.toWorld(at)), frame_.heading + heading};
}

bool Site::tryPut(Scenery kind, Vec2 at, float heading, int variant) {
    const Placement placement = placed(kind, at, heading, variant);
    // Open water refuses a thing, while ice may carry it. The shore is looked up only for wet
    // places, and the room test runs last because it also stands the thing.
    const bool wet = plan_.use.nearest(planOf(placement.position)) == LandUse::Water;
    return (!wet || plan_.shores.nearest(planOf(placement.position)).frozen) &&
           planning::stand(plan_, placement, LandUse::Yard);
}

void Site::put(Scenery kind, Vec2 at, float heading, int variant) {
    if (tryPut(kind, at, heading, variant)) return;
    const Vec2 where = frame_.toWorld(at);
    plan_.problems.push_back(fmt::format(
        "no room for design {} at ({:.0f}, {:.0f}), which is ({:.0f}, {:.0f}) of its place",
        int(kind), where.x, where.y, at.x, at.y));
}

void Site::behind(Scenery kind, float x, int variant) {
    // The variant is fixed before its size is read, and the same one is passed on; otherwise put()
    // could draw a design of another depth.
    variant = placed(kind, {}, 0, variant).variant;
    // In a yard 40 metres deep, a building 10 metres deep is centred at y = -20 - 0.3 - 5 = -25.3.
    put(kind,
        {x, -edge().y - kDoorstep - sceneryModel(kind, variant, plan_.layout.snowy).size.z / 2}, 0,
        variant);
}

void Site::beside(Scenery kind, Side side, float y, int variant) {
    variant = placed(kind, {}, 0, variant).variant;
    // The building is turned a quarter, so its depth, not its width, lies along x. On the right
    // its heading is -90, which looks back over the yard.
    const float out =
        edge().x + kDoorstep + sceneryModel(kind, variant, plan_.layout.snowy).size.z / 2;
    for (const float sign : planning::signsOf(side))
        put(kind, {sign * out, y}, -90 * sign, variant);
}

void Site::putAtHeight(Scenery kind, Vec2 at, float worldY, float heading, int variant) {
    Placement placement = placed(kind, at, heading, variant);
    placement.position.y = worldY;
    placement.grounded = false;
    plan_.things.push_back(placement);
}

void Site::row(Scenery kind, Vec2 from, Vec2 to, int count, float heading) {
    // Both ends are included: five things from 0 to 20 stand 5 apart. A single one goes in the
    // middle, where the division would otherwise be by zero.
    for (int n = 0; n < count; ++n)
        tryPut(kind, glm::mix(from, to, count > 1 ? float(n) / float(count - 1) : 0.5f), heading);
}

void Site::scatter(Scenery kind, Vec2 centre, float radius, int count) {
    // Six attempts for each thing bound the loop, so crowded ground may end up with fewer than
    // asked.
    for (int attempts = count * 6; attempts > 0 && count > 0; --attempts) {
        const Vec2 direction = directionOf(random_.real(0.f, 360.f));
        // The square root spreads points evenly over the disc; a plain share would crowd them at
        // the middle.
        const Vec2 at = centre + direction * radius * std::sqrt(random_.unit());
        if (isPlant(kind) && !plan_.isFree({frame_.toWorld(at), Vec2(4)}, LandUse::Garden))
            continue;
        if (tryPut(kind, at, random_.real(0.f, 360.f))) --count;
    }
}

void Site::fence(Scenery panel, const std::vector<Vec2>& corners) {
    // Drawn once, so that all the panels of a fence match.
    const int variant = planning::anyVariantOf(panel, random_);
    for (size_t n = 1; n < corners.size(); ++n)
        planning::standPanels(plan_, panel, variant, frame_.toWorld(corners[n - 1]),
                              frame_.toWorld(corners[n]), LandUse::Yard);
}

void Site::enclose(Scenery panel, Vec2 low, Vec2 high) {
    fence(panel, {low, {low.x, high.y}, high, {high.x, low.y}, low});
    planning::claim(plan_, {frame_.toWorld((low + high) / 2.f), high - low, frame_.heading},
                    LandUse::Garden);
}

void Site::patch(Surface surface, Vec2 centre, Vec2 size) {
    const Plot plot{frame_.toWorld(centre), size, frame_.heading};
    plan_.patches.push_back({plot, surface});
    planning::claim(plan_, plot, LandUse::Clear);
}

void Site::park(Vec2 at, float heading) {
    const Plot bay{frame_.toWorld(at), {2, 4.4f}, frame_.heading + heading};
    // Tested before the claim, since the bay would otherwise find its own ground taken. Without
    // room nothing is reported.
    if (!plan_.isFree(bay, LandUse::Yard)) return;
    planning::claim(plan_, bay, LandUse::Thing);
    plan_.parkedCars.push_back(bay);
}

void Site::repairPoint(Vec2 at) {
    plan_.repairPoints.push_back(plan_.ground(frame_.toWorld(at)));
    planning::claim(plan_, {frame_.toWorld(at), Vec2(3), frame_.heading}, LandUse::Road);
}

}  // namespace tamrin
