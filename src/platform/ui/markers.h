#pragma once

#include "platform/ui/draw_list.h"

namespace tamrin::ui {

/// Where a waypoint marker shows.
struct MarkerSpot {
    Vec2 position{0};  ///< pixels
    /// Towards the waypoint if that is out of view, and zero if the marker lies on it.
    Vec2 pointing{0};
};

/// `seen` is the waypoint as Camera::toScreen gives it.
MarkerSpot markerSpot(Vec3 seen, Vec2 screenSize);
const std::vector<WaypointMarker*>& shownMarkers();
/// The markers keep clear of the areas taken, in pixels, and of one another.
void addMarkers(DrawList& list, std::vector<Area> taken);

}  // namespace tamrin::ui
