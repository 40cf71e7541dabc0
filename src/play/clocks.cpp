/*
 * Runs the level clocks in the shared state and shows them in whole seconds. Each late frame, a
 * clock moves by the frame time while its own conditions hold; the one that counts down also has
 * the drift score graded at zero. The first movement of the car sets a flag that stays set, so
 * stopping the car does not stop the clock.
 */
#include "play/clocks.h"

#include "data/place_limits.h"
#include "platform/scene/scene.h"
#include "platform/ui/graphics.h"

namespace tamrin {
namespace {

auto& game = shared.GAME_MANAGER;

// Must not be zero, which would have the level graded before it starts.
constexpr float kNotStarted = 9999;

bool afterTheGo() { return game.start__race_timer > kGoTime; }
bool carMoves() { return playerSpeed() > 1; }
bool levelRuns() { return game.PARKOVKA_FINISH == kRunning && game.PARKOVKA_FALIED == kRunning; }

void showSeconds(Object& object, float value) {
    const int language = shared.MENU_MANAGER.LANGUNAGE;
    if (language != kEnglish && language != kRussian) return;
    object.get<Text>()->text =
        std::to_string(static_cast<int>(value)) + (language == kRussian ? " секунд" : " second");
}

void gradeDrift() {
    if (game.DRIFT_FINISH != kRunning || game.DRIFT_FALIED != kRunning) return;
    game.DRIFT_FINISH = placeForScore(shared.DRIFT_SCORES.TOTAL_score, publishedLimits());
    if (game.DRIFT_FINISH == 0) game.DRIFT_FALIED = kRaised;
}

}  // namespace

void TIMER::onCreate() {
    shared.TIMER = {};
    game.PARKOVKA_FINISH = game.RACING_FINISH = kRunning;
}

void TIMER::onLateFrame() {
    auto& clock = shared.TIMER;
    const int scene = sceneIndex();
    const bool racing = (scene == kRacingScene || scene == kRallyScene) && clock.race_start == 1;
    if (afterTheGo() && (racing || (timers && levelRuns()))) clock.sec += frameTime();
    showSeconds(object(), clock.sec);

    // Checked after the count, so time starts in the frame after the first movement. Racing
    // ignores movement before the go.
    if (!carMoves()) return;
    if (scene == kRacingScene && afterTheGo()) clock.race_start = 1;
    if (scene == kParkingScene) timers = true;
}

void TIMER2::onFirstFrame() {
    shared.TIMER2.sec = kNotStarted;
    game.PARKOVKA_FINISH = game.RACING_FINISH = game.DRIFT_FALIED = game.DRIFT_FINISH = kRunning;
}

void TIMER2::onLateFrame() {
    auto& clock = shared.TIMER2;
    // Comes before the count, so grading waits a frame after zero and DRIFT_SCORES can bank the
    // last combo first.
    if (clock.sec == 0) gradeDrift();
    if (timers && levelRuns() && game.DRIFT_FALIED == kRunning) clock.sec -= frameTime();
    if (clock.sec < 1) clock.sec = 0;
    if (carMoves() && !timers) {
        timers = true;
        // The extra second makes up for the cut below 1: with SEC_ID 60 the clock runs from 61 to
        // 1, shown as 60 down to 1, then 0.
        clock.sec = clock.SEC_ID + 1;
    }
    showSeconds(object(), std::min<float>(clock.sec, clock.SEC_ID));
}

void TIMER3::onCreate() {
    shared.TIMER3.sec = 0;
    game.PARKOVKA_FINISH = game.RACING_FINISH = kRunning;
}

void TIMER3::onLateFrame() {
    if (sceneIndex() == kDragScene && afterTheGo()) shared.TIMER3.sec += frameTime();
    showSeconds(object(), shared.TIMER3.sec);
}

void TIMER_KILLER::onCreate() {
    if (game.DRIFT_FREE == 1) destroy(OBJK);
    else show(OBJK);
}

}  // namespace tamrin
