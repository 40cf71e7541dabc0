#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/math.h"
#include "platform/scene/ref.h"
#include "platform/scene/routine.h"

namespace tamrin {

class Collider;
class Object;
struct Collision;

/// A finger, the mouse, or a key that stands in for a finger on a control.
struct Pointer {
    int id = 0;
    Vec2 position{0};  ///< pixels from the lower left
};

/// Behaviour on an object. Override the steps publicly: Object::add() looks at which are
/// overridden, so that the others cost nothing.
class Component : public Referable {
public:
    virtual ~Component() = default;

    /// Not available in a constructor.
    Object& object() const { return *object_; }
    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled);
    /// Between its enable step and its disable step.
    bool running() const { return running_; }
    /// Steps run by rising order, then in the order of making. Set it while the scene is built.
    int order = 0;

    /// Runs the routine up to its first wait. It ends early when the object is hidden or destroyed.
    void start(Routine routine);
    void stopRoutines() { ++routineEpoch_; }

    /// Once, when the object first becomes active, even if the component is off.
    virtual void onCreate() {}
    /// Each time the component becomes active and on, inside the call that caused it.
    virtual void onEnable() {}
    virtual void onDisable() {}
    /// Inside the destroy call or when the scene ends, if the creation step has run.
    virtual void onDestroy() {}
    /// Once, before the first frame or physics step.
    virtual void onFirstFrame() {}
    virtual void onPhysics() {}
    virtual void onFrame() {}
    virtual void onLateFrame() {}
    /// Immediate-mode drawing. It runs in every frame, shown or not, as rules may lean on it.
    virtual void onDraw() {}

    // The calls below reach a component that is off, too.
    virtual void onTriggerEnter(Collider& /*other*/) {}
    virtual void onTriggerStay(Collider& /*other*/) {}
    virtual void onTriggerExit(Collider& /*other*/) {}
    /// Two solid colliders begin to touch.
    virtual void onCollision(const Collision& /*collision*/) {}
    virtual void onPointerDown(const Pointer& /*pointer*/) {}
    virtual void onPointerDrag(const Pointer& /*pointer*/) {}
    /// Also when the control is hidden under the finger.
    virtual void onPointerUp(const Pointer& /*pointer*/) {}
    /// The object's renderer comes into the camera's view.
    virtual void onVisible() {}
    /// The object's world pose changes; not called again until that pose has been read. For the
    /// platform's own components, which should only take note here.
    virtual void onMoved() {}

protected:
    bool runsWhileHidden = false;     ///< once created, its steps go on while its object is hidden
    bool runsWhileSuspended = false;  ///< its frame steps go on while the game is suspended

private:
    friend class Object;
    friend class Scene;
    template <class>
    friend class Wire;

    enum Call : std::uint8_t { kPhysics = 1, kFrame = 2, kLate = 4, kDraw = 8, kMoved = 16 };
    struct Required {
        const char* name;
        const AnyRef* reference;
    };

    Object* object_ = nullptr;
    std::vector<Required> required_;
    std::uint32_t sequence_ = 0;
    std::uint32_t routineEpoch_ = 0;
    std::uint8_t overridden_ = 0;  ///< Call bits
    std::uint8_t listed_ = 0;      ///< Call bits: the scene's step lists that hold it
    bool held_ = false;            ///< its builder has not finished yet
    bool enabled_ = true;
    bool created_ = false;
    bool running_ = false;
    bool started_ = false;
};

/// A reference that the scene must set. One left unset is reported by name when the scene is built.
template <class T>
class Wire : public Ref<T> {
public:
    Wire(Component* owner, const char* name) { owner->required_.push_back({name, this}); }
    Wire(const Wire&) = delete;
    Wire& operator=(const Wire& other) { return *this = static_cast<const Ref<T>&>(other); }
    Wire& operator=(const Ref<T>& target) {
        Ref<T>::operator=(target);
        return *this;
    }
};

/// Declares a required reference as a field of a component: `WIRE(Object, PHONE);`.
/// A type in a template argument and a field's name cannot be put in parentheses.
// NOLINTBEGIN(bugprone-macro-parentheses)
#define WIRE(Type, name) \
    ::tamrin::Wire<Type> name { this, #name }
// NOLINTEND(bugprone-macro-parentheses)

}  // namespace tamrin
