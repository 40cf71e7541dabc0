#pragma once

// Axes: x right, y up, z forward. Positive yaw turns right. Angles are degrees unless a name says
// otherwise. Screen points are pixels from the lower left.

#include <algorithm>
#include <cmath>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace tamrin {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Mat4 = glm::mat4;
using Quat = glm::quat;

inline constexpr float kPi = 3.14159265358979f;
inline constexpr float kKmhPerMetreASecond = 3.6f;
inline const Vec3 kRight{1, 0, 0};
inline const Vec3 kUp{0, 1, 0};
inline const Vec3 kForward{0, 0, 1};
inline const Quat kNoRotation{1, 0, 0, 0};

/// The lower bound is tested first, which matters when the bounds cross.
constexpr float clamp(float x, float lo, float hi) { return x < lo ? lo : x > hi ? hi : x; }
constexpr float clamp01(float x) { return clamp(x, 0, 1); }
/// Never overshoots: t is clamped to 0..1.
constexpr float lerp(float a, float b, float t) { return a + (b - a) * clamp01(t); }
constexpr float radians(float angle) { return angle * (kPi / 180); }
constexpr float degrees(float angle) { return angle * (180 / kPi); }

/// The shortest turn from one angle to another, -180..180.
float deltaAngle(float from, float to);
float lerpAngle(float from, float to, float t);
float moveTowards(float value, float target, float maxStep);

/// The point on the ground plan: (x, z).
inline Vec2 planOf(Vec3 point) { return {point.x, point.z}; }
inline Vec3 atHeight(Vec2 plan, float y) { return {plan.x, y, plan.y}; }
/// The yaw that faces along a direction on the ground plan, and back.
float headingOf(Vec2 direction);
Vec2 directionOf(float heading);
/// The unit vector, or zero for a vector too short to have a direction.
Vec3 unitOrZero(Vec3 v);

/// Applies z (roll), then x (pitch, positive looks down), then y (yaw).
Quat euler(Vec3 angles);
inline Quat euler(float x, float y, float z) { return euler(Vec3{x, y, z}); }
inline Quat yaw(float heading) { return euler(0, heading, 0); }
/// Each angle in 0..360.
Vec3 eulerAnglesOf(Quat rotation);
/// A zero-length quaternion counts as no rotation.
Quat unitRotation(Quat rotation);
Quat rotationAbout(Vec3 axis, float angle);
Quat lookRotation(Vec3 forward, Vec3 up = kUp);
Quat rotationBetween(Vec3 from, Vec3 to);
/// t is clamped to 0..1.
Quat slerpRotation(Quat from, Quat to, float t);
Mat4 transformOf(Vec3 position, Quat rotation = kNoRotation, Vec3 scale = Vec3{1});

struct Ray {
    Vec3 origin{0};
    Vec3 direction{0, 0, 1};  ///< unit length
};

/// An upright rectangle, in pixels from the lower left unless its user says otherwise.
struct Area {
    Vec2 min{0};
    Vec2 max{0};

    Vec2 size() const { return max - min; }
    Vec2 centre() const { return (min + max) * 0.5f; }
    bool contains(Vec2 p) const {
        return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y;
    }
    /// Whether the two share more than an edge.
    bool overlaps(const Area& other) const {
        return min.x < other.max.x && other.min.x < max.x && min.y < other.max.y &&
               other.min.y < max.y;
    }
};

}  // namespace tamrin
