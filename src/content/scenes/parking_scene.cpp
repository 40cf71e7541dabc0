/*
 * Places the car at the venue's origin with heading 0 in the shared play scene, then gives a
 * selector the parking layouts.
 */
#include "content/levels/level_layouts.h"
#include "content/levels/parking/parking_level.h"
#include "content/scenes/play_scene.h"
#include "content/scenes/scenes.h"
#include "play/level_setup.h"

namespace tamrin {

void buildParkingScene() {
    buildPlayScene({.start = {onVenue({0, 0}), 0}});
    Object::create("levels").add<SLECT_PARKOVKA_LEVEL>().LEVELS = levelLayouts(parking::buildLevel);
}

}  // namespace tamrin
