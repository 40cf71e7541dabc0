/*
 * Turns a course into the obstacles that stand round it. Planner starts from a copy of the path,
 * lengthens it with run-outs, then furnishes the bay, the slaloms and the dead ends, and lines the
 * lane last, so that the edges fit round what already stands. Each obstacle goes through place(),
 * which refuses one that comes too near a parked car or the car driven along the course's path.
 * The distances come from Patch, a rectangle with a pose and half sizes, and finishPatch works
 * from the bay alone.
 */
#include "content/levels/parking/layout.h"

#include <algorithm>
#include <cmath>

namespace tamrin::parking {
namespace {

constexpr float kClearance =
    0.45f;  // the least room between the reference drive and any obstacle, metres
constexpr float kRunOut =
    2.2f;  // free lane beyond the bumper where the car starts or changes direction
// Parked cars are 1.75 m wide and 4.4 m long, so these pitches leave 1.35 m between neighbours in
// a row and 1.2 m along a kerb.
constexpr float kRowPitch = 3.1f;
constexpr float kKerbPitch = 5.6f;

Prop propOf(Edge edge) {
    switch (edge) {
        case Edge::Barriers: return Prop::Barrier;
        case Edge::Blocks: return Prop::Block;
        case Edge::Tyres: return Prop::Tyres;
        case Edge::Barrels: return Prop::Barrel;
        default: return Prop::Cone;
    }
}

/// Gaps stay narrower than the car, so that no course can be cut.
float gapAfter(Prop prop) { return prop == Prop::Barrier || prop == Prop::Block ? 0.22f : 1.05f; }

// Good for one plan() only, which moves the layout out. It keeps a reference to the course, which
// must outlive it.
class Planner {
public:
    explicit Planner(const Course& course) : course_(course), lane_(course.path) {}

    Layout plan() {
        // The order matters: lineLane tests against the run-outs in lane_ and against keptFree_,
        // which furnishBay sets, and place() only heeds cars that are already there.
        const std::vector<PathPoint> deadEnds = addRunOuts();
        furnishBay();
        for (const Slalom& slalom : course_.slaloms) furnishSlalom(slalom);
        for (const PathPoint& end : deadEnds) {
            // Runs across the lane from left to right, 0.4 m short of each edge: with a half width
            // of 3 m, from -2.6 to 2.6.
            row(propOf(end.edge), end.pose.moved(0, -end.halfWidth + 0.4f).turned(90),
                2 * end.halfWidth - 0.8f);
        }
        for (const float side : {-1.f, 1.f}) {
            for (const PathPoint& point : lane_) lineLane(point, side);
        }
        return std::move(layout_);
    }

private:
    /// Lengthens the lane behind the start and beyond each change of direction. Returns where those
    /// stubs end.
    std::vector<PathPoint> addRunOuts() {
        std::vector<PathPoint> ends;
        const auto stub = [&](PathPoint point, bool backwards) {
            // Measured from the rear axle, so the car's middle counts 1.2 m one way or the other:
            // 3.06 m behind the start, and 5.46 m beyond a forward stop.
            const float length =
                kRunOut + kCarHalfSize.y + (backwards ? -kAxleToMiddle : kAxleToMiddle);
            for (int step = 0; kPathStep * float(step) < length; ++step) {
                point.pose = point.pose.moved(backwards ? -kPathStep : kPathStep);
                lane_.push_back(point);
            }
            ends.push_back(point);
        };
        // The loop reads the course's own path, since stub() appends to lane_ and may move its
        // elements.
        const auto& path = course_.path;
        stub(path.front(), true);
        for (size_t i = 0; i + 1 < path.size(); ++i) {
            if (path[i].reverse != path[i + 1].reverse) stub(path[i], path[i].reverse);
        }
        return ends;
    }

    void lineLane(const PathPoint& point, float side) {
        if (point.edge == Edge::None) return;
        const Obstacle obstacle{propOf(point.edge), point.pose.moved(0, side * point.halfWidth),
                                point.height, point.slope};
        const Patch footprint = obstacle.footprint();
        const auto inLane = [&](const PathPoint& other) {
            // The 0.2 m of slack lets an edge stand beside its own lane, while one that falls
            // inside another stretch is dropped.
            return glm::distance(other.pose.at, obstacle.pose.at) < other.halfWidth - 0.2f;
        };
        // This test spaces the props out, as candidates come every 0.25 m or less. On a straight
        // with that step, cones end up 1.5 m apart: at 1.25 m the gap would be 0.89, under the
        // 1.05 required.
        const auto crowds = [&](const Obstacle& other) {
            return glm::distance(other.pose.at, obstacle.pose.at) < 6 &&
                   other.footprint().distanceTo(footprint) <
                       std::min(gapAfter(obstacle.prop), gapAfter(other.prop));
        };
        if (keptFree_.distanceTo(footprint) <= 0 || std::ranges::any_of(lane_, inLane) ||
            std::ranges::any_of(layout_.obstacles, crowds)) {
            return;
        }
        // The nose swings wide in a tight turn, and the edge gives way to it.
        constexpr float kNudge = 0.1f;  // metres
        constexpr int kNudges = 7;      // up to 0.6 m out
        // The first try is at the edge itself, and the smallest shift that place() accepts wins.
        for (int nudge = 0; nudge < kNudges; ++nudge) {
            const float out = kNudge * float(nudge);
            if (place(
                    {obstacle.prop, obstacle.pose.moved(0, side * out), point.height, point.slope}))
                return;
        }
    }

