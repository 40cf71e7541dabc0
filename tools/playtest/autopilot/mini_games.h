#pragma once

// The autopilot of the winter map's two mini-games. A step that fails throws std::runtime_error.

#include "content/maps/winter/attractions.h"
#include "playtest/autopilot/roaming.h"

namespace tamrin {

/// Drives into the game's zone and waits there until its offer is up.
void goToMiniGame(Workbench& bench, Roamer& roamer, MiniGame game);

struct MiniGameRun {
    bool finished = false;   ///< it ran its whole time or distance
    float seconds = 0;       ///< from the start button to the result
    float longestSlide = 0;  ///< seconds; ice drift only
};

/// Starts whichever game is on offer, plays it to its end and closes the result.
MiniGameRun playOfferedMiniGame(Workbench& bench);

}  // namespace tamrin
