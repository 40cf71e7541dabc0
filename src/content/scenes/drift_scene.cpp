#include "content/levels/drift/arena.h"
#include "content/scenes/play_scene.h"
#include "content/scenes/scenes.h"

namespace tamrin {

void buildDriftScene() {
    buildPlayScene({.start = drift_arena::kStart, .trackside = drift_arena::viewpoints()});
    drift_arena::build(Object::create("arena"));
}

}  // namespace tamrin
