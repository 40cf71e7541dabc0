#pragma once

#include "content/levels/venue.h"
#include "data/start_points.h"

namespace tamrin::drift_arena {

inline const StartPoint kStart{onVenue({-2, -36}), 90};
/// The middle of the open ground at the east end, and how far it is clear all round.
inline const Vec2 kPadCentre{58, 0};
inline constexpr float kPadRadius = 33;

/// A walled oval: three islands make linked bends in its west half, and the east half is open.
void build(Object& root);
/// The second tier puts an island on the open ground, and the third closes it in to a ring.
void buildLevel(Object& root, int level);
/// For the trackside view.
std::vector<Vec3> viewpoints();

}  // namespace tamrin::drift_arena
