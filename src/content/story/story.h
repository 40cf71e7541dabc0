#pragma once

#include "content/scenes/play_scene.h"
#include "play/location_manager.h"

namespace tamrin::story {

/// Gives free ride its three chapters and their intros. Only the chapter that the map set-up keeps
/// is built, and each of its steps only when the story gets there.
void addChapters(PlayScene& scene, LOCATION_MANAGER& location);

}  // namespace tamrin::story
