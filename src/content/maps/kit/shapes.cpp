/*
 * Measures turned rectangles and open lines on the ground plane. A Polyline keeps, beside its
 * points, the running ground distance to each one, and lookups by distance search that increasing
 * list. Interpolation in at() is the base for directions, points beside the line, curvature and
 * sections. Heights travel with the points but do not count towards distance, so changing one
 * leaves the distances valid.
 */
#include "content/maps/kit/shapes.h"

#include <algorithm>
#include <cmath>

namespace tamrin {

Vec2 Plot::toWorld(Vec2 local) const {
    const Vec2 front = directionOf(heading);
    return centre + rightOf(front) * local.x + front * local.y;
}

Vec2 Plot::toLocal(Vec2 world) const {
    const Vec2 front = directionOf(heading);
    return {glm::dot(world - centre, rightOf(front)), glm::dot(world - centre, front)};
}

float Plot::distanceTo(Vec2 point) const {
    // With size (4, 10), local point (5, 1) gives beyond (3, -4) and a distance of 3. Point (1, 1)
    // gives (-1, -4), so only the second term counts and the result is -1, the way to the nearest
    // side.
    const Vec2 beyond = glm::abs(toLocal(point)) - size / 2.f;
    return glm::length(glm::max(beyond, 0.f)) + std::min(std::max(beyond.x, beyond.y), 0.f);
}

Vec2 Plot::reach() const {
    const Vec2 front = glm::abs(directionOf(heading));
    return (Vec2{front.y, front.x} * size.x + front * size.y) / 2.f;
}

Polyline::Polyline(const std::vector<Vec3>& points) {
    for (const Vec3& point : points) {
        const float step =
            points_.empty() ? 0 : glm::distance(planOf(point), planOf(points_.back()));
        // The step is measured on the ground from the last point kept, so a point straight above
        // it is dropped too. This keeps segments from having zero length, by which at() and
        // nearest() divide.
        if (!points_.empty() && step < 0.01f) continue;
        along_.push_back(length() + step);
        points_.push_back(point);
        low_ = glm::min(low_, planOf(point));
        high_ = glm::max(high_, planOf(point));
    }
}

size_t Polyline::segmentAt(float along) const {
    // The clamp leaves a point on both sides of the segment, which needs a line of at least two
    // points. With distances 0, 10, 25, an along of 10 gives segment 1, and 99 gives segment 1 as
    // well.
    const auto after = size_t(std::ranges::upper_bound(along_, along) - along_.begin());
    return std::clamp<size_t>(after, 1, size() - 1) - 1;
}

Vec3 Polyline::at(float along) const {
    if (size() < 2) return points_.empty() ? Vec3{} : points_.front();
    const size_t i = segmentAt(along);
    const float t = (along - along_[i]) / (along_[i + 1] - along_[i]);
    return glm::mix(points_[i], points_[i + 1], std::clamp(t, 0.f, 1.f));
}

Vec2 Polyline::directionAt(float along) const {
    constexpr float kHalfChord = 2;
    // Without this, a place far beyond an end would put both ends of the chord on the same point
    // and lose the direction.
    along = std::clamp(along, 0.f, length());
    const Vec2 chord = planOf(at(along + kHalfChord) - at(along - kHalfChord));
    // North stands in when there is no direction to take, as on a line with fewer than two points.
    return glm::length(chord) > 1e-4f ? glm::normalize(chord) : Vec2{0, 1};
}

Vec2 Polyline::beside(float along, float offset) const {
    return planOf(at(along)) + rightOf(directionAt(along)) * offset;
}

float Polyline::curvatureAt(float along, float span) const {
    const Vec2 before = directionAt(along - span / 2), after = directionAt(along + span / 2);
    return std::atan2(turnBetween(before, after), glm::dot(before, after)) / span;
}

float distanceToSegment(Vec2 at, Vec2 from, Vec2 to) {
    const Vec2 along = to - from;
    const float squared = glm::dot(along, along);
    // Equal ends would divide by zero below.
    if (squared <= 0) return glm::distance(at, from);
    const float share = clamp01(glm::dot(at - from, along) / squared);
    return glm::length(at - (from + along * share));
}

Polyline::Nearest Polyline::nearest(Vec2 point, float from, float to) const {
    if (size() < 2) return {0, glm::distance(point, planOf(at(0)))};
    float bestAlong = 0, bestSquared = 1e18f;
    // Whole segments are searched, so the result may lie a little outside the range asked for. If
    // the range runs backwards past a segment, nothing is searched and the distance stays at 1e9.
    for (size_t i = segmentAt(from), last = segmentAt(to); i <= last; ++i) {
        const Vec2 start = planOf(points_[i]), step = planOf(points_[i + 1]) - start;
        const float t = std::clamp(glm::dot(point - start, step) / glm::dot(step, step), 0.f, 1.f);
        const Vec2 gap = point - start - step * t;
        if (glm::dot(gap, gap) >= bestSquared) continue;
        bestSquared = glm::dot(gap, gap);
        bestAlong = glm::mix(along_[i], along_[i + 1], t);
    }
    return {bestAlong, std::sqrt(bestSquared)};
}

float Polyline::distanceToBounds(Vec2 point) const {
    // Zero inside the box. An empty line keeps its inverted starting bounds and so comes out
    // enormously far away.
    return glm::length(glm::max(glm::max(low_ - point, point - high_), 0.f));
}

Polyline Polyline::section(float from, float to, float spacing) const {
    // The spacing is stretched to fit: 24 metres at a spacing of 10 gives two steps of 12.
    const int steps = std::max(1, int(std::round(std::abs(to - from) / spacing)));
    std::vector<Vec3> result;
    for (int i = 0; i <= steps; ++i)
        result.push_back(at(glm::mix(from, to, float(i) / float(steps))));
    return Polyline(result);
}

Vec2 curveBetween(Vec2 from, Vec2 leaving, Vec2 to, Vec2 arriving, float t) {
    // Handles of this length make the cubic follow a circle when the two ends are symmetric.
    const float halfTurnCosine = std::sqrt(std::max(0.f, (1 + glm::dot(leaving, arriving)) / 2));
    // For a quarter circle of radius 10 the ends are 14.14 apart and the handle is 5.52. Straight
    // on, it is a third of the distance.
    const float handle = glm::distance(from, to) * 2 / (3 * (1 + halfTurnCosine));
    const Vec2 span = to - from;
    const float u = 1 - t;
    return from + 3 * u * u * t * leaving * handle + 3 * u * t * t * (span - arriving * handle) +
           t * t * t * span;
}

}  // namespace tamrin
