/*
 * Fits props to the weather code and scene index held elsewhere, and moves the sky dome and clouds
 * late in the frame. Lamps, mist and fires are set once at their start, so a later change of
 * weather does not reach them.
 */
#include "world/weather/weather_props.h"

#include "data/blackboard.h"
#include "data/keys.h"
#include "platform/scene/scene.h"

namespace tamrin {
namespace {

constexpr float kCloudTilt = 18;     ///< degrees
constexpr float kCloudTurnRate = 2;  ///< degrees a second
constexpr float kHazeTopSpeed = 30;  ///< km/h

int weather() { return shared.MENU_MANAGER.WEATHER; }

}  // namespace

void LIGHT_CONTROL::onCreate() {
    // The rain code on the winter map means snow, so rain hides the lamps there and leaves them
    // lit on other maps.
    const bool snowing = weather() == kRain && shared.LOCATION_MANAGER.CURRENT_MAP == kWinterMap;
    const bool daylight = weather() == kSunny && sceneIndex() != kDragScene;
    if (snowing || daylight || weather() == kFog || sceneIndex() == kParkingScene ||
        sceneIndex() == kDriftScene)
        hide(object());
}

void TUMAN_SNOW_CONTROL::onFirstFrame() {
    setShown(ANIMALS, keys::ANIMALS.get() == 1);
    setShown(FOG_TUMAN, weather() == kFog);
    setShown(FOG, weather() != kFog);
}

void SKYDOME::onLateFrame() { object().setPosition(CAMERA->position()); }

void cloud_control::onLateFrame() {
    // The wrap keeps the angle below 360, where a float still resolves small steps: 359.99 plus
    // 0.04 gives 0.03.
    rot = std::fmod(rot + kCloudTurnRate * frameTime(), 360.f);
    object().setRotation(euler(kCloudTilt, rot, 0));
}

void fire_control::onFirstFrame() {
    if (weather() == kRain || weather() == kFog) destroy(object());
}

void HAZE_CONTROL::onFrame() {
    if (everyNthFrame(35)) setShown(HAZE, playerSpeed() <= kHazeTopSpeed);
}

}  // namespace tamrin
