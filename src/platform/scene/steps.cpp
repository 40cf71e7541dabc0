// Calling the steps and the routines.

#include "platform/scene/runtime.h"

namespace tamrin {
namespace {

constexpr std::array kStepCalls{&Component::onPhysics, &Component::onFrame, &Component::onLateFrame,
                                &Component::onDraw};
/// Frame times are floats, so a sum of them may fall a hair short of the wait that it equals.
constexpr double kWaitTolerance = 1e-5;

}  // namespace

// The order field decides first and sequence_ breaks ties, so (order -1, sequence 9) comes before
// (0, 2), and (0, 2) before (0, 5).
bool Scene::runsBefore(const Component* a, const Component* b) {
    return std::pair{a->order, a->sequence_} < std::pair{b->order, b->sequence_};
}

// May be called again for the same component: its listed_ bits keep it from entering a step's list
// twice. A second entry in unstarted_ does no harm, as runFirstFrames tests started_.
void Scene::enlist(Component& component) {
    if (!component.started_) unstarted_.push_back(&component);
    for (std::size_t step = 0; step < steps_.size(); ++step) {
        const auto bit = static_cast<std::uint8_t>(1 << step);
        if (!(component.overridden_ & bit) || (component.listed_ & bit)) continue;
        component.listed_ |= bit;
        steps_[step].members.push_back(&component);
        steps_[step].sorted = false;
    }
}

void Scene::prune(Step step) {
    const int index = static_cast<int>(step);
    std::erase_if(steps_[index].members, [index](Component* component) {
        // The bit goes with the entry; if it stayed set, enlist would skip the component when it
        // runs again.
        if (!component->running_) component->listed_ &= static_cast<std::uint8_t>(~(1 << index));
        return !component->running_;
    });
}

void Scene::runFirstFrames() {
    while (!unstarted_.empty()) {
        // The batch is taken out first because onFirstFrame may enlist more components, which
        // would move the vector under the loop. Those newcomers get their turn in the next pass.
        std::vector<Component*> batch = std::exchange(unstarted_, {});
        std::ranges::sort(batch, runsBefore);
        for (Component* component : batch)
            if (component->running_ && !std::exchange(component->started_, true))
                component->onFirstFrame();
    }
}

void Scene::run(Step step) {
    runFirstFrames();
    prune(step);
    StepList& list = steps_[static_cast<int>(step)];
    // Pruning keeps the order of what remains, so a new sort is due only after enlist has appended
    // something.
    if (!std::exchange(list.sorted, true)) std::ranges::sort(list.members, runsBefore);
    const auto call = kStepCalls[static_cast<int>(step)];
    const bool everyone = !suspended();
    // A step may enlist more components; they wait for the next round.
    // NOLINTNEXTLINE(modernize-loop-convert): enlisting may move the members
    for (std::size_t i = 0, count = list.members.size(); i < count; ++i) {
        Component& component = *list.members[i];
        // Tested at the moment of the call, since a component earlier in this round may have
        // stopped this one.
        if (component.running_ && component.started_ && (everyone || component.runsWhileSuspended))
            (component.*call)();
    }
}

// A routine keeps the epoch that its owner had at the start; once the two differ, it is never
// resumed again.
bool Scene::Waiting::wanted() const {
    return owner && owner->routineEpoch_ == epoch && !routine.done();
}

void Scene::Waiting::resume() {
    routine.resume();
    const Wait wait = routine.wait();
    // Counted from the end of this resume: a wait of 0.5 s that begins at 10 s is due at 10.49999.
    due = (wait.real ? realTime() : gameTime()) + wait.duration - kWaitTolerance;
    since = frameCount();
}

void Scene::start(Component& owner, Routine routine) {
    if (!owner.alive() || !(owner.object().active() || owner.runsWhileHidden)) return;
    // The routine runs up to its first wait before this returns.
    routines_.emplace_back(new Waiting{std::move(routine), owner, owner.routineEpoch_})->resume();
}

void Scene::runDueRoutines() {
    // NOLINTNEXTLINE(modernize-loop-convert): a routine may start more
    for (std::size_t i = 0; i < routines_.size(); ++i) {
        Waiting& waiting = *routines_[i];
        // A routine resumed or started in this frame waits for a later one, even if its wait is
        // zero.
        if (!waiting.wanted() || waiting.since == frameCount()) continue;
        if ((waiting.routine.wait().real ? realTime() : gameTime()) >= waiting.due)
            waiting.resume();
    }
}

void Component::start(Routine routine) { scene().start(*this, std::move(routine)); }

}  // namespace tamrin
