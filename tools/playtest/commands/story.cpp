/*
 * Plays one map's story chapter through and checks that the outcome lasts. Missions before the
 * requested one are marked as done, then playChapter drives the rest in a free ride. After a
 * relaunch the menu must list the whole chapter as done and the progress must equal what was
 * earned before.
 */
#include "playtest/autopilot/story.h"

#include "data/chapters/chapter.h"
#include "platform/ui/ui.h"
#include "playtest/autopilot/levels.h"
#include "playtest/autopilot/roaming.h"
#include "playtest/command.h"

namespace tamrin {
namespace {

bool menuShowsAllDone(Workbench& bench, const story::Chapter& chapter) {
    // The control counts maps from one, so a chapter whose map is 0 taps _SELECT_MAP1.
    tapThroughPopUps(bench, fmt::format("_SELECT_MAP{}", chapter.map + 1));
    // With 12 missions a text must end in " 12 / 12"; the leading space keeps "112 / 12" from
    // matching.
    const std::string count = fmt::format(" {0} / {0}", chapter.missions.size());
    return std::ranges::any_of(ui::visibleTexts(),
                               [&](const std::string& text) { return text.ends_with(count); });
}

bool runStory(const WorkbenchOptions& options, const Arguments& arguments) {
    const int map = numberArgument(arguments, 0, kSummerMap, kWinterMap);
    const story::Chapter& chapter = story::chapterOf(map);
    Workbench bench(options);
    bench.skipFirstLaunch();
    const int last = static_cast<int>(chapter.missions.size());
    const int first = arguments.size() > 1 ? numberArgument(arguments, 1, 1, last) : 1;
    // Keys are indexed by mission number, from 1: starting at mission 3 sets keys 1 and 2.
    for (int number = 1; number < first; ++number) chapter.keys[number].set(1);

    launchFreeRide(bench, map);
    if (!playChapter(bench)) return false;

    const float earned = keys::PROGRESS.get();
    bench.relaunch();
    const bool listed = menuShowsAllDone(bench, chapter);
    const float progress = keys::PROGRESS.get();
    fmt::print("story map={} missions={} progress={:.3f} menu={}\n", map, chapter.missionsDone(),
               progress, int(listed));
    return listed && progress == earned;
}

const Command kStory{"story", "MAP [FIRST_MISSION]", runStory};

}  // namespace
}  // namespace tamrin
