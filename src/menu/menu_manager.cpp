// The menu's start-up and frame loop.

#include "menu/menu_manager.h"

#include <sstream>
#include <stdexcept>

#include "data/config.h"
#include "menu/first_launch.h"
#include "platform/device/device.h"
#include "platform/online/adverts.h"
#include "platform/online/games.h"
#include "platform/scene/scene.h"
#include "services/vibration.h"

namespace tamrin {
namespace {

// Runs the menu from construction to the loading window. The constructor fills the table of named
// handlers; onCreate then migrates the saved state, picks the opening windows and loads the
// settings, and onFirstFrame fills in the rest of the picture. After that onFrame follows the
// splash, the Back key and the loading flag. Many handlers only store a choice in a field and a
// key, and refresh makes it visible on every fifth frame.
constexpr int kRefreshFrames = 5;
constexpr int kRateWindowShown = 2;  // "PLAY_FIRST_TIME"

// This is the same lock that selectTier checks for tier 1, so a mode's second tier and the next
// mode open together.
int lockOfFirstTierEnd(Mode mode) { return ladderOf(mode).locked[kLevelsPerTier].get(); }

// Only the live weather returns to sunny. The saved choice stays in select_weather_memory, and
// _START_FREE_RIDE applies it again.
void resetClocksAndWeather() {
    shared.TIMER.sec = 0;
    shared.TIMER.race_start = 0;
    shared.TIMER1.sec = 0;
    shared.TIMER2.sec = 0;
    shared.MENU_MANAGER.WEATHER = kSunny;
}

}  // namespace

MENU_MANAGER::MENU_MANAGER() {
    // Must come before addSettingEffects, which extends handlers entered here; extend throws if
    // they are not there yet. The handlers hold this and pointers to its members, so the menu must
    // stay at one address.
    addSettingHandlers();
    addSettingPages();
    addSettingEffects();
    addFreeRideHandlers();
    addModeHandlers();
    addLaunchHandlers();
    addGarageHandlers();
    addExtraWindows();
    addAdvertHandlers();
}

const MENU_MANAGER::Handler& MENU_MANAGER::handler(const std::string& name) const {
    const auto found = handlers_.find(name);
    if (found == handlers_.end()) throw std::out_of_range("the menu has no handler " + name);
    return found->second;
}

// Each row is copied into its handler because the list ends with the call. The window pointers
// still lead to the menu's own members, so they are read at the moment of the click.
void MENU_MANAGER::addMoves(Click click, const std::vector<Move>& moves) {
    for (const Move& move : moves)
        handlers_[move.name] = [this, click, move] {
            if (click == Click::Heard) audio::playOneShot(CLICK);
            if (move.vignette != Vignette::Kept) EFFECT->setEnabled(move.vignette == Vignette::On);
            for (const Ref<Object>* window : move.hides) hide(*window);
            for (const Ref<Object>* window : move.shows) show(*window);
            if (move.then) move.then();
        };
}

void MENU_MANAGER::extend(const std::string& name, Handler step) {
    // The old handler is copied into the new one before the entry is replaced. Extending
    // CLEAR_CONFIG with device::quit thus gives reset first, then quit. An unknown name throws.
    handlers_[name] = [first = handler(name), step = std::move(step)] {
        first();
        step();
    };
}

void MENU_MANAGER::onCreate() {
    // BANNER becomes 1 through _ACCEPT_ADS_MENU, and the banner then stays hidden on later starts.
    setShown(ADS_BANNER, keys::BANNER.get() == 0);
    if (keys::GDPR.get() == 0) show(GDPR_UI);
    shared.MENU_MANAGER.GDPR__ = keys::GDPR_RESULT.get() != 0;
    startAdUnits(config::ADVERT_APP_ID);
    if (migrateToRelease6()) show(WELCOME_WINDOW);
    device::keepScreenAwake();

    // Undo what the last play scene did to the shared materials.
    GRASS_COLOR->color = kWhite;
    WHEEL->mainTexture = NORM_WHEEL;

    // Must precede loadSettings, which reads the keys as the migration leaves them.
    const LaunchFlags flags = migrateSavedState();
    for (const ModeMenu& mode : modes) showTabs(mode, 0);
    showStartWindows(flags.FIRST_LAUNCH, flags.FIRST_GAME);
    loadSettings();
}

// Picks one of three openings: both flags 0 give the welcome window, firstGame 1 gives the rating
// window, and anything else the main menu. The first two exclude each other, as they need
// different values of firstGame.
void MENU_MANAGER::showStartWindows(int firstLaunch, int firstGame) {
    const bool welcome = firstGame == 0 && firstLaunch == 0;
    const bool askForRating = firstGame == 1;
    EFFECT->setEnabled(welcome);
    setShown(MAIN_MENU_WIN, !welcome && !askForRating);
    setShown(RATE_GAME_WIN, askForRating);
    if (askForRating) {
        keys::PLAY_FIRST_TIME.set(kRateWindowShown);
        // Drops a pending loading request, which would otherwise put the loading window over the
        // rating question.
        shared.MENU_MANAGER.loading___ = 0;
    }
    if (welcome) {
        keys::LAUNCH_FIRST_TIME.set(1);
        show(WELCOME_WINDOW);
    }
}

void MENU_MANAGER::onFirstFrame() {
    if (keys::REKL.get() == 1) hide(REK);
    resetClocksAndWeather();
    showMapChoice();
    showProgress();
    shared.MENU_MANAGER.CAR_COLOR = keys::COLOR.get();
    UPDATE_COLORS_();
    announceUnlockedModes();
    // An unanswered consent dialog stands alone. The splash is put off until answerConsent calls
    // showSplashIfAlone, and the car is dressed by the next refresh.
    if (shown(GDPR_UI)) {
        for (const Ref<Object>* hidden : {&MAIN_MENU_WIN, &WELCOME_TAP, &REKLAMA}) hide(*hidden);
        return;
    }
    showSplashIfAlone();
    showCar();
    vibrate(5, 0);
}

void MENU_MANAGER::showProgress() {
    if (keys::PROGRESS.get() > 100) keys::PROGRESS.set(100);
    std::ostringstream text;
    // Rounds to two decimals by way of hundredths: 33.336 becomes 3333.6, then 3334, and reads
    // 33.34%. Trailing zeros are not written, so 50 reads 50%.
    text << std::nearbyint(keys::PROGRESS.get() * 100) / 100 << '%';  // ties go to even
    PROGRESS_TEXT->text = text.str();
}

// Parking opens drift, and drift opens drag. With the parking lock at 0 and the drift lock at 1,
// only the drag padlock shows and only drift is announced.
void MENU_MANAGER::announceUnlockedModes() {
    const int parkingLock = lockOfFirstTierEnd(Mode::Parking);
    const int driftLock = lockOfFirstTierEnd(Mode::Drift);
    setShown(ZAMOK_DRIFT, parkingLock == 1);
    setShown(ZAMOK_DRAG, driftLock == 1);

    // The saved key is what limits a pop-up to one showing, on this start and later ones.
    const auto announceOnce = [this](IntKey announced, const Ref<Object>& popUp) {
        if (announced.get() != 0) return;
        audio::playOneShot(OPEN);
        vibrate(200, 1);
        EFFECT->setEnabled(true);
        hide(MAIN_MENU_WIN);
        show(popUp);
        announced.set(1);
    };
    if (parkingLock == 0) announceOnce(keys::OPEN_DRIFT, OPEN_DRIFT);
    if (parkingLock == 0 && driftLock == 0) announceOnce(keys::OPEN_DRAG, OPEN_DRAG);
}

// A start-up pop-up takes the place of the splash, and its own closing handler leads to the main
// menu.
void MENU_MANAGER::showSplashIfAlone() {
    if (shown(WELCOME_WINDOW) || shown(OPEN_DRAG) || shown(OPEN_DRIFT) || shown(RATE_GAME_WIN))
        return;
    hide(MAIN_MENU_WIN);
    show(WELCOME_TAP);
}

void MENU_MANAGER::onFrame() {
    followSplash();
    if (everyNthFrame(kRefreshFrames)) refresh();
    // Back asks about quitting only from the main menu, through the same handler as the button.
    if (input::keyReleased(Key::Back) && shown(MAIN_MENU_WIN)) {
        audio::playOneShot(CLICK);
        handler("QUIT_MENU")();
    }
    showLoadingIfDue();
    if (shown(RATE_GAME_WIN)) hide(LOADING_);
}

// The splash can be dismissed only after the fader has finished. Until then a tap has no effect,
// and the other caption is shown.
void MENU_MANAGER::followSplash() {
    const bool ready = shown(WELCOME_TAP) && !fader->enabled();
    setShown(WELCO_TEXT, !ready);
    setShown(WELCO_TEXT2, ready);
    if (ready && (input::pointerReleased() || input::keyReleased(Key::Confirm))) {
        audio::playOneShot(CLICK);
        hide(WELCOME_TAP);
        show(MAIN_MENU_WIN);
    }
}

void MENU_MANAGER::refresh() {
    // exchange returns the old flag and leaves true, so sign-in is not asked for again while the
    // flag stands. The window is tested first, so the flag is not used up behind another window.
    if (shown(MAIN_MENU_WIN) && !std::exchange(shared.MENU_MANAGER.SERVICES_ENTER, true))
        games::signIn();
    showWeatherChoice();
    showSettings();
    applyPictureSettings();
    showCar();
}

void MENU_MANAGER::showLoadingIfDue() {
    // DRIFTING_FREE_MODE sets the flag to 1. Clearing it at once keeps the sound and the window
    // swap from repeating each frame.
    if (shared.MENU_MANAGER.loading___ != 1) return;
    shared.MENU_MANAGER.loading___ = 0;
    audio::playOneShot(START_SND);
    for (const ModeMenu& mode : modes) hide(mode.window);
    hide(MAIN_MENU_WIN);
    show(LOADING_);
}

}  // namespace tamrin
