/*
 * Taps through the menu and calls the visitor at each window worth seeing, so a gallery and an
 * audit can share one route. The route is data: lists of steps that take carries out in order,
 * each starting from the window that the step before left open. A first pass sees the menu of a
 * new player. Medals are then written to the saved keys and a relaunch shows what they open,
 * before a last relaunch leads to the loading screen.
 */
#include "playtest/menu_walk.h"

#include "menu/menu_manager.h"

namespace tamrin {
namespace {

/// Long enough for a window to settle and for the menu to refresh its buttons.
constexpr int kSettleFrames = 8;
// Waited out after each launch, before the first window is shown to the visitor.
constexpr int kFadeFrames = 50;

/// A control, and the window that it leads to if that has not been seen yet.
struct Step {
    std::string control;
    // When empty, the control is tapped but nothing is visited, as for closing or for a window
    // seen earlier.
    std::string window{};
};

// clang-format off
const std::vector<Step> kWalk{
    {"_ACCEPT", "welcome"}, {"CLOSE_WELCOME", "main"},
    {"START_FREE_RIDE", "weather"}, {"VK_MENU_CANCEL"},
    {"_SELECT_MAP2"}, {"START_FREE_RIDE"}, {"NIGHT", "weather_second"}, {"VK_MENU_CANCEL"},
    {"_SELECT_MAP3"}, {"START_FREE_RIDE"}, {"RAIN", "weather_winter"}, {"VK_MENU_CANCEL"},
    {"_SHOW_CLOSED_DRIFT", "drift_locked"}, {"_CLOSE_CLOSED_DRIFT"},
    {"_SHOW_CLOSED_DRAG", "drag_locked"}, {"_CLOSE_CLOSED_DRAG"},
    {"OPEN_CLOSED_WINDOW", "progress"}, {"CLOSED_CLOSED_WINDOW"},

    {"OPTIONS_MENU", "settings"},
    {"_AUDIO_OPTIONS_OPEN", "sound"}, {"__AUDIO_OPTIONS_BACK"},
    {"_GAME_OPTIONS_OPEN", "game"},
    {"CONFIG_WINDOW", "reset_settings"}, {"CLEAR_CONFIG_CANCEL"},
    {"DATA_WINDOW", "reset_progress"}, {"CLEAR_DATA_CANCEL"}, {"__GAME_OPTIONS_BACK"},
    {"_CONTROLS_OPTIONS_OPEN", "controls"}, {"SET_CONTROL_3", "tilt"}, {"TILT_BACK"}, {"_CONTROLS_OPTIONS_BACK"},
    {"_VIDEO_OPTIONS_OPEN", "graphics"}, {"_VIDEO_OPTIONS_BACK"},
    {"CAR_SETUP_OPEN", "car"}, {"CAR_SETUP_MORE", "trim"}, {"CAR_SETUP_MORE_CLOSE"}, {"CAR_SETUP_CLOSE"},
    {"CLOSE_WELCOME"},

    {"_OPEN_COLOR_MENU", "garage"},
    {"_OPEN_STANDART_COLORS"}, {"_SET_YELLOW_COLOR", "paint"}, {"_CLOSE_STANDART_COLORS"},
    {"_OPEN_RIMS_COLORS"}, {"_SET_YELLOW_RIM", "rims"}, {"_CLOSE_RIMS_COLORS"},
    {"_OPEN_STYLES"}, {"NEXT", "livery_locked"}, {"_CLOSE_STLES"}, {"_CLOSE_COLOR_MENU"},

    {"_OPEN_MORE", "more"}, {"_OPEN_BOOKS", "books"}, {"_CLOSE_BOOKS"},
    {"MORE_MENU", "more_games"}, {"MORE_MENU_CANCEL"}, {"_CLOSE_MORE"},
    {"VK_MENU", "share"}, {"VK_MENU_CANCEL"},
    {"RATE_MENU", "rate"}, {"RATE_MENU_NO"},
    {"_OPEN_ADS_MENU", "house_banner"}, {"_CANCEL_ADS_MENU"},
    {"___OPEN_REK", "house_advert"}, {"___CLOSE_REK"},
    {"QUIT_MENU", "quit"}, {"QUIT_MENU_NO"},
};

// Must follow a relaunch with medals, which opens with the drift notice; closing that brings up
// the drag notice, and closing that the main menu.
const std::vector<Step> kWalkWhenEarned{
    {"_CLOSE_CLOSED_DRIFT", "drag_opened"}, {"_CLOSE_CLOSED_DRAG", "main_unlocked"},
    {"_OPEN_COLOR_MENU"}, {"_OPEN_STYLES", "livery"}, {"ACCEPT_SKIN"}, {"_CLOSE_STLES"}, {"_CLOSE_COLOR_MENU"},
};
// clang-format on

void take(Workbench& bench, const std::vector<Step>& steps, const VisitWindow& visit) {
    for (const Step& step : steps) {
        bench.tapWhenReachable(step.control, kSettleFrames);
        // Gives the new window time to settle before the visitor looks at it.
        bench.frames(kSettleFrames);
        if (!step.window.empty()) visit(step.window);
    }
}

/// Opens the first tier and a part of the second in every ladder.
void earnSomeMedals() {
    for (const Ladder& ladder : kLadders) {
        ladder.seeded.set(1);
        for (int level = 1; level < kLevelsPerTier; ++level) {
            // A fixed pattern of places from 1 to 3, so that runs look alike: levels 1, 2 and 3
            // get 2, 2 and 3.
            ladder.place[level].set(level * level % 7 % 3 + 1);
            // Each placed level unlocks the next, so the lock of level kLevelsPerTier is the last
            // to go.
            ladder.locked[level + 1].set(0);
        }
    }
    keys::PROGRESS.set(27.5f);
}

// Builds the steps for one ladder. Opening the mode shows its first tier, so just the second and
// third are tapped. The third is still closed and its notice has to be left before the mode can be
// closed, which returns to the main menu for the next ladder.
std::vector<Step> stepsThrough(const Ladder& ladder) {
    const ModeHandlers& mode = kModeHandlers[static_cast<int>(ladder.mode)];
    const std::string name = ladder.name;
    return {{mode.open, name},
            {mode.tiers[1], name + "_tier2"},
            {mode.tiers[2], name + "_closed"},
            {mode.leaveClosedTier},
            {mode.close}};
}

}  // namespace

void walkThroughMenu(Workbench& bench, int language, const VisitWindow& visit) {
    bench.frames(kFadeFrames);
    // Has to come before the first visit, so that the consent window is already in the chosen
    // language.
    if (language == kRussian) bench.tap("CHANGE_LANGUAGE");
    visit("consent");
    take(bench, kWalk, visit);

    earnSomeMedals();
    // The medals were written behind the running menu's back, so it is started anew to show them.
    bench.relaunch();
    bench.frames(kFadeFrames);
    visit("drift_opened");
    take(bench, kWalkWhenEarned, visit);
    for (const Ladder& ladder : kLadders) take(bench, stepsThrough(ladder), visit);

    bench.relaunch();
    bench.frames(kFadeFrames);
    visit("splash");
    take(bench, {{"WELCOME_TAP"}, {"START_FREE_RIDE"}}, visit);
    // A plain tap, not a step, because take would let frames pass afterwards and the loading
    // window could be gone before the visit.
    bench.tap("_START_FREE_RIDE");
    visit("loading");
}

}  // namespace tamrin
