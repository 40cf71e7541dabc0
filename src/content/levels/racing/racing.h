#pragma once

#include "content/levels/courses/course.h"

namespace tamrin {

/// The town and the country round it through which all 36 races run.
const MapPlan& racingPlan();

/// Three rivals on the grid beside and behind the player, with their routes and brake zones. The
/// best of them takes about that long.
void addOpponents(Object& parent, const RaceCourse& course, float bestSeconds);

}  // namespace tamrin
