#pragma once

#include "content/maps/kit/shapes.h"
#include "platform/scene/object.h"

namespace tamrin {

/// Adds what the winter map has beyond its plan: the two mini-games with their zones, and the two
/// buildings that burn. `parent` must stand unturned at the origin.
void addWinterAttractions(Object& parent);

enum class MiniGame { IceDrift, Rally };

/// The middle of the zone that offers the game, on the ground, in the yard of the place "lake" or
/// "rally".
Vec3 miniGameZone(MiniGame game);

/// A loop over the ice through all the bonus gates, from the start.
const Polyline& iceLoop();

}  // namespace tamrin
