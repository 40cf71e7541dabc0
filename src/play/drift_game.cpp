/*
 * Runs a timed drift game: the offer panel, the run and its result. step() advances the run by one
 * frame, and its watchers, clock and scoring share `run_`, which START_DRIFT resets. Points gather
 * in a combo that joins the total after four seconds without scoring, or is lost in a crash.
 * endRun() keeps the best score and shows the result page, which in turn stops step().
 */
#include "play/drift_game.h"

#include "play/game_manager.h"

namespace tamrin {
namespace {

auto& zone = shared.MINIGAME_ZONE;

constexpr float kTooSlow = 25;  // km/h
constexpr int kGateBonus = 1000;
constexpr float kBankAfter = 4;  // seconds without drifting

std::string fiveDigits(int score) { return zeroPadded(score, 5); }

// Takes its arguments by value because they must last beyond the call, until the image turns white
// again.
Routine flash(Ref<Image> image, Color color) {
    image->color = color;
    co_await seconds(1);
    image->color = kWhite;
}

}  // namespace

void DriftGame::offer() {
    manager->freezeWorld();
    DRIFT_UI_BEST_SCORE->text = fiveDigits(keys::DRIFT_BESTSCORE.get());
    hide(DRIFT_FINISH_UI);
    show(DRIFT_MAIN_UI);
    show(manager->DRIFT_UI);
}

void DriftGame::START_DRIFT() {
    zone.IN_DRIFT_GAME = true;
    // Drops a gate or crash left over from before, which would otherwise count in the new run.
    shared.ADD_SCORE_DRIFT.DRIFT_MULT = false;
    shared.DRIFT_SCORES.CRASH = 0;
    run_ = {};
    hidePanel();
    hide(DRIFT_UI_LOWSPEED);
    hide(DRIFT_UI_GAME);
    DRIFT_TIME_TXT->text = std::to_string(run_.DRIFT_TIME_);
    DRIFT_MAIN_SCORE->text = DRIFT_CURRENT_SCORE->text = "0";
    beginRun(kIceDriftStart);
}

void DriftGame::CLOSE_DRIFT() {
    hidePanel();
    zone.IN_DRIFT_GAME = zone.IN_DRIFT_ZONE = false;
    backToFreeRide(zone.DRIFT_MISSION_ACCES);
}

void DriftGame::SHOW_DRIFT_RECORDS() { showLeaderboard(leaderboard_best_drift); }

void DriftGame::hidePanel() {
    hide(manager->DRIFT_UI);
    hide(DRIFT_FINISH_UI);
    hide(DRIFT_MAIN_UI);
}

void DriftGame::step() {
    // The controller keeps stepping under the phone menu and in photo mode, where a frame must earn
    // nothing.
    if (shown(DRIFT_FINISH_UI) || frameTime() == 0 || shared.GAME_MANAGER.FOTO_modes == 1) return;
    // The ice is watched even during the countdown. The bonus comes before the crash, so a crash
    // in the same frame takes it away, and scoring follows once the penalty is known.
    watchIce();
    if (run_.ice_timer > kOutAfter) return endRun();
    if (countDown(DRIFT_UI_GAME)) return;
    watchSpeed();
    takeBonus();
    tickClock();
    takeCrash();
    const bool scoring = run_.DRIFT_CRASHTIME_ == 0 && shared.DRIFT_SCORES.DRIFTING == kDrifting &&
                         !DRIFT_UI_RETURN->activeSelf();
    if (scoring) scoreDrift();
    else restCombo();
    if (run_.DRIFT_TIME_ < 1) endRun();
}

void DriftGame::watchIce() {
    run_.ice_timer = shared.VHCCarControllerV2.ON_ICE ? 0 : run_.ice_timer + frameTime();
    setShown(DRIFT_UI_RETURN, run_.ice_timer > kPromptAfter);
}

void DriftGame::watchSpeed() {
    run_.low_speed = playerSpeed() < kTooSlow ? run_.low_speed + frameTime() : 0;
    setShown(DRIFT_UI_LOWSPEED, run_.low_speed > 4);
}

void DriftGame::takeBonus() {
    if (!std::exchange(shared.ADD_SCORE_DRIFT.DRIFT_MULT, false)) return;
    run_.DRIFT_CURSCORE_ += kGateBonus;
    show(DRIFT_SCREEN_FX);
    addPoints(50);
}

void DriftGame::tickClock() {
    run_.DRIFT_TT_ += frameTime();
    // At a steady 60 frames a second this is passed on the 60th. The remainder is dropped.
    if (run_.DRIFT_TT_ <= 0.99f) return;
    run_.DRIFT_TT_ = 0;
    DRIFT_TIME_TXT->text = std::to_string(--run_.DRIFT_TIME_);
}

void DriftGame::takeCrash() {
    if (std::exchange(shared.DRIFT_SCORES.CRASH, 0) == 1) {
        run_.DRIFT_CURSCORE_ = 0;
        run_.DRIFT_MULTIPLIER_ = run_.DRIFT_ADD_SCORE = run_.DRIFT_ADD_ = 0;
        run_.DRIFT_CRASHTIME_ = 1;
        DRIFT_CURRENT_SCORE->text = "0";
        start(flash(DRIFT_UI_SCORE_BURN, {1, 0, 0}));
    }
    run_.DRIFT_CRASHTIME_ -= frameTime();
    // Has to become exactly 0, since step() compares with that before it scores.
    if (run_.DRIFT_CRASHTIME_ < 0.01f) run_.DRIFT_CRASHTIME_ = 0;
}

void DriftGame::scoreDrift() {
    run_.DRIFT_MULTIPLIER_ += frameTime();
    run_.DRIFT_ADD_SCORE += frameTime();
    run_.DRIFT_ADD_ = kBankAfter;
    // A drift earns nothing in its first 0.09 seconds, then points in each frame.
    if (run_.DRIFT_ADD_SCORE > 0.09f) addPoints(40);
}

/// Speed earns the points until the multiplier takes over.
void DriftGame::addPoints(int kmhPerPoint) {
    const int multiplier = static_cast<int>(run_.DRIFT_MULTIPLIER_);
    const bool multiplied = multiplier >= 2;
    // At 90 km/h and 40 km/h a point, a frame earns 90 / 40 + 1 = 3 points. After two seconds of
    // drift the multiplier is 2, speed no longer counts, and a frame earns 2.
    run_.DRIFT_CURSCORE_ +=
        multiplied ? multiplier : static_cast<int>(playerSpeed()) / kmhPerPoint + 1;
    DRIFT_CURRENT_SCORE->text = std::to_string(run_.DRIFT_CURSCORE_);
    if (multiplied) DRIFT_CURRENT_SCORE->text += " x" + std::to_string(multiplier);
}

void DriftGame::restCombo() {
    // A break ends the multiplier at once, but the combo waits for DRIFT_ADD_ to run out and grows
    // on if a drift resumes before that.
    if (std::exchange(run_.DRIFT_MULTIPLIER_, 0) > 0)
        DRIFT_CURRENT_SCORE->text = std::to_string(run_.DRIFT_CURSCORE_);
    run_.DRIFT_ADD_SCORE = 0;
    if (run_.DRIFT_ADD_ <= 0) return;
    run_.DRIFT_ADD_ -= frameTime();
    if (run_.DRIFT_ADD_ >= 0.01f) return;

    run_.DRIFT_ADD_ = 0;
    run_.DRIFT_ALLSCORE_ += std::exchange(run_.DRIFT_CURSCORE_, 0);
    DRIFT_MAIN_SCORE->text = std::to_string(run_.DRIFT_ALLSCORE_);
    DRIFT_CURRENT_SCORE->text = "0";
    audio::playOneShot(DRIFT_ADD_SND);
    start(flash(DRIFT_UI_SCORE_ADD, {0, 1, 0}));
}

void DriftGame::endRun() {
    stopRun(zone.DRIFT_MISSION_ACCES);
    hide(DRIFT_UI_LOWSPEED);
    hide(DRIFT_UI_GAME);
    hide(DRIFT_UI_RETURN);
    // Only banked points count; a combo still waiting is left out.
    const int total = run_.DRIFT_ALLSCORE_;
    if (keys::DRIFT_BESTSCORE.get() < total) keys::DRIFT_BESTSCORE.set(total);
    reportScore(leaderboard_best_drift, total);
    DRIFT_UI_CURRENT_SCORE->text = fiveDigits(total);
    DRIFT_UI_BEST_SCORE2->text = fiveDigits(keys::DRIFT_BESTSCORE.get());
    show(DRIFT_FINISH_UI);
    show(manager->DRIFT_UI);
}

}  // namespace tamrin
