/*
 * Steers one agent by hand along an L of two navigable slabs, then over the same ground with no
 * surface at all, and compares how far it strays from the road.
 */
#include "platform/navigation/navigation.h"

#include "support/engine_test.h"

namespace tamrin {
namespace {

MeshPtr slab(Vec2 low, Vec2 high) {
    return shareMesh(
        {{{atHeight(low, 0)}, {{low.x, 0, high.y}}, {atHeight(high, 0)}, {{high.x, 0, low.y}}},
         {0, 1, 2, 0, 2, 3}});
}

using Navigation = EngineTest;

TEST_F(Navigation, AnAgentGoesRoundTheBlockByRoadAndStraightWithoutOne) {
    for (const bool roads : {true, false}) {
        Ref<NavMeshAgent> agent;
        load(1, [&] {
            agent = Object::create("agent").add<NavMeshAgent>();
            if (!roads) return;
            addNavigableSurface(slab({-5, -5}, {5, 85}));
            addNavigableSurface(slab({-5, 75}, {85, 85}));
        });
        const Vec3 goal{80, 0, 80};
        agent->speed = 5;
        agent->setDestination(goal);
        float mostOffRoad = 0;
        Vec3 at{0};
        for (int i = 0; i < 3000 && glm::distance(at, goal) > 1; ++i) {
            frames(1);
            agent->object().setPosition(at += agent->desiredVelocity() * frameTime());
            // Positive only where x is above 5 and z below 75, inside the corner of the L. On the
            // straight line x equals z, so the two gaps meet at 40 and give 35.
            mostOffRoad = std::max(mostOffRoad, std::min(at.x - 5, 75 - at.z));
        }
        EXPECT_LE(glm::distance(at, goal), 1);
        EXPECT_NEAR(mostOffRoad, roads ? 0 : 35, roads ? 5 : 1);
    }
}

}  // namespace
}  // namespace tamrin
