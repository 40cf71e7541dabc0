/*
 * Runs the whole game through Workbench to check what no single part can show: that a run can be
 * repeated, that loading scenes over and over does not use up memory, and that a script prints
 * what it should.
 */
#include <gtest/gtest.h>
#include <malloc.h>

#include <sstream>

#include "platform/scene/scene.h"
#include "platform/store/store.h"
#include "playtest/autopilot/levels.h"
#include "playtest/autopilot/roaming.h"
#include "playtest/monkey.h"
#include "playtest/script.h"

namespace tamrin {
namespace {

TEST(WholeGame, TheSameSeedAndInputsGiveTheSameRun) {
    const auto play = [](std::uint64_t seed) {
        Workbench bench({.seed = seed});
        bench.skipFirstLaunch();
        launchFreeRide(bench, kSummerMap);
        Monkey(bench, 3).play(6000);
        return std::tuple{frameCount(), chance().next(), playerSpeed(),
                          store().rows(Store::Table::Prefs)};
    };
    const auto first = play(1);
    EXPECT_NE(play(2), first);
    // Playing seed 1 again after seed 2 also catches state that one bench leaves behind for the
    // next.
    EXPECT_EQ(play(1), first);
}

TEST(WholeGame, TwoHundredSceneLoadsDoNotGrowTheHeap) {
    constexpr int kScenes = kRallyScene + 1;
    constexpr int kRound = 3 * kScenes;  // every scene, and free ride on every map
    Workbench bench;
    jumpToLevel(bench, Mode::Parking, 5);
    const auto heapAfter = [&](int loads) {
        for (int i = 1; i <= loads; ++i) {
            // The map changes after each full pass over the scenes, so three passes meet every
            // scene on every map.
            keys::MAP.set(i / kScenes % 3);
            loadScene(i % kScenes);
            bench.frames(3);
        }
        const struct mallinfo2 heap = mallinfo2();
        return heap.uordblks + heap.hblkhd;
    };
    // The first rounds let one-off allocations settle. Both calls end on scene 0 with MAP at 0, so
    // the two readings are comparable.
    const std::size_t warm = heapAfter(2 * kRound);
    EXPECT_LT(heapAfter(10 * kRound), warm + (1 << 20));
}

TEST(Script, LeadingSetsLieOnAFinishedFirstLaunchAndAMissingControlIsAnError) {
    Workbench bench;
    std::istringstream script(
        "set XP 1.0 # full\n\nset LEVEL2 0\nget XP\nget LEVEL2\nget LEVEL3\nget CARCAS\ntap "
        "NOTHING\nget XP\n");
    std::ostringstream out;
    EXPECT_FALSE(runScript(bench, script, out));
    EXPECT_EQ(out.str(),
              "key XP=1.0\nkey LEVEL2=0\nkey LEVEL3=1\nkey CARCAS=absent\n"
              "error line=8 no visible control NOTHING\n");
}

}  // namespace
}  // namespace tamrin
