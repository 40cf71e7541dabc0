/*
 * Records a drive as a chain of path points, at most kPathStep apart. The driving methods end in
 * extend(), which goes on from the last point with the lane width, edge and direction that earlier
 * calls left behind, so the order of calls shapes the result. The park methods also choose the
 * bay, whose pose is later read off the last point.
 */
#include "content/levels/parking/course.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace tamrin::parking {
namespace {

constexpr float kTaper = 0.3f;  // metres of half width that a lane gains or loses per metre
constexpr float kBayLaneWidth = 3.2f;

}  // namespace

Pose Pose::moved(float ahead, float toRight) const {
    return {at + forward() * ahead + right() * toRight, heading};
}

// The first point lies 1.2 m behind the origin, which puts the middle of the car on it. extend()
// relies on this point being there.
Course::Course() : path{{.pose = Pose{}.moved(-kAxleToMiddle)}} {}

Course& Course::lane(Edge edge, float width) {
    edge_ = edge;
    halfWidth_ = width / 2;
    // Only the starting point takes the new width at once; later ones approach it in extend(), at
    // 0.3 m per metre.
    if (path.size() == 1) {
        path.front().edge = edge;
        path.front().halfWidth = halfWidth_;
    }
    return *this;
}

void Course::extend(float metres, float curvature, float rise) {
    const int count = static_cast<int>(std::ceil(metres / kPathStep));
    const float step = metres / static_cast<float>(count);
    // In reverse both the step and the turn change sign, so positive curvature still means
    // steering right. Half the turn goes before the step and half after, which keeps the points on
    // the arc.
    const float travel = reverse_ ? -step : step;
    const float halfTurn = degrees(travel * curvature) / 2;
    const float foot = path.back().height;
    for (int i = 1; i <= count; ++i) {
        PathPoint next = path.back();
        next.pose = next.pose.turned(halfTurn).moved(travel).turned(halfTurn);
        next.height =
            foot +
            rise * glm::smoothstep(0.f, 1.f, static_cast<float>(i) / static_cast<float>(count));
        // Dividing by the signed travel makes this the slope of the nose: backing up a ramp gives
        // a negative one.
        next.slope = degrees(std::atan((next.height - path.back().height) / travel));
        next.curvature = curvature;
        next.reverse = reverse_;
        next.halfWidth += std::clamp(halfWidth_ - next.halfWidth, -kTaper * step, kTaper * step);
        next.edge = edge_;
        path.push_back(next);
    }
}

Course& Course::go(float metres) { return ramp(metres, 0); }

Course& Course::ramp(float metres, float rise) {
    extend(metres, 0, rise);
    return *this;
}

Course& Course::turn(float degrees, float curvature) {
    extend(radians(degrees) / std::abs(curvature), curvature, 0);
    return *this;
}

Course& Course::slalom(int walls, float pitch, float sway) {
    slaloms.push_back({path.back().pose, walls, pitch, sway, edge_});
    // Two opposite arcs that move the car sideways by `offset` within one pitch.
    const auto laneChange = [&](float offset) {
        // Two arcs of this angle go `pitch` forwards and `offset` sideways, since tan(angle / 2) =
        // offset / pitch. For 1.6 in 13 m that is 14 degrees at a radius of about 27 m.
        const float angle = 2 * std::atan(offset / pitch);
        const float curvature = 2 * std::sin(angle) / pitch;
        extend(angle / curvature, curvature, 0);
        extend(angle / curvature, -curvature, 0);
    };
    // The path points inside carry no edge, as the Slalom recorded above holds it for the layout.
    // That record must therefore be made first.
    const Edge edge = std::exchange(edge_, Edge::None);
    laneChange(sway);
    for (int wall = 1; wall < walls; ++wall) {
        sway = -sway;
        laneChange(2 * sway);
    }
    laneChange(-sway);
    edge_ = edge;
    return *this;
}

Course& Course::shunt() {
    reverse_ = !reverse_;
    return *this;
}

Course& Course::parkAhead(Bay kind) {
    bay = kind;
    return lane(edge_, kBayLaneWidth + 0.6f).go(4.5f).lane(Edge::None, kBayLaneWidth).go(3.5f);
}

Course& Course::parkNoseIn(Bay kind, int side) {
    bay = kind;
    return turn(90, static_cast<float>(side) / 5.5f).lane(Edge::None, kBayLaneWidth).go(3.5f);
}

Course& Course::parkTailIn(Bay kind, int side) {
    bay = kind;
    lane(edge_, 6.4f).go(12).shunt().lane(Edge::None, kBayLaneWidth);
    return turn(90, static_cast<float>(side) / 4.5f).go(3.2f);
}

Course& Course::parkParallel(int side) {
    bay = Bay::Kerbside;
    kerbSide = side;
    const float lock = static_cast<float>(side) / 4.4f;
    lane(edge_, 5.4f).go(17).shunt().lane(Edge::None, kBayLaneWidth);
    // Two opposite arcs of 48 degrees at 4.4 m shift the car 2.9 m towards the kerb and leave it
    // parallel again.
    return turn(48, lock).turn(48, -lock).go(0.4f);
}

Pose Course::bayPose() const {
    // The step to the car's middle follows the nose, so it has to come before the half turn.
    return path.back().pose.moved(kAxleToMiddle).turned(path.back().reverse ? 180 : 0);
}

Vec2 Course::bayHalfSize() const {
    return bay == Bay::Kerbside ? Vec2{1.35f, 3.2f} : Vec2{1.5f, 2.9f};
}

}  // namespace tamrin::parking
