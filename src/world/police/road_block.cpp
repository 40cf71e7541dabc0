/*
 * Puts up a road block, if the draw allows, when the player enters the trigger at over 50 km/h
 * during a chase.
 */
#include "world/police/road_block.h"

#include "data/blackboard.h"
#include "data/tags.h"

namespace tamrin {
namespace {

constexpr float kLeastSpeed = 50;  // km/h
constexpr float kRestSeconds = 80;

}  // namespace

void POLICE_TRIGGER::onTriggerEnter(Collider& other) {
    if (!isPlayer(other) || enter || shared.GAME_MANAGER.CHASE != 1 || playerSpeed() <= kLeastSpeed)
        return;
    // A failed draw leaves enter false, so the next entry draws again.
    if (chance().integer(0, 2) != 1) return;
    instantiate(OBJ, {X, Y, Z}, yaw(ROT));
    enter = true;
    start(TASK());
}

// Enabling the collider after 80 seconds does not arm the trigger: enter stays true until RE().
Routine POLICE_TRIGGER::TASK() {
    object().get<Collider>()->setEnabled(false);
    co_await seconds(kRestSeconds);
    object().get<Collider>()->setEnabled(true);
}

void POLICE_TRIGGER::RE() {
    object().get<Collider>()->setEnabled(true);
    enter = false;
}

}  // namespace tamrin
