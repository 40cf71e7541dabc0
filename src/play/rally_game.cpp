/*
 * Runs the rally mini-game from its offer through timed laps to a result page. START_RALLY()
 * resets the run, and step() then waits out the countdown, reads the lap and off-track state that
 * the triggers publish, and ends the run through endRun(). Whether the panel is visible doubles as
 * the run's state: step() does nothing while a page is open.
 */
#include "play/rally_game.h"

#include "play/game_manager.h"

namespace tamrin {
namespace {

auto& game = shared.GAME_MANAGER;
auto& zone = shared.MINIGAME_ZONE;

constexpr int kHundredthsPerFrame = 2;

std::string timeText(int minutes, int wholeSeconds, int hundredths) {
    return zeroPadded(minutes, 2) + ":" + zeroPadded(wholeSeconds, 2) + ":" +
           zeroPadded(hundredths, 2);
}

std::string timeText(int hundredths) {
    // 7534 hundredths are 1 minute, 75 % 60 = 15 seconds and 34 hundredths, shown as 01:15:34.
    return timeText(hundredths / 6000, hundredths / 100 % 60, hundredths % 100);
}

std::string recordText() {
    // The keys hold floats; clamping first keeps the conversion to int in range.
    const auto whole = [](FloatKey key) { return static_cast<int>(clamp(key.get(), 0, 9999)); };
    return timeText(whole(keys::RALLY_BESTMIN), whole(keys::RALLY_BESTSEC),
                    whole(keys::RALLY_BESTMSEC));
}

}  // namespace

void RallyGame::offer() {
    manager->freezeWorld();
    RALLY_UI_BEST_SCORE->text = recordText();
    showPage(RALLY_MAIN_UI);
}

void RallyGame::START_RALLY() {
    zone.IN_RALLY_GAME = true;
    zone.RALLY_EXIT = false;
    game.RALLY_ID_ = 0;
    // Counted from 1, the lap passes kLaps when the finish is crossed for the fifth time.
    game.RALLY_LAP = 1;
    exit_timer = 0;
    hundredths_ = 0;
    showPage(nullptr);
    // Stays hidden until countDown() shows it. showProgress() fills it beforehand, so the last
    // run's figures do not appear.
    hide(RALLY_UI_GAME);
    showProgress();
    beginRun(kRallyGameStart);
}

void RallyGame::CLOSE_RALLY() {
    showPage(nullptr);
    zone.IN_RALLY_GAME = zone.IN_RALLY_ZONE = false;
    backToFreeRide(zone.RALLY_MISSION_ACCES);
}

void RallyGame::SHOW_RALLY_RECORDS() { showLeaderboard(leaderboard_best_rally); }

void RallyGame::showPage(const Ref<Object>& page) {
    hide(RALLY_MAIN_UI);
    hide(RALLY_FINISH_UI);
    hide(RALLY_FINISH2_UI);
    show(page);
    // A null page closes the panel, which lets step() run again.
    setShown(manager->RALLY_UI, static_cast<bool>(page));
}

void RallyGame::step() {
    if (shown(manager->RALLY_UI) || countDown(RALLY_UI_GAME)) return;
    if (std::exchange(game.RALLY_CHECKPOINT, false)) show(DRIFT_SCREEN_FX);
    // Checked before the off-track limit, so a run finished in the same frame still counts.
    if (game.RALLY_LAP > kLaps) {
        recordTime();
        return endRun(RALLY_FINISH_UI);
    }

    // Only an unbroken stretch off the track adds up: after 7 seconds off, one frame back on it
    // starts again from zero.
    exit_timer = zone.RALLY_EXIT ? exit_timer + frameTime() : 0;
    setShown(RALLY_EXIT_UI, exit_timer > kPromptAfter);
    if (exit_timer > kOutAfter) return endRun(RALLY_FINISH2_UI);

    // Frames in which no game time passes are left out. 3000 counted frames make 6000 hundredths,
    // shown as 01:00:00.
    if (frameTime() > 0) hundredths_ += kHundredthsPerFrame;
    if (everyNthFrame(4)) showProgress();
}

void RallyGame::showProgress() {
    RALLY_LAP_TXT->text = std::to_string(game.RALLY_LAP);
    RALLY_TIME_TXT->text = timeText(hundredths_);
}

void RallyGame::endRun(const Ref<Object>& page) {
    stopRun(zone.RALLY_MISSION_ACCES);
    hide(RALLY_UI_GAME);
    hide(RALLY_EXIT_UI);
    showPage(page);
}

void RallyGame::recordTime() {
    // Records compare whole seconds only, so 75.10 does not replace a saved 75.90.
    const int wholeSeconds = hundredths_ / 100;
    reportScore(leaderboard_best_rally, long{wholeSeconds} * 1000);
    const float record = keys::RALLY_REC.get();
    // Zero stands for no record yet, so the first finished run is saved.
    if (record == 0 || wholeSeconds < record) {
        const int minutes = wholeSeconds / 60;
        keys::RALLY_BESTMIN.set(minutes);
        keys::RALLY_BESTSEC.set(wholeSeconds % 60);
        keys::RALLY_BESTMSEC.set(hundredths_ % 100);
        // This value decides the next comparison while the other three are only displayed, so all
        // four must be written together.
        keys::RALLY_REC.set(wholeSeconds);
        prefs::flush();
    }
    // Read after the save, so a new record already shows as the best time.
    RALLY_UI_BEST_SCORE2->text = recordText();
    RALLY_UI_CURRENT_SCORE->text = timeText(hundredths_);
}

}  // namespace tamrin