    /// Adds an obstacle unless the reference drive comes too near it, or a car stands there.
    bool place(const Obstacle& obstacle) {
        const Patch footprint = obstacle.footprint();
        const auto inTheWay = [&](const Obstacle& other) {
            return other.prop == Prop::Car && other.footprint().distanceTo(footprint) < 0.2f;
        };
        const bool clear = std::ranges::none_of(layout_.obstacles, inTheWay) &&
                           std::ranges::none_of(course_.path, [&](const PathPoint& point) {
                               // A cheap test before the exact one. 8 m is enough: the car reaches
                               // 3.4 m from its axle and a container 3.2 m from its middle, which
                               // with the clearance comes to about 7.1 m.
                               return glm::distance(point.pose.at, obstacle.pose.at) < 8 &&
                                      carAt(point).distanceTo(footprint) < kClearance;
                           });
        if (clear) layout_.obstacles.push_back(obstacle);
        return clear;
    }

    /// Props evenly spread over `length` metres ahead of `from`.
    void row(Prop prop, Pose from, float length) {
        const float own = sizeOf(prop).z;
        // Aiming at 0.8 of the widest gap leaves room for rounding. For cones over 5.2 m, 4.84 /
        // 1.2 rounds to 4 gaps, so five cones stand 1.21 m apart.
        const int gaps = std::max(
            1, static_cast<int>(std::round((length - own) / (own + gapAfter(prop) * 0.8f))));
        // Never less than a prop's own length, so neighbours cannot overlap even if the row
        // outruns `length`.
        const float pitch = std::max(own, (length - own) / static_cast<float>(gaps));
        for (int i = 0; i <= gaps; ++i)
            place({prop, from.moved(own / 2 + pitch * static_cast<float>(i))});
    }

    void furnishSlalom(const Slalom& slalom) {
        const Prop prop = propOf(slalom.edge);
        const float halfWidth = std::abs(slalom.sway) + 2.5f;
        const float length = slalom.pitch * static_cast<float>(slalom.walls + 1);
        for (const float side : {-1.f, 1.f}) {
            row(prop, slalom.start.moved(0, side * halfWidth), length);
            for (const float end : {0.f, length})
                place({prop, slalom.start.moved(end, side * (halfWidth - 1.1f))});
        }
        float open = slalom.sway > 0 ? 1 : -1;
        for (int wall = 1; wall <= slalom.walls; ++wall, open = -open) {
            // Each wall starts near the edge opposite the line and reaches 3.2 m inwards. With a
            // sway of 1.6 the first runs from -3.7 to -0.5, while the line passes at 1.6.
            const Pose root = slalom.start.moved(slalom.pitch * static_cast<float>(wall),
                                                 -open * (halfWidth - 0.4f));
            row(Prop::Barrier, root.turned(open * 90), 2 * sizeOf(Prop::Barrier).z);
        }
    }

    void furnishBay() {
        const Pose bay = course_.bayPose();
        const Vec2 half = course_.bayHalfSize();
        // place() does not look at this area; it only holds back the lane edges that come later.
        keptFree_ = {bay, half};
        if (course_.bay == Bay::Kerbside) return furnishKerb();
        const Pose backWall = bay.moved(half.y + 0.5f);
        if (course_.bay == Bay::Row) {
            // Slot 0 is the bay itself. place() may still refuse a car that the approach would
            // brush.
            for (const float slot : {-3.f, -2.f, -1.f, 1.f, 2.f, 3.f})
                parkCar(bay.moved(0, slot * kRowPitch));
            keptFree_ = {bay, {3.5f * kRowPitch, half.y + 0.6f}};
            row(Prop::Block, backWall.moved(0, -3.5f * kRowPitch).turned(90), 7 * kRowPitch);
            return;
        }
        for (const float side : {-1.f, 1.f}) {
            if (course_.bay == Bay::Garage) {
                place({Prop::Container,
                       bay.moved(0.7f, side * (half.x + 0.3f + sizeOf(Prop::Container).x / 2))});
            } else {
                row(Prop::Cone, bay.moved(-half.y, side * (half.x + 0.35f)), 2 * half.y + 0.7f);
            }
        }
        row(course_.bay == Bay::Garage ? Prop::Barrel : Prop::Cone,
            backWall.moved(0, -1.1f).turned(90), 2.2f);
    }

