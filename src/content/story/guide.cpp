#include "content/story/guide.h"

#include "content/maps/kit/roads.h"
#include "platform/ui/graphics.h"

namespace tamrin {
namespace {

constexpr float kLookAhead = 90;  // metres along the way, where the marker stands
/// Metres from the goal within which the marker shows the goal itself, as the car is in its yard.
/// Further off the goal can be round the corner of a block, and the marker keeps to the road.
constexpr float kAtHand = 30;
/// Metres off the way that make a new one, for a player who has taken another turning. Short of
/// that the way stays, so that the marker does not swing about while the car turns.
constexpr float kStray = 25;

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
    const Vec2 from = planOf(car->position());
    if (!roads || glm::distance(planOf(there), from) < kAtHand) return {there, -1};
    Polyline::Nearest onWay = way_.nearest(from);
    if (&goal != wayTo_ || onWay.distance > offWayWhenRouted_ + kStray) {
        way_ =
            roads->lineOf(roads->route(from, planOf(there), planOf(car->forward())), Lane::Right);
        wayTo_ = &goal;
        onWay = way_.nearest(from);
        offWayWhenRouted_ = onWay.distance;
    }
    if (way_.size() < 2 || onWay.along + kLookAhead >= way_.length()) return {there, -1};
    const float beyondWay = glm::distance(planOf(way_.at(way_.length())), planOf(there));
    return {way_.at(onWay.along + kLookAhead),
            onWay.distance + way_.length() - onWay.along + beyondWay};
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
