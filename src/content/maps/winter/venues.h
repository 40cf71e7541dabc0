#pragma once

// What stands round the two mini-games' courses, and the settlement's decorations.

#include "content/maps/kit/plan.h"

namespace tamrin {

/// Metres from the rally's start to the arch over its finish line.
inline constexpr float kRallyFinishAlong = 14;

/// What the ice drift goes round, at each end of the lake.
inline constexpr Vec2 kIcePivots[] = {{870, 3480}, {895, 3675}};

/// The run-off beside the loop, and the spectators' ground.
std::vector<Plot> rallyClearings(const Polyline& loop);
void dressRallyLoop(MapPlan& plan, const Polyline& loop);
void dressIceLake(MapPlan& plan);
/// Across the settlement's main street.
void hangGarlands(MapPlan& plan);

}  // namespace tamrin
