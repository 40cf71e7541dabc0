/*
 * Shapes the land to the roads and yards, then sets the roads on the result. Road points and yards
 * first add the height they want to a demand kept for each terrain point in reach. The terrain
 * stays untouched until all demands are in, so they are all measured against the same land,
 * whatever their order. Weight settles the mean height where several demands meet, while hold
 * settles how far the land moves towards it. Road lines and junctions take their heights last,
 * because they read the finished ground.
 */
#include <cmath>

#include "content/maps/kit/planning.h"

namespace tamrin::planning {
namespace {

// All in metres.
constexpr float kLevelVerge =
    3.5f;  // beside a road, so that no terrain triangle under it is tilted
constexpr float kWidestBank = 34;
constexpr float kBridgeCamber = 0.012f;  // of the span

/// What the roads and yards near one terrain point want of it.
struct Demand {
    float weight = 0, weightedHeight = 0;
    float hold = 0;  ///< 0..1: how far the land gives way
};

class Earthworks {
public:
    explicit Earthworks(MapPlan& plan) : plan_(plan), demands_(plan.heights.values.size()) {}

    void addRoad(const RoadLink& link) {
        const RoadStandard& standard = standardOf(link.kind);
        const float level = standard.outerWidth() + kLevelVerge;
        for (size_t n = 0; n < link.line.size(); ++n) {
            // Points on a bridge make no demand, so they do not raise the land or river bed
            // beneath them.
            if (link.onBridge(link.line.alongAt(n))) continue;
            const Vec3 centre = link.line.points()[n];
            const float share =
                n == 0 || n + 1 == link.line.size() ? 0.5f : 1;  // junctions are counted once
            const float reach = std::min(
                kWidestBank, 12 + 4 * std::abs(plan_.groundHeight(planOf(centre)) - centre.y) +
                                 tiltAt(planOf(centre)) * 90);
            plan_.heights.around(planOf(centre), Vec2(level + reach), [&](Vec2 point, size_t i) {
                const float distance = glm::distance(point, planOf(centre));
                add(i, centre.y, share * nearness(distance / standard.outerWidth()),
                    distance - level, reach);
            });
        }
    }

    void addYard(const Yard& yard) {
        plan_.heights.over(yard.plot, kLevelVerge + kWidestBank,
                           [&](Vec2, size_t i, float outside) {
                               // A yard weighs up to twice as much as a road point: in full from 2
                               // m inside its edge, and about half of that at the edge itself.
                               add(i, yard.height, 2 * nearness(std::max(outside + 2, 0.f) / 4),
                                   outside - kLevelVerge, kWidestBank);
                           });
    }

    void apply() {
        for (size_t i = 0; i < demands_.size(); ++i) {
            const Demand& demand = demands_[i];
            float& height = plan_.heights.values[i];
            if (demand.hold > 0)
                height = glm::mix(height, demand.weightedHeight / demand.weight, demand.hold);
            height = std::max(height, plan_.layout.terrainOriginY);
        }
    }

private:
    static float nearness(float share) {
        // Gives 1 on the spot and an eighth at a share of 1, so the nearest demand dominates the
        // mean.
        const float falloff = 1 / (1 + share * share);
        return falloff * falloff * falloff;
    }

    float tiltAt(Vec2 point) const {
        const auto rise = [&](Vec2 step) {
            return plan_.groundHeight(point + step) - plan_.groundHeight(point - step);
        };
        return glm::length(Vec2{rise({12, 0}), rise({0, 12})}) / 24;
    }

    void add(size_t i, float height, float weight, float outside, float reach) {
        if (outside > reach) return;
        // Banks are steep in water, so that they do not dam it.
        const bool wet = plan_.shores.values[i].distance < 0;
        // A bank widens with the height it has to make up: 3 m on dry land takes 19.5 m, if the
        // reach allows. Hold is 1 as far as the level verge goes and falls smoothly to 0 at the
        // end of the bank.
        const float bank =
            wet ? 4 : std::min(9 + 3.5f * std::abs(plan_.heights.values[i] - height), reach);
        Demand& demand = demands_[i];
        demand.weight += weight;
        demand.weightedHeight += weight * height;
        demand.hold = std::max(demand.hold, 1 - glm::smoothstep(0.f, bank, outside));
    }

    MapPlan& plan_;
    std::vector<Demand> demands_;
};

void layOnGround(RoadLink& link, const MapPlan& plan) {
    const float lift = standardOf(link.kind).paved ? kPavingLift : 0;
    const auto groundAt = [&](float along) {
        return plan.groundHeight(planOf(link.line.at(along))) + lift;
    };
    for (size_t n = 0; n < link.line.size(); ++n) {
        const float along = link.line.alongAt(n);
        float height = groundAt(along);
        for (const RoadLink::Span& span : link.bridges) {
            if (along <= span.from || along >= span.to) continue;
            const float t = (along - span.from) / (span.to - span.from);
            // The cosine has neither height nor slope at the two ends, so the deck runs smoothly
            // into the road. A span of 40 m rises 0.48 m at its middle.
            const float arch =
                kBridgeCamber * (span.to - span.from) * (1 - std::cos(t * radians(360.f))) / 2;
            height = std::max(height, glm::mix(groundAt(span.from), groundAt(span.to), t) + arch);
        }
        link.line.setHeight(n, height);
    }
}

}  // namespace

void moveEarth(MapPlan& plan) {
    Earthworks works(plan);
    for (const RoadLink& link : plan.roads.links) works.addRoad(link);
    for (const Yard& yard : plan.yards) works.addYard(yard);
    works.apply();
    for (RoadLink& link : plan.roads.links) layOnGround(link, plan);
    for (Junction& junction : plan.roads.junctions)
        junction.position.y = plan.groundHeight(planOf(junction.position)) + kPavingLift;
}

}  // namespace tamrin::planning
