#pragma once

#include "content/maps/kit/plan.h"
#include "playtest/command.h"

namespace tamrin {

/// Builds the map by itself and reports what floats, is buried, blocks a road or cannot be reached,
/// and every start point that is unsound. No workbench may exist meanwhile.
void auditMap(const MapPlan& plan, const ReportProblem& report);

}  // namespace tamrin
