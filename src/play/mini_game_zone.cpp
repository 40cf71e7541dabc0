/*
 * Turns trigger contacts into shared state that the mini-games read. Zones raise an in-zone flag,
 * checkpoints advance the gate and lap counters, track pieces tell whether the car has left the
 * course, and bonus gates leave a bonus waiting. The contact handlers ignore whatever isPlayer()
 * does not accept.
 */
#include "play/mini_game_zone.h"

#include "data/blackboard.h"
#include "data/tags.h"
#include "platform/core/log.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/scene.h"

namespace tamrin {
namespace {

auto& game = shared.GAME_MANAGER;
auto& zone = shared.MINIGAME_ZONE;

bool playerIsFree() {
    return !missionBusy() && game.CHASE == 0 && shared.POLICE_CONTROL.WANTED == 0;
}

struct TrackContacts {
    int count = 0;
};

}  // namespace

void MINIGAME_ZONE::onFirstFrame() {
    game.RALLY_ID_ = 0;
    game.RALLY_CHECKPOINT = false;
    // Clears the whole record, mission requests included, so a value written before this point is
    // lost.
    zone = {};
}

void MINIGAME_ZONE::onLateFrame() {
    // The markers may trail the real state by up to 300 frames, about five seconds at 60 frames a
    // second.
    if (!everyNthFrame(300)) return;
    const bool runIsOn = miniGameRunning();
    if (auto* paint = object().get<MeshRenderer>()) paint->setEnabled(!runIsOn);
    setShown(DRIFT_OBJ, runIsOn);
    setShown(NORMAL, !runIsOn && playerIsFree());
    setShown(IMG, !runIsOn && !playerIsFree());
}

void MINIGAME_ZONE::onTriggerStay(Collider& other) {
    if (ENTER || !isPlayer(other)) return;
    const auto offer = [this](bool& inZone, bool inGame, int missionAccess) {
        // A mission's request skips all these conditions, so it opens the offer even for a moving
        // car. ENTER then blocks a repeat until the car leaves the trigger.
        const bool stoppedForIt = playerSpeed() < 1 && playerIsFree() && !inZone && !inGame;
        if (stoppedForIt || missionAccess == kRunAsked) inZone = ENTER = true;
    };
    if (DRIFT_MODE) offer(zone.IN_DRIFT_ZONE, zone.IN_DRIFT_GAME, zone.DRIFT_MISSION_ACCES);
    if (RALLY_MODE) offer(zone.IN_RALLY_ZONE, zone.IN_RALLY_GAME, zone.RALLY_MISSION_ACCES);
}

void MINIGAME_ZONE::onTriggerExit(Collider& other) {
    if (isPlayer(other)) ENTER = false;
}

void RALLY_CHECKPOINT::setLive(bool live) {
    object().get<Collider>()->setEnabled(live);
    setShown(FX, live);
}

void RALLY_CHECKPOINT::onFrame() {
    if (IS_FINISH) {
        // Once gate 3 is passed the counter is 4, which matches no ordinary gate, so only the
        // finish is live.
        if (game.RALLY_ID_ == kPerLap) setLive(true);
    } else if (everyNthFrame(15)) {
        setLive(ID == game.RALLY_ID_);
    }
}

void RALLY_CHECKPOINT::onTriggerEnter(Collider& other) {
    if (!isPlayer(other)) return;
    audio::playOneShot(SND);
    // Switched off at once and not at the next fifteenth frame, so that entering again meanwhile
    // cannot advance the counter twice.
    setLive(false);
    if (!IS_FINISH) {
        game.RALLY_CHECKPOINT = true;
        logDebug(std::to_string(++game.RALLY_ID_));
    } else if (game.RALLY_ID_ == kPerLap) {
        // Back at zero, the counter makes gate 0 live for the next lap and keeps the finish off.
        game.RALLY_ID_ = 0;
        ++game.RALLY_LAP;
    }
}

void RALLY_TRACK::onTriggerEnter(Collider& other) {
    if (!isPlayer(other)) return;
    // With overlapping pieces, entering A and B and then leaving A goes 1, 2, 1, and the car still
    // counts as on the track.
    ++sceneLocal<TrackContacts>().count;
    zone.RALLY_EXIT = false;
}

void RALLY_TRACK::onTriggerExit(Collider& other) {
    if (!isPlayer(other)) return;
    int& count = sceneLocal<TrackContacts>().count;
    // An exit with no counted entry must not push the count below zero, or the next entry would
    // leave it at zero with the car on the track.
    count = std::max(count - 1, 0);
    zone.RALLY_EXIT = count == 0;
}

void ADD_SCORE_DRIFT::onTriggerEnter(Collider& other) {
    bool& waiting = shared.ADD_SCORE_DRIFT.DRIFT_MULT;
    // One bonus waits at a time across all gates, and EXT holds this gate to one per pass even if
    // that bonus is taken up before the car leaves.
    if (!isPlayer(other) || waiting || EXT) return;
    if (shared.DRIFT_SCORES.DRIFTING != kDrifting || playerSpeed() <= 15) return;
    audio::playOneShot(FIND);
    waiting = EXT = true;
}

void ADD_SCORE_DRIFT::onTriggerExit(Collider& other) {
    if (isPlayer(other)) EXT = false;
}

void DR_FX::onFrame() {
    // POWER is both the seconds left and the opacity: half a second after enabling, the sprite is
    // half transparent.
    POWER -= frameTime();
    object().get<SpriteRenderer>()->color = {0, 0.67f, 1, POWER};
    if (POWER < 0.01f) hide(object());
}

}  // namespace tamrin
