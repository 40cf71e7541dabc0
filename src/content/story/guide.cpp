#include "content/story/guide.h"

#include "content/maps/kit/roads.h"
#include "platform/physics/physics.h"
#include "platform/ui/graphics.h"

namespace tamrin {
namespace {

constexpr float kLookAhead = 90;  // metres along the way: the furthest that the marker stands
/// Metres within which the marker shows the goal itself: by road, as the car is in its drive, or
/// in a straight line with nothing in between, as it is in the goal's yard or in the open beside
/// it. A goal that is as near in a straight line can be behind a wall.
constexpr float kAtHand = 30;
/// Metres off the way that make a new one, for a player who has taken another turning. Short of
/// that the way stays, so that the marker does not swing about while the car turns.
constexpr float kStray = 25;
/// Metres that the way may bend away from the straight line to the marker, about a lane's width:
/// a player who makes straight for the marker keeps to the road, and at a bend it waits at the
/// corner instead of standing across the houses, fences or woods on its inside.
constexpr float kCorridor = 3;
constexpr float kStride = 3;  // metres between the points of the way that are tried

/// How far along the way the marker stands for a car at `along`: as far on as can be driven to in
/// a straight line, up to kLookAhead.
float leadTo(const Polyline& way, float along) {
    const float end = std::min(along + kLookAhead, way.length());
    const int steps = int(std::ceil((end - along) / kStride));
    std::vector<Vec2> points;  // the car's point, then one a stride on from each
    for (int step = 0; step <= steps; ++step)
        points.push_back(planOf(way.at(std::min(along + kStride * float(step), end))));
    for (int step = 1; step <= steps; ++step) {
        for (int between = 1; between < step; ++between)
            if (distanceToSegment(points[between], points[0], points[step]) > kCorridor)
                return std::min(along + kStride * float(step - 1), end);
    }
    return end;
}

/// Whether nothing solid stands between the car and the goal, at the height of a bonnet.
bool inSight(const Object& car, Vec3 goal) {
    constexpr float kBonnet = 1;  // metres over the ground
    const Vec3 from = car.position() + kUp * kBonnet, to = goal + kUp * kBonnet;
    const float length = glm::distance(from, to);
    return length < kBonnet ||
           !physics::raycast({from, (to - from) / length}, length, physics::kAllLayers, &car);
}

}  // namespace

const Guide::Goal* Guide::next() const {
    if (current_ >= goals.size() || !goals[current_].object || !applies()) return nullptr;
    // A lone waypost leads to nothing.
    const auto isLeft = [](const Goal& goal) { return static_cast<bool>(goal.object); };
    const Goal& goal = goals[current_];
    return goal.passedWithin > 0 && std::ranges::count_if(goals, isLeft) == 1 ? nullptr : &goal;
}

void Guide::moveOn() {
    reached_.resize(goals.size());
    for (std::size_t i = 0; i < goals.size(); ++i) {
        if (reached_[i] || goals[i].object) continue;
        reached_[i] = true;
        current_ = i;
    }
    const Goal* goal = next();
    if (goal && glm::distance(goal->object->position(), car->position()) >= goal->passedWithin)
        return;
    if (!applies()) return;
    for (std::size_t tries = 0; tries < goals.size(); ++tries) {
        current_ = (current_ + 1) % goals.size();
        if (!reached_[current_]) return;
    }
}

std::pair<Vec3, float> Guide::signpost(const Goal& goal) {
    const Vec3 there = goal.object->position();
    if (!roads) return {there, -1};
    const Vec2 from = planOf(car->position());
    if (glm::distance(planOf(there), from) < kAtHand && inSight(*car, there)) return {there, -1};
    Polyline::Nearest onWay = way_.nearest(from);
    if (&goal != wayTo_ || onWay.distance > offWayWhenRouted_ + kStray) {
        way_ =
            roads->lineOf(roads->route(from, planOf(there), planOf(car->forward())), Lane::Right);
        wayTo_ = &goal;
        onWay = way_.nearest(from);
        offWayWhenRouted_ = onWay.distance;
    }
    if (way_.size() < 2) return {there, -1};
    const float beyondWay = glm::distance(planOf(way_.at(way_.length())), planOf(there));
    const float metres = onWay.distance + way_.length() - onWay.along + beyondWay;
    if (metres < kAtHand) return {there, -1};
    return {way_.at(leadTo(way_, onWay.along)), metres};
}

void Guide::onLateFrame() {
    constexpr float kHeight = 4.5f;  // metres: over the car's roof, and under an arch
    moveOn();
    const Goal* goal = next();
    marker->setEnabled(goal && shown(hud));
    if (!goal) return;
    marker->label = goal->label.current();
    marker->icon = goal->icon;
    const auto [at, metres] = signpost(*goal);
    marker->metres = metres;
    marker->object().setPosition(at + kUp * kHeight);
}

}  // namespace tamrin
