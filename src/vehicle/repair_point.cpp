/*
 * Restores the shared car condition to 1 when a damaged player's car touches the point, and has
 * the car and the cameras repair themselves.
 */
#include "vehicle/repair_point.h"

#include "data/blackboard.h"
#include "data/tags.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/scene.h"
#include "vehicle/camera_manager.h"
#include "vehicle/car_controller.h"

namespace tamrin {

void repairCar(Object& car) {
    if (auto* controller = car.getAbove<VHCCarControllerV2>()) controller->REPAIR();
    if (auto* cameras = find<VHCCamManager>()) cameras->REPAIR();
}

void REPAIR_CAR::onTriggerEnter(Collider& other) {
    float& condition = shared.GAME_MANAGER.CAR_LEVEL_;
    if (!isPlayer(other) || condition >= 1 || ENTER) return;
    audio::playOneShot(REPAIR_SND);
    condition = 1;
    repairCar(other.object());
    start(rest());
}

Routine REPAIR_CAR::rest() {
    setResting(true);
    co_await realSeconds(5);
    setResting(false);
}

// The object itself is not hidden, only its renderer and MESH: hiding an object ends its routines,
// and rest() must live on to bring the point back.
void REPAIR_CAR::setResting(bool resting) {
    ENTER = resting;
    setShown(MESH, !resting);
    if (auto* own = object().get<MeshRenderer>()) own->setEnabled(!resting);
}

}  // namespace tamrin
