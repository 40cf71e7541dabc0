#pragma once

// A race or a rally stage. None is drawn by hand: each is a walk through its landscape's roads, cut
// off where a brisk drive has used up its share of the level's gold time.

#include "content/levels/driving_line.h"
#include "content/maps/kit/plan.h"
#include "data/ladders.h"
#include "platform/scene/object.h"

namespace tamrin {

/// A road that is shut where it leaves the course.
struct Closure {
    Vec3 position;
    Vec2 direction;  ///< away from the course
    float halfWidth;
    /// The course's turn to the right, in degrees, if this road lies straight ahead of it; else 0.
    float turn = 0;
};

/// Distances are metres along `centre`.
struct RaceCourse {
    static constexpr float kStart = 42;    ///< the start line; the grid is behind it
    static constexpr float kPole = 29;     ///< the front row
    static constexpr float kLane = 2;      ///< from the centre line to a place on the grid
    static constexpr float kRunOut = 130;  ///< beyond the finish, at least

    const MapPlan* plan = nullptr;
    int level = 0;
    Route route;
    DrivingLine centre;
    float finish = 0;
    std::vector<float> gates;
    std::vector<float> junctions;
    std::vector<Closure> closures;

    Vec3 beside(float distance, float toRight) const;
    /// Level with the road, facing along it.
    Quat rotationAt(float distance) const;
    const RoadStandard& roadAt(float distance) const;
    /// The share of asphalt's grip.
    float grip() const;
    /// km/h at most, for the sake of jumps and fords.
    float safeKmh(Vec3 point) const;
    /// At a jump or in a ford.
    bool isHazard(float distance) const { return safeKmh(centre.at(distance)) < 100; }
    /// The player's place on the grid, to the right of the centre line.
    float playerLane() const { return grip() < 1 ? 0 : kLane; }
    /// A line from the back of the grid to the end of the run-out that keeps to `lane` until the
    /// field has spread out, and then rounds the bends off by up to `freedom` metres.
    DrivingLine lineFrom(float lane, float freedom) const;
    /// The player's quickest line.
    DrivingLine racingLine() const { return lineFrom(playerLane(), 1.4f); }
};

/// For racing and rally, level 1..36.
RaceCourse courseOf(Mode mode, int level);

/// How a car gains speed: by `pull` m/s² from rest, less `fade` for each m/s that it has.
struct Performance {
    Pace pace;
    float topKmh;
    float pull, fade;
};

/// The seconds from the front row to each metre of a line along the course.
std::vector<float> timeDrive(const RaceCourse& course, const DrivingLine& line,
                             const Performance& car);

/// Barriers, chevrons, gantries, stands and the like.
void dressCourse(Object& parent, const RaceCourse& course);
/// The gates, the finish, and the mark on whichever is next.
void addGates(Object& parent, const RaceCourse& course);

}  // namespace tamrin
