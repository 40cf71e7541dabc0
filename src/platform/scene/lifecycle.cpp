// Making, showing and destroying.

#include <cxxabi.h>

#include <cstdlib>
#include <stdexcept>
#include <typeinfo>

#include "platform/core/log.h"
#include "platform/scene/runtime.h"

namespace tamrin {
namespace {

std::string typeNameOf(const Component& component) {
    const std::unique_ptr<char, decltype(&std::free)> name{
        abi::__cxa_demangle(typeid(component).name(), nullptr, nullptr, nullptr), &std::free};
    return name ? name.get() : "component";
}

}  // namespace

void AnyRef::failOnEmpty() { throw std::logic_error("an empty reference was used"); }

Scene::~Scene() {
    // Routines go first, while whatever their suspended locals refer to still exists. Components
    // follow, the last made first, and the objects outlive them as members of the scene.
    routines_.clear();
    while (!components_.empty()) components_.pop_back();
}

Object& Scene::createObject(std::string name) {
    return *objects_.emplace_back(new Object(std::move(name)));
}

void Scene::adopt(Component* component) {
    components_.emplace_back(component);
    component->sequence_ = nextSequence_++;
    // During a build the component only waits in held_; otherwise its creation and enable steps
    // run before this returns.
    component->held_ = building_;
    if (building_) held_.push_back(component);
    else settle(*component);
}

void Scene::build(const std::function<void()>& builder) {
    // A nested build simply runs inside the outer one, whose end settles what both have made.
    if (building_) return builder();
    building_ = true;
    builder();
    building_ = false;
    // Emptying held_ first lets a creation step below start a build of its own.
    std::vector<Component*> made = std::exchange(held_, {});
    for (Component* component : made) {
        // This loop ends before any step runs, so a step may show or enable another component of
        // the same build.
        component->held_ = false;
        reportUnsetWires(*component);
    }
    settleAll(std::move(made));
}

void Scene::reportUnsetWires(const Component& component) {
    for (const auto& [name, reference] : component.required_)
        if (!reference->wasEverSet())
            logError(typeNameOf(component) + "::" + name + " is not set on " +
                     component.object().path());
}

void Scene::settleAll(std::vector<Component*> components) {
    std::ranges::sort(components, runsBefore);
    for (Component* component : components) settle(*component);
}

// Compares the state that the component should have with the one it has, and takes the steps
// between them. A repeated call does nothing. The flags change before each callback, as a callback
// may come back here through setEnabled() or setActive().
void Scene::settle(Component& component) {
    if (component.held_ || !component.alive()) return;
    const Object& object = component.object();
    if (!component.created_) {
        if (!object.active()) return;
        component.created_ = true;
        component.onCreate();
        if (!component.alive()) return;
    }
    // Worked out after onCreate(), which may have changed it: a component that turns itself off
    // there gets no onEnable(). Even with runsWhileHidden, the object must have been active once
    // for creation.
    const bool wanted = component.enabled_ && (object.active() || component.runsWhileHidden);
    if (wanted == component.running_) return;
    component.running_ = wanted;
    if (wanted) {
        enlist(component);
        component.onEnable();
    } else {
        component.onDisable();
    }
}

void Scene::destroy(Component& component) {
    if (!component.alive()) return;
    // Marked before the callbacks, so that references already read as empty and a second destroy
    // call returns at once.
    component.markDestroyed();
    anyDestroyed_ = true;
    if (std::exchange(component.running_, false)) component.onDisable();
    if (component.created_) component.onDestroy();
    // Only the object's pointer goes here. The scene keeps the memory until endFrame(), so loops
    // that still hold the component can check alive().
    std::erase(component.object().components_, &component);
}

void Scene::destroy(Object& object) {
    if (!object.alive()) return;
    anyDestroyed_ = true;
    const std::vector<Object*> doomed = object.subtree();
    // The whole subtree is marked before the first callback, so none of them finds part of it
    // still alive.
    for (Object* member : doomed) {
        member->markDestroyed();
        member->active_ = false;
    }
    // Works on a copy, because destroying a component erases it from the member's own list.
    for (Object* member : doomed)
        for (Component* component : std::vector(member->components_)) destroy(*component);
    if (object.parent_) std::erase(object.parent_->children_, &object);
}

void Scene::destroyAt(const Ref<Object>& object, double time) {
    doomed_.emplace_back(object, time);
}

void Scene::destroyEverything() {
    // NOLINTNEXTLINE(modernize-loop-convert): what is destroyed may create objects
    for (std::size_t i = 0; i < objects_.size(); ++i)
        if (!objects_[i]->parent()) destroy(*objects_[i]);
}

void Scene::endFrame() {
    // NOLINTNEXTLINE(modernize-loop-convert): what is destroyed may doom more
    for (std::size_t i = 0; i < doomed_.size(); ++i)
        if (doomed_[i].second <= gameTime()) tamrin::destroy(doomed_[i].first);
    // Entries whose time has not come stay, unless something else has destroyed their object.
    std::erase_if(doomed_, [](const auto& entry) { return !entry.first; });
    std::erase_if(routines_, [](const auto& waiting) { return !waiting->wanted(); });
    if (!std::exchange(anyDestroyed_, false)) return;

    const auto destroyed = [](const auto& thing) { return !thing->alive(); };
    // The step lists and unstarted_ hold plain pointers, so they are cleared before the owning
    // lists free the memory.
    for (Step step : {Step::Physics, Step::Frame, Step::Late, Step::Draw}) prune(step);
    std::erase_if(unstarted_, destroyed);
    std::erase_if(components_, destroyed);
    std::erase_if(objects_, destroyed);
}

void Component::setEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    // Before creation the flag is only stored; the settling that creates the component reads it.
    if (created_) scene().settle(*this);
}

void setShown(const Ref<Object>& object, bool wanted) {
    if (object) object->setActive(wanted);
}

bool shown(const Ref<Object>& object) { return object && object->active(); }

void destroy(const Ref<Object>& object) {
    if (object) scene().destroy(*object);
}

void destroyAfter(const Ref<Object>& object, float delay) {
    // At game time 10 a delay of 2.5 gives 12.5, and the first endFrame() at or after that
    // destroys the object.
    scene().destroyAt(object, gameTime() + delay);
}

void destroyComponent(Component& component) { scene().destroy(component); }

}  // namespace tamrin
