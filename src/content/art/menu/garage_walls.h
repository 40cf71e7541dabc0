#pragma once

// The garage's painted surfaces, with their light and shade baked in.

#include "platform/render/texture.h"

namespace tamrin {

// Metres.
inline constexpr float kGarageWidth = 16, kGarageHeight = 4.4f;
inline constexpr float kStripLightPitch = 4;

TexturePtr garageBackWall();
/// One bay of kStripLightPitch, to be repeated.
TexturePtr garageSideWall();
/// Two metres square, to be repeated.
TexturePtr garageFloor();
TexturePtr turntableTop();
TexturePtr studioGlow();

}  // namespace tamrin
