/*
 * Checks the pattern left in the device state as vibrate() calls replace each other, run out or
 * meet a scene change.
 */
#include "services/vibration.h"

#include "platform/device/device.h"
#include "support/engine_test.h"

namespace tamrin {
namespace {

class Vibration : public EngineTest {
protected:
    Vibration() {
        shared.MENU_MANAGER.VIBRATOR = 1;
        frames(1);
    }

    static std::vector<long> pattern() { return device::state().vibration; }
    // Uses up the first call, which finds no vibrator; the five frames outlast its 5 ms.
    void takeHoldOfVibrator() {
        vibrate(5, 0);
        frames(5);
    }
};

TEST_F(Vibration, AnIntensityLoopsForItsTimeAndABadOneChangesNothing) {
    vibrate(100, 4);
    EXPECT_TRUE(pattern().empty()) << "the first call of a process has no vibrator yet";
    takeHoldOfVibrator();
    vibrate(100, 4);
    // If either were accepted, its 5000 ms would still be running at the last check.
    for (const int bad : {-1, 10}) vibrate(5000, bad);
    frames(5);
    EXPECT_EQ(pattern(), (std::vector<long>{5, 25}));
    // Nine frames make 150 ms, past the 100 asked for; the first five made only 83.
    frames(4);
    EXPECT_TRUE(pattern().empty());
}

TEST_F(Vibration, APlainBuzzIsNotCutOffByTheIntensityThatItReplaced) {
    takeHoldOfVibrator();
    vibrate(50, 1);
    vibrate(300);
    // 167 ms: past the replaced 50, within the 300.
    frames(10);
    EXPECT_EQ(pattern(), (std::vector<long>{0, 300}));
}

TEST_F(Vibration, ALoopEndsWithItsScene) {
    takeHoldOfVibrator();
    vibrate(5000, 2);
    load(kMenuScene, [] {});
    EXPECT_TRUE(pattern().empty());
}

TEST_F(Vibration, ALoopEndsInASceneThatBeganWithVibrationOff) {
    takeHoldOfVibrator();
    shared.MENU_MANAGER.VIBRATOR = 0;
    load(kMenuScene, [] { IntenseVibration::Instance(); });
    vibrate(50, 0);
    EXPECT_TRUE(pattern().empty());
    shared.MENU_MANAGER.VIBRATOR = 1;
    vibrate(50, 0);
    frames(10);
    EXPECT_TRUE(pattern().empty());
}

}  // namespace
}  // namespace tamrin
