/*
 * Plays each winter mini-game twice and passes it only if all goes well. The first run is driven
 * properly and sets a record; after a relaunch that record must still be in the save and on the
 * leaderboard. The second run leaves the course on purpose, which must end it. The length of the
 * lap or slide is then held against fixed bounds.
 */
#include "data/achievement_texts.h"
#include "data/keys.h"
#include "platform/online/games.h"
#include "playtest/autopilot/collecting.h"
#include "playtest/autopilot/driver.h"
#include "playtest/autopilot/mini_games.h"
#include "playtest/command.h"

namespace tamrin {
namespace {

constexpr float kShortestLap = 40, kLongestLap = 70;  // seconds
constexpr float kShortestSlide = 20;  // seconds that the arrows must be able to hold one

// `start` and `close` name the buttons that begin a run and dismiss its result.
struct Game {
    MiniGame game;
    const char* name;
    const char* start;
    const char* close;
    Leaderboard board;
};

constexpr Game kGames[] = {
    {MiniGame::IceDrift, "drift", "START_DRIFT", "CLOSE_DRIFT", leaderboard_best_drift},
    {MiniGame::Rally, "rally", "START_RALLY", "CLOSE_RALLY", leaderboard_best_rally}};

/// Points, or seconds.
int recordOf(const Game& game) {
    return game.game == MiniGame::Rally ? int(keys::RALLY_REC.get()) : keys::DRIFT_BESTSCORE.get();
}

/// Starts a run and drives off the course, which must end it.
bool endsOffCourse(Workbench& bench, const Game& game) {
    bench.tapWhenReachable(game.start);
    // The start position is read only once the pedal can be reached, or after ten seconds' worth
    // of frames at 60 a second, since the way off the course is laid out from it.
    bench.runUntil([&] { return bench.reachable("gas"); }, 10 * 60);
    const Vec3 start = bench.car().position();
    // Over the nearest shore, or out by the way in.
    const std::vector<Vec3> way =
        game.game == MiniGame::Rally
            ? std::vector<Vec3>{start, start + Vec3{48, 0, 0}, start + Vec3{58, 0, -10},
                                start + Vec3{58, 0, -35}}
            : std::vector<Vec3>{start, start + Vec3{-10, 0, 100}, start + Vec3{-10, 0, 292}};
    // While answerPanel returns true the run does not count as over, even if the close button
    // shows already.
    const auto ended = [&] { return !answerPanel(bench) && bench.visible(game.close); };
    Driver(bench).drive({.line = way, .topKmh = 45, .grip = 0.33f}, ended);
    // The drive may come to its end before the panel is up, so the same condition gets another 540
    // frames.
    const bool endedInTime = bench.runUntil(ended, 9 * 60);
    if (endedInTime) bench.tapWhenReachable(game.close);
    return endedInTime;
}

bool play(const WorkbenchOptions& options, const Game& game) {
    Workbench bench(options);
    launchQuietRide(bench, kWinterMap);
    Roamer roamer(bench);
    goToMiniGame(bench, roamer, game.game);
    const MiniGameRun run = playOfferedMiniGame(bench);
    // Read before the relaunch, to compare with what the save gives back afterwards.
    const int record = recordOf(game);

    bench.relaunch();
    launchFreeRide(bench, kWinterMap);
    const std::vector<int> board = games::scores(leaderboardId(game.board));
    const bool rally = game.game == MiniGame::Rally;
    // The board must hold this one score and nothing else. Rally seconds go there times a
    // thousand, so a record of 275 is looked for as 275000; drift points are compared as they are.
    const bool kept = record > 0 && recordOf(game) == record &&
                      board == std::vector{rally ? record * 1000 : record};
    goToMiniGame(bench, roamer, game.game);
    const bool ends = endsOffCourse(bench, game);

    // Four seconds come off the run and the rest is averaged over five laps: 304 seconds make a
    // lap of 60. The bounds of 40 and 70 thus admit runs of 204 to 354 seconds. The figure means
    // nothing for drift, which is judged by its longest slide.
    const float lap = (run.seconds - 4) / 5;
    fmt::print("minigame name={} result={} {} finished={:d} kept={:d} ends_off_course={:d}\n",
               game.name, record,
               rally ? fmt::format("lap_s={:.1f}", lap)
                     : fmt::format("longest_slide_s={:.1f}", run.longestSlide),
               run.finished, kept, ends);
    const bool fair =
        rally ? lap >= kShortestLap && lap <= kLongestLap : run.longestSlide >= kShortestSlide;
    return run.finished && kept && ends && fair;
}

bool minigames(const WorkbenchOptions& options, const Arguments& /*arguments*/) {
    // Each game plays on a scratch save, so neither finds the other's record.
    return runSpread(int(std::size(kGames)),
                     [&](int game) { return play(onScratchSave(options), kGames[game]); });
}

const Command kMinigames{"minigames", "", minigames};

}  // namespace
}  // namespace tamrin
