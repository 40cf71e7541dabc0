/*
 * Plays competition levels by touch, or jumps straight into one for a check. openLevel, driveLevel
 * and leaveLevel each begin on the screen where the one before ended, and waitThroughPopUps is the
 * polling loop beneath them that keeps adverts out of the way. How a level stands is read from
 * `shared`, and a menu control that never turns up throws.
 */
#include "playtest/autopilot/levels.h"

#include <stdexcept>

#include "data/place_limits.h"
#include "menu/menu_manager.h"
#include "play/game_manager.h"

namespace tamrin {
namespace {

constexpr int kPatience = 1800;  // frames

constexpr const char* kPopUpClosers[] = {"CLOSE_ADVERT",        "WELCOME_TAP",
                                         "RATE_MENU_NO",        "CLOSE_WELCOME",
                                         "_CLOSE_CLOSED_DRIFT", "_CLOSE_CLOSED_DRAG"};

// Asks `done` before closing anything, so a control already within reach wins over a pop-up. After
// kPatience frames it returns false and leaves it to the caller what that means.
bool waitThroughPopUps(Workbench& bench, const std::function<bool()>& done) {
    for (int frame = 0; frame < kPatience; ++frame) {
        if (done()) return true;
        for (const char* closer : kPopUpClosers)
            if (bench.reachable(closer)) bench.tap(closer);
        bench.frames(1);
    }
    return false;
}

void pilot(Workbench& bench, Mode mode, int level, const LevelWatch& over) {
    switch (mode) {
        case Mode::Parking: return pilotParking(bench, level, over);
        case Mode::Racing: return pilotRacing(bench, level, over);
        case Mode::Drift: return pilotDrift(bench, level, over);
        case Mode::Drag: return pilotDrag(bench, level, over);
        case Mode::Rally: return pilotRally(bench, level, over);
    }
}

}  // namespace

void tapThroughPopUps(Workbench& bench, const std::string& control) {
    if (!waitThroughPopUps(bench, [&] { return bench.reachable(control); }))
        throw std::runtime_error(control + " never came within reach");
    bench.tap(control);
}

void openLevel(Workbench& bench, Mode mode, int level) {
    const ModeHandlers& path = kModeHandlers[static_cast<int>(mode)];
    tapThroughPopUps(bench, path.open);
    // Levels count from 1 and tiers from 0: level kLevelsPerTier is still in tier 0, and the next
    // one is the first of tier 1.
    tapThroughPopUps(bench, path.tiers[(level - 1) / kLevelsPerTier]);
    tapThroughPopUps(bench, fmt::format("SELECT_LEVEL:{}", level));
    if (!bench.runUntil([&] { return sceneIndex() == ladderOf(mode).scene; }, 60))
        throw std::runtime_error(
            fmt::format("{} level {} did not open", ladderOf(mode).name, level));
}

// Asks the flags of all modes at once, so no caller has to say which one is running. Drift's
// finish has a handled value of its own.
bool levelOver() {
    const auto& game = shared.GAME_MANAGER;
    return game.PARKOVKA_FINISH == kHandled || game.RACING_FINISH == kHandled ||
           game.RALLY_FINISH == kHandled || game.PARKOVKA_FALIED == kHandled ||
           game.DRIFT_FALIED == kHandled || game.DRIFT_FINISH == kDriftFinishHandled;
}

bool takeLevelUp(Workbench& bench) {
    if (shared.BOOK.BOOK_PICKUP != kPaused || !bench.visible("UPGRADE_SPEED")) return false;
    // The pilot may still be holding a pedal or an arrow when the panel opens.
    bench.releaseAll();
    // The first that is not at its top takes the tap, and locks the others.
    for (const char* upgrade :
         {"UPGRADE_SPEED", "UPGRADE_ENGINE", "UPGRADE_BRAKE", "UPGRADE_STEER", "UPGRADE_CARCAS"})
        if (!bench.visible("CLOSE_UPGARDE_PANEL")) bench.tap(upgrade);
    bench.tapWhenReachable("CLOSE_UPGARDE_PANEL");
    bench.frames(2);
    return true;
}

// Call it while the result panel is up: the medal is read from whichever of the three objects is
// shown, and is 0 when none is.
LevelResult resultOf(Mode mode) {
    const GAME_MANAGER& game = *find<GAME_MANAGER>();
    return {.result = mode == Mode::Drift  ? std::trunc(shared.DRIFT_SCORES.TOTAL_score)
                      : mode == Mode::Drag ? shared.TIMER3.sec
                                           : shared.TIMER.sec,
            .gold = publishedLimits().first,
            .medal = shown(game.PARKOVKA_1_ST)   ? 1
                     : shown(game.PARKOVKA_2_ST) ? 2
                     : shown(game.PARKOVKA_3_ST) ? 3
                                                 : 0};
}

LevelResult driveLevel(Workbench& bench, Mode mode, int level) {
    tapThroughPopUps(bench, "CLOSE_SMS");
    // This question can itself run many frames: while the game is suspended it closes pop-ups, and
    // only afterwards looks for the end of the level.
    pilot(bench, mode, level, [&bench] {
        takeLevelUp(bench);
        if (suspended()) waitThroughPopUps(bench, [] { return !suspended(); });
        return levelOver();
    });
    bench.releaseAll();
    // A pilot can return before the result is handled, so that gets 120 more frames. Running out
    // of them is no error here: leaveLevel then goes out through the pause menu.
    bench.runUntil(levelOver, 120);
    return resultOf(mode);
}

void leaveLevel(Workbench& bench) {
    if (!levelOver()) {
        tapThroughPopUps(bench, "PAUSE");
        tapThroughPopUps(bench, "MAINMENU_PHONE");
        tapThroughPopUps(bench, "MAINMENU_PHONE_YES");
    } else {
        const bool won = shown(find<GAME_MANAGER>()->PARKOVKA_WIN);
        tapThroughPopUps(bench, won ? "CLOSE_WIN_PARKOVKA" : "CLOSE_FALIED_PARKOVKA");
    }
    if (!waitThroughPopUps(bench, [] { return sceneIndex() == kMenuScene; }))
        throw std::runtime_error("the menu did not come back");
}

LevelResult playLevel(Workbench& bench, Mode mode, int level) {
    openLevel(bench, mode, level);
    const LevelResult result = driveLevel(bench, mode, level);
    leaveLevel(bench);
    return result;
}

// Opens the locks that lead to the level. For drag level 3 these are lock kLevelsPerTier of both
// parking and drift, and then drag's own locks 1 to 3.
void prepareSaveFor(Workbench& bench, Mode mode, int level) {
    bench.skipFirstLaunch();
    if (mode == Mode::Drift || mode == Mode::Drag)
        ladderOf(Mode::Parking).locked[kLevelsPerTier].set(0);
    if (mode == Mode::Drag) ladderOf(Mode::Drift).locked[kLevelsPerTier].set(0);
    for (int earlier = 1; earlier <= level; ++earlier) ladderOf(mode).locked[earlier].set(0);
}

void jumpToLevel(Workbench& bench, Mode mode, int level, LanguageCode language) {
    prepareSaveFor(bench, mode, level);
    keys::LANGUAGE.set(language);
    shared.MENU_MANAGER.LANGUNAGE = language;
    shared.MENU_MANAGER.WEATHER = kSunny;
    // All of this is set before the scene loads, so that the level starts with it in place.
    auto& game = shared.GAME_MANAGER;
    game.PARKOVKA_LEVEL_ID = level;
    game.PARKOVKA_LEVEL_ID2 = level + 1;
    game.RACING_MODE = mode == Mode::Rally;
    loadScene(ladderOf(mode).scene);
    bench.frames(2);
}

}  // namespace tamrin
