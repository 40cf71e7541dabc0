#pragma once

#include "content/levels/courses/course.h"
#include "platform/core/random.h"

namespace tamrin {

/// Stands things beside a course, where its landscape leaves room for them. `side` is 1 for the
/// right and -1 for the left, and `out` is metres beyond the road's shoulder or pavement.
class Trackside {
public:
    Trackside(Object& parent, const RaceCourse& raceCourse);

    const RaceCourse& course;
    StaticBatch& batch;
    const bool paved;

    float edgeAt(float distance) const { return course.roadAt(distance).outerWidth(); }
    Vec3 spot(float distance, float side, float out) const;
    Vec3 onGround(Vec3 point) const;
    /// Free of roads and things, and about level with the road: not under a bridge or down a bank.
    bool hasRoom(Vec3 point, Vec2 size, float heading = 0) const;

    /// Drawn and solid, with no questions asked.
    void put(const SceneryModel& model, Vec3 position, float heading, Vec3 scale = Vec3{1});
    /// Facing the road, if there is room.
    void putBeside(Scenery kind, int variant, float distance, float side, float out);
    /// A few people who watch the road.
    void putSpectators(float distance, float side, float out);

private:
    Object& parent_;
    Random random_;
};

}  // namespace tamrin
