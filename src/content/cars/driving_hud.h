#pragma once

#include "platform/ui/controls.h"

namespace tamrin {

class VHCCarControllerV2;

/// The parts of the car that the HUD's buttons work.
struct HudLinks {
    VHCCarControllerV2& car;
    Object &leftIndicators, &rightIndicators;
    Object &nitroSound, &nitroFlame, &nitroGlow;
};

/// The controls and dials take the lowest 350 units at either side and the lowest 160 between, and
/// a row 290 wide at the top right, beside a free corner 100 wide. The rest is the scene's.
struct DrivingHud {
    Object* canvas = nullptr;  ///< never hidden
    Object* UI = nullptr;      ///< the HUD that the play scene shows and hides; add more under it
    Object* dials = nullptr;
    Object* buttons = nullptr;       ///< the row at the top right
    Object* waterWarning = nullptr;  ///< hidden
    Button* lights = nullptr;
    Button* shiftUp = nullptr;  ///< its image is white, and can be tinted as the shift light
};

/// The controls are named gas, brake, left, right, wheel, handbrake, nitro, horn, SHIFT_UP,
/// SHIFT_DOWN, ChangeCamera, Headlights, START_ENGINE, LEFT, CENTER and RIGHT.
DrivingHud addDrivingHud(const HudLinks& links);

}  // namespace tamrin
