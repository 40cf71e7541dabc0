// The cameras, and what the driver sees and hears.

#include <gtest/gtest.h>

#include "data/keys.h"
#include "menu/car_options.h"
#include "playtest/proving_ground.h"
#include "vehicle/accessories.h"
#include "vehicle/camera_manager.h"

namespace tamrin {
namespace {

TEST(Views, TheButtonSkipsViewsThatTheSceneLacksAndPhotoModeLeavesTheCar) {
    ProvingGround track;
    auto& views = *track.player.camera->get<VHCCamManager>();
    // Each call presses the button once and returns the view it led to, so the expectations below
    // depend on their order.
    const auto next = [&] {
        track.tap("ChangeCamera");
        return views.cameraChangeCount;
    };
    EXPECT_EQ(next(), VHCCamManager::kCockpit);
    EXPECT_EQ(next(), VHCCamManager::kInCar);
    // Inside the car KABINA is shown and the body's own mesh is not drawn, so both halves of the
    // swap are checked.
    EXPECT_TRUE(shown(views.KABINA));
    EXPECT_FALSE(track.player.body->get<MeshRenderer>()->enabled());
    shared.GAME_MANAGER.FOTO_modes = 1;
    track.frames(2);
    EXPECT_FALSE(shown(views.KABINA));
    EXPECT_GT(glm::distance(track.player.camera->position(), track.position()), 5);
    shared.GAME_MANAGER.FOTO_modes = 0;
    views.useOrbitCamera = true;
    EXPECT_EQ(next(), VHCCamManager::kOrbit);

    // An outside view stays as it is for the photographer, and the cycle starts again after it.
    track.accelerateTo(30);
    shared.GAME_MANAGER.FOTO_modes = 1;
    // Read before a frame runs in photo mode. The car has just been brought to 30 km/h, so a
    // camera still following it would leave this point within the 30 frames.
    const Vec3 standpoint = track.player.camera->position();
    track.frames(30);
    EXPECT_EQ(track.player.camera->position(), standpoint);
    shared.GAME_MANAGER.FOTO_modes = 0;
    // The view was kOrbit before photo mode as well. Getting it again shows that the press counted
    // from the start of the cycle, since a step on from kOrbit would have given another view.
    EXPECT_EQ(next(), VHCCamManager::kOrbit);
}

TEST(Views, TheChaseViewMovesEvenlyAt60FramesAndAt20) {
    for (const float frame : {1.0f / 60, 1.0f / 20}) {
        ProvingGround track;
        track.accelerateTo(109.5f);
        // Lets the camera settle at this frame time first: a third of a second at 60 frames, a
        // whole second at 20.
        track.frames(20, frame);
        for (int i = 0; i < 30; ++i) {
            const float before = track.player.camera->position().z;
            track.frames(1, frame);
            // Every single step is checked, as an average would hide jerks. 110 km/h is 30.6 m/s,
            // so a frame at 60 a second has to move the camera about 0.51 m, give or take 5 mm.
            EXPECT_NEAR((track.player.camera->position().z - before) / frame, 110 / 3.6f, 0.3f);
        }
    }
}

TEST(Views, ADragSwingsTheCameraRoundUnlessItStartsInTheCornerOrTheGasIsHeld) {
    struct Case {
        Vec2 from;
        bool gas;
        SceneId scene;
        int views;  ///< presses of the camera button before the drag
        bool turns;
    };
    // A race starts without the touch look; a round of the views brings it back.
    for (const Case c : {Case{{600, 400}, false, kFreeRideScene, 0, true},
                         {{270, 150}, false, kFreeRideScene, 0, false},
                         {{600, 400}, true, kFreeRideScene, 0, false},
                         {{600, 400}, false, kRacingScene, 0, false},
                         {{600, 400}, false, kRacingScene, 3, true}}) {
        ProvingGround track{{.scene = c.scene, .settings = [] { keys::CAM.set(1); }}};
        for (int i = 0; i < c.views; ++i) track.tap("ChangeCamera");
        if (c.gas) track.accelerateTo(20);
        for (int i = 0; i < 20; ++i) {
            // One Began followed by Moved reports under the same number make this a single drag.
            // It covers 19 steps of 15, so 285 to the right.
            input::reportTouch(9, i == 0 ? Touch::Phase::Began : Touch::Phase::Moved,
                               c.from + Vec2{15 * i, 0});
            track.frames(1);
        }
        // The angle is wrapped round zero, so a yaw of 341 reads as -19. That is about one degree
        // for each of the 19 steps.
        const float heading = deltaAngle(0, track.player.camera->eulerAngles().y);
        EXPECT_NEAR(heading, c.turns ? -19 : 0, c.turns ? 4 : 0.5f);
    }
}

TEST(Views, AnySignalButtonEndsTheSignalThatIsOn) {
    ProvingGround track;
    const INDICATORS& signals = *find<INDICATORS>();
    const auto lampsAfter = [&](const char* button) {
        track.tap(button);
        // At 0.7 s the lamps are expected in the lit part of their blink.
        track.runFor(0.7f);
        return std::pair{shown(signals.LEFT_INDICATORS), shown(signals.RIGHT_INDICATORS)};
    };
    EXPECT_EQ(lampsAfter("LEFT"), std::pair(true, false));
    // The right button, pressed while the left signal is on, just ends it and starts nothing.
    // CENTER therefore begins with both sides off.
    EXPECT_EQ(lampsAfter("RIGHT"), std::pair(false, false));
    EXPECT_EQ(lampsAfter("CENTER"), std::pair(true, true));
    // Now 1.2 s after the press, the lamps are in the dark part, which tells blinking from steady
    // light.
    track.runFor(0.5f);
    EXPECT_FALSE(shown(signals.LEFT_INDICATORS));
}

TEST(Views, TheSavedOptionsDressTheCar) {
    // 0 stands for nothing chosen and 99 for a saved number beyond the choices: the holder is
    // still there then, but index 98 matches none of its objects.
    for (const int value : {0, 1, 2, 99}) {
        ProvingGround track{{.settings = [=] {
            for (const IntKey& key : {keys::BPAN, keys::BRELOK, keys::HANDS}) key.set(value);
        }}};
        // Two presses lead to the in-car view, as in the first test.
        track.tap("ChangeCamera");
        track.tap("ChangeCamera");
        track.frames(1);
        EXPECT_EQ(shown(find<BPAN>()->EMBLEMA), value == 1);
        EXPECT_EQ(find<HANDS>() != nullptr, value != 0);
        const BRELOK* holder = find<BRELOK>();
        ASSERT_EQ(holder != nullptr, value != 0);
        for (int i = 0; holder && i < std::ssize(holder->OBJ); ++i)
            EXPECT_EQ(shown(holder->OBJ[i]), i == value - 1);
    }
}

}  // namespace
}  // namespace tamrin
