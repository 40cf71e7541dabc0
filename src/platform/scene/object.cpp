/*
 * Keeps the tree of objects and the two things derived from it, activity and world pose. Activity
 * is pushed down at once: refreshActive() updates the flags of a subtree, then has the scene
 * settle its components. The pose is lazy: a change only marks the subtree through markMoved(),
 * and worldMatrix() recomputes when someone reads it. attachTo() does both, since a new parent may
 * change either.
 */
#include "platform/scene/runtime.h"

namespace tamrin {

Object& Object::create(std::string name) { return scene().createObject(std::move(name)); }

Object& Object::addChild(std::string childName, Vec3 localPosition, Quat localRotation) {
    Object& child = create(std::move(childName));
    child.localPosition_ = localPosition;
    child.localRotation_ = unitRotation(localRotation);
    child.attachTo(this);
    // Under a destroyed parent the child is destroyed too, yet the returned reference stays usable
    // until the frame ends.
    if (!alive()) destroy(child);
    return child;
}

void Object::adopt(Component* component, int overridden) {
    // The owner and the call bits must be in place before the scene adopts the component, which
    // may run onCreate() at once.
    component->object_ = this;
    component->overridden_ = static_cast<std::uint8_t>(overridden);
    components_.push_back(component);
    scene().adopt(component);
    if (!alive()) destroyComponent(*component);
}

void Object::setActive(bool active) {
    if (activeSelf_ == active || !alive()) return;
    activeSelf_ = active;
    refreshActive();
}

void Object::refreshActive() {
    const bool wanted = activeSelf_ && (!parent_ || parent_->active_);
    // If this object's state stays the same, so does everything below it. Showing a child of a
    // hidden parent ends here.
    if (wanted == active_) return;
    std::vector<Component*> affected;
    // Children switched off themselves are left out with all below them, as they stay inactive
    // either way.
    for (Object* member : subtree(false)) {
        member->active_ = wanted;
        for (Component* component : member->components_) {
            if (!wanted && !component->runsWhileHidden) component->stopRoutines();
            affected.push_back(component);
        }
    }
    // Steps run only after all flags are set, so a callback sees the whole subtree in its new
    // state and may change the tree.
    scene().settleAll(std::move(affected));
}

std::vector<Object*> Object::subtree(bool hiddenToo) {
    std::vector<Object*> members;
    const auto visit = [&](auto& self, Object& object) -> void {
        members.push_back(&object);
        for (Object* child : object.children_)
            if (hiddenToo || child->activeSelf_) self(self, *child);
    };
    visit(visit, *this);
    return members;
}

Object& Object::root() { return parent_ ? parent_->root() : *this; }

Object* Object::child(std::string_view childName) const {
    const auto found = std::ranges::find(children_, childName, &Object::name);
    return found == children_.end() ? nullptr : *found;
}

bool Object::isUnder(const Object& ancestor) const {
    return this == &ancestor || (parent_ && parent_->isUnder(ancestor));
}

std::string Object::path() const { return (parent_ ? parent_->path() : "") + "/" + name; }

void Object::attachTo(Object* parent) {
    if (parent_) std::erase(parent_->children_, this);
    parent_ = parent;
    if (parent_) parent_->children_.push_back(this);
    markMoved();
    refreshActive();
}

void Object::setParent(Object* parent) {
    if (parent == parent_) return;
    // The world pose has to be read before the link changes. The local scale is kept, so a parent
    // scaled by 2 doubles the object's size. The new parent must not lie under this object, or
    // root() and path() would climb in a circle.
    const Vec3 oldPosition = position();
    const Quat oldRotation = rotation();
    localPosition_ = parent ? parent->toLocal(oldPosition) : oldPosition;
    localRotation_ = parent ? glm::conjugate(parent->rotation()) * oldRotation : oldRotation;
    attachTo(parent);
}

// The early return holds because reading a pose also refreshes the ancestors: below a marked
// object none is unmarked. Several changes without a read between them thus cost one walk.
void Object::markMoved() {
    // Whatever is under a moved object is marked already.
    if (std::exchange(moved_, true)) return;
    for (Object* child : children_) child->markMoved();
    for (Component* component : components_)
        if ((component->overridden_ & Component::kMoved) && component->created_)
            component->onMoved();
}

void Object::setLocalPosition(Vec3 position) {
    localPosition_ = position;
    markMoved();
}

void Object::setLocalRotation(Quat rotation) {
    localRotation_ = unitRotation(rotation);
    markMoved();
}

void Object::setLocalScale(Vec3 scale) {
    localScale_ = scale;
    markMoved();
}

const Mat4& Object::worldMatrix() const {
    if (std::exchange(moved_, false)) {
        worldMatrix_ = transformOf(localPosition_, localRotation_, localScale_);
        worldRotation_ = localRotation_;
        if (parent_) {
            worldMatrix_ = parent_->worldMatrix() * worldMatrix_;
            // Relies on the line before, which has brought the parent's rotation up to date too.
            // The rotation is kept apart because the matrix also carries scale.
            worldRotation_ = parent_->worldRotation_ * worldRotation_;
        }
    }
    return worldMatrix_;
}

Quat Object::rotation() const {
    // Called for its side effect of refreshing worldRotation_.
    worldMatrix();
    return worldRotation_;
}

Vec3 Object::toLocal(Vec3 worldPoint) const {
    // Undoes rotation and scale together, so no scale up the tree may be zero. With a parent at
    // (10, 0, 0) scaled by 2, the world point (14, 0, 0) becomes (2, 0, 0).
    return glm::inverse(glm::mat3{worldMatrix()}) * (worldPoint - position());
}

void Object::setPosition(Vec3 position) {
    setLocalPosition(parent_ ? parent_->toLocal(position) : position);
}

void Object::setRotation(Quat rotation) {
    // The conjugate equals the inverse only for unit rotations.
    rotation = unitRotation(rotation);
    setLocalRotation(parent_ ? glm::conjugate(parent_->rotation()) * rotation : rotation);
}

void Object::setPose(Vec3 position, Quat rotation) {
    setPosition(position);
    setRotation(rotation);
}

void Object::lookAt(Vec3 point) { setRotation(lookRotation(point - position())); }

}  // namespace tamrin
