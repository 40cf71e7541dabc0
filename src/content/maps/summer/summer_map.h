#pragma once

#include "content/maps/kit/plan.h"

namespace tamrin {

/// The summer map: the town of Tamrinsk inside its ring road, two villages, and the tunnel east.
const MapPlan& summerPlan();

/// The named places of the summer map, with what stands at each.
std::vector<Place> summerPlaces();

}  // namespace tamrin
