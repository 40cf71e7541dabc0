#pragma once

#include <vector>

#include "platform/core/math.h"

namespace tamrin::parking {

/// What lines a stretch of lane. Touching any of it fails the level.
enum class Edge { None, Cones, Barriers, Blocks, Tyres, Barrels };

/// What stands round the bay at the end of a course.
enum class Bay {
    Coned,     ///< cones on three sides
    Row,       ///< the one free place in a row of parked cars
    Kerbside,  ///< a gap between cars parked along a kerb
    Garage,    ///< a slot between two containers
};

/// A place and a direction on the yard: x and z in metres from the start, heading in degrees.
struct Pose {
    Vec2 at{0};
    float heading = 0;

    Vec2 forward() const { return directionOf(heading); }
    Vec2 right() const { return directionOf(heading + 90); }
    Pose moved(float ahead, float toRight = 0) const;
    Pose turned(float degrees) const { return {at, heading + degrees}; }
};

/// One point of the line that the middle of the rear axle follows: the part of a car that never
/// slides sideways, whichever way it rolls.
struct PathPoint {
    Pose pose;
    float height = 0;     ///< metres above the yard
    float slope = 0;      ///< degrees that the car's nose is raised
    float curvature = 0;  ///< 1/m; positive is steering right, forwards or backwards
    bool reverse = false;
    float halfWidth = 0;  ///< of the lane, metres
    Edge edge = Edge::None;
};

/// A straight, wide stretch with walls that reach in from either side in turn.
struct Slalom {
    Pose start;
    int walls = 0;
    float pitch = 0;  ///< metres between walls
    float sway = 0;   ///< how far the line leaves the middle, metres; positive goes right first
    Edge edge = Edge::Cones;
};

constexpr float kPathStep = 0.25f;     ///< metres between path points, at most
constexpr float kAxleToMiddle = 1.2f;  ///< from the rear axle to the middle of the car
inline const Vec2 kCarHalfSize{0.82f, 2.06f};

/// A parking course, written as the drive that solves it. Everything on the yard is laid out along
/// that line.
class Course {
public:
    Course();

    /// From here on the lane is `width` metres wide and lined with `edge`.
    Course& lane(Edge edge, float width);
    Course& go(float metres);
    Course& left(float degrees, float radius) { return turn(degrees, -1 / radius); }
    Course& right(float degrees, float radius) { return turn(degrees, 1 / radius); }
    /// A straight that rises by `rise` metres, or falls.
    Course& ramp(float metres, float rise);
    Course& slalom(int walls, float pitch, float sway);
    /// Stop, and go on in the other direction.
    Course& shunt();

    /// The ways a course ends. `side` is 1 for a bay on the right and -1 for one on the left.
    Course& parkAhead(Bay kind);
    Course& parkNoseIn(Bay kind, int side);
    Course& parkTailIn(Bay kind, int side);
    Course& parkParallel(int side);

    /// The middle of the bay, facing the way the car rolls into it.
    Pose bayPose() const;
    Vec2 bayHalfSize() const;

    std::vector<PathPoint> path;
    std::vector<Slalom> slaloms;
    Bay bay = Bay::Coned;
    int kerbSide = 0;  ///< for a kerbside bay: the kerb is on this side of the parked car

private:
    Course& turn(float degrees, float curvature);
    void extend(float metres, float curvature, float rise);

    float halfWidth_ = 3;
    Edge edge_ = Edge::Cones;
    bool reverse_ = false;
};

/// The course of a level from 1 to 36.
Course courseOf(int level);

}  // namespace tamrin::parking
