#pragma once

#include "playtest/autopilot/roaming.h"
#include "world/police/police.h"

namespace tamrin {

/// For tests and timings: puts the car down well before a post, and drives past it flat out
/// until the chase is on. Returns the road ahead. Throws
/// std::runtime_error if no chase starts.
Route provokePolice(Workbench& bench, Roamer& roamer, const MapPlan& plan,
                    const POLICE_CONTROL& post);

}  // namespace tamrin
