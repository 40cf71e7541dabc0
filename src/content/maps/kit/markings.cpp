/*
 * Lays thin strips of paint just above the asphalt: edge and centre lines, zebra crossings with
 * stop lines, darker patches, and the lines between parking bays. paintMarkings works along one
 * carriageway, and its helpers turn spans and sideways offsets into strips through stripe. Spans
 * are metres along the way; negative offsets lie left of its direction and positive ones right.
 * The centre dashes come last, in whatever the crossings and unbroken approaches leave of the
 * span.
 */
#include "content/maps/kit/carriageway.h"
#include "content/maps/kit/planning.h"

namespace tamrin {
namespace {

// All in metres.
constexpr float kPaintLift = 0.012f, kLineWidth = 0.16f, kPaintTile = 2;
constexpr float kCrossingDepth = 3.2f;
constexpr float kApproach = 22;  // of unbroken line before a junction

Vertex paintAt(Vec3 point) { return {point + kUp * kPaintLift, kUp, planOf(point) / kPaintTile}; }

/// With a `darkness`, it is a stain and not paint.
void stripe(Surfaces& surfaces, const Carriageway& way, float from, float to, float offset,
            float width = kLineWidth, float darkness = 0) {
    // An empty or reversed span draws nothing. paintMarkings leans on this where the approaches
    // use up a short road.
    if (to <= from) return;
    std::vector<Surfaces::Row> rows;
    const auto cut = [&](float along) {
        rows.push_back({paintAt(way.at(along, offset - width / 2)),
                        paintAt(way.at(along, offset + width / 2))});
    };
    cut(from);
    // Rows at the same sections as the asphalt keep long paint on the road through bends and dips.
    // The sections must ascend, and the strict bounds avoid a doubled row where one equals `from`
    // or `to`.
    for (auto next = std::ranges::upper_bound(way.sections, from);
         next != way.sections.end() && *next < to; ++next)
        cut(*next);
    cut(to);
    if (darkness > 0)
        for (Surfaces::Row& row : rows)
            row[0].color = row[1].color = toRgba8(kWhite.withAlpha(darkness));
    surfaces.sheet(darkness > 0 ? Look::Shade : Look::Markings, rows);
}

void dashes(Surfaces& surfaces, const Carriageway& way, float from, float to, float offset,
            float period) {
    // Rounding the count makes the dashes fill the span evenly: 100 m at a period of 9 gives 11
    // slots of 9.1 m, with paint on the middle 40% of each, about 3.6 m.
    const float count = std::round((to - from) / period);
    for (int n = 0; float(n) < count; ++n)
        stripe(surfaces, way, lerp(from, to, (float(n) + 0.3f) / count),
               lerp(from, to, (float(n) + 0.7f) / count), offset);
}

/// Patches of newer asphalt.
void mend(Surfaces& surfaces, const Carriageway& way) {
    // Seeded from the way itself, so the patches take no draws from the plan's random sequence.
    Random random(way.sections.size());
    // The patches lie at random gaps: a walk along the way, with no count of steps.
    // NOLINTNEXTLINE(clang-analyzer-security.FloatLoopCounter)
    for (float along = way.link.open.from + random.real(8, 60); along < way.link.open.to - 14;
         along += random.real(14, 110)) {
        const float lane = way.standard.laneOffset * (random.oneIn(2) ? 1.f : -1.f);
        stripe(surfaces, way, along, along + random.real(1.5f, 8), lane + random.real(-0.5f, 0.5f),
               random.real(1, 2.2f), random.real(0.09f, 0.2f));
    }
}

/// Three or more marked roads meet there.
bool isCrossroads(const RoadNetwork& roads, int junction) {
    // This counts arms, so a road that runs through as two links counts twice.
    const auto isMarked = [&](const Junction::Arm& arm) {
        return roads.links[arm.link].kind <= RoadKind::Country;
    };
    return std::ranges::count_if(roads.junctions[junction].arms, isMarked) >= 3;
}

/// A zebra crossing from `mouth` on, and the stop line of those who drive towards it. Returns where
/// they end.
float crossing(Surfaces& surfaces, const Carriageway& way, float mouth, float sign) {
    // `sign` points away from the junction: with a mouth at 100 and sign -1, the bars end at 96.8
    // and the stop line is centred on 95.3.
    const float far = mouth + sign * kCrossingDepth, stop = far + sign * 1.5f,
                edge = way.standard.halfWidth;
    for (int bar = 0; 0.5f + float(bar) < edge - 0.5f; ++bar)
        for (const float hand : {-1.f, 1.f}) {
            const float offset = 0.5f + float(bar);
            stripe(surfaces, way, std::min(mouth, far), std::max(mouth, far), hand * offset, 0.5f);
        }
    // Covers the half on the right of those who drive towards the junction, from the centre to 0.3
    // m short of the edge.
    stripe(surfaces, way, stop - 0.2f, stop + 0.2f, -sign * (edge - 0.3f) / 2, edge - 0.3f);
    return stop;
}

}  // namespace

void paintMarkings(Surfaces& surfaces, const Carriageway& way) {
    const RoadLink& link = way.link;
    if (link.kind > RoadKind::Country) return;
    mend(surfaces, way);
    float from = link.open.from, to = link.open.to;
    if (!way.standard.kerbs)
        for (const float hand : {-1.f, 1.f})
            stripe(surfaces, way, from, to, hand * (way.standard.halfWidth - 0.35f));
    if (link.kind == RoadKind::Highway) {
        for (const float hand : {-1.f, 1.f}) {
            stripe(surfaces, way, from, to, hand * 0.17f);
            dashes(surfaces, way, from, to, hand * 3.55f, 12);
        }
        return;
    }
    // Measured before either end moves, so both ends are judged by the same length.
    const bool roomy = to - from > 14;
    if (roomy && isCrossroads(surfaces.plan.roads, link.from)) {
        if (way.standard.kerbs) from = crossing(surfaces, way, from, 1);
        stripe(surfaces, way, from, std::min(from + kApproach, to), 0);
        from += kApproach;
    }
    // On an unkerbed 30 m road between two crossroads, the first approach takes 0 to 22 and this
    // one 22 to 30. Then `to` becomes 8, and dashes gets a negative count and draws nothing.
    if (roomy && isCrossroads(surfaces.plan.roads, link.to)) {
        if (way.standard.kerbs) to = crossing(surfaces, way, to, -1);
        stripe(surfaces, way, std::max(to - kApproach, from), to, 0);
        to -= kApproach;
    }
    dashes(surfaces, way, from, to, 0, way.standard.kerbs ? 7 : 9);
}

void paintBays(Surfaces& surfaces, const Yard& yard) {
    using planning::kBayDepth, planning::kBayWidth, planning::kBesideDrive;
    const Vec2 edge = yard.plot.size / 2.f;
    const auto corner = [&](float x, float y) {
        return paintAt(surfaces.plan.ground(yard.plot.toWorld({x, y})) +
                       kUp * (kPavingLift + 0.02f));
    };
    if (edge.x < kBesideDrive + 2 * kBayWidth + 1) return;
    for (int bay = 0; kBesideDrive + kBayWidth * float(bay) < edge.x - 1; ++bay) {
        const float x = kBesideDrive + kBayWidth * float(bay);
        for (const float line : {-x, x}) {
            const float left = line - kLineWidth / 2, right = line + kLineWidth / 2,
                        back = edge.y - kBayDepth, front = edge.y - 0.4f;
            surfaces.sheet(Look::Markings, {{corner(left, back), corner(right, back)},
                                            {corner(left, front), corner(right, front)}});
        }
    }
}

}  // namespace tamrin
