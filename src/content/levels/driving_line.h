#pragma once

// A line to drive along, and how fast a car can take it.

#include <span>
#include <vector>

#include "platform/core/math.h"

namespace tamrin {

/// A polyline measured along the ground. Distances beyond its ends go straight on.
class DrivingLine {
public:
    DrivingLine() = default;
    explicit DrivingLine(std::span<const Vec3> points);

    const std::vector<Vec3>& points() const { return points_; }
    float length() const { return distances_.empty() ? 0 : distances_.back(); }
    Vec3 at(float distance) const;
    /// Level and of unit length; the mean over `span` metres.
    Vec3 direction(float distance, float span = 2) const;
    /// 1/m, positive to the right; the mean over `span` metres.
    float curvature(float distance, float span) const;
    /// The distance between `from` and `to` at which the line comes closest to `position`.
    float nearest(Vec3 position, float from, float to) const;

private:
    std::size_t segmentAt(float distance) const;

    std::vector<Vec3> points_;
    std::vector<float> distances_;
};

/// How hard a car is driven, in m/s².
struct Pace {
    float cornering;
    float braking;
};

inline constexpr Pace kEasyPace{5, 4.5f};
inline constexpr Pace kRacingPace{7.8f, 7.5f};

inline constexpr float kPlanSpacing = 1;  ///< m between the entries of a speed plan

/// The highest speed, in m/s, that each bend allows.
std::vector<float> bendSpeeds(const DrivingLine& line, const Pace& pace);
/// Lowers speeds so that the car can brake from each to the next.
void brakeInTime(std::vector<float>& speeds, const Pace& pace);

}  // namespace tamrin
