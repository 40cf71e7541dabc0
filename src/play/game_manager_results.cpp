// From a result flag to a medal, a saved state and a panel.

#include "data/place_limits.h"
#include "play/game_manager.h"
#include "services/vibration.h"

namespace tamrin {
namespace {

auto& game = shared.GAME_MANAGER;

constexpr float kProgressPerLevel = 0.373f;  // percent
constexpr int kLevelsPerAchievement = 6;

// The first achievement looks at locked[6], the second at locked[12], and so on; a stored 0 means
// open. Every open step is reported on each call, not just the newest.
void reportOpenLevels(const Ladder& ladder) {
    int level = 0;
    for (const Achievement achievement : ladder.achievements) {
        level += kLevelsPerAchievement;
        if (ladder.locked[level].get() == 0) reportAchievement(achievement);
    }
}

}  // namespace

// Each handler takes its flag off kRaised, so a result is processed once. The order matters: a
// race or rally that was too slow raises PARKOVKA_FALIED, which failLevel picks up further down in
// the same frame. A parking or drag level sets it after that check, so failLevel follows on the
// next frame.
void GAME_MANAGER::processResults() {
    // DRIFT_FINISH carries the place itself instead of kRaised, hence the different test.
    if (game.DRIFT_FREE == 0 && game.DRIFT_FINISH != kRunning &&
        game.DRIFT_FINISH != kDriftFinishHandled)
        finishDrift();
    if (game.RACING_FINISH == kRaised)
        finishOnTime(Mode::Racing, shared.TIMER.sec, game.RACING_FINISH);
    if (game.RALLY_FINISH == kRaised)
        finishOnTime(Mode::Rally, shared.TIMER.sec, game.RALLY_FINISH);
    if (game.DRIFT_FALIED == kRaised) failDrift();
    if (game.PARKOVKA_FALIED == kRaised) failLevel();
    if (game.PARKOVKA_FINISH == kRaised) {
        const bool drag = sceneIndex() == kDragScene;
        finishOnTime(drag ? Mode::Drag : Mode::Parking, drag ? shared.TIMER3.sec : shared.TIMER.sec,
                     game.PARKOVKA_FINISH);
        audio::playOneShot(PHONE_SMS);
    }
}

// Place 0 means that the time earned no medal. Otherwise the award comes first, so that a level it
// has just opened counts in reportOpenLevels.
void GAME_MANAGER::finishOnTime(Mode mode, float time, int& flag) {
    flag = kHandled;
    const int place = placeForTime(time, publishedLimits());
    if (place == 0) {
        game.PARKOVKA_FALIED = kRaised;
        return showResult(PARKOVKA_FALIE);
    }
    award(ladderOf(mode), place);
    reportOpenLevels(ladderOf(mode));
}

void GAME_MANAGER::finishDrift() {
    const int place = std::exchange(game.DRIFT_FINISH, kDriftFinishHandled);
    game.DRIFT_FALIED = kDriftFinished;
    const Ladder& ladder = ladderOf(Mode::Drift);
    // A level opened with bronze earns its achievement only with a later result.
    if (place == 3) reportOpenLevels(ladder);
    award(ladder, place);
    if (place != 3) reportOpenLevels(ladder);
    audio::playOneShot(PHONE_SMS);
}

// A lower place is better. With 2 held, a 3 saves no place and a 1 replaces it, both without
// progress; a held value outside 1 to 3 means no medal yet, so progress grows too. The next lock
// opens and the panel shows the new place in each case.
void GAME_MANAGER::award(const Ladder& ladder, int place) {
    const int held = game.PARKOVKA_MESTO_ID;
    const bool firstMedal = held < 1 || held > 3;
    if (firstMedal) addProgress(kProgressPerLevel);
    if (firstMedal || place < held) ladder.place[game.PARKOVKA_LEVEL_ID].set(place);
    ladder.locked[game.PARKOVKA_LEVEL_ID2].set(0);
    prefs::flush();

    setShown(PARKOVKA_1_ST, place == 1);
    setShown(PARKOVKA_2_ST, place == 2);
    setShown(PARKOVKA_3_ST, place == 3);
    showResult(PARKOVKA_WIN);
}

void GAME_MANAGER::failDrift() {
    game.DRIFT_FALIED = kHandled;
    if (chance().oneIn(2)) interstitial.show();
    prefs::flush();
    showResult(PARKOVKA_FALIE);
    if (game.DRIFT_MODE == 1) audio::playOneShot(PHONE_SMS);
}

void GAME_MANAGER::failLevel() {
    game.PARKOVKA_FALIED = kHandled;
    prefs::flush();
    showResult(PARKOVKA_FALIE);
    if (game.RACING_MODE == 1) audio::playOneShot(PHONE_SMS);
}

// Does not stop time: the car is held instead, and the raised or handled flag keeps
// settleHudSoundAndTime from bringing the HUD back.
void GAME_MANAGER::showResult(const Ref<Object>& panel) {
    stopVibration();
    hide(UI);
    hide(MENU_PHONE);
    holdCar(true);
    show(panel);
}

}  // namespace tamrin
