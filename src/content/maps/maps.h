#pragma once

#include "content/maps/kit/plan.h"

namespace tamrin {

/// The plan of a free-ride map, by its MapCode. It is made at the first call.
const MapPlan& mapPlan(int map);

}  // namespace tamrin
