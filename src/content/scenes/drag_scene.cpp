/*
 * Assembles the drag strip around the shared play scene, then hands over the level layouts and the
 * weather choices. The rain object starts hidden, and its drops, wet road and sound are left to a
 * builder that waits for it to be shown.
 */
#include "content/levels/drag/strip.h"
#include "content/levels/level_layouts.h"
#include "content/scenes/play_scene.h"
#include "content/scenes/scenes.h"
#include "content/sound/sounds.h"
#include "content/weather/weather.h"
#include "play/level_setup.h"

namespace tamrin {

namespace {

void addDownpour(Object& rain) {
    addRain(rain);
    *groundMaterials().ROAD = *groundMaterials().RAIN_ROAD;
    // The sound sits on the rain object itself, so it belongs to the downpour and starts looping
    // as that is enabled.
    auto& sound = rain.add<AudioSource>();
    sound.clip = clip(Sound::ambienceRain);
    sound.loop = sound.playsWhenEnabled = true;
}

}  // namespace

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
    hide(weather.RAIN_FX);
    buildWhenShown(*weather.RAIN_FX, addDownpour);
}

}  // namespace tamrin
