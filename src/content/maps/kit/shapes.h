#pragma once

#include <vector>

#include "platform/core/math.h"

// Plane geometry for maps. A Vec2 is a point on the ground, (x, z); headings are degrees clockwise
// from north (+z).
namespace tamrin {

inline Vec2 rightOf(Vec2 direction) { return {direction.y, -direction.x}; }
/// Positive when `b` points to the right of `a`.
inline float turnBetween(Vec2 a, Vec2 b) { return glm::dot(rightOf(a), b); }

/// A turned rectangle on the ground. Its own +y axis, the front, points along the heading.
struct Plot {
    Vec2 centre{};
    Vec2 size{};
    float heading = 0;

    Vec2 toWorld(Vec2 local) const;
    Vec2 toLocal(Vec2 world) const;
    /// Metres from the outline; negative inside.
    float distanceTo(Vec2 point) const;
    Plot grown(float margin) const { return {centre, size + 2 * margin, heading}; }
    /// Half the size of the upright box round it.
    Vec2 reach() const;
};

/// An open line in space, measured along the ground.
class Polyline {
public:
    struct Nearest {
        float along = 0;
        float distance = 0;
    };

    Polyline() = default;
    /// Repeated points are dropped.
    explicit Polyline(const std::vector<Vec3>& points);

    const std::vector<Vec3>& points() const { return points_; }
    size_t size() const { return points_.size(); }
    float length() const { return along_.empty() ? 0 : along_.back(); }
    float alongAt(size_t index) const { return along_[index]; }
    void setHeight(size_t index, float y) { points_[index].y = y; }

    /// Distances beyond either end give that end.
    Vec3 at(float along) const;
    Vec2 directionAt(float along) const;
    /// The point `offset` metres to the right of the line.
    Vec2 beside(float along, float offset) const;
    /// The change of heading in radians per metre, positive to the right, averaged over `span`
    /// metres.
    float curvatureAt(float along, float span = 12) const;
    Nearest nearest(Vec2 point, float from = 0, float to = 1e9f) const;
    /// A cheap lower bound of the distance to the line.
    float distanceToBounds(Vec2 point) const;
    /// Evenly spaced points from one distance to the other, which may run backwards.
    Polyline section(float from, float to, float spacing) const;

private:
    size_t segmentAt(float along) const;

    std::vector<Vec3> points_;
    std::vector<float> along_;
    Vec2 low_{1e9f}, high_{-1e9f};
};

/// Metres from the point to the nearest point of the straight line between the two ends.
float distanceToSegment(Vec2 at, Vec2 from, Vec2 to);

/// The point at `t` of a smooth curve that leaves `from` along `leaving` and reaches `to` along
/// `arriving`.
Vec2 curveBetween(Vec2 from, Vec2 leaving, Vec2 to, Vec2 arriving, float t);

}  // namespace tamrin
