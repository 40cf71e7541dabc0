#pragma once

#include "content/maps/kit/plan.h"
#include "platform/scene/object.h"

namespace tamrin {

/// A spanner that turns over a green ring at each of the plan's repair points.
void addRepairPoints(Object& parent, const MapPlan& plan);

}  // namespace tamrin
