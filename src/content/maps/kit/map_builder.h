#pragma once

#include "content/maps/kit/plan.h"
#include "platform/scene/object.h"

namespace tamrin {

struct MapOptions {
    /// Off when the caller makes the plan's `roadside` things itself, as props to knock over.
    bool fixedRoadside = true;
};

/// Puts a whole map under `parent`, which must stand unturned at the origin: terrain, roads, water,
/// everything that stands or grows, street lights, dirt zones, the walls round the edge and the
/// navigable surface. The plan must outlive the engine. Repair points and tunnel gates are the
/// scene's to add.
void buildMap(Object& parent, const MapPlan& plan, const MapOptions& options = {});

}  // namespace tamrin
