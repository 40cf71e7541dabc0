/*
 * Drops, throws and walks bodies over a wide fixed floor and checks contacts, triggers, queries
 * and the character controller. The Physics fixture lays the floor, helpers add boxes and triangle
 * sheets, and Witness records the trigger and collision calls that its object receives. Tests move
 * time on with runFor and frames and ask ray and overlap queries directly in between.
 */
#include "platform/physics/physics.h"

#include "platform/physics/character_controller.h"
#include "platform/physics/rigid_body.h"
#include "platform/render/terrain.h"
#include "support/engine_test.h"

namespace tamrin {
namespace {

struct Witness : Component {
    int entries = 0, stays = 0, exits = 0;
    std::vector<Vec3> impacts;

    void onTriggerEnter(Collider&) override { ++entries; }
    void onTriggerStay(Collider&) override { ++stays; }
    void onTriggerExit(Collider&) override { ++exits; }
    void onCollision(const Collision& hit) override { impacts.push_back(hit.relativeVelocity); }
};

Collider& addBox(Vec3 position, Vec3 size) {
    Object& box = Object::create("box");
    box.setPosition(position);
    return box.add<BoxCollider>(size);
}

RigidBody& addBody(Vec3 position, Vec3 size = Vec3{1}) {
    return addBox(position, size).object().ensure<RigidBody>();
}

/// A grid of small triangles from the origin along two edges.
Collider& addSheet(Vec3 origin, Vec3 along, Vec3 across, int cells) {
    Mesh mesh;
    for (int i = 0; i < cells; ++i) {
        const Vec3 step = along / float(cells), a = origin + step * float(i);
        for (Vec3 corner : {a, a + step, a + across, a + across, a + step, a + step + across}) {
            mesh.indices.push_back(mesh.vertices.size());
            mesh.vertices.push_back({corner});
        }
    }
    return Object::create("sheet").add<MeshCollider>(shareMesh(mesh));
}

class Physics : public EngineTest {
protected:
    Physics() {
        // One thick and centred at -0.5, the floor has its top at y = 0, so a unit cube rests at
        // 0.5.
        load(1, [] { addBox({0, -0.5f, 0}, {400, 1, 400}); });
    }
};

TEST_F(Physics, ATriggerReportsEntryEveryStepOfARestAndExit) {
    auto& zone = addBox({0, 1, 0}, Vec3{3}).setTrigger(true).object().add<Witness>();
    RigidBody& body = addBody({0, 5, 0});
    auto& guest = body.object().add<Witness>();
    runFor(6);
    const int stays = zone.stays;
    runFor(1);
    // One stay per physics step makes 50 in a second.
    EXPECT_NEAR(zone.stays - stays, 50, 1);
    EXPECT_NEAR(body.object().position().y, 0.5f, 0.02f);
    body.object().setPosition({9, 0.5f, 0});
    frames(2);
    EXPECT_EQ(std::tuple(zone.entries, zone.exits, guest.entries), std::tuple(1, 1, 1));
    // The centre falls 4.5, from 5 to 0.5, so the impact is about sqrt(2 * 9.81 * 4.5) = 9.4.
    // Neither resting on the floor nor touching the trigger may add another.
    ASSERT_EQ(guest.impacts.size(), 1u);
    EXPECT_NEAR(guest.impacts[0].y, 9.4f, 0.4f);
}

TEST_F(Physics, NothingThinIsPassedAt200Kmh) {
    addBox({0, 0.5f, 20}, {10, 1, 0.1f});
    addSheet({25, 0, 20}, {10, 0, 0}, {0, 1, 0}, 4);
    for (float x : {0.0f, 30.0f})
        for (float z : {10.0f, 10.3f, 10.7f}) {
            // At 56 a second and 50 steps a second a body moves 1.12 per step, far more than the
            // wall's 0.1. The different starts shift where the steps fall.
            RigidBody& body = addBody({x, 0.6f, z}, {4, 1.1f, 1.6f});
            body.setVelocity({0, 0, 56});
            runFor(1);
            EXPECT_LT(body.object().position().z, 20) << x << " " << z;
            destroy(body.object());
        }
}

TEST_F(Physics, ABodySlidesOverTheEdgesOfAFloor) {
    addSheet({-5, 3, -5}, {0, 0, 100}, {10, 0, 0}, 100).material =
        std::make_shared<PhysicMaterial>(PhysicMaterial{"ice", 0});
    RigidBody& body = addBody({0, 3.8f, 0});
    body.setVelocity({0, -2, 25});
    // Two seconds at 25 cross about 50 seams between cells. Friction is 0, so a loss of speed
    // would come from catching on one.
    runFor(2);
    EXPECT_GT(body.velocity().z, 24.5f);
    EXPECT_NEAR(body.object().position().y, 3.5f, 0.1f);
}

TEST_F(Physics, AMovingBodyIsDrawnAtAnEvenPace) {
    RigidBody& body = addBody({0, 50, 0});
    body.setVelocity({0, 0, 30});
    frames(3);
    for (int i = 0; i < 12; ++i) {
        const float before = body.object().position().z;
        frames(1);
        // 30 a second over 60 frames is 0.5 a frame. Physics takes 50 steps a second, so the drawn
        // position has to be smoothed between steps.
        EXPECT_NEAR(body.object().position().z - before, 0.5f, 0.005f);
    }
}

TEST_F(Physics, RaysSkipTriggersOtherLayersAndWhatIsHidden) {
    addBox({0, 1, 5}, Vec3{1}).setTrigger(true);
    Object& near = addBox({0, 1, 10}, Vec3{1}).object();
    near.layer = 3;
    Object& far = addBox({0, 1, 20}, Vec3{1}).object();
    const auto reach = [](physics::LayerMask layers) {
        const auto hit = physics::raycast({{0, 1, 0}, kForward}, 50, layers);
        return hit ? hit->distance : -1;
    };
    EXPECT_FLOAT_EQ(reach(physics::kAllLayers), 9.5f);
    // Mask 1 admits layer 0 alone, so the ray passes near, on layer 3, and ends at the face of
    // far, 20 - 0.5.
    EXPECT_FLOAT_EQ(reach(1), 19.5f);
    far.setPosition({0, 1, 30});
    hide(near);
    EXPECT_FLOAT_EQ(reach(physics::kAllLayers), 29.5f);
    // The sizes are full lengths: 1.2 reaches z = 29.6, past the face at 29.5, and 0.8 stops at
    // 29.4.
    EXPECT_EQ(physics::overlapBox({0, 1, 29}, {1, 1, 1.2f}).size(), 1u);
    EXPECT_TRUE(physics::overlapBox({0, 1, 29}, {1, 1, 0.8f}).empty());
}

TEST_F(Physics, TerrainCellsAreSplitAsTheyAreDrawn) {
    auto data = std::make_shared<TerrainData>();
    // Three columns by two rows, 10 apart, with the one raised sample at local (10, 10). Local (4,
    // 4) lies in the flat triangle, and (8, 8) in the other one, at 8 * (16 - 10) / 10 = 4.8, plus
    // 5 for the object.
    data->field = {3, 2, 10, {0, 0, 0, 0, 8, 0}};
    Object& ground = Object::create("terrain");
    ground.setPosition({1000, 5, 2000});
    ground.add<TerrainCollider>(data);
    for (const Vec3 expected : {Vec3{1004, 5, 2004}, Vec3{1008, 9.8f, 2008}, Vec3{1012, 9, 2005}}) {
        const auto hit = physics::raycast({expected + kUp * 20.0f, -kUp}, 40);
        ASSERT_TRUE(hit);
        EXPECT_NEAR(hit->point.y, expected.y, 0.01f);
    }
}

TEST_F(Physics, IgnoredPairsPassAndAFixedColliderFallsOnceItHasABody) {
    Collider& shelf = addBox({0, 3, 0}, {4, 0.5f, 4});
    Collider &ghost = addBox({1, 5, 0}, Vec3{1}), &crate = addBox({-1, 5, 0}, Vec3{1});
    runFor(0.5f);
    physics::ignoreCollision(ghost, shelf);
    for (Collider* collider : {&ghost, &crate}) collider->object().ensure<RigidBody>();
    runFor(3);
    EXPECT_NEAR(ghost.object().position().y, 0.5f, 0.05f);
    EXPECT_NEAR(crate.object().position().y, 3.75f, 0.05f);
}

TEST_F(Physics, ACharacterKeepsToTheGroundStopsAtWallsAndIsNoticed) {
    addBox({0, 1, 5}, {4, 2, 1});
    auto& zone = addBox({0, 1, 2}, Vec3{1}).setTrigger(true).object().add<Witness>();
    Object& walker = Object::create("walker");
    walker.setPosition({0, 1, 0});
    auto& legs = walker.add<CharacterController>(0.4f, 1.6f);
    for (int i = 0; i < 240; ++i) {
        frames(1);
        legs.simpleMove({0, 0, 2});
    }
    EXPECT_NEAR(walker.position().y, 0, 0.01f);
    // The wall's face is at 4.5 and the radius is 0.4, hence 4.1. Four seconds at 2 would
    // otherwise reach 8.
    EXPECT_NEAR(walker.position().z, 4.1f, 0.05f);
    EXPECT_EQ(std::pair(zone.entries, zone.exits), std::pair(1, 1));
}

}  // namespace
}  // namespace tamrin
