// One frame of a play scene.

#include "platform/device/input.h"
#include "platform/render/camera.h"
#include "play/drift_game.h"
#include "play/game_manager.h"
#include "play/rally_game.h"
#include "services/vibration.h"

namespace tamrin {
namespace {

auto& game = shared.GAME_MANAGER;

constexpr float kFullBar = 0.99f;
constexpr float kLastLightTime = 3.05f;  // seconds; a light that is due later is skipped

// Handled results count too, since the test is for anything but kRunning. That keeps the HUD away
// while a result panel is up.
bool anyResultRaised() {
    return game.RALLY_FINISH != kRunning || game.RACING_FINISH != kRunning ||
           game.PARKOVKA_FINISH != kRunning || game.PARKOVKA_FALIED != kRunning ||
           game.DRIFT_FINISH != kRunning || game.DRIFT_FALIED != kRunning;
}

}  // namespace

// Free ride and the competitions share the damage, dirt, pause and back key steps, but only
// competitions pass through processResults. `pausing` is read before servePauseRequest, so a
// result raised while a resume is being served waits one more frame.
void GAME_MANAGER::onFrame() {
    const bool freeRide = sceneIndex() == kFreeRideScene;
    if (freeRide) runFreeRide();

    showDamage();
    if (timeScale() == 0) stopVibration();
    fadeTyreDirt();
    if (shared.LOCATION_MANAGER.CURRENT_MAP == kSecondMap) {
        gatherBodyDirt();
        fadeBodyDirt();
    }

    // A result raised while a panel's pause is asked for or on waits for it to end: its panel
    // would cover the other one, and the pause would freeze it.
    const bool pausing = shared.BOOK.BOOK_PICKUP != kNotPaused;
    if (freeRide) {
        if (!pausing) watchFreeRideFailures();
    } else {
        runStartLights();
        if (!pausing) processResults();
    }
    servePauseRequest();
    // When the key has just opened the phone, the settling waits for the next frame, which finds
    // MENU_PHONE shown and hides the HUD and mutes the sound.
    if (!serveBackKey()) settleHudSoundAndTime();
}

// The traffic timer counts down and rests at 0. For each mini-game, a running game is stepped;
// otherwise standing in its zone brings the offer, once, because an offer already on screen is not
// made again.
void GAME_MANAGER::runFreeRide() {
    game.TRAFFIC_TIMER -= frameTime();
    if (game.TRAFFIC_TIMER < 0.01f) game.TRAFFIC_TIMER = 0;

    const auto& zone = shared.MINIGAME_ZONE;
    if (zone.IN_DRIFT_GAME) driftGame->step();
    else if (zone.IN_DRIFT_ZONE && !shown(DRIFT_UI)) driftGame->offer();
    if (zone.IN_RALLY_GAME) rallyGame->step();
    else if (zone.IN_RALLY_ZONE && !shown(RALLY_UI)) rallyGame->offer();
}

// If several failures fall in one frame, the first in the order bandits, police, water wins,
// because failRide takes PARKOVKA_FALIED off kRunning. The bars are emptied so that they do not
// fire again on the next frame.
void GAME_MANAGER::watchFreeRideFailures() {
    if (shared.BANDIT_UI.fill > kFullBar) {
        shared.POLICE_CONTROL = {};
        shared.BANDIT_UI.fill = 0;
        failRide(BANDIT_FALIED);
    }
    if (shared.POLICE_UI.fill > kFullBar && game.PARKOVKA_FALIED == kRunning) {
        shared.POLICE_CONTROL = {};
        shared.POLICE_UI.fill = 0;
        failRide(FALIED);
        reportAchievement(achievement_troublemaker);
    }
    // The water flag is not cleared here, so the test of PARKOVKA_FALIED is what stops this from
    // repeating each frame.
    if (shared.WATER_CONTROL.WATER_FALIED == 1 && game.PARKOVKA_FALIED == kRunning) {
        reportAchievement(achievement_sailor);
        failRide(FALIED2);
    }
}

// In free ride no processResults turns kRaised into kHandled. The flag stays up and holds the HUD
// back until a way out, such as leaveFailure, lowers it.
void GAME_MANAGER::failRide(const Ref<Object>& panel) {
    game.PARKOVKA_FALIED = kRaised;
    audio::playOneShot(PHONE_SMS);
    showResult(panel);
}

// The race clock stands while PHONE is shown. Light n is due after n seconds: at 2.3 the first is
// already on and the second comes on with START_SND; the third has START_SND2.
void GAME_MANAGER::runStartLights() {
    if (shown(PHONE)) return;
    const float time = game.start__race_timer += frameTime();
    const Ref<Object>* const lights[] = {&START_1, &START_2, &START_3};
    for (int n = 1; n <= 3 && time < kLastLightTime; ++n) {
        Object& light = **lights[n - 1];
        // The activeSelf test lets each light sound once, not on every frame after it is due.
        if (time <= n || light.activeSelf()) continue;
        audio::playOneShot(n < 3 ? START_SND : START_SND2);
        show(light);
    }
    if (time <= kGoTime) return;
    if (sceneIndex() == kParkingScene || sceneIndex() == kDragScene) show(TIME_);
    // This runs on every later frame. Without the kLastLightTime bound above, the loop would
    // switch the hidden lights on again, with their sounds.
    for (const Ref<Object>* light : lights) hide(*light);
}

// Each request is turned into its settled state, kNotPaused or kPaused, so it is served once.
void GAME_MANAGER::servePauseRequest() {
    int& request = shared.BOOK.BOOK_PICKUP;
    if (request == kResumeRequested) {
        // The level-up panel can open in the frame in which a mini-game's offer or result comes
        // up. That panel still holds the world, and hides the HUD that the level-up gave back.
        if (shown(DRIFT_UI) || shown(RALLY_UI)) freezeWorld();
        else thawWorld();
        request = kNotPaused;
    } else if (request == kPauseRequested) {
        stopVibration();
        freezeWorld();
        // freezeWorld only turns the volume to 0; this also disables the listener.
        setSound(false);
        hide(MENU_PHONE);
        request = kPaused;
    }
}

/// True if the key opened the phone menu.
bool GAME_MANAGER::serveBackKey() {
    if (!input::keyReleased(Key::Back)) return false;
    // FOTO_MODE_BACK brings up the phone menu itself, so phoneMayOpen then refuses and the result
    // is false although the menu is showing.
    if (game.FOTO_modes == 1) FOTO_MODE_BACK();
    if (!phoneMayOpen() || shown(DRIFT_UI) || shown(RALLY_UI) || shown(COUNTER)) return false;
    openPhone();
    return true;
}

// The menu and the puzzle stop the world; a view with nothing over it runs it. In every other case
// time and sound stay as they were set, which is how photo mode keeps its slow time.
void GAME_MANAGER::settleHudSoundAndTime() {
    const bool hudCovered = shared.MISSION_MANAGER.BUSY_NOW == 1 || introShown() || shown(LAODING);
    if (shown(MENU_PHONE) || shown(PUZZLE_IMG)) {
        setSound(false);
        setTimeScale(0);
        hide(UI);
    } else if (!anyResultRaised() && shared.BOOK.BOOK_PICKUP == kNotPaused &&
               game.FOTO_modes == 0 && !introShown() && !shown(LAODING) && !shown(FALIED) &&
               !shown(DRIFT_UI) && !shown(RALLY_UI) && !shown(COUNTER)) {
        if (!hudCovered) show(UI);
        setSound(true);
        setTimeScale(1);
    }
    // A busy mission hides the HUD but does not stop time, so this stands apart from the branches
    // above.
    if (hudCovered) hide(UI);
}

bool GAME_MANAGER::introShown() const { return shown(PHONE) || shown(PHONE2) || shown(PHONE3); }

void GAME_MANAGER::setSound(bool on) {
    audio::setListenerVolume(on ? keys::MASTER_VOLUME.get() : 0);
    audio::setListenerEnabled(on);
}

void GAME_MANAGER::holdCar(bool held) { EFFFECT1->setEnabled(held); }

void GAME_MANAGER::freezeWorld() {
    hide(UI);
    holdCar(true);
    setTimeScale(0);
    audio::setListenerVolume(0);
}

// The HUD is left to others: CLOSE_PHONE shows it itself, and settleHudSoundAndTime does so once
// nothing covers the view.
void GAME_MANAGER::thawWorld() {
    setSound(true);
    holdCar(false);
    setTimeScale(1);
}

}  // namespace tamrin
