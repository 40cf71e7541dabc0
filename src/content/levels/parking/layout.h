#pragma once

#include <vector>

#include "content/levels/parking/course.h"

namespace tamrin::parking {

enum class Prop { Cone, Barrier, Block, Tyres, Barrel, Car, Container };

/// A rectangle on the yard. `half` is across and along its heading.
struct Patch {
    Pose pose;
    Vec2 half{0};

    /// Metres from a point to the rectangle; 0 inside it.
    float distanceTo(Vec2 point) const;
    /// Metres between two rectangles; 0 where a corner or the middle of one is in the other.
    float distanceTo(const Patch& other) const;
};

struct Obstacle {
    Prop prop;
    Pose pose;
    float height = 0;  ///< of its foot above the yard
    float slope = 0;   ///< degrees that its front is raised

    Patch footprint() const;
};

/// Width, height and length of a prop, metres.
Vec3 sizeOf(Prop prop);

/// The ground that the car covers at a point of the path.
Patch carAt(const PathPoint& point);

/// Everything that stands along a course.
struct Layout {
    std::vector<Obstacle> obstacles;
    std::vector<Patch> otherBays;  ///< painted places next to the free one
};

Layout layOut(const Course& course);

/// The part of the bay that a car can touch only when all of it is inside.
Patch finishPatch(const Course& course);

}  // namespace tamrin::parking
