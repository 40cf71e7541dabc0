/*
 * Lays worn ruts on a carriageway and heaps snow banks beside it. Both walk along the road in
 * steps of about 3 m, make a row of draped vertices at each step and let Surfaces join the rows
 * into a strip. Rows have to run from left to right as seen along the road.
 */
#include "content/maps/kit/carriageway.h"
#include "content/maps/kit/planning.h"

namespace tamrin {

void layRuts(Surfaces& surfaces, const Carriageway& way) {
    constexpr float kFade = 7, kRutsTile = 16;  // metres
    const RoadLink& link = way.link;
    // The ruts reach past both ends of the open stretch: on a 100 m line open from 10 to 90 they
    // run from 4.5 to 95.5.
    const float from = link.open.from * 0.45f,
                to = glm::mix(link.line.length(), link.open.to, 0.45f);
    const int steps = int((to - from) / 3) + 1;
    std::vector<Surfaces::Row> rows;
    for (int step = 0; step <= steps; ++step) {
        const float along = lerp(from, to, float(step) / float(steps));
        // Opacity rises over the first 7 m and falls over the last 7. A strip of 10 m never gets
        // beyond 5/7 in its middle.
        const float strength = clamp01(std::min(along - from, to - along) / kFade);
        Surfaces::Row& row = rows.emplace_back();
        for (const float across : {0.f, 0.33f, 0.67f, 1.f}) {
            const Vec3 point = way.at(along, (2 * across - 1) * way.standard.outerWidth());
            row.push_back(surfaces.draped(planOf(point), 0, 1, kWhite.withAlpha(strength)));
            // Draping gave the terrain's height, but ruts must lie just above the carriageway,
            // which can differ from it. The terrain's normal is kept.
            row.back().position.y = point.y + 0.025f;
            row.back().uv = {across, along / kRutsTile};
        }
    }
    surfaces.sheet(Look::Ruts, rows);
}

void heapSnow(Surfaces& surfaces, const Carriageway& way, float hand) {
    constexpr float kStep = 3, kWidth = 2.2f, kTile = 11;
    const RoadLink& link = way.link;
    const float height = way.standard.paved ? 0.62f : 0.4f,
                inner = way.standard.outerWidth() - 0.35f;
    const int steps = int((link.open.to - link.open.from) / kStep);
    std::vector<Surfaces::Row> rows;
    // With two steps or fewer no row could have a heaped neighbour worth drawing, so a stretch of
    // 8 m gets no bank, and the division by zero steps is never reached.
    for (int step = 0; step <= steps && steps > 2; ++step) {
        const float along = lerp(link.open.from, link.open.to, float(step) / float(steps));
        const Vec2 crest = link.line.beside(along, hand * (inner + kWidth / 2)),
                   out = rightOf(link.line.directionAt(along)) * hand;
        const auto isOpen = [&](float ahead) {
            const Vec2 point = link.line.beside(along + ahead, hand * (inner + kWidth + 1.2f));
            const LandUse use = surfaces.plan.use.nearest(point);
            return use != LandUse::Road && use != LandUse::Yard && use != LandUse::Water;
        };
        // The ground must also be open one step before and after, so the bank has already sunk
        // when it meets a road, yard or water. The end rows always sink, which closes the strip.
        const bool heaped =
            step > 0 && step < steps && isOpen(-kStep) && isOpen(0) && isOpen(kStep);
        // Sunken rows stay in the strip just below the ground, so it needs no splitting at gaps.
        const float rise =
            heaped ? height * (1 + 0.4f * planning::undulation(crest, 4.5f, 3)) : -0.1f;
        Surfaces::Row& row = rows.emplace_back();
        for (const auto& [across, share] :
             {std::pair{-0.5f, 0.f}, {-0.2f, 0.9f}, {0.1f, 1.f}, {0.5f, 0.f}}) {
            row.push_back(surfaces.draped(crest + out * across * kWidth, rise * share - 0.02f,
                                          kTile, across < -0.4f ? rgb(0xc4ccda) : kWhite));
            // Leans the normal towards the road on the near flank and away from it on the far one,
            // so the low heap is lit as a ridge.
            if (heaped)
                row.back().normal =
                    glm::normalize(row.back().normal + atHeight(out, 0) * across * 1.5f);
        }
        // Rows are built from the road outwards, which on the left side is from right to left.
        // Without the reversal the triangles there would face down.
        if (hand < 0) std::ranges::reverse(row);
    }
    surfaces.sheet(Look::Snowbank, rows);
}

}  // namespace tamrin
