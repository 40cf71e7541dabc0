#include "content/story/guide.h"

#include "platform/ui/graphics.h"

namespace tamrin {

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

void Guide::onLateFrame() {
    constexpr float kHeight = 4.5f;  // metres: over the car's roof, and under an arch
    moveOn();
    const Goal* goal = next();
    marker->setEnabled(goal && shown(hud));
    if (!goal) return;
    marker->label = goal->label.current();
    marker->icon = goal->icon;
    marker->object().setPosition(goal->object->position() + kUp * kHeight);
}

}  // namespace tamrin
