/*
 * Turns points into a line indexed by ground distance, then gives each metre of it a speed. The
 * constructor fills points_ and distances_ side by side, and segmentAt finds the segment on which
 * at() interpolates; direction() builds on at(), and curvature() on direction(). bendSpeeds looks
 * at each place alone, so brakeInTime has to run on its result afterwards to slow the approach to
 * a bend.
 */
#include "content/levels/driving_line.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace tamrin {
namespace {

constexpr float kShortestSegment = 0.01f;  // m
constexpr float kBendSpan = 12;            // m; a car rounds off anything shorter
constexpr float kLockSpan = 5;             // m
constexpr float kWalkingPace = 2.2f;       // m/s

/// The curvature that the road car can follow at that speed, whose lock shrinks as it speeds up.
float tightestBend(float speed) {
    // At a standstill this gives tan(37° * 0.9) / 2.42, about 0.27 per metre or a radius of 3.7 m.
    constexpr float kWheelbase = 2.42f, kUndersteer = 0.005f, kInHand = 0.9f;
    const float lock = radians(lerp(37, 10, speed * kKmhPerMetreASecond / 40)) * kInHand;
    return std::tan(lock) / (kWheelbase + kUndersteer * speed * speed);
}

}  // namespace

DrivingLine::DrivingLine(std::span<const Vec3> points) {
    for (const Vec3 point : points) {
        const float step = points_.empty() ? 0 : glm::length(planOf(point - points_.back()));
        // Dropping near-duplicates leaves no segment of zero length, by which at() and nearest()
        // would divide.
        if (!points_.empty() && step < kShortestSegment) continue;
        distances_.push_back(length() + step);
        points_.push_back(point);
    }
}

std::size_t DrivingLine::segmentAt(float distance) const {
    // Only the inner distances are searched, so a distance off either end falls to the first or
    // last segment. With 0, 10 and 25, both 10 and 99 give segment 1.
    const auto after = std::upper_bound(distances_.begin() + 1, distances_.end() - 1, distance);
    return static_cast<std::size_t>(after - distances_.begin()) - 1;
}

Vec3 DrivingLine::at(float distance) const {
    if (points_.size() < 2) return points_.empty() ? Vec3(0) : points_[0];
    const std::size_t i = segmentAt(distance);
    return points_[i] + (points_[i + 1] - points_[i]) *
                            ((distance - distances_[i]) / (distances_[i + 1] - distances_[i]));
}

Vec3 DrivingLine::direction(float distance, float span) const {
    const Vec2 chord = planOf(at(distance + span / 2) - at(distance - span / 2));
    const float size = glm::length(chord);
    return size > 0 ? Vec3(chord.x, 0, chord.y) / size : Vec3(0, 0, 1);
}

float DrivingLine::curvature(float distance, float span) const {
    const float half = span / 2;
    const Vec3 in = direction(distance - half / 2, half),
               out = direction(distance + half / 2, half);
    // The turn between the mean headings of the two halves, whose centres lie `half` metres apart.
    return std::atan2(in.z * out.x - in.x * out.z, glm::dot(in, out)) / half;
}

float DrivingLine::nearest(Vec3 position, float from, float to) const {
    if (points_.size() < 2) return 0;
    float best = from, bestGap = std::numeric_limits<float>::max();
    for (std::size_t i = segmentAt(from), last = segmentAt(to); i <= last; ++i) {
        const float size = distances_[i + 1] - distances_[i];
        const Vec2 along = planOf(points_[i + 1] - points_[i]) / size,
                   offset = planOf(position - points_[i]);
        // The outermost segments are not clipped at the line's ends, so a place beyond them can be
        // found.
        const float lowest = i == 0 ? from : std::max(from, distances_[i]);
        const float highest = i + 2 == points_.size() ? to : std::min(to, distances_[i + 1]);
        const float distance =
            std::min(std::max(distances_[i] + glm::dot(offset, along), lowest), highest);
        const float gap = glm::length(offset - along * (distance - distances_[i]));
        if (gap < bestGap) {
            bestGap = gap;
            best = distance;
        }
    }
    return best;
}

std::vector<float> bendSpeeds(const DrivingLine& line, const Pace& pace) {
    std::vector<float> speeds(static_cast<std::size_t>(line.length() / kPlanSpacing) + 2);
    for (std::size_t i = 0; i < speeds.size(); ++i) {
        const float distance = static_cast<float>(i) * kPlanSpacing;
        const float bend = std::abs(line.curvature(distance, kBendSpan));
        const float sharpest = std::max(bend, std::abs(line.curvature(distance, kLockSpan)));
        // Grip sets v = sqrt(a / curvature): at the easy pace a 10 m radius gives sqrt(50), about
        // 7.1 m/s. The floor of 0.001 keeps a straight finite, at about 71 m/s. The loop then
        // slows the car until its lock can follow the sharper of the two means.
        float& speed = speeds[i] = std::sqrt(pace.cornering / std::max(bend, 1e-3f));
        while (speed > kWalkingPace && tightestBend(speed) < sharpest) speed *= 0.97f;
    }
    return speeds;
}

void brakeInTime(std::vector<float>& speeds, const Pace& pace) {
    // Runs from the end, so that each entry sees a next one already lowered: at the easy pace 20,
    // 20, 5 becomes 6.6, 5.8, 5.
    for (std::size_t i = speeds.size(); i-- > 1;)
        speeds[i - 1] = std::min(
            speeds[i - 1], std::sqrt(speeds[i] * speeds[i] + 2 * pace.braking * kPlanSpacing));
}

}  // namespace tamrin
