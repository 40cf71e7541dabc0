#include "content/levels/drag/strip.h"
#include "content/levels/level_layouts.h"
#include "content/scenes/play_scene.h"
#include "content/scenes/scenes.h"
#include "content/weather/weather.h"
#include "play/level_setup.h"

namespace tamrin {

void buildDragScene() {
    const PlayScene scene =
        buildPlayScene({.start = drag_strip::kPlayerStart, .trackside = drag_strip::viewpoints()});
    drag_strip::build(Object::create("strip"), scene.game);

    Object& setUp = Object::create("levels");
    setUp.add<SELECT_DRAG_LEVEL>().LEVELS = levelLayouts(drag_strip::buildLevel);
    auto& weather = setUp.add<DRAG_WEATHER>();
    weather.RAIN = rainSky();
    weather.NIGHT = nightSky();
    weather.RAIN_FX = Object::create("rain");
    addRain(*weather.RAIN_FX);
}

}  // namespace tamrin
