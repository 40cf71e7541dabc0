#pragma once

#include <array>

#include "content/maps/kit/plan.h"

namespace tamrin {

/// The frozen lake that the ice drift is driven on.
inline const Lake kIceLake{{880, 3505}, {84, 96}, {.level = 10.4f, .valley = 62, .frozen = true}};

/// The winter map: the settlement of Snegiri inside its ring road, spruce forest, the frozen lake
/// and the rally loop.
const MapPlan& winterPlan();

/// The named places of the winter map, with what stands at each.
std::vector<Place> winterPlaces();

/// The middle of the rally loop, on the ground, once round from the start.
const Polyline& rallyLoop();

/// The two buildings that burn, at the places "warehouse" and "mansion". The plan's `things` leave
/// them out, since they need objects of their own.
const std::array<Placement, 2>& buildingsThatBurn();

}  // namespace tamrin
