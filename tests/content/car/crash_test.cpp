/*
 * Runs the car into a wall and compares the damage with what the map, settings and pedals call
 * for. The run-up differs from test to test, while crash() places the wall and waits for the
 * impact. Dents are measured against a copy of the body mesh taken beforehand. Each test ends with
 * a repair, which must bring back what was lost.
 */
#include <gtest/gtest.h>

#include "data/keys.h"
#include "platform/render/mesh_renderer.h"
#include "playtest/proving_ground.h"
#include "vehicle/camera_manager.h"

namespace tamrin {
namespace {

/// Puts a thin wall just ahead of the car and lets it run in.
void crash(ProvingGround& track) {
    Object& wall = Object::create("Wall");
    wall.setPosition(track.position() + Vec3{0, 1, 12});
    wall.add<BoxCollider>(Vec3{20, 2, 0.2f});
    // The fall below 5 serves as the sign of impact, so the car must arrive faster than that. Two
    // more frames let the consequences take effect before they are read.
    track.runUntil([&] { return track.controller().speed < 5; }, 300);
    track.frames(2);
    // A car that had passed through the thin wall would be beyond it.
    EXPECT_LT(track.position().z, wall.position().z);
}

// Pairs vertices by index, so both meshes need the same vertices in the same order. The ends of
// the range are excluded, and a range without vertices gives 0.
float deepestDent(const Mesh& now, const Mesh& before, float fromZ, float toZ) {
    float deepest = 0;
    for (std::size_t i = 0; i < before.vertices.size(); ++i)
        if (const Vec3 was = before.vertices[i].position; was.z > fromZ && was.z < toZ)
            deepest = std::max(deepest, glm::distance(was, now.vertices[i].position));
    return deepest;
}

TEST(Crash, CostsWhatTheMapAndTheSettingsSayUntilItIsRepaired) {
    struct Case {
        const char* name;
        MapCode map;
        int deform, body;
        float kmh, condition, topSpeed;
        bool dents;
    };
    // Top speed drops by 75 for each whole unit of condition: 0.02 lost gives 110 - 1.5 = 108.5,
    // and 0.005 gives 109.625. A body upgrade of 4 cuts the loss to a quarter.
    for (const Case c : {Case{"hard", kSummerMap, 1, 0, 100, 0.98f, 108.5f, true},
                         {"strong body", kSummerMap, 1, 4, 100, 0.995f, 109.625f, true},
                         {"no dents", kSummerMap, 0, 0, 100, 0.98f, 108.5f, false},
                         {"back country", kSecondMap, 1, 0, 100, 1, 110, true},
                         {"nudge", kSummerMap, 1, 0, 15, 1, 110, false}}) {
        SCOPED_TRACE(c.name);
        ProvingGround track{{.map = c.map, .settings = [c] {
                                 keys::DEFORM.set(c.deform);
                                 shared.DRIVER_XP.CARCAS_UPGRADE = c.body;
                             }}};
        const MeshRenderer& body = *track.player.body->get<MeshRenderer>();
        // This has to be a copy, because a reference would show the dents as well and the
        // difference would be zero.
        const Mesh intact = *body.mesh;
        track.accelerateTo(c.kmh);
        track.release("gas");
        crash(track);
        EXPECT_NEAR(shared.GAME_MANAGER.CAR_LEVEL_, c.condition, 0.001f);
        EXPECT_FLOAT_EQ(track.controller().maxspeed, c.topSpeed);
        // Where no dent is due the tolerance is zero too, so not one front vertex may have moved.
        EXPECT_NEAR(deepestDent(*body.mesh, intact, 1, 3), c.dents ? 0.1f : 0, c.dents ? 0.05f : 0);
        EXPECT_EQ(deepestDent(*body.mesh, intact, -3, 0), 0);

        track.controller().REPAIR();
        EXPECT_EQ(deepestDent(*body.mesh, intact, -3, 3), 0);
        // Compared exactly: a repair sets the full values again and leaves no rounding remainder.
        EXPECT_EQ(std::pair(shared.GAME_MANAGER.CAR_LEVEL_, track.controller().maxspeed),
                  std::pair(1.0f, 110.0f));
    }
}

TEST(Crash, AtFullGasAbove110BreaksTheHeadlightsAndUnderBrakingTheTailLights) {
    for (const bool braking : {false, true}) {
        ProvingGround track{{.settings = [] {
            keys::DEFORM.set(1);
            // Without a speed upgrade the car tops out at 110 and could not reach the 118 needed
            // below.
            keys::MAX_SPEED.set(4);
        }}};
        // The headlights must be on beforehand, or their going out could not be seen.
        track.tap("Headlights");
        track.accelerateTo(118);
        if (braking) {
            track.release("gas");
            track.hold("brake");
        }
        crash(track);
        // Braking spares the headlights and their button and sets DEFORM2 instead; with the gas
        // still held it is the other way round.
        EXPECT_EQ(track.controller().headLightsOn, braking);
        EXPECT_EQ(track.player.hud.lights->interactable, braking);
        EXPECT_EQ(shared.VHCCamManager.DEFORM2, braking);
        track.player.camera->get<VHCCamManager>()->REPAIR();
        EXPECT_TRUE(track.player.hud.lights->interactable);
    }
}

}  // namespace
}  // namespace tamrin
