/*
 * Keeps the drift scene's score: a combo grows with speed and a multiplier, joins the total after
 * a pause in drifting, and is lost in a crash. Each late frame updates the displays before it
 * handles the crash, the bank countdown, the penalty and the new points, so the texts show the
 * combo as the frame before left it.
 */
#include "play/drift_scores.h"

#include "data/blackboard.h"
#include "platform/scene/scene.h"
#include "play/level_setup.h"

namespace tamrin {
namespace {

auto& drift = shared.DRIFT_SCORES;

constexpr Color kGreen{0, 1, 0};
constexpr Color kRed{1, 0, 0};
constexpr float kPointsPerKmhSecond = 0.5f;

void bankCombo() {
    // The fraction is dropped. Calling this again adds nothing, as the combo is emptied each time.
    const float total = drift.TOTAL_score + std::trunc(std::exchange(drift.score, 0));
    drift.TOTAL_score = std::min(total, DRIFT_SCORES::kMostPoints);
}

}  // namespace

void DRIFT_SCORES::onCreate() {
    FX->color = kGreen.withAlpha(0);
    hide(TIEMR);
    drift.score = drift.TOTAL_score = drift.ALPHA = 0;
}

void DRIFT_SCORES::onLateFrame() {
    const bool freeMode = shared.GAME_MANAGER.DRIFT_FREE == 1;
    // Keeps the clock away from zero in free mode, where it would bank the combo in every frame
    // and have the score graded.
    if (freeMode) shared.TIMER2.sec = 99;
    fadeFlash(*FX, drift.ALPHA, 0.1f);
    if (playerSpeed() > 1 && !freeMode) show(TIEMR);
    if (shared.TIMER2.sec < 1) bankCombo();
    warnOfLowSpeed();
    showScores();
    if (std::exchange(drift.CRASH, 0) == 1) {
        CRASH_TIME = 3;
        TT = drift.score = 0;
    }
    runBankCountdown();
    servePenalty();
    scoreDrift();
}

void DRIFT_SCORES::warnOfLowSpeed() {
    if (TT2 < 0.1f || timeScale() == 0) hide(LOW_SPEED);
    else if (TT2 > 2.5f) show(LOW_SPEED);
    // Rises by 1 a second and falls by 3. The gap between 0.1 and 2.5 keeps the warning from
    // flickering.
    TT2 = clamp(TT2 + (drift.DRIFTING == kSlidingTooSlowly ? 1 : -3) * frameTime(), 0, 3);
}

void DRIFT_SCORES::showScores() {
    const std::string total = std::to_string(static_cast<int>(drift.TOTAL_score));
    TOTAL_TEXT->text = total;
    TOTAL_TEXT2->text = shared.MENU_MANAGER.LANGUNAGE == kEnglish ? "Total: " + total + " score"
                                                                  : "Всего: " + total + " очков";
    std::string& combo = object().get<Text>()->text;
    combo = std::to_string(static_cast<int>(drift.score));
    if (SCORE_MULTI >= 2) combo += " x" + std::to_string(SCORE_MULTI);
}

void DRIFT_SCORES::runBankCountdown() {
    if (TT <= 0 || drift.DRIFTING != kNotDrifting) return;
    // From 3 seconds, the combo is banked after about 2.7. The green stays until 0.1 and keeps the
    // sound from repeating.
    if (TT < 0.3f) {
        if (TOTAL_IMG->color != kGreen) audio::playOneShot(SND);
        TOTAL_IMG->color = kGreen;
        bankCombo();
    }
    TT -= frameTime();
    if (TT >= 0.1f) return;
    TOTAL_IMG->color = kWhite;
    TT = 0;
}

void DRIFT_SCORES::servePenalty() {
    CRASH_IAMGE->color = CRASH_TIME > 0 ? kRed : kWhite;
    if (CRASH_TIME <= 0) return;
    TT = 0;
    TOTAL_IMG->color = kWhite;
    CRASH_TIME -= frameTime();
}

void DRIFT_SCORES::scoreDrift() {
    SCORE_MULTI = SCORE_MULTIPLIER > 1 ? static_cast<int>(SCORE_MULTIPLIER) : 0;
    if (drift.DRIFTING == kNotDrifting && SCORE_MULTIPLIER > 0) SCORE_MULTIPLIER -= 4 * frameTime();
    if (drift.DRIFTING != kDrifting || CRASH_TIME >= 0.1f) return;
    SCORE_MULTIPLIER += 0.5f * frameTime();
    // Only a finished countdown starts anew; one interrupted by a drift later goes on from where
    // it stood.
    if (TT == 0) TT = 3;
    if (SCORE_MULTI >= 2) SCORE_MULTI = static_cast<int>(SCORE_MULTIPLIER);
    // At 80 km/h with a multiplier of 2 this is 80 * 0.5 * 2 = 80 points a second.
    const float rate = playerSpeed() * kPointsPerKmhSecond * std::max(SCORE_MULTI, 1);
    drift.score = std::min(drift.score + rate * frameTime(), kMostPoints);
}

}  // namespace tamrin
