/*
 * Builds the driving surfaces and their borders as sheets of vertex rows: links, junctions, yards
 * and patches. paveRoads makes the carriageways first, since a junction takes its shape from the
 * ends of the links that meet there. A link is a set of lengthwise stripes with a border on either
 * side; a junction reuses the same stripes and edge points at each paved mouth, so the pieces meet
 * without gaps. Borders travel as lists of Brink and are laid by laySide, which depends on the
 * direction of the list.
 */
#include "content/maps/kit/carriageway.h"
#include "content/maps/kit/planning.h"

namespace tamrin {
namespace {

// All in metres.
constexpr float kAsphaltTile = 9, kPavingTile = 4, kGravelTile = 6;
constexpr float kKerbHeight = 0.11f, kKerbWidth = 0.28f;
constexpr float kYardLift = kPavingLift + 0.02f;   // over the end of its drive
constexpr float kPathLift = kPavingLift - 0.025f;  // under any road that it meets

// How light the asphalt is: dust gathers at the edges, and tyres darken the lanes.
constexpr float kEdgeTone = 1, kLaneTone = 0.8f, kPlainTone = 0.9f;

// One lengthwise line of vertices: its distance from the centre line, negative on the left, and
// its brightness. Tones blend across the road between neighbouring stripes.
struct Stripe {
    float offset, tone;
};

// The offsets must ascend from the left edge to the right one. paveJunction counts on the first
// and last lying exactly on the edges, where the borders begin.
std::vector<Stripe> stripesOf(RoadKind kind) {
    const float edge = standardOf(kind).halfWidth, lane = standardOf(kind).laneOffset;
    if (kind == RoadKind::Drive) return {{-edge, kEdgeTone}, {0, kPlainTone}, {edge, kEdgeTone}};
    if (kind == RoadKind::Snow)  // wheels wear two dark tracks in each lane
        return {{-edge, 1.1f}, {-lane - 0.9f, 0.68f}, {-lane, 0.86f}, {-lane + 0.8f, 0.66f},
                {0, 1},        {lane - 0.8f, 0.66f},  {lane, 0.86f},  {lane + 0.9f, 0.68f},
                {edge, 1.1f}};
    if (kind != RoadKind::Highway)
        return {{-edge, kEdgeTone},
                {-lane, kLaneTone},
                {0, 0.95f},
                {lane, kLaneTone},
                {edge, kEdgeTone}};
    return {{-edge, kEdgeTone}, {-lane, kLaneTone}, {-3.5f, 0.92f},    {-1.8f, 0.84f},   {0, 0.95f},
            {1.8f, 0.84f},      {3.5f, 0.92f},      {lane, kLaneTone}, {edge, kEdgeTone}};
}

Vertex asphaltAt(const Surfaces& surfaces, Vec3 point, float tone) {
    const float age = 0.94f + 0.06f * planning::undulation(planOf(point), 23, 1);
    Vertex vertex = surfaces.draped(planOf(point), 0, kAsphaltTile, kWhite.shaded(tone * age));
    // More than 0.2 m above the ground, as on a bridge, the slope of the land below says nothing
    // about the road, so the normal points straight up. This test needs the draped height and must
    // come before the position is replaced.
    if (point.y > vertex.position.y + 0.2f) vertex.normal = kUp;
    vertex.position = point;
    return vertex;
}

/// A point on the edge of the carriageway.
struct Brink {
    Vec3 at;
    // Level direction away from the road; laySide measures its distances along it.
    Vec2 outwards;
    // Width of the pavement or shoulder, and height of the kerb, which is 0 where there is none.
    float width, kerb;
};

Brink brinkOf(const Carriageway& way, float along, float sign) {
    return {way.at(along, sign * way.standard.halfWidth),
            rightOf(way.link.line.directionAt(along)) * sign, way.standard.side,
            way.standard.kerbs ? kKerbHeight : 0};
}

/// The pavement or shoulder along an edge that has the road on its left.
void laySide(Surfaces& surfaces, const std::vector<Brink>& edge) {
    // One kerbed end is enough to lay the whole strip as pavement. At a corner between a kerbed
    // and an unkerbed road, the kerb height then fades to 0 along the way.
    const bool kerbs = edge.front().kerb > 0 || edge.back().kerb > 0;
    std::vector<Surfaces::Row> kerb, side;
    // Metres walked along the edge, used as the lengthwise texture coordinate of kerbed strips so
    // that bends do not stretch the pattern.
    float run = 0;
    for (size_t n = 0; n < edge.size(); ++n) {
        const Brink& brink = edge[n];
        if (n > 0) run += glm::distance(brink.at, edge[n - 1].at);
        // Where the road stands clear of the ground, the border keeps the height of the road
        // instead of dropping to the land below.
        const bool aloft = brink.at.y > surfaces.plan.groundHeight(planOf(brink.at)) + 0.15f;
        const auto out = [&](float distance, float rise, float tone) {
            Vertex vertex = surfaces.draped(planOf(brink.at) + brink.outwards * distance,
                                            kPavingLift + rise, kGravelTile, kWhite.shaded(tone));
            if (aloft)
                vertex = {atHeight(planOf(vertex.position), brink.at.y + rise), kUp, vertex.uv,
                          vertex.color};
            // Measured from the back of the kerb, so the paving pattern starts there whatever the
            // width of the pavement.
            if (kerbs) vertex.uv = Vec2{distance - kKerbWidth, run} / kPavingTile;
            return vertex;
        };
        if (kerbs) {
            kerb.push_back(
                {out(0, 0, 0.5f), out(0.09f, brink.kerb, 1), out(kKerbWidth, brink.kerb, 0.95f)});
            // Across the kerb the texture moves just from 0.43 to 0.5, as (0 - 0.28) / 4 is -0.07.
            // Lengthwise it runs once for each metre.
            for (Vertex& vertex : kerb.back()) vertex.uv = {0.5f + vertex.uv.x, run};
            // The first vertex repeats the last one of the kerb, so the two sheets touch. The last
            // drops away to close the outer side.
            side.push_back({out(kKerbWidth, brink.kerb, 0.95f), out(brink.width, brink.kerb, 1),
                            out(brink.width + 0.3f, -0.1f, 0.55f)});
        } else {
            side.push_back({out(0, 0, 0.86f), out(brink.width, aloft ? 0 : -0.03f, 1),
                            out(brink.width + 0.4f, -0.1f, 1)});
        }
    }
    surfaces.sheet(Look::Kerb, kerb);
    surfaces.sheet(kerbs ? Look::Paving : Look::Gravel, side);
}

void paveLink(Surfaces& surfaces, const Carriageway& way) {
    const std::vector<Stripe> stripes = stripesOf(way.link.kind);
    std::vector<Surfaces::Row> rows;
    std::vector<Brink> left, right;
    for (const float along : way.sections) {
        Surfaces::Row& row = rows.emplace_back();
        for (const Stripe& stripe : stripes)
            row.push_back(asphaltAt(surfaces, way.at(along, stripe.offset), stripe.tone));
        left.push_back(brinkOf(way, along, -1));
        right.push_back(brinkOf(way, along, 1));
    }
    surfaces.sheet(Look::Asphalt, rows);
    // Walked forwards, the left edge has the road on its right, so it is turned round for laySide.
    // The right edge already runs the proper way.
    std::ranges::reverse(left);
    laySide(surfaces, left);
    laySide(surfaces, right);
}

/// The edge from one arm's right-hand side round to the next arm's left.
std::vector<Brink> cornerBetween(const MapPlan& plan, const Brink& from, const Brink& to) {
    // `from` is the right side of an arm seen from the junction, so the curve leaves it heading
    // inwards; `to` is the left side of the next, so it arrives heading outwards.
    const Vec2 leaving = rightOf(from.outwards), arriving = rightOf(to.outwards);
    const auto pointAt = [&](float t) {
        return curveBetween(planOf(from.at), leaving, planOf(to.at), arriving, t);
    };
    // More steps for longer and sharper corners: two ends 12 m apart at a right angle give 2 +
    // int(2 + 5) = 9, while a straight join adds nothing for the turn.
    const int steps =
        2 + int(glm::distance(from.at, to.at) / 6 + 5 * (1 - glm::dot(leaving, arriving)));
    std::vector<Brink> corner{from};
    for (int step = 1; step < steps; ++step) {
        const float t = float(step) / float(steps);
        const Vec2 direction = glm::normalize(pointAt(t + 0.01f) - pointAt(t - 0.01f));
        // The road lies on the right of this curve, so outwards is to the left. The width eases in
        // and out, which keeps the outer edge from kinking where the corner meets the straight
        // borders.
        corner.push_back({plan.ground(pointAt(t)) + kUp * kPavingLift, -rightOf(direction),
                          lerp(from.width, to.width, t * t * (3 - 2 * t)),
                          lerp(from.kerb, to.kerb, t)});
    }
    corner.push_back(to);
    return corner;
}

void paveJunction(Surfaces& surfaces, const Junction& junction,
                  const std::vector<Carriageway>& ways) {
    std::vector<Junction::Arm> arms = junction.arms;
    // Unpaved arms take no part, and with fewer than two left there is nothing to join. Erasing
    // keeps the order of the rest, which must go round the junction for the outline to be a ring.
    std::erase_if(arms, [&](const Junction::Arm& arm) { return !ways[arm.link].standard.paved; });
    if (arms.size() < 2) return;
    const auto mouthOf = [&](const Junction::Arm& arm) {
        return arm.leaves ? ways[arm.link].link.open.from : ways[arm.link].link.open.to;
    };
    const auto signOf = [](const Junction::Arm& arm) { return arm.leaves ? 1.f : -1.f; };

    Surfaces::Row outline, middle;
    for (size_t n = 0; n < arms.size(); ++n) {
        const Junction::Arm &arm = arms[n], &next = arms[(n + 1) % arms.size()];
        const Carriageway& way = ways[arm.link];
        // Multiplying by the sign makes each arm run from its left edge to its right as seen from
        // the junction, whichever way the link was drawn.
        for (const Stripe& stripe : stripesOf(way.link.kind))
            outline.push_back(asphaltAt(surfaces, way.at(mouthOf(arm), stripe.offset * signOf(arm)),
                                        stripe.tone));
        std::vector<Brink> corner =
            cornerBetween(surfaces.plan, brinkOf(way, mouthOf(arm), signOf(arm)),
                          brinkOf(ways[next.link], mouthOf(next), -signOf(next)));
        // Both ends of the corner are skipped, because the outer stripes of this arm and the next
        // already put vertices there.
        for (size_t k = 1; k + 1 < corner.size(); ++k)
            outline.push_back(asphaltAt(surfaces, corner[k].at, kEdgeTone));
        // The corner was built with the road on its right, and laySide wants it on the left.
        std::ranges::reverse(corner);
        laySide(surfaces, corner);
    }
    // Repeating the first vertex closes the ring.
    outline.push_back(outline.front());
    for (const Vertex& vertex : outline) {
        // A ring halfway to the centre, set on the ground, lets a wide junction follow the land
        // between its middle and its edge.
        const Vec2 point = planOf(vertex.position + junction.position) / 2.f;
        middle.push_back(
            asphaltAt(surfaces, surfaces.plan.ground(point) + kUp * kPavingLift, 0.86f));
    }
    // A sheet needs rows of equal length, so the centre is repeated once for each outline vertex
    // and the inner band shrinks to a fan.
    surfaces.sheet(Look::Asphalt,
                   {Surfaces::Row(outline.size(), asphaltAt(surfaces, junction.position, 0.84f)),
                    middle, outline});
}

void pavePlot(Surfaces& surfaces, const Plot& plot, Surface surface, float lift) {
    if (surface != Surface::Asphalt && surface != Surface::Paving) return;
    surfaces.cover(surface == Surface::Asphalt ? Look::Asphalt : Look::Paving, plot, 4,
                   [&](Vec2 point, Vec2 unit) {
                       Vertex vertex = asphaltAt(surfaces, surfaces.plan.ground(point) + kUp * lift,
                                                 surface == Surface::Asphalt ? 0.96f : 1.04f);
                       // Slabs follow the sides of the plot; asphalt keeps coordinates taken from
                       // its place in the world.
                       if (surface == Surface::Paving) vertex.uv = unit * plot.size / kPavingTile;
                       return vertex;
                   });
}

/// A low kerb round a yard, but for where roads come in.
void edgeYard(Surfaces& surfaces, const Plot& yard) {
    // The corners go round in the order that puts the outside on the right, with the first
    // repeated to close the loop.
    const Vec2 half = yard.size / 2.f,
               corners[]{-half, {half.x, -half.y}, half, {-half.x, half.y}, -half};
    for (int side = 0; side < 4; ++side) {
        const Vec2 from = yard.toWorld(corners[side]), to = yard.toWorld(corners[side + 1]),
                   out = rightOf(glm::normalize(to - from));
        // Keeps the steps under 2.5 m: a side of 18 m gets 8 steps of 2.25 m.
        const int steps = int(glm::distance(from, to) / 2.5f) + 1;
        std::vector<Surfaces::Row> rows;
        for (int step = 0; step <= steps; ++step) {
            const Vec2 point = glm::mix(from, to, float(step) / float(steps));
            // A road ends the current run of kerb, and the next free point starts a new sheet.
            // Without the break, one sheet would span the opening.
            if (surfaces.plan.use.nearest(point) == LandUse::Road) {
                surfaces.sheet(Look::Kerb, std::exchange(rows, {}));
                continue;
            }
            const auto at = [&](float distance, float lift, float tone) {
                return surfaces.draped(point + out * distance, lift, 4, kWhite.shaded(tone));
            };
            rows.push_back({at(-0.08f, kYardLift, 0.6f), at(0, kYardLift + 0.05f, 1),
                            at(0.25f, kYardLift + 0.05f, 0.95f), at(0.4f, 0, 0.6f)});
        }
        surfaces.sheet(Look::Kerb, rows);
    }
}

}  // namespace

void paveRoads(Surfaces& surfaces) {
    const MapPlan& plan = surfaces.plan;
    std::vector<Carriageway> ways;
    // The order must match the links, since junction arms find their carriageway by link index.
    for (const RoadLink& link : plan.roads.links) ways.emplace_back(plan, link);
    for (const Carriageway& way : ways) {
        if (way.standard.paved) paveLink(surfaces, way);
        else layRuts(surfaces, way);
        if (!plan.layout.snowy) paintMarkings(surfaces, way);
        else if (!way.standard.kerbs)
            for (const float hand : {-1.f, 1.f}) heapSnow(surfaces, way, hand);
    }
    for (const Junction& junction : plan.roads.junctions) paveJunction(surfaces, junction, ways);
    for (const Yard& yard : plan.yards) {
        pavePlot(surfaces, yard.plot, yard.surface, kYardLift);
        if (yard.surface <= Surface::Paving && !plan.layout.snowy) edgeYard(surfaces, yard.plot);
        if (!plan.layout.snowy && yard.surface == Surface::Asphalt) paintBays(surfaces, yard);
    }
    for (const Patch& patch : plan.patches)
        pavePlot(surfaces, patch.plot, patch.surface, kPathLift);
}

}  // namespace tamrin
