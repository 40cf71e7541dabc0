/*
 * Moves creatures that have no destination and decides which of them are active. Wander1 draws a
 * new heading at intervals in a routine, while its late step eases towards it and walks on.
 */
#include "world/animals/roaming.h"

#include "data/blackboard.h"
#include "data/keys.h"
#include "platform/physics/character_controller.h"
#include "platform/scene/scene.h"

namespace tamrin {

void Wander1::onCreate() {
    heading = static_cast<float>(chance().integer(0, 360));
    object().setRotation(yaw(heading));
}

// Started here rather than at creation, as hiding the creature ends its routines.
void Wander1::onEnable() { start(NewHeading()); }

Routine Wander1::NewHeading() {
    while (true) {
        NewHeadingRoutine();
        co_await seconds(directionChangeInterval);
    }
}

void Wander1::NewHeadingRoutine() {
    // The range is cut off at 0 and 360 and does not wrap: from 350 with a change of 30 it is 320
    // to 360.
    heading = chance().real(clamp(heading - maxHeadingChange, 0, 360),
                            clamp(heading + maxHeadingChange, 0, 360));
}

void Wander1::onLateFrame() {
    object().setRotation(
        slerpRotation(object().rotation(), yaw(heading), frameTime() * directionChangeInterval));
    // The two moves add up to 4.5 times speed.
    for (const float pace : {2.0f, 2.5f})
        object().get<CharacterController>()->simpleMove(object().forward() * speed * pace);
}

void dist_cow::onVisible() {
    constexpr float kRange = 100;
    if (everyNthFrame(110))
        PCScript2->setEnabled(glm::distance(camera->position(), object().position()) < kRange);
}

void CRWOS::onCreate() {
    if (keys::ANIMALS.get() == 0 || shared.MENU_MANAGER.WEATHER != kSunny) destroy(object());
}

void bird::onLateFrame() {
    const Quat turned = glm::normalize(object().rotation() * yaw(kTurnRate * frameTime()));
    // The step follows the new heading, which bends the path into a circle: 360 / 6 = 60 seconds
    // round, with a radius of about 48 m.
    object().setPose(object().position() + turned * kForward * kSpeed * frameTime(), turned);
}

}  // namespace tamrin
