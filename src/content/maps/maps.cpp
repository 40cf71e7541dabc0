/*
 * Picks the plan of a map by its code; a code that is neither second nor winter gets summer's.
 */
#include "content/maps/maps.h"

#include "content/maps/second/second_map.h"
#include "content/maps/summer/summer_map.h"
#include "content/maps/winter/winter_map.h"
#include "data/blackboard.h"

namespace tamrin {

const MapPlan& mapPlan(int map) {
    return map == kSecondMap ? secondPlan() : map == kWinterMap ? winterPlan() : summerPlan();
}

}  // namespace tamrin
