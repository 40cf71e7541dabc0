#pragma once

#include <vector>

#include "content/maps/kit/roads.h"

namespace tamrin {

/// One whole road of a layout on its way to becoming links.
struct TracedRoad {
    RoadKind kind;
    Polyline line;
    std::vector<bool> bridged;  ///< for each point of the line
};

/// Traces a road, with each end that lies near one of the `earlier` roads moved onto it.
TracedRoad traceRoad(Road road, const std::vector<TracedRoad>& earlier);

/// Cuts the roads into links wherever they meet or cross.
RoadNetwork connectRoads(const std::vector<TracedRoad>& roads);

}  // namespace tamrin
