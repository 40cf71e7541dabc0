/*
 * Vector helpers for building meshes: unit directions, normals of faces and corners, and the
 * cutting of a flat outline into triangles. Degenerate input has its own answers: an up vector, a
 * zero vector or fewer triangles.
 */
#include "content/art/kit/geometry.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace tamrin {
namespace {

// Twice the signed area of the triangle: positive when a, b, c run counterclockwise with y up.
float turn(Vec2 a, Vec2 b, Vec2 c) { return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x); }

}  // namespace

Vec3 unitOrUp(Vec3 direction) {
    const float length = glm::length(direction);
    return length > 1e-12f ? direction / length : Vec3(0, 1, 0);
}

FaceAxes faceAxes(Vec3 normal) {
    normal = unitOrUp(normal);
    // The cross product of y with a nearly vertical normal would all but vanish, so z stands in
    // for it there.
    const Vec3 right = glm::normalize(
        glm::cross(normal, std::abs(normal.y) > 0.9999f ? Vec3(0, 0, 1) : Vec3(0, 1, 0)));
    return {right, glm::cross(right, normal)};
}

Vec3 areaNormal(const std::vector<Vec3>& outline) {
    Vec3 sum(0);
    for (std::size_t i = 2; i < outline.size(); ++i)
        sum += glm::cross(outline[i - 1] - outline[0], outline[i] - outline[0]);
    return sum * 0.5f;
}

Vec3 cornerNormal(Vec3 corner, Vec3 next, Vec3 previous) {
    const Vec3 normal = glm::cross(next - corner, previous - corner);
    const float length = glm::length(normal);
    // Zero, so that a corner without area adds nothing to a sum. Others are weighted by their
    // angle in radians: 1.57 for a square corner.
    if (length < 1e-10f) return Vec3(0);
    return normal / length * std::atan2(length, glm::dot(next - corner, previous - corner));
}

// Clips one ear at a time: n corners give up to n - 2 triangles, as indices into `outline` and in
// its own winding. `sense` lets the outline run either way round.
std::vector<std::array<std::uint32_t, 3>> triangulate(const std::vector<Vec2>& outline) {
    float area = 0;
    for (std::size_t i = 2; i < outline.size(); ++i)
        area += turn(outline[0], outline[i - 1], outline[i]);
    const float sense = area < 0 ? -1.0f : 1.0f;

    std::vector<std::uint32_t> left(outline.size());
    std::iota(left.begin(), left.end(), 0u);
    const auto cornerAt = [&](std::size_t i) {
        return std::array{left[(i + left.size() - 1) % left.size()], left[i],
                          left[(i + 1) % left.size()]};
    };
    const auto isEar = [&](const std::array<std::uint32_t, 3>& corner) {
        const Vec2 a = outline[corner[0]], b = outline[corner[1]], c = outline[corner[2]];
        return sense * turn(a, b, c) > 0 && std::ranges::none_of(left, [&](std::uint32_t other) {
                   const Vec2 p = outline[other];
                   // Compared by place, not by index, so a second point at the same spot as a
                   // corner does not block the ear.
                   return p != a && p != b && p != c && sense * turn(a, b, p) >= 0 &&
                          sense * turn(b, c, p) >= 0 && sense * turn(c, a, p) >= 0;
               });
    };

    std::vector<std::array<std::uint32_t, 3>> triangles;
    while (left.size() >= 3) {
        std::size_t ear = 0;
        while (ear < left.size() && !isEar(cornerAt(ear))) ++ear;
        if (ear == left.size()) break;  // what is left has no area
        triangles.push_back(cornerAt(ear));
        left.erase(left.begin() + static_cast<std::ptrdiff_t>(ear));
    }
    return triangles;
}

}  // namespace tamrin
