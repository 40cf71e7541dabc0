#pragma once

#include "content/maps/kit/plan.h"

namespace tamrin {

/// The forest tracks over which all 36 stages run.
const MapPlan& rallyPlan();

}  // namespace tamrin
