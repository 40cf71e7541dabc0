#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "platform/core/math.h"

namespace tamrin {

/// The unit vector along `direction`, or straight up when it has no length.
Vec3 unitOrUp(Vec3 direction);

/// The directions that are right and up for someone who looks at a face from outside.
struct FaceAxes {
    Vec3 right;
    Vec3 up;
};
FaceAxes faceAxes(Vec3 normal);

/// Points out of a clockwise outline, and is as long as its area.
Vec3 areaNormal(const std::vector<Vec3>& outline);

/// The normal of triangle (corner, next, previous), as long as its angle at `corner` in radians.
Vec3 cornerNormal(Vec3 corner, Vec3 next, Vec3 previous);

/// Splits a simple outline into triangles that wind the way it does.
std::vector<std::array<std::uint32_t, 3>> triangulate(const std::vector<Vec2>& outline);

}  // namespace tamrin
