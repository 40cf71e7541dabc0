#pragma once

#include <functional>
#include <vector>

namespace tamrin {

void buildMenuScene();
void buildFreeRideScene();
void buildParkingScene();
void buildRacingScene();
void buildDriftScene();
void buildDragScene();
void buildRallyScene();

/// The seven scenes by SceneId, each with the notices and full-screen services laid over it.
std::vector<std::function<void()>> gameScenes();

}  // namespace tamrin
