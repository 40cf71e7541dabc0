#pragma once

#include "platform/physics/rigid_body.h"
#include "playtest/autopilot/course.h"

namespace tamrin {

/// A move sideways off a course's line, which holds until the next one.
struct Swerve {
    float start = 0, length = 1;  ///< metres along the course
    float from = 0, to = 0;       ///< metres to the right of it

    float offsetAt(float along, const Course& course) const;
};

/// Whether a car could stand there: on dry, even ground and in nothing that is fixed.
bool hasRoomAt(const MapPlan& plan, const Object& car, Vec2 point, float heading);

/// Whether a traffic car, which gives way to nobody, will pass that point within so many seconds.
bool trafficIsComing(Vec2 point, float withinSeconds);

/// Watches the way ahead for traffic and obstacles, and chooses how to get past them.
class Lookout {
public:
    struct Advice {
        Swerve swerve;
        float capKmh = 999;  ///< 0 to wait for traffic
    };

    Lookout(const MapPlan& plan, const Course& course, Object& car, bool avoidsFixedThings)
        : plan_(plan), course_(course), car_(car), avoidsFixedThings_(avoidsFixedThings) {}

    /// `along` is where the car is on the course, and `current` the swerve that it is making.
    Advice advise(float along, const Swerve& current);

private:
    struct Other {
        Vec2 position, velocity;
        float along, offset;  ///< on the course
        float speedAlong;
        bool crossing;
    };

    bool mustGiveWay(float along, float speed) const;
    void spotOthers(float along, float speed);
    float freeOfOthers(const Swerve& swerve, float along, float speed) const;
    float freeOfFixedThings(const Swerve& swerve, float along, float sight);

    const MapPlan& plan_;
    const Course& course_;
    Object& car_;
    bool avoidsFixedThings_;
    std::vector<Ref<RigidBody>> vehicles_;
    long nextCensus_ = 0;  ///< frame
    std::vector<Other> others_;
    float lineClearTo_ = 0;  ///< the course's own line has been probed this far
};

}  // namespace tamrin
