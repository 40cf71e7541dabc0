// Winning and losing parking, drift and drag levels in the real scenes.

#include "playtest/autopilot/levels.h"

#include <gtest/gtest.h>

#include "content/levels/drag/strip.h"
#include "data/place_limits.h"
#include "platform/core/log.h"
#include "platform/ui/ui.h"
#include "support/scratch_folder.h"
#include "vehicle/ai_driver.h"

namespace tamrin {
namespace {

// Compares whole texts, so a longer text that merely contains the words doesn't count.
bool screenSays(const std::string& text) {
    return std::ranges::count(ui::visibleTexts(), text) > 0;
}

TEST(Levels, EachCanBeLostAndTriedAgain) {
    // Each reason is the exact text the screen has to show, so a level lost in some other way than
    // the one intended fails the test.
    const struct {
        Mode mode;
        std::function<void(Workbench&)> blunder;
        const char* reason;
    } cases[] = {
        {Mode::Parking, [](Workbench& bench) { bench.hold("gas"), bench.hold("left"); },
         "You hit something"},
        {Mode::Parking,
         [](Workbench& bench) {
             // Half a second of gas, then fifteen seconds of waiting. The pilot parks properly
             // after that, so it is the lost time that costs the medal.
             bench.hold("gas");
             bench.frames(30);
             bench.release("gas");
             bench.frames(15 * 60);
             pilotParking(bench, 1, levelOver);
         },
         "Too slow for a medal"},
        {Mode::Drift, [](Workbench& bench) { bench.hold("gas"); }, "Not enough points"},
        {Mode::Drag, [](Workbench& bench) { bench.hold("gas"); }, "The engine overheated"},
    };
    for (const auto& [mode, blunder, reason] : cases) {
        SCOPED_TRACE(reason);
        Workbench bench;
        jumpToLevel(bench, mode, 1);
        bench.tap("CLOSE_SMS");
        bench.frames(220);
        blunder(bench);
        ASSERT_TRUE(bench.runUntil(levelOver, 70 * 60));
        // The blunders leave buttons held. Without this the gas would still be down when the
        // second try starts.
        bench.releaseAll();
        EXPECT_TRUE(screenSays(reason));
        // Losing must leave the save as it was: no place for level 1, and level 2 still locked.
        EXPECT_EQ(ladderOf(mode).place[1].get(), 0);
        EXPECT_EQ(ladderOf(mode).locked[2].get(), 1);
        tapThroughPopUps(bench, "RESTART_FALIED_PARKOVKA");
        // Drives on from the restart button and doesn't reopen the level, so the restarted scene
        // itself has to be winnable.
        EXPECT_EQ(driveLevel(bench, mode, 1).medal, 1);
    }
}

TEST(Levels, AMedalTheNextLevelAndTheProgressSurviveARelaunch) {
    for (const Mode mode : {Mode::Parking, Mode::Drift, Mode::Drag}) {
        SCOPED_TRACE(ladderOf(mode).name);
        // Declared before the bench so that it outlives it: locals are destroyed in reverse order,
        // and the bench keeps its save in this folder.
        const ScratchFolder folder;
        Workbench bench({.saveFolder = folder.path()});
        prepareSaveFor(bench, mode, 1);
        // Read after the save is prepared and before the first win, so the difference below holds
        // just what these runs earned.
        const float progress = keys::PROGRESS.get();
        openLevel(bench, mode, 1);
        driveLevel(bench, mode, 1);
        bench.relaunch();
        EXPECT_EQ(ladderOf(mode).place[1].get(), 1);
        EXPECT_EQ(ladderOf(mode).locked[2].get(), 0);
        // Level 2 comes first, which also shows that it can be opened after the relaunch. Level 1
        // is then won a second time: three wins, but progress for two levels, 0.746.
        for (const int level : {2, 1}) EXPECT_EQ(playLevel(bench, mode, level).medal, 1);
        EXPECT_FLOAT_EQ(keys::PROGRESS.get(), progress + 2 * 0.373f) << "a level counts once";
    }
}

TEST(Drift, FreeModeHasNoIntroClockOrEnd) {
    Workbench bench;
    prepareSaveFor(bench, Mode::Drift, 1);
    tapThroughPopUps(bench, "DRIFTING_MENU");
    tapThroughPopUps(bench, "DRIFTING_FREE_MODE");
    // The gas has to be within reach after at most 60 frames, so an intro that held it back longer
    // would fail here.
    ASSERT_TRUE(bench.runUntil([&] { return bench.reachable("gas"); }, 60));
    pilotDrift(bench, 0, levelOver);
    EXPECT_FALSE(levelOver());
    bench.frames(600);
    EXPECT_GT(shared.DRIFT_SCORES.TOTAL_score, 10000);
    EXPECT_TRUE(loggedErrors().empty());
}

TEST(Drag, GreenShiftsTakeGoldWithEitherEngineAndTheWeakOneHasToWorkForIt) {
    for (const int level : {1, 13, 25}) {
        for (const float torque : {5000.f, 9999.f}) {
            Workbench bench;
            jumpToLevel(bench, Mode::Drag, level);
            // Set once the level is open, because the car that counts is the one in that scene.
            bench.car().get<VHCCarControllerV2>()->engineTorque = torque;
            const LevelResult run = driveLevel(bench, Mode::Drag, level);
            EXPECT_EQ(run.medal, 1) << level << " " << torque;
            // The weak engine may not win too easily: with a gold limit of 10 it has to need at
            // least 7. For the strong one the bound is 0, so its medal is what counts.
            EXPECT_GE(run.result, torque == 5000 ? 0.7f * run.gold : 0);
        }
    }
}

TEST(Drag, OpponentsKeepTheirLaneGrowFasterAndStopInTime) {
    // Starts 5 above the limit for third place. As each opponent has to be more than 1 faster than
    // the last value, the first must beat that limit plus 4.
    float previous = placeLimits(Mode::Drag, 1).third + 5;
    for (const int level : {1, 12, 24, 36}) {
        Workbench bench;
        jumpToLevel(bench, Mode::Drag, level);
        bench.tap("CLOSE_SMS");
        const Object& opponent = find<AIDriver>()->object();
        // Stops in the frame in which the opponent crosses the line, so the timer read below is
        // its time for the strip.
        ASSERT_TRUE(
            bench.runUntil([&] { return opponent.position().z > drag_strip::kLength; }, 3600));
        EXPECT_NEAR(opponent.position().x, -drag_strip::kLaneOffset, 1);
        EXPECT_LT(shared.TIMER3.sec, previous - 1) << level;
        previous = shared.TIMER3.sec;
        // Another 1200 frames to brake in; a car that kept going would be far beyond the 300
        // allowed.
        bench.frames(1200);
        EXPECT_LT(opponent.position().z, drag_strip::kLength + 300);
    }
}

}  // namespace
}  // namespace tamrin
