#pragma once

#include "platform/render/settings.h"

namespace tamrin {

enum class SkyKind {
    Fair,
    Cloudy,
    WinterFair,
    Snowing,
    Rain,
    Fog,
    WinterFog,
    Night,
    FloodlitRain,
    FloodlitNight
};

SkyPtr skyOf(SkyKind kind);
/// High, thin streaks of cloud; it tiles.
TexturePtr cirrusTexture();

// Degrees. The moon has the sun's bearing.
inline constexpr float kSunElevation = 42;
inline constexpr float kSunBearing = 215;
inline constexpr float kMoonElevation = 24;

}  // namespace tamrin
