/*
 * Lists the scene builders in SceneId order, each wrapped so that the service overlay is added
 * after its scene; a swapped entry would open the wrong scene.
 */
#include "content/scenes/scenes.h"

#include "content/screens/services/services.h"

namespace tamrin {
namespace {

template <void (*buildScene)()>
void withServices() {
    buildScene();
    addServiceOverlay();
}

}  // namespace

std::vector<std::function<void()>> gameScenes() {
    return {withServices<buildMenuScene>,    withServices<buildFreeRideScene>,
            withServices<buildParkingScene>, withServices<buildRacingScene>,
            withServices<buildDriftScene>,   withServices<buildDragScene>,
            withServices<buildRallyScene>};
}

}  // namespace tamrin
