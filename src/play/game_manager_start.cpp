// How a play scene starts.

#include "data/place_limits.h"
#include "platform/core/log.h"
#include "platform/device/device.h"
#include "platform/render/camera.h"
#include "platform/render/settings.h"
#include "platform/ui/graphics.h"
#include "play/game_manager.h"

namespace tamrin {
namespace {

auto& game = shared.GAME_MANAGER;

constexpr int kWeakestDragTorque = 5000;  // N·m
constexpr int kStrongestDragTorque = 9999;

bool inDriftFreeMode() { return sceneIndex() == kDriftScene && game.DRIFT_FREE == 1; }

// A drag level also counts as PARKOVKA_MODE, so processResults has to ask for the scene to tell
// the two apart.
void setModeFlags() {
    const int scene = sceneIndex();
    if (scene == kDragScene) {
        game.PARKOVKA_MODE = 1;
    } else if (scene != kRallyScene) {
        game.PARKOVKA_MODE = scene == kParkingScene;
        game.RACING_MODE = scene == kRacingScene;
        game.DRIFT_MODE = scene == kDriftScene;
    }
}

// Any setting other than 0 or 1 leaves the effect as the scene has it, and a missing effect is
// passed over.
void switchBySetting(Component* effect, int setting) {
    if (effect && (setting == 0 || setting == 1)) effect->setEnabled(setting == 1);
}

/// Snow is so bright that the usual bloom would wash the picture out.
void tuneForSnow(BloomEffect& bloom) {
    bloom.threshold = 0.9f;
    bloom.intensity = 0.94f;
    bloom.softness = 0.01f;
}

}  // namespace

// The order counts: setModeFlags must come before chooseIntro, which reads the mode flags to
// decide whether an intro is due.
void GAME_MANAGER::onCreate() {
    washCar();
    setSound(true);
    resetFlags();
    setModeFlags();
    applySettings();
    device::keepScreenAwake();
    if (keys::PLAY_FIRST_TIME.get() == 0) keys::PLAY_FIRST_TIME.set(1);
    chooseIntro();

    // Free ride and free drift need no level; the other scenes do. The check stands last so that
    // leaveFor can hide the intro or HUD that chooseIntro has just shown.
    if (sceneIndex() != kFreeRideScene && !inDriftFreeMode() && !isLevel(game.PARKOVKA_LEVEL_ID)) {
        logError("a competition was loaded without a level");
        leaveFor(kMenuScene);
    }
}

// A result flag left over from the last level would make anyResultRaised true, and the HUD and
// running time would not come back.
void GAME_MANAGER::resetFlags() {
    game.PARKOVKA_FINISH = game.RACING_FINISH = game.RALLY_FINISH = kRunning;
    game.PARKOVKA_FALIED = game.DRIFT_FINISH = game.DRIFT_FALIED = kRunning;
    game.start__race_timer = 0;
    game.CHASE = 0;
    game.RR = chance().integer(kWeakestDragTorque, kStrongestDragTorque + 1);
    shared.BOOK.BOOK_PICKUP = kNotPaused;
    // Competitions take the second map, so onFrame gathers and fades body dirt in them. Free ride
    // keeps the map it has.
    if (sceneIndex() != kFreeRideScene) shared.LOCATION_MANAGER.CURRENT_MAP = kSecondMap;

    // Only the scene that raised these would ever lower them.
    shared.VHCCarControllerV2.IN_WATER = 0;
    shared.POLICE_CONTROL = {};
    shared.POLICE_UI.fill = 0;
    shared.checkpoint_control = {};
}

void GAME_MANAGER::applySettings() {
    game.POLICE_LOAD = keys::POLICE.get();
    if (sceneIndex() == kFreeRideScene || sceneIndex() == kRacingScene)
        setShown(ANIMALS, keys::ANIMALS.get() == 1);
    const int quality = keys::TEXTURE.get();
    // Saved qualities 1 to 3 become levels 0 to 2; any other value leaves the level alone.
    if (quality >= 1 && quality <= 3) graphicsSettings().qualityLevel = quality - 1;
    switchBySetting(EFFFECT1->object().get<BloomEffect>(), keys::BLOOM.get());
    switchBySetting(PC2.get(), keys::MOTION_BLUR.get());
}

// The car is let go first, and showIntro holds it again if an intro is due. In free drift neither
// an intro nor the HUD is shown.
void GAME_MANAGER::chooseIntro() {
    hide(MENU_PHONE);
    holdCar(false);
    if (inDriftFreeMode()) {
        hide(PHONE);
        hide(UI);
        return;
    }
    // A PHONE that is already showing in the scene counts as an intro. In free ride this choice is
    // provisional: chooseChapterIntro hides all three phones and decides anew.
    if (shown(PHONE) || game.PARKOVKA_MODE == 1 || game.RACING_MODE == 1 || game.DRIFT_MODE == 1)
        showIntro(PHONE);
    else if (game.FOTO_modes != 1) show(UI);
    if (sceneIndex() == kFreeRideScene) chooseChapterIntro();
    if (introShown()) audio::playOneShot(PHONE_SMS);
}

// The table is indexed by map code, so its rows must stay in the order of the codes.
void GAME_MANAGER::chooseChapterIntro() {
    const struct {
        const Ref<Object>& intro;
        KeyFamily missions;
    } chapters[] = {{PHONE, keys::ZADANIE}, {PHONE2, keys::ZADANIE2}, {PHONE3, keys::ZADANIE3}};

    for (const auto& chapter : chapters) hide(chapter.intro);
    // A map code that names no map opens none of the chapters; the map set-up falls back to summer.
    const int map = keys::MAP.get();
    const bool known = map >= kSummerMap && map <= kWinterMap;
    // The intro appears only with the story on and while the chapter's entry 1 is not stored as 1.
    // Testing `known` first keeps a bad map code from indexing outside the table.
    if (known && keys::STORY.get() != 0 && chapters[map].missions[1].get() != 1)
        showIntro(chapters[map].intro);
    else giveHudBack();
}

void GAME_MANAGER::showIntro(const Ref<Object>& intro) {
    show(intro);
    hide(UI);
    holdCar(true);
}

void GAME_MANAGER::giveHudBack() {
    show(UI);
    holdCar(false);
}

// Asks for both adverts ahead of time, as offerAdvert and SHOW_REKLAMA_1 show them on the spot.
void GAME_MANAGER::onEnable() {
    rewardBasedVideo.request();
    interstitial.request();
}

void GAME_MANAGER::onFirstFrame() {
    shared.BANDIT_UI.fill = 0;
    shared.WATER_CONTROL.WATER_FALIED = 0;
    shared.MISSION_MANAGER.BUSY = shared.MISSION_MANAGER.BUSY_NOW = 0;
    auto& zone = shared.MINIGAME_ZONE;
    zone.IN_DRIFT_ZONE = zone.IN_RALLY_ZONE = zone.IN_DRIFT_GAME = zone.IN_RALLY_GAME = false;
    game.CHASE = 0;
    game.FOTO_modes = 0;
    // Condition and bar are filled together; from here on showDamage copies the condition to the
    // bar, never the other way.
    if (CAR_LEVEL_IMG) game.CAR_LEVEL_ = CAR_LEVEL_IMG->fill = 1;
    paintCar();

    // What follows chooses the weather effect by map, which only free ride needs. Bloom is changed
    // for winter alone.
    if (sceneIndex() != kFreeRideScene) return;
    if (shared.LOCATION_MANAGER.CURRENT_MAP != kWinterMap) {
        game.SUMMER_FX_ = SUMMER_FX;
        return;
    }
    game.SNOW_FX_ = SNOW_FX;
    if (auto* bloom = EFFFECT1->object().get<BloomEffect>()) tuneForSnow(*bloom);
}

}  // namespace tamrin
