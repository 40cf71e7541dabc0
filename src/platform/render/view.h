#pragma once

#include <array>

#include "platform/render/mesh.h"

namespace tamrin {
class Camera;
}

namespace tamrin::render {

/// The part of the world that a pass draws. Its matrix works on positions relative to the eye,
/// which keeps them precise kilometres from the origin.
class View {
public:
    View(Vec3 from, Quat facing, const Mat4& projection, float farthest);
    static View through(const Camera& camera, float aspect, float farthest);
    /// Parallel rays over a rectangle of the facing's x-y plane, `depth` metres each way from the
    /// eye.
    static View parallel(Vec3 from, Quat facing, Area window, float depth);

    bool sees(const Bounds& box) const;
    bool sees(Vec3 centre, float radius) const;
    float distanceTo(const Bounds& box) const {
        return glm::distance(eye, glm::clamp(eye, box.min, box.max));
    }

    Vec3 eye;
    Vec3 right, up, forward;
    Mat4 viewProjection;
    float reach;  ///< metres: nothing farther from the eye is drawn

private:
    std::array<Vec4, 6> planes_;  ///< unit normals that point inwards
};

/// The upright box round a transformed one.
Bounds transformed(const Bounds& box, const Mat4& transform);
inline Vec3 centreOf(const Bounds& box) { return (box.min + box.max) * 0.5f; }
inline Bounds joined(const Bounds& a, const Bounds& b) {
    return {glm::min(a.min, b.min), glm::max(a.max, b.max)};
}
inline Bounds cubeRound(Vec3 centre, float radius) { return {centre - radius, centre + radius}; }

}  // namespace tamrin::render
