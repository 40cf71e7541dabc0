#pragma once

// What stands round the two mini-games' courses.

#include "content/maps/kit/plan.h"

namespace tamrin {

/// Metres from the rally's start to the arch over its finish line.
inline constexpr float kRallyFinishAlong = 14;

/// The run-off beside the loop, and the spectators' ground.
std::vector<Plot> rallyClearings(const Polyline& loop);
void dressRallyLoop(MapPlan& plan, const Polyline& loop);
void dressIceLake(MapPlan& plan);

}  // namespace tamrin
