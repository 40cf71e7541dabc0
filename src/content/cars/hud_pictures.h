#pragma once

// The pictures on the driving HUD.

#include <string_view>

#include "platform/render/texture.h"

namespace tamrin::hud_pictures {

// Degrees clockwise from straight up at which each dial reads zero.
inline constexpr float kSpeedometerZero = -138, kRevCounterZero = -120;

TexturePtr speedometer();
TexturePtr revCounter();
/// Points up from the middle of a square.
TexturePtr needle();
TexturePtr steeringWheel();
TexturePtr gasPedal();
TexturePtr brakePedal();

// White, to be tinted.
TexturePtr shiftButton(bool up);
/// -1 left, 1 right, 0 the hazard triangle.
TexturePtr signal(int side);
TexturePtr headlight();
TexturePtr handbrake();
TexturePtr horn();
TexturePtr lampWord(std::string_view word);

}  // namespace tamrin::hud_pictures
