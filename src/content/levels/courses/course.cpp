// A course's geometry, and how long it takes.

#include "content/levels/courses/course.h"

namespace tamrin {
namespace {

constexpr float kDirtGrip = 0.666f;
// Both have to stay below the 100 km/h that isHazard compares with, or gates would no longer avoid
// jumps and fords.
constexpr float kJumpKmh = 72, kFordKmh = 60;
constexpr float kLineSpacing = 4;                  // m
constexpr float kLaneKept = 110, kLaneLeft = 170;  // m from the back of the grid
constexpr int kSmoothings = 250;
constexpr float kMudFade = 0.3f, kWaterFade = 0.15f;  // more drag, a second

bool near(Vec3 point, Vec2 place, float reach) {
    return glm::distance(planOf(point), place) < reach;
}

float extraFade(const MapPlan& plan, Vec3 point) {
    for (const Mud& mud : plan.layout.mud)
        if (near(point, mud.at, mud.radius)) return kMudFade;
    return point.y < 11.5f ? kWaterFade : 0;
}

}  // namespace

Vec3 RaceCourse::beside(float distance, float toRight) const {
    return centre.at(distance) +
           atHeight(rightOf(planOf(centre.direction(distance, 6))) * toRight, 0);
}

Quat RaceCourse::rotationAt(float distance) const {
    return lookRotation(centre.at(distance + 1.5f) - centre.at(distance - 1.5f));
}

// There is one junction fewer than there are legs, so the index stays in range. A point right at a
// junction counts as the road after it.
const RoadStandard& RaceCourse::roadAt(float distance) const {
    const auto leg = std::ranges::upper_bound(junctions, distance) - junctions.begin();
    return standardOf(plan->roads.links[route[leg].link].kind);
}

// Judged by the first road and applied to the whole course.
float RaceCourse::grip() const { return roadAt(0).paved ? 1 : kDirtGrip; }

float RaceCourse::safeKmh(Vec3 point) const {
    for (const Hump& hump : plan->humps)
        if (near(point, hump.plot.centre, 12)) return kJumpKmh;
    return point.y < 11.3f ? kFordKmh : 999;
}

DrivingLine RaceCourse::lineFrom(float lane, float freedom) const {
    const auto count = static_cast<std::size_t>(centre.length() / kLineSpacing);
    std::vector<Vec3> anchors(count), sides(count);
    for (std::size_t i = 0; i < count; ++i) {
        const float distance = static_cast<float>(i) * kLineSpacing;
        // At 140 m half of the lane is left. The factor is negative before 110 m and above 1 after
        // 170 m, so this needs a lerp that clamps.
        anchors[i] =
            beside(distance, lerp(lane, 0, (distance - kLaneKept) / (kLaneLeft - kLaneKept)));
        sides[i] = beside(distance, 1) - centre.at(distance);
    }
    // Each point moves sideways towards the smoothest curve through its four neighbours.
    std::vector<Vec3> points = anchors;
    // Starts at point 27, 108 m along, so the points before it keep their lane. The last two
    // points lack neighbours and stay put.
    for (int pass = 0; pass < kSmoothings && freedom > 0; ++pass)
        for (auto i = static_cast<std::size_t>(kLaneKept / kLineSpacing); i + 2 < count; ++i) {
            const Vec3 smooth =
                (4.0f * (points[i - 1] + points[i + 1]) - points[i - 2] - points[i + 2]) / 6.0f;
            // Measured from the anchor rather than the point's present place, so many passes still
            // cannot take it further than `freedom`.
            points[i] = anchors[i] + sides[i] * clamp(glm::dot(smooth - anchors[i], sides[i]),
                                                      -freedom, freedom);
        }
    return DrivingLine{points};
}

std::vector<float> timeDrive(const RaceCourse& course, const DrivingLine& line,
                             const Performance& car) {
    const Pace pace{car.pace.cornering * course.grip(), car.pace.braking * course.grip()};
    std::vector<float> limits = bendSpeeds(line, pace);
    for (std::size_t i = 0; i < limits.size(); ++i) {
        const float kmh =
            std::min(car.topKmh, course.safeKmh(line.at(static_cast<float>(i) * kPlanSpacing)));
        limits[i] = std::min(limits[i], kmh / kKmhPerMetreASecond);
    }
    // Comes after the caps are in, so that the car brakes for jumps and fords as well as for
    // bends.
    brakeInTime(limits, pace);

    std::vector<float> times(limits.size());
    float speed = 0;
    // Entries before the front row stay 0, which also gives the first step its times[i - 1].
    for (auto i = static_cast<std::size_t>(RaceCourse::kPole / kPlanSpacing); i < limits.size();
         ++i) {
        const float distance = static_cast<float>(i) * kPlanSpacing;
        const Vec3 here = line.at(distance);
        const float slope = (line.at(distance + kPlanSpacing).y - here.y) / kPlanSpacing;
        const float gain =
            car.pull - (car.fade + extraFade(*course.plan, here)) * speed - 9.81f * slope;
        // From v² = u² + 2as: at 20 m/s on flat asphalt the gain is 3.05 - 0.076 * 20 = 1.53 m/s².
        // The floor of 4 keeps the root real and the car at 2 m/s on a slope too steep for it,
        // unless the limit is lower.
        const float next =
            std::min(limits[i], std::sqrt(std::max(speed * speed + 2 * gain * kPlanSpacing, 4.0f)));
        times[i] = times[i - 1] + 2 * kPlanSpacing / (speed + next);
        speed = next;
    }
    return times;
}

}  // namespace tamrin
