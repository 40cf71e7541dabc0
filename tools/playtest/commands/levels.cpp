#include "playtest/autopilot/levels.h"

#include <stdexcept>

namespace tamrin {
namespace {

// Driven briskly, a level takes this share of its gold time: neither a gift nor out of reach.
constexpr float kLeastShare = 0.70f, kMostShare = 0.98f;

Mode modeNamed(const Arguments& arguments) {
    for (const Ladder& ladder : kLadders)
        if (!arguments.empty() && arguments[0] == ladder.name) return ladder.mode;
    throw std::runtime_error("the mode is parking, racing, drift, drag or rally");
}

bool playOne(const WorkbenchOptions& options, Mode mode, int level) {
    Workbench bench(options);
    prepareSaveFor(bench, mode, level);
    const LevelResult run = playLevel(bench, mode, level);
    fmt::print("level mode={} n={} result={:.{}f} gold={} medal={}\n", ladderOf(mode).name, level,
               run.result, mode == Mode::Drift ? 0 : 1, run.gold, run.medal);
    // Drift is won on points, and a drag time depends on the engine that was drawn.
    const float share = run.result / run.gold;
    const bool fitted =
        mode == Mode::Drift || mode == Mode::Drag || (share >= kLeastShare && share <= kMostShare);
    if (run.medal == 1 && !fitted) fmt::print("problem n={} share_of_gold={:.2f}\n", level, share);
    return run.medal == 1 && fitted && ladderOf(mode).place[level].get() == 1;
}

bool runLevels(const WorkbenchOptions& options, const Arguments& arguments) {
    const Mode mode = modeNamed(arguments);
    if (arguments.size() > 1)
        return playOne(options, mode, numberArgument(arguments, 1, 1, kLevelCount));
    // Each level gets a save and a run of chance of its own.
    return runSpread(kLevelCount, [&](int index) {
        WorkbenchOptions own = options;
        own.saveFolder.clear();
        own.seed = options.seed * kLevelCount + index;
        return playOne(own, mode, index + 1);
    });
}

const Command kLevels{"levels", "MODE [N]", runLevels};

}  // namespace
}  // namespace tamrin
