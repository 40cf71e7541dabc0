#pragma once

#include "content/maps/kit/plan.h"
#include "platform/core/random.h"

namespace tamrin {

/// A place being dressed. Points are metres from the middle of its yard, with +y towards the road
/// and +x to the right when facing it; so a building at (0, -20) with heading 0 stands behind the
/// yard and looks over it.
class Site {
public:
    static constexpr int kAnyVariant = -1;

    Site(MapPlan& plan, Plot frame, Random& random) : plan_(plan), frame_(frame), random_(random) {}

    /// Half the size of the yard.
    Vec2 edge() const { return frame_.size / 2.f; }

    /// Stands a thing on the ground, which is levelled under buildings. The map audit reports one
    /// that finds a road or another thing in its way.
    void put(Scenery kind, Vec2 at, float heading = 0, int variant = kAnyVariant);
    /// The same, if there is room.
    bool tryPut(Scenery kind, Vec2 at, float heading = 0, int variant = kAnyVariant);
    /// A building with its front on the yard's back edge, `x` from the middle.
    void behind(Scenery kind, float x = 0, int variant = kAnyVariant);
    /// A building that faces the yard from its left or right edge.
    void beside(Scenery kind, Side side, float y = 0, int variant = kAnyVariant);
    /// A thing at a height of its own and with no questions asked: a pier or a boat.
    void putAtHeight(Scenery kind, Vec2 at, float worldY, float heading = 0,
                     int variant = kAnyVariant);
    /// Evenly spaced, leaving out those with no room.
    void row(Scenery kind, Vec2 from, Vec2 to, int count, float heading = 0);
    /// At random, where there is room.
    void scatter(Scenery kind, Vec2 centre, float radius, int count);
    /// Panels from corner to corner, with a gap wherever a road or a thing is in the way.
    void fence(Scenery panel, const std::vector<Vec2>& corners);
    /// A fence round the rectangle between two corners, inside which nothing grows wild.
    void enclose(Scenery panel, Vec2 low, Vec2 high);
    /// Bare or paved ground.
    void patch(Surface surface, Vec2 centre, Vec2 size);
    void repairPoint(Vec2 at);
    /// A parked car, if there is room. It needs paved, level ground.
    void park(Vec2 at, float heading);

private:
    Placement placed(Scenery kind, Vec2 at, float heading, int variant);

    MapPlan& plan_;
    Plot frame_;
    Random& random_;
};

}  // namespace tamrin
