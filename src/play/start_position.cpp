/*
 * Places a car at a start point, drawing a free ride's start from the current map's list.
 */
#include "play/start_position.h"

#include "data/blackboard.h"
#include "platform/core/random.h"
#include "platform/physics/rigid_body.h"

namespace tamrin {

void putDown(Object& car, const StartPoint& point) {
    car.setPose(point.position, yaw(point.heading));
    if (auto* body = car.get<RigidBody>()) {
        body->setVelocity(Vec3{0});
        body->setAngularVelocity(Vec3{0});
    }
}

void FREEMODE_CAR_POS::onCreate() {
    // Summer draws at creation; other maps wait for the first frame.
    if (enabled() && shared.LOCATION_MANAGER.CURRENT_MAP == kSummerMap) drawStart();
}

void FREEMODE_CAR_POS::drawStart() {
    putDown(object(), chance().pick(startPoints(shared.LOCATION_MANAGER.CURRENT_MAP)));
    // Switches itself off so that onFirstFrame() does not draw again.
    setEnabled(false);
}

}  // namespace tamrin
