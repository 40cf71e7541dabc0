#pragma once

#include "content/maps/kit/plan.h"

namespace tamrin {

/// The surface of all the second map's water. A car in a ford splashes; one in mid-stream drowns.
inline constexpr float kBackCountryWater = 11.1f;

/// The second map: back country round Mirror Lake, with one paved road from the tunnel to the
/// hamlet.
const MapPlan& secondPlan();

/// The named places of the second map, with what stands at each.
std::vector<Place> secondPlaces();

}  // namespace tamrin
