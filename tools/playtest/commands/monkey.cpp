/*
 * Plays at random for a given number of frames, split into runs with their own scratch save and
 * seed. Each run prints the numbers of the scenes it saw, and the tally reads them back from that
 * output, so a run that goes well must print nothing but whole numbers.
 */
#include "playtest/monkey.h"

#include <climits>
#include <sstream>

#include "data/ladders.h"
#include "playtest/command.h"

namespace tamrin {
namespace {

constexpr int kFramesPerRun = 10000;

/// In turn: a fresh install, a save with every level open, and a save full of wild values.
void prepareSave(Workbench& bench, int run, Random& random) {
    if (run % 3 == 0) return;
    bench.skipFirstLaunch();
    keys::MAP.set(random.integer(0, 3));
    keys::WEATHERS.set(random.integer(0, 4));
    keys::CONTROL.set(random.integer(0, 3));
    for (const Ladder& ladder : kLadders)
        for (int level = 1; level <= kLevelCount; ++level) ladder.locked[level].set(0);
    if (run % 3 == 2) writeWildSave(random);
}

bool runMonkey(const WorkbenchOptions& options, const Arguments& arguments) {
    const int frames = numberArgument(arguments, 0, 1, INT_MAX);
    const auto playOne = [&](int run) {
        WorkbenchOptions own = onScratchSave(options);
        own.seed = options.seed * 1000 + run;
        Workbench bench(own);
        Random random{own.seed};
        prepareSave(bench, run, random);
        Monkey monkey(bench, random.next());
        // The last run takes what is left: 25000 frames make runs of 10000, 10000 and 5000.
        monkey.play(std::min(kFramesPerRun, frames - run * kFramesPerRun));
        for (const int scene : monkey.scenesSeen()) fmt::print("{} ", scene);
        return true;
    };

    std::set<int> scenes;
    int faults = 0;
    const auto tally = [&](int run, const std::string& output) {
        std::istringstream seen(output);
        for (int scene; seen >> scene;) scenes.insert(scene);
        // Reading reaches the end only if every word was a number. Anything else stops it early
        // and counts as a fault, as does an empty output.
        if (seen.eof() && !output.empty()) return;
        ++faults;
        fmt::print("fault run={} {}", run, output.empty() ? "ended without a word\n" : output);
    };
    const bool passed = runSpread((frames - 1) / kFramesPerRun + 1, playOne, tally);
    fmt::print("monkey frames={} scenes={} faults={}\n", frames, scenes.size(), faults);
    return passed && faults == 0;
}

const Command kMonkey{"monkey", "FRAMES", runMonkey};

}  // namespace
}  // namespace tamrin
