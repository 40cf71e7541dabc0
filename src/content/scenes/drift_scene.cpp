/*
 * Builds the play scene and the arena, then one of two contents: free ground when DRIFT_FREE is 1,
 * otherwise a selector with the level layouts, never both.
 */
#include "content/levels/drift/arena.h"
#include "content/levels/level_layouts.h"
#include "content/scenes/play_scene.h"
#include "content/scenes/scenes.h"
#include "play/level_setup.h"

namespace tamrin {

void buildDriftScene() {
    buildPlayScene({.start = drift_arena::kStart, .trackside = drift_arena::viewpoints()});
    drift_arena::build(Object::create("arena"));
    if (shared.GAME_MANAGER.DRIFT_FREE == 1) drift_arena::buildFree(Object::create("free ground"));
    else
        Object::create("levels").add<LevelSelector>().LEVELS =
            levelLayouts(drift_arena::buildLevel);
}

}  // namespace tamrin
