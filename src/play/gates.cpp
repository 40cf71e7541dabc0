/*
 * Turns the player's car touching trigger volumes into counts and result flags in `shared`. Race
 * and rally gates raise CURRENT_CHECKPOINT, the counter's late frame compares it with the total
 * and sets ALL_DONE, and only then can RaceFinish raise its flag. The parking, drag and failure
 * triggers go through endLevel instead. GAME_MANAGER::processResults later acts on the raised
 * flags.
 */
#include "play/gates.h"

#include "data/tags.h"
#include "platform/core/log.h"
#include "platform/scene/scene.h"
#include "platform/ui/graphics.h"
#include "play/drift_scores.h"

namespace tamrin {
namespace {

auto& game = shared.GAME_MANAGER;
auto& gates = shared.checkpoint_control;

bool inRally() { return sceneIndex() == kRallyScene; }

/// The first of a finish and a failure stands.
void endLevel(int& flag, const char* marker) {
    if (game.PARKOVKA_FINISH != kRunning || game.PARKOVKA_FALIED != kRunning) return;
    flag = kRaised;
    logDebug(marker);
}

}  // namespace

// ALPHA2 starts the green flash that RouteSelector fades.
void Gate::onTriggerEnter(Collider& other) {
    if (!isPlayer(other)) return;
    if (!inRally()) logDebug("aa");
    audio::playOneShot(FIND);
    ++gates.CURRENT_CHECKPOINT;
    (inRally() ? shared.RALLY_MODE : shared.RACING_MODE).ALPHA2 = 0.5f;
    destroy(object());
}

// Checks on every stay, not on entry, so a car already inside when ALL_DONE is set still finishes.
void RaceFinish::onTriggerStay(Collider& other) {
    int& flag = inRally() ? game.RALLY_FINISH : game.RACING_FINISH;
    if (!isPlayer(other) || flag != kRunning || gates.ALL_DONE != 1) return;
    flag = kRaised;
    audio::playOneShot(FIND);
    destroy(object());
}

void checkpoint_control::onFirstFrame() { gates = {}; }

void checkpoint_control::onLateFrame() {
    // Reaching the total also caps the count, so the text never shows more than, say, 5/5.
    if (gates.CURRENT_CHECKPOINT >= ALL_CHECKOINTS) {
        gates.ALL_DONE = 1;
        gates.CURRENT_CHECKPOINT = ALL_CHECKOINTS;
    }
    object().get<Text>()->text =
        std::to_string(gates.CURRENT_CHECKPOINT) + "/" + std::to_string(ALL_CHECKOINTS);
}

void finish_check::onTriggerStay(Collider& other) {
    if (isPlayer(other) && playerSpeed() < 1) endLevel(game.PARKOVKA_FINISH, "FINISH");
}

void finish_check2::onTriggerStay(Collider& other) {
    if (isPlayer(other)) endLevel(game.PARKOVKA_FINISH, "FINISH");
}

void check_falied::onTriggerEnter(Collider& other) {
    if (isPlayer(other)) endLevel(game.PARKOVKA_FALIED, "FALIED");
}

void checkpoint1::onTriggerEnter(Collider& other) {
    auto& drift = shared.DRIFT_SCORES;
    if (!isPlayer(other) || playerSpeed() <= 50 || drift.DRIFTING != kDrifting) return;
    audio::playOneShot(FIND);
    // The cap comes after the doubling, so a combo over half of kMostPoints ends at kMostPoints.
    drift.score = std::min(2 * drift.score, DRIFT_SCORES::kMostPoints);
    drift.ALPHA = 0.8f;
}

}  // namespace tamrin
