/*
 * Converts between angles, directions and quaternions under the conventions of math.h, without
 * keeping any state. The functions that build rotations from vectors pass their input through
 * unitOrZero and their degenerate cases through a fallback, so that a zero vector gives no
 * rotation instead of NaN.
 */
#include "platform/core/math.h"

namespace tamrin {
namespace {

// Compared with squared lengths, so a vector shorter than about 1e-6 counts as zero.
constexpr float kTiny = 1e-12f;

// -90 becomes 270. A tiny negative angle would round up to 360 itself, which the second step turns
// into 0.
float wrapDegrees(float angle) {
    const float wrapped = angle - 360 * std::floor(angle / 360);
    return wrapped >= 359.9999f ? 0 : wrapped;
}

// `v` must be a unit vector. Once it is steep, kRight takes the place of kUp, since the cross
// product with a nearly parallel axis is too short to normalise well.
Vec3 anyPerpendicular(Vec3 v) {
    return glm::normalize(glm::cross(std::abs(v.y) < 0.9f ? kUp : kRight, v));
}

}  // namespace

// From 350 to 10 the difference is -340, and its remainder is 20.
float deltaAngle(float from, float to) { return std::remainder(to - from, 360.0f); }

float lerpAngle(float from, float to, float t) { return from + deltaAngle(from, to) * clamp01(t); }

float moveTowards(float value, float target, float maxStep) {
    return value + clamp(target - value, -maxStep, maxStep);
}

float headingOf(Vec2 direction) { return degrees(std::atan2(direction.x, direction.y)); }

Vec2 directionOf(float heading) { return {std::sin(radians(heading)), std::cos(radians(heading))}; }

Vec3 unitOrZero(Vec3 v) {
    const float squared = glm::dot(v, v);
    return squared > kTiny ? v / std::sqrt(squared) : Vec3{0};
}

Quat euler(Vec3 angles) {
    return glm::angleAxis(radians(angles.y), Vec3{0, 1, 0}) *
           glm::angleAxis(radians(angles.x), Vec3{1, 0, 0}) *
           glm::angleAxis(radians(angles.z), Vec3{0, 0, 1});
}

Vec3 eulerAnglesOf(Quat rotation) {
    const glm::mat3 axes = glm::mat3_cast(unitRotation(rotation));
    const Vec3 right = axes[0], up = axes[1], forward = axes[2];
    const float level = std::hypot(forward.x, forward.z);
    const float pitch = std::atan2(-forward.y, level);
    // Looking straight up or down, yaw and roll are one turn; it is all given to yaw.
    const bool upright = level > 1e-4f;
    // Near the vertical, forward has no usable heading left, so the yaw is read from where the
    // right axis points on the ground plan.
    const float heading =
        upright ? std::atan2(forward.x, forward.z) : std::atan2(-right.z, right.x);
    const float roll = upright ? std::atan2(right.y, up.y) : 0;
    return {wrapDegrees(degrees(pitch)), wrapDegrees(degrees(heading)), wrapDegrees(degrees(roll))};
}

Quat unitRotation(Quat rotation) {
    const float squared = glm::dot(rotation, rotation);
    return squared > kTiny ? rotation / std::sqrt(squared) : Quat{1, 0, 0, 0};
}

Quat rotationAbout(Vec3 axis, float angle) {
    return unitRotation(glm::angleAxis(radians(angle), unitOrZero(axis)));
}

Quat lookRotation(Vec3 forward, Vec3 up) {
    forward = unitOrZero(forward);
    if (forward == Vec3{0}) return {1, 0, 0, 0};
    // Up crossed with forward gives right in these axes. It is zero when the two are parallel, and
    // then any perpendicular will do. The true up is derived afterwards, so `up` need not be
    // square to `forward`.
    Vec3 right = unitOrZero(glm::cross(up, forward));
    if (right == Vec3{0}) right = anyPerpendicular(forward);
    return glm::quat_cast(glm::mat3{right, glm::cross(forward, right), forward});
}

Quat rotationBetween(Vec3 from, Vec3 to) {
    from = unitOrZero(from);
    to = unitOrZero(to);
    const float cosine = glm::dot(from, to);
    // For opposite vectors both 1 + cosine and the cross product vanish, which leaves no axis to
    // turn about, so one is picked.
    if (cosine < -0.999999f) return rotationAbout(anyPerpendicular(from), 180);
    // Normalising halves the angle, as a quaternion needs: at 90 degrees w and the axis part both
    // have length 1, and w becomes 0.707, the cosine of 45.
    return unitRotation(Quat{1 + cosine, glm::cross(from, to)});
}

Quat slerpRotation(Quat from, Quat to, float t) { return glm::slerp(from, to, clamp01(t)); }

Mat4 transformOf(Vec3 position, Quat rotation, Vec3 scale) {
    Mat4 matrix = glm::mat4_cast(rotation);
    // Scaling the columns makes the scale act before the rotation, along the object's own axes.
    for (int axis = 0; axis < 3; ++axis) matrix[axis] *= scale[axis];
    matrix[3] = Vec4{position, 1};
    return matrix;
}

}  // namespace tamrin
