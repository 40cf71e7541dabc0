// Choosing a map, a weather, a mode and a tier, and leaving for a play scene.

#include "menu/menu_manager.h"
#include "platform/scene/scene.h"

namespace tamrin {
namespace {

// Builds the handlers that choose a map, weather, mode and tier, and those that load a play scene.
// A choice goes into select_map or select_weather_memory and its key, and highlight colours the
// matching image. The modes array, kModeHandlers and the ladders are matched by Mode, so their
// order has to agree. Progress locks decide in selectTier whether a tier opens, and most scene
// starts pass through launch.
constexpr Color kChosenMap{1, 0.2f, 0.2f, 0.6f};
constexpr Color kOtherMap{0.7f, 0.7f, 0.7f, 0.6f};
constexpr Color kChosenWeather{0, 1, 0, 0.8f};
constexpr Color kOtherWeather{0.4f, 0.4f, 0.4f, 0.4f};
constexpr Color kChosenTab{0, 0.7f, 0, 0.5f};
constexpr Color kOtherTab{0.2f, 0.2f, 0.2f, 0.6f};

/// A choice that is none of the images leaves them alone.
void highlight(std::span<const Ref<Image>> images, int choice, Color chosen, Color other) {
    if (choice < 0 || choice >= std::ssize(images)) return;
    for (int i = 0; i < std::ssize(images); ++i) images[i]->color = i == choice ? chosen : other;
}

}  // namespace

// These are lookup keys, so a caller must use the exact spelling. BACK_PARKOVKA stands in two rows
// and the later entry replaces the earlier one; both do the same, since a close handler hides
// every mode's window.
const std::array<ModeHandlers, 5> kModeHandlers{{
    {"SELECT_PARKOVKA",
     "BACK_PARKOVKA",
     {"SELECT_PARKOVKA_1_LEVELS", "SELECT_PARKOVKA_2_LEVELS", "SELECT_PARKOVKA_3_LEVELS"},
     "CLOSED_PARKOVKA"},
    {"SELECT_RACING",
     "BACK_PARKOVKA",
     {"SELECT_RACING_1_LEVELS", "SELECT_RACING_2_LEVELS", "SELECT_RACING_3_LEVELS"},
     "CLOSED_RACING"},
    {"DRIFTING_MENU",
     "DRIFTING_CLOSE",
     {"SELECT_DRIFT_1_LEVELS", "SELECT_DRIFT_2_LEVELS", "SELECT_DRIFT_3_LEVELS"},
     "CLOSED_DRIFT"},
    {"DRAG_MENU",
     "DRAG_CLOSE",
     {"SELECT_DRAG_1_LEVELS", "SELECT_DRAG_2_LEVELS", "SELECT_DRAG_3_LEVELS"},
     "CLOSED_DRAG"},
    {"_RALLY_MENU",
     "_RALLY_CLOSE",
     {"_SELECT_RALLY_1_LEVELS", "_SELECT_RALLY_2_LEVELS", "_SELECTRALLY_3_LEVELS"},
     "CLOSED_RALLY"},
}};

void MENU_MANAGER::addFreeRideHandlers() {
    // The number in the name is the map's code plus one.
    for (int map = kSummerMap; map <= kWinterMap; ++map)
        handlers_["_SELECT_MAP" + std::to_string(map + 1)] = [this, map] {
            audio::playOneShot(CLICK);
            keys::MAP.set(select_map = map);
            showMapChoice();
        };
    // choice++ runs as each handler is made, so SUNNY holds 0, RAIN 1, FOG 2 and NIGHT 3.
    for (int choice = 0; const char* name : {"SUNNY", "RAIN", "FOG", "NIGHT"})
        handlers_[name] = [this, choice = choice++] {
            audio::playOneShot(CLICK);
            // The live weather counts from kSunny, the saved choice from 0: FOG gives kSunny + 2
            // here and 2 in the key.
            shared.MENU_MANAGER.WEATHER = choice + kSunny;
            keys::WEATHERS.set(select_weather_memory = choice);
            prefs::flush();
        };
    // START_FREE_RIDE only opens the weather window; _START_FREE_RIDE, with the underscore, loads
    // the scene.
    addMoves(Click::Heard, {{"START_FREE_RIDE", Vignette::On, {&MAIN_MENU_WIN}, {&WEATHER_SETUP}},
                            {"WEATHER_OPEN", Vignette::Kept, {&MAIN_MENU_WIN}, {&WEATHER_SETUP}}});
}

void MENU_MANAGER::addModeHandlers() {
    using enum Vignette;
    // Holds addresses inside modes, a fixed array in the menu, so they stay good as long as the
    // menu does.
    std::vector<const Ref<Object>*> everyWindow;
    for (const ModeMenu& menu : modes) everyWindow.push_back(&menu.window);

    // The handlers refer to elements of kLadders and modes and not to the loop's own variables, so
    // they still work after the loop ends.
    for (const Ladder& ladder : kLadders) {
        const ModeHandlers& names = kModeHandlers[static_cast<int>(ladder.mode)];
        const ModeMenu& menu = modes[static_cast<int>(ladder.mode)];
        const auto markFirstTab = [&menu] { menu.tabs[0]->color = kChosenTab; };
        addMoves(
            Click::Heard,
            {{names.open, On, {&MAIN_MENU_WIN}, {&menu.window}, markFirstTab},
             {names.close, Off, everyWindow, {&MAIN_MENU_WIN}},
             {names.leaveClosedTier, Kept, {&MAIN_MENU_WIN, &menu.closedTier}, {&menu.window}}});
        for (int tier = 0; tier < std::ssize(names.tiers); ++tier)
            handlers_[names.tiers[tier]] = [this, &ladder, tier] { selectTier(ladder.mode, tier); };
    }
    // clang-format off
    addMoves(Click::Heard, {
        {"_SHOW_CLOSED_DRIFT", On, {&MAIN_MENU_WIN}, {&CLOSED_DRIFT_}},
        {"_SHOW_CLOSED_DRAG", On, {&MAIN_MENU_WIN}, {&CLOSED_DRAG_}},
        {"_CLOSE_CLOSED_DRIFT", Off, {&CLOSED_DRIFT_, &OPEN_DRIFT}, {&MAIN_MENU_WIN}},
        {"_CLOSE_CLOSED_DRAG", Off, {&CLOSED_DRAG_, &OPEN_DRAG}, {&MAIN_MENU_WIN}},
        {"OPEN_CLOSED_WINDOW", On, {&MAIN_MENU_WIN}, {&CLOSED_WINDOW}},
        {"CLOSED_CLOSED_WINDOW", Off, {&CLOSED_WINDOW}, {&MAIN_MENU_WIN}},
    });
    // clang-format on
}

void MENU_MANAGER::addLaunchHandlers() {
    handlers_["_START_FREE_RIDE"] = [this] {
        // Needed even if the player touched no weather button, because onFirstFrame sets the live
        // weather to sunny.
        shared.MENU_MANAGER.WEATHER = select_weather_memory + kSunny;
        keys::AFTER_LOADING.set(0);
        keys::MAP.set(select_map);
        hide(WEATHER_SETUP);
        launch(kFreeRideScene);
    };
    // Does not use launch: the flag makes showLoadingIfDue swap the windows, which also hides the
    // mode windows that launch leaves alone.
    handlers_["DRIFTING_FREE_MODE"] = [this] {
        audio::playOneShot(START_SND);
        EFFECT->setEnabled(true);
        shared.MENU_MANAGER.loading___ = 1;
        shared.GAME_MANAGER.DRIFT_FREE = 1;
        loadScene(kDriftScene);
    };
    // These three choose no level, so no control is bound to them.
    handlers_["START_PARKOVKA"] = [this] { launch(kParkingScene); };
    handlers_["START_RACING"] = [this] { launch(kRacingScene); };
    handlers_["_SELECT_RALLY"] = [] { loadScene(kRallyScene); };
}

// The loading window is put up before the scene is asked for.
void MENU_MANAGER::launch(SceneId scene) {
    audio::playOneShot(START_SND);
    hide(MAIN_MENU_WIN);
    show(LOADING_);
    loadScene(scene);
}

void MENU_MANAGER::selectTier(Mode mode, int tier) {
    audio::playOneShot(CLICK);
    const ModeMenu& menu = modes[static_cast<int>(mode)];
    // Tier 0 is never barred. A later tier depends on the lock at its first level, counted from 0:
    // with n levels to a tier, tier 2 checks entry 2n. When it is locked, the notice replaces the
    // mode's window and the tabs and lists keep their state, ready for leaveClosedTier to bring
    // the window back.
    if (tier > 0 && ladderOf(mode).locked[tier * kLevelsPerTier].get() != 0) {
        hide(menu.window);
        show(menu.closedTier);
        return;
    }
    showTabs(menu, tier);
    // One list is shown and the others are hidden, in step with the tab just coloured.
    for (int i = 0; i < std::ssize(menu.levels); ++i) setShown(menu.levels[i], i == tier);
}

void MENU_MANAGER::showTabs(const ModeMenu& menu, int chosenTier) {
    highlight(menu.tabs, chosenTier, kChosenTab, kOtherTab);
}

// onFirstFrame calls this after loadSettings has filled select_map; later each map button calls
// it.
void MENU_MANAGER::showMapChoice() { highlight(mapTiles, select_map, kChosenMap, kOtherMap); }

// Called on every refresh, so a weather button need not redraw anything itself. The winter map
// swaps the rain block for the snow block.
void MENU_MANAGER::showWeatherChoice() {
    setShown(SNOW_BLOCK, select_map == kWinterMap);
    setShown(RAIN_BLOCK, select_map != kWinterMap);
    highlight(weatherBorders, select_weather_memory, kChosenWeather, kOtherWeather);
}

}  // namespace tamrin
