/*
 * Turns an eye, a facing and a projection into six clip planes and a reach, then tests boxes and
 * spheres against them. Both tests first drop what lies beyond the reach, then what lies wholly
 * behind one plane, so a shape near a corner of the volume may pass although it is out of sight.
 * Positions are taken relative to the eye, because the matrix holds no translation.
 */
#include "platform/render/view.h"

#include "platform/render/camera.h"

namespace tamrin::render {

View::View(Vec3 from, Quat facing, const Mat4& projection, float farthest)
    : eye(from),
      right(facing * kRight),
      up(facing * kUp),
      forward(facing * kForward),
      viewProjection(projection * glm::mat4_cast(glm::conjugate(facing))),
      reach(farthest) {
    const Mat4 rows = glm::transpose(viewProjection);
    for (int i = 0; i < 6; ++i) {
        // Clip space keeps x, y and z between -w and w: i = 4 gives w + z, the near plane, and i =
        // 5 gives w - z, the far one.
        const Vec4 plane = i % 2 ? rows[3] - rows[i / 2] : rows[3] + rows[i / 2];
        planes_[i] = plane / glm::length(Vec3{plane});
    }
}

View View::through(const Camera& camera, float aspect, float farthest) {
    const Mat4 projection =
        glm::perspectiveLH_NO(radians(camera.fieldOfView), aspect, camera.nearClip, camera.farClip);
    return {camera.object().position(), camera.object().rotation(), projection, farthest};
}

View View::parallel(Vec3 from, Quat facing, Area window, float depth) {
    const Mat4 projection =
        glm::orthoLH_NO(window.min.x, window.max.x, window.min.y, window.max.y, -depth, depth);
    // The farthest corner sets the reach: a window from (-3, -1) to (2, 4) with depth 12 gives (3,
    // 4, 12), so 13.
    const Vec2 corner = glm::max(glm::abs(window.min), glm::abs(window.max));
    return {from, facing, projection, glm::length(Vec3{corner, depth})};
}

bool View::sees(const Bounds& box) const {
    const Vec3 gap = glm::clamp(eye, box.min, box.max) - eye;
    if (glm::dot(gap, gap) > reach * reach) return false;
    const Vec4 centre{centreOf(box) - eye, 1};
    const Vec3 half = (box.max - box.min) * 0.5f;
    return std::ranges::none_of(planes_, [&](const Vec4& plane) {
        return glm::dot(plane, centre) < -glm::dot(glm::abs(Vec3{plane}), half);
    });
}

bool View::sees(Vec3 centre, float radius) const {
    const Vec3 offset = centre - eye;
    if (glm::dot(offset, offset) > (reach + radius) * (reach + radius)) return false;
    return std::ranges::none_of(planes_, [&](const Vec4& plane) {
        return glm::dot(plane, Vec4{offset, 1}) < -radius;
    });
}

Bounds transformed(const Bounds& box, const Mat4& transform) {
    const Vec3 centre = transform * Vec4{centreOf(box), 1};
    const Vec3 half = (box.max - box.min) * 0.5f;
    Vec3 extent{0};
    for (int axis = 0; axis < 3; ++axis) extent += glm::abs(Vec3{transform[axis]}) * half[axis];
    return {centre - extent, centre + extent};
}

}  // namespace tamrin::render
