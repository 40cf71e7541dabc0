/*
 * Checks the camera's distance at intervals and lets subclasses act on the result.
 */
#include "world/distance_switch.h"

#include "platform/render/camera.h"
#include "platform/scene/scene.h"

namespace tamrin {

float distanceFromCamera(const Object& object) {
    return glm::distance(cameraPosition(), object.position());
}

void DistanceSwitch::onLateFrame() {
    // setInRange is called at each check, not just on a change, so overrides must bear repeats.
    if (everyNthFrame(frames_) && subject()) setInRange(distanceFromCamera(*subject()) <= range_);
}

void ShowInRange::onCreate() {
    if (startsHidden_) hide(OBJ);
}

void Despawner::setInRange(bool inRange) {
    if (!inRange) destroy(object());
}

}  // namespace tamrin
