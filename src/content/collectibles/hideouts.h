#pragma once

#include "content/maps/kit/plan.h"
#include "data/blackboard.h"

namespace tamrin {

/// Where something to collect lies: off the road, with a clear, straight way to it.
struct Hideout {
    int id;        ///< of the book or the puzzle piece
    Vec3 spot;     ///< on the ground
    Vec3 turnOff;  ///< the point of the road where that way begins
};

/// `plan` must be that map's.
std::vector<Hideout> bookHideouts(const MapPlan& plan, MapCode map);
/// `plan` must be the winter map's.
std::vector<Hideout> puzzleHideouts(const MapPlan& plan);

}  // namespace tamrin
