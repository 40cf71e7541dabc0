// The buttons of the phone menu and of the other panels, and the adverts that go with them.

#include "data/words.h"
#include "platform/device/device.h"
#include "platform/render/camera.h"
#include "platform/ui/graphics.h"
#include "play/game_manager.h"
#include "services/vibration.h"
#include "vehicle/look.h"

namespace tamrin {
namespace {

auto& game = shared.GAME_MANAGER;

// One game second takes 40 real ones, so the scene all but stands still.
constexpr float kPhotoTimeScale = 0.025f;
constexpr float kAdvertDelayAfterPuzzle = 20;  // seconds

// Pairs of pieces found and the achievement for exactly that number: 8 reports
// achievement_puzzle_lover, 9 reports nothing.
constexpr std::pair<int, Achievement> kPuzzleAchievements[] = {
    {4, achievement_novice_picker},    {8, achievement_puzzle_lover},
    {12, achievement_puzzle_expert},   {16, achievement_puzzle_specialist},
    {20, achievement_eyes_closed},     {24, achievement_puzzle_guru},
    {28, achievement_finishing_touch}, {30, achievement_complete_collection},
};

}  // namespace

// Shared by PAUSE and serveBackKey, which adds conditions of its own. A police bar of 0.99 or more
// refuses, because watchFreeRideFailures ends the ride once the bar passes that mark.
bool GAME_MANAGER::phoneMayOpen() const {
    return !introShown() && !shown(PARKOVKA_WIN) && !shown(PARKOVKA_FALIE) && !shown(MENU_PHONE) &&
           shared.POLICE_UI.fill < 0.99f && shared.BOOK.BOOK_PICKUP == kNotPaused &&
           game.FOTO_modes == 0;
}

// The quit and restart pages are hidden first, so the phone opens on its main page whichever one
// was left open. Hiding the HUD is left to settleHudSoundAndTime.
void GAME_MANAGER::openPhone() {
    holdCar(true);
    setTimeScale(0);
    hide(phone_menu);
    hide(phone_quit);
    hide(phone_restart);
    show(phone_mainmenu);
    show(MENU_PHONE);
    stopVibration();
    audio::playOneShot(CLICK);
}

void GAME_MANAGER::PAUSE() {
    if (game.FOTO_modes == 1) FOTO_MODE_BACK();
    // After photo mode the menu is already up, so this test fails and openPhone does not run on
    // top of it.
    if (phoneMayOpen()) openPhone();
}

void GAME_MANAGER::CLOSE_PHONE() {
    audio::playOneShot(CLICK);
    hide(MENU_PHONE);
    thawWorld();
    // The phone may have been opened over a failed ride's panel or a message, which still hold.
    if (game.PARKOVKA_FALIED != kRunning || shared.MISSION_MANAGER.BUSY_NOW == 1) holdCar(true);
    else show(UI);
}

void GAME_MANAGER::turnPage(const Ref<Object>& from, const Ref<Object>& to) {
    audio::playOneShot(CLICK);
    hide(from);
    show(to);
}

// Reloads the current scene by its own index, through leaveFor, so the loading panel covers the
// change.
void GAME_MANAGER::RESTART_PHONE_YES() {
    offerAdvert(interstitial);
    prefs::flush();
    game.RALLY_FINISH = game.RACING_FINISH = game.PARKOVKA_FALIED = game.PARKOVKA_FINISH = kRunning;
    shared.TIMER.race_start = 0;
    leaveFor(sceneIndex());
}

void GAME_MANAGER::MAINMENU_PHONE_YES() {
    offerAdvert(rewardBasedVideo);
    prefs::flush();
    leaveFor(kMenuScene);
}

void GAME_MANAGER::QUIT_PHONE() {
    prefs::flush();
    turnPage(phone_mainmenu, phone_quit);
}

void GAME_MANAGER::QUIT_PHONE_YES() {
    prefs::flush();
    audio::playOneShot(CLICK);
    hide(MENU_PHONE);
    setTimeScale(1);
    device::quit();
}

// FOTO_modes must be 1 before the next frame: settleHudSoundAndTime would otherwise show the HUD
// and set time back to full speed. MENU_PHONE has to go as well, since while it is shown time is
// set to 0.
void GAME_MANAGER::FOTO_MODE() {
    reportAchievement(achievement_photographer);
    game.FOTO_modes = 1;
    hide(blight1);
    hide(blight2);
    hide(UI);
    turnPage(MENU_PHONE, FOTO_BACk);
    holdCar(false);
    setTimeScale(kPhotoTimeScale);
    // holdCar(false) has just disabled the EFFFECT1 component; `look` is another component on the
    // same object, and may be absent.
    if (auto* touchLook = EFFFECT1->object().get<look>()) touchLook->setEnabled(true);
}

// Leads back to the phone menu, not to the ride, so time stops and the car is held again as in
// openPhone.
void GAME_MANAGER::FOTO_MODE_BACK() {
    game.FOTO_modes = 0;
    show(blight1);
    show(blight2);
    hide(UI);
    turnPage(FOTO_BACk, MENU_PHONE);
    holdCar(true);
    setTimeScale(0);
}

void GAME_MANAGER::closeIntro(const Ref<Object>& intro) {
    audio::playOneShot(CLICK);
    hide(intro);
    giveHudBack();
}

// Lowers the flag that failRide or a lost level raised, and hides the failure panel itself because
// leaveFor does not.
void GAME_MANAGER::leaveFailure(int scene) {
    game.PARKOVKA_FALIED = kRunning;
    holdCar(false);
    hide(PARKOVKA_FALIE);
    leaveFor(scene);
}

// The common way out of a scene. Time may stand at 0 here, as after openPhone, so it is set
// running before the load. While LAODING is shown, settleHudSoundAndTime keeps the HUD hidden.
void GAME_MANAGER::leaveFor(int scene) {
    audio::playOneShot(CLICK);
    hide(PHONE);
    hide(MENU_PHONE);
    hide(UI);
    show(LAODING);
    setTimeScale(1);
    loadScene(scene);
}

void GAME_MANAGER::RESTART_() {
    offerAdvert(interstitial);
    loadScene(sceneIndex());
}

void GAME_MANAGER::QUIT_() {
    shared.MINIGAME_ZONE.IN_DRIFT_ZONE = shared.MINIGAME_ZONE.IN_RALLY_ZONE = false;
    loadScene(kMenuScene);
}

void GAME_MANAGER::SHOW_PUZZLE() {
    // The count has to be 0 before the panel appears, as the pieces add to it. Hiding the panel
    // first makes them appear afresh even if it was already open.
    game.PZ = 0;
    hide(PUZZLE_IMG);
    show(PUZZLE_IMG);  // each collected piece counts itself as it appears
    const Words caption{"Find parts", "Найдено частей"};
    PUZZLE_FOUND->text = caption.current() + " (" + std::to_string(game.PZ) + " / 30 )";
    for (const auto& [count, achievement] : kPuzzleAchievements)
        if (count == game.PZ) reportAchievement(achievement);
}

// Restores time only; sound and HUD return through settleHudSoundAndTime now that the panel is
// gone.
void GAME_MANAGER::CLOSE_PUZZLE() {
    hide(PUZZLE_IMG);
    setTimeScale(1);
    shared.TIMER1.sec = kAdvertDelayAfterPuzzle;
}

void GAME_MANAGER::SHOW_VIDNET() {
    if (GameADS::IsReadyVideo()) GameADS::ShowVideo();
}

/// One time in two: a video, or the fallback when none is ready.
void GAME_MANAGER::offerAdvert(AdvertSlot& fallback) {
    if (!chance().oneIn(2)) return;
    if (GameADS::IsReadyVideo()) GameADS::ShowVideo();
    else fallback.show();
}

void GAME_MANAGER::CLOSE_WIN_PARKOVKA() {
    // exchange returns the old value, so a second press during the wait below does not start a
    // second routine.
    if (std::exchange(leavingWin_, true)) return;
    // Parking levels are short, so only one in three is followed by an advert.
    start(SHOW_REKLAMA_1(sceneIndex() != kParkingScene || chance().oneIn(3)));
}

// Tries three sources in turn: a rewarded advert, then rewardBasedVideo, then interstitial.
Routine GAME_MANAGER::SHOW_REKLAMA_1(bool withAdvert) {
    if (withAdvert) {
        if (GameADS::IsReadyRewarded()) GameADS::ShowRewarded();
        else if (!rewardBasedVideo.show()) interstitial.show();
    }
    co_await realSeconds(2);
    prefs::flush();
    // Lowered only after the wait: while PARKOVKA_FINISH is off kRunning, the HUD stays hidden
    // behind the win panel.
    game.PARKOVKA_FINISH = kRunning;
    holdCar(false);
    hide(PARKOVKA_WIN);
    leaveFor(kMenuScene);
}

}  // namespace tamrin
