#pragma once

#include "content/levels/parking/layout.h"
#include "content/levels/venue.h"

namespace tamrin::parking {

/// Builds a level's course and the yard round it. The car starts at the plan's origin, facing +z.
void buildLevel(Object& root, int level);

/// The asphalt that a course needs, with room for a row of bays all round.
Area yardFor(const Layout& layout);
/// Fills the rest of the yard, and puts the town round it.
void dressYard(Venue& venue, const Course& course, const Layout& layout);

/// Makes a box on the ground solid, and fail the level when it is touched.
Object& addHazard(Venue& venue, Pose pose, Vec3 size);

}  // namespace tamrin::parking
