/*
 * Checks what happens to roadside props, pickups, figures and buildings when the player's car
 * reaches them. Every case stands a prop on a flat ground, sets the shared car speed and calls the
 * prop's trigger handler, then looks at its components and at the shared counters. Real collisions
 * play no part in the hits, but time has to run for props to settle.
 */
#include "missions/knock_over.h"

#include "data/keys.h"
#include "platform/physics/rigid_body.h"
#include "platform/render/mesh_renderer.h"
#include "support/engine_test.h"
#include "support/stand_ins.h"

namespace tamrin {
namespace {

class KnockOver : public EngineTest {
protected:
    KnockOver() {
        load(kFreeRideScene, [this] {
            player = &addPlayerCollider();
            // The box is 1 high and centred at -0.5, which puts its top at height 0, where the
            // props stand.
            Object::create("Ground").add<BoxCollider>(Vec3(100, 1, 100), Vec3(0, -0.5f, 0));
        });
    }

    template <class Rule>
    Rule& stand() {
        // Builds a prop with all the components that any rule in these tests needs. Each one
        // stands 3 further along x than the last, so the boxes, 1 wide, never overlap.
        return *instantiate(
                    [](Object& prop) {
                        prop.add<BoxCollider>(Vec3(1), kUp * 0.5f);
                        prop.add<Animator>();
                        prop.add<MeshRenderer>(shareMesh({}), makeMaterial());
                        Rule& rule = prop.add<Rule>();
                        if constexpr (std::is_same_v<Rule, DESTROY_LIGHT>)
                            rule.LIGHT = prop.addChild("Light");
                    },
                    {x += 3, 0, 0})
                    .template get<Rule>();
    }

    void hit(Component& prop, float kmh) {
        shared.VHCCarControllerV2.my_speed = kmh;
        prop.onTriggerEnter(*player);
    }

    Collider* player = nullptr;
    float x = 0;
};

TEST_F(KnockOver, PropsComeLooseAndMostSettleAfter80Seconds) {
    auto& lamp = stand<DESTROY_LIGHT>();
    // The braces run in order, and `lamp` is made beforehand because its LIGHT is needed by its
    // own type later.
    const struct {
        KnockOverProp& prop;
        bool atWalkingPace, settles;
    } props[] = {{stand<DESTROY_1>(), false, false},
                 {stand<DESTROY_2>(), false, true},
                 {stand<DESTROY_3>(), true, true},
                 {lamp, false, true}};
    for (const auto& row : props) {
        // 10 is just too slow for all but DESTROY_3, and 11 is enough for each of them. DESTROY_3
        // is therefore hit twice, the second time when already loose.
        hit(row.prop, 10);
        EXPECT_EQ(row.prop.object().get<RigidBody>() != nullptr, row.atWalkingPace);
        hit(row.prop, 11);
    }
    EXPECT_FALSE(lamp.LIGHT);
    // The counters add up all the hits above, so a prop that paid in twice would push one of them
    // past its value.
    EXPECT_FLOAT_EQ(shared.BILLLBOARDS.billboard, 0.05f);
    EXPECT_FLOAT_EQ(shared.ACCESORIES.boxes, 0.1f);
    // 79 seconds fall short of the 80 and 81 go past it; a settled prop loses its body, while
    // DESTROY_1 keeps it.
    runFor(79);
    for (const auto& row : props) EXPECT_TRUE(row.prop.object().get<RigidBody>());
    runFor(2);
    for (const auto& row : props)
        EXPECT_EQ(row.prop.object().get<RigidBody>() == nullptr, row.settles);
}

TEST_F(KnockOver, TenPickupsFillTheirOwnCounter) {
    for (int i = 0; i < 10; ++i) hit(stand<DESTROY_5>(), 0);
    hit(stand<DESTROY_6>(), 0);
    // A bound instead of equality, since ten added float shares need not make exactly 1.
    EXPECT_GT(shared.ACCESORIES1.boxes2, 0.99f);
    EXPECT_FLOAT_EQ(shared.ACCESORIES3.boxes3, 0.1f);
    EXPECT_EQ(shared.ACCESORIES.boxes, 0);
    EXPECT_FALSE(find<MissionPickup>());
}

TEST_F(KnockOver, AFigureFallsOnce) {
    auto& figure = stand<DESTROY_CPW>();
    figure.DEATH = std::make_shared<AnimationClip>();
    figure.SND = std::make_shared<AudioClip>(AudioClip{"fall", 1});
    // Whichever hit fells the figure, the later ones must not play the sound again.
    for (const float kmh : {10.0f, 11.0f, 50.0f}) hit(figure, kmh);
    EXPECT_EQ(std::ranges::count(audio::recentOneShots(), "fall"), 1);
    EXPECT_EQ(figure.object().get<Animator>()->clip(), figure.DEATH);
}

TEST_F(KnockOver, ABuildingStaysBurntOnLaterVisits) {
    for (const int done : {0, 1}) {
        keys::ZADANIE3[9].set(done);
        auto& building = stand<BURB_MAZAFAKA>();
        // Set after the prop is made but before its first frame, which is when the building
        // compares the saved mission and swaps its material.
        building.BURB = makeMaterial();
        frames(1);
        EXPECT_EQ(building.object().get<MeshRenderer>()->material == building.BURB, done == 1);
    }
}

}  // namespace
}  // namespace tamrin
