#pragma once

#include "platform/scene/scene.h"

namespace tamrin {

/// A traffic car's origin is this far above the road.
inline constexpr float kTrafficOriginHeight = 0.8f;

/// The cars of one direction. Common shapes are listed more than once.
std::vector<Template> trafficCars(bool opposite);

}  // namespace tamrin
