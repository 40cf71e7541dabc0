#include "content/scenes/scenes.h"

namespace tamrin {

std::vector<std::function<void()>> gameScenes() {
    std::vector<std::function<void()>> scenes;
    // Each is wrapped so that a scene is looked up only when it is loaded.
    scenes.emplace_back([] { buildMenuScene(); });
    scenes.emplace_back([] { buildFreeRideScene(); });
    scenes.emplace_back([] { buildParkingScene(); });
    scenes.emplace_back([] { buildRacingScene(); });
    scenes.emplace_back([] { buildDriftScene(); });
    scenes.emplace_back([] { buildDragScene(); });
    scenes.emplace_back([] { buildRallyScene(); });
    return scenes;
}

}  // namespace tamrin
