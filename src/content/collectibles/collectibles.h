#pragma once

#include "content/maps/kit/plan.h"
#include "content/scenes/play_scene.h"

namespace tamrin {

/// The number of the first of a map's books. The rest follow in the order of its plan; the pieces
/// count from 0.
int firstBookOf(MapCode map);

/// Gives free ride the puzzle screen, and hides the books and puzzle pieces of one map under
/// `parent`.
void addCollectibles(Object& parent, PlayScene& scene, const MapPlan& plan, MapCode map);

}  // namespace tamrin
