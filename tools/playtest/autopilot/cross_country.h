#pragma once

#include "content/maps/kit/plan.h"

namespace tamrin {

/// A way for a car between two points up to a few hundred metres apart: round trees, fences and
/// buildings, off steep slopes and out of deep water, and on roads where they help. Where there is
/// no such way, it takes the one with the least in its path.
std::vector<Vec3> crossCountry(const MapPlan& plan, Vec2 from, Vec2 to);

/// Where a road is most easily reached from a point: not always the nearest one, if a fence or a
/// river is between.
Vec2 roadAccess(const MapPlan& plan, Vec2 point);

/// The height of what a car would stand on: the terrain, or a bridge.
float drivingHeight(const MapPlan& plan, Vec2 point);

}  // namespace tamrin