    void furnishKerb() {
        // parkParallel ends in reverse and bayPose() faces the way of rolling, so a half turn
        // restores the heading of the nose.
        const Pose parked = course_.bayPose().turned(180);
        const auto side = static_cast<float>(course_.kerbSide);
        // The extra 1.6 m lies ahead of the parked car, where the nose swings in: the gap runs
        // from 3.4 m behind its middle to 5 m ahead.
        for (const float ahead :
             {-2 * kKerbPitch, -kKerbPitch, kKerbPitch + 1.6f, 2 * kKerbPitch + 1.6f}) {
            parkCar(parked.moved(ahead));
        }
        const float reach = 2.5f * kKerbPitch + 0.5f;
        keptFree_ = {parked.moved(0.8f), {1.4f, reach}};
        row(Prop::Block, parked.moved(0.8f - reach, side * 2.1f), 2 * reach);
    }

    void parkCar(Pose pose) {
        const Vec2 half =
            course_.bay == Bay::Row ? Vec2{kRowPitch / 2, 2.9f} : Vec2{1.35f, kKerbPitch / 2};
        // The bay is recorded only if its car was accepted.
        if (place({Prop::Car, pose})) layout_.otherBays.push_back({pose, half});
    }

    const Course& course_;
    std::vector<PathPoint> lane_;
    Patch keptFree_;
    Layout layout_;
};

}  // namespace

float Patch::distanceTo(Vec2 point) const {
    const Vec2 offset = point - pose.at;
    const Vec2 ahead = pose.forward();
    const Vec2 local{offset.x * ahead.y - offset.y * ahead.x, glm::dot(offset, ahead)};
    // Inside the rectangle both parts clamp to 0, so the distance is 0 there and on the edge.
    return glm::length(glm::max(glm::abs(local) - half, Vec2{0}));
}

float Patch::distanceTo(const Patch& other) const {
    // For rectangles that lie apart, a corner of one is always among the closest points, so
    // corners are enough. The centres catch one that lies across the middle of the other with no
    // corner inside.
    float least = std::min(distanceTo(other.pose.at), other.distanceTo(pose.at));
    for (const Vec2 corner : {Vec2{-1, -1}, Vec2{-1, 1}, Vec2{1, -1}, Vec2{1, 1}}) {
        least = std::min(
            {least,
             distanceTo(other.pose.moved(corner.y * other.half.y, corner.x * other.half.x).at),
             other.distanceTo(pose.moved(corner.y * half.y, corner.x * half.x).at)});
    }
    return least;
}

Vec3 sizeOf(Prop prop) {
    switch (prop) {
        case Prop::Cone: return {0.36f, 0.7f, 0.36f};
        case Prop::Barrier: return {0.45f, 0.9f, 1.6f};
        case Prop::Block: return {0.5f, 0.8f, 1.6f};
        case Prop::Tyres: return {0.72f, 0.8f, 0.72f};
        case Prop::Barrel: return {0.6f, 0.9f, 0.6f};
        case Prop::Car: return {1.75f, 1.45f, 4.4f};
        case Prop::Container: return {2.4f, 2.6f, 6};
    }
    return {};
}

Patch Obstacle::footprint() const {
    const Vec3 size = sizeOf(prop);
    return {pose, {size.x / 2, size.z / 2}};
}

Patch carAt(const PathPoint& point) { return {point.pose.moved(kAxleToMiddle), kCarHalfSize}; }

Layout layOut(const Course& course) { return Planner(course).plan(); }

Patch finishPatch(const Course& course) {
    const Pose bay = course.bayPose();
    const Vec2 half = course.bayHalfSize();
    if (course.bay == Bay::Kerbside) {
        // The bay faces backwards, as the car rolls, so the kerb is on its other hand.
        return {bay.moved(0, -static_cast<float>(course.kerbSide) * 0.85f), {0.5f, 0.3f}};
    }
    // The patch reaches from 1.22 to 2.9 m ahead of the bay's middle, centred on where the leading
    // bumper of a well-placed car comes to rest, at 2.06 m.
    const float depth = half.y - kCarHalfSize.y;
    return {bay.moved(half.y - depth), {0.3f, depth}};
}

}  // namespace tamrin::parking
