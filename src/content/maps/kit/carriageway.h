#pragma once

#include "content/maps/kit/surfaces.h"

namespace tamrin {

/// The surface of one link, as it is meshed: straight between cross-sections.
class Carriageway {
public:
    Carriageway(const MapPlan& plan, const RoadLink& roadLink);

    /// `offset` metres to the right of the centre line.
    Vec3 at(float along, float offset) const;

    const RoadLink& link;
    const RoadStandard& standard;
    std::vector<float> sections;  ///< distances along the link

private:
    Vec3 onSection(float along, float offset) const;

    const MapPlan& plan_;
};

/// Wheel marks that fade out where the track meets another road.
void layRuts(Surfaces& surfaces, const Carriageway& way);
/// What the plough has pushed aside, on the left (-1) or the right (1). Cars go through it.
void heapSnow(Surfaces& surfaces, const Carriageway& way, float hand);
/// Lines, crossings and stop lines.
void paintMarkings(Surfaces& surfaces, const Carriageway& way);
void paintBays(Surfaces& surfaces, const Yard& yard);

}  // namespace tamrin
