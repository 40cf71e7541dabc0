#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/component.h"

namespace tamrin {

/// A node of the scene: a name, a pose, children and components. The scene owns it.
class Object final : public Referable {
public:
    /// A new active object without a parent.
    static Object& create(std::string name);
    Object& addChild(std::string name, Vec3 localPosition = Vec3{0},
                     Quat localRotation = kNoRotation);

    std::string name;
    std::string tag;
    int layer = 0;  ///< 0..31

    bool activeSelf() const { return activeSelf_; }
    /// Active itself, and so are all its ancestors.
    bool active() const { return active_; }
    void setActive(bool active);

    Object* parent() const { return parent_; }
    Object& root();
    const std::vector<Object*>& children() const { return children_; }
    /// The direct child of that name, hidden or not.
    Object* child(std::string_view childName) const;
    /// True of the object itself too.
    bool isUnder(const Object& ancestor) const;
    /// Keeps the world pose.
    void setParent(Object* parent);
    /// "/root/child/name".
    std::string path() const;

    Vec3 localPosition() const { return localPosition_; }
    Quat localRotation() const { return localRotation_; }
    Vec3 localScale() const { return localScale_; }
    void setLocalPosition(Vec3 position);
    void setLocalRotation(Quat rotation);
    void setLocalScale(Vec3 scale);

    const Mat4& worldMatrix() const;
    Vec3 position() const { return worldMatrix()[3]; }
    Quat rotation() const;
    Vec3 eulerAngles() const { return eulerAnglesOf(rotation()); }
    Vec3 right() const { return rotation() * kRight; }
    Vec3 up() const { return rotation() * kUp; }
    Vec3 forward() const { return rotation() * kForward; }
    void setPosition(Vec3 position);
    void setRotation(Quat rotation);
    void setPose(Vec3 position, Quat rotation);
    void lookAt(Vec3 point);

    Vec3 toWorld(Vec3 localPoint) const { return worldMatrix() * Vec4{localPoint, 1}; }
    Vec3 toLocal(Vec3 worldPoint) const;
    /// Turned only, not scaled.
    Vec3 directionToLocal(Vec3 direction) const { return glm::conjugate(rotation()) * direction; }

    /// While a scene or a template is being built, the component's steps wait until that is done.
    /// At any other time its creation and enable steps run inside this call.
    template <class T, class... Args>
    T& add(Args&&... args) {
        T* component = new T(std::forward<Args>(args)...);
        using Inherited = void (Component::*)();
        adopt(component,
              (std::is_same_v<decltype(&T::onPhysics), Inherited> ? 0 : Component::kPhysics) |
                  (std::is_same_v<decltype(&T::onFrame), Inherited> ? 0 : Component::kFrame) |
                  (std::is_same_v<decltype(&T::onLateFrame), Inherited> ? 0 : Component::kLate) |
                  (std::is_same_v<decltype(&T::onDraw), Inherited> ? 0 : Component::kDraw) |
                  (std::is_same_v<decltype(&T::onMoved), Inherited> ? 0 : Component::kMoved));
        return *component;
    }
    const std::vector<Component*>& components() const { return components_; }

    template <class T>
    T* get() const {
        for (Component* component : components_)
            if (T* match = dynamic_cast<T*>(component)) return match;
        return nullptr;
    }
    /// The component, which is added first if the object has none.
    template <class T>
    T& ensure() {
        T* existing = get<T>();
        return existing ? *existing : add<T>();
    }
    /// On this object or the nearest ancestor.
    template <class T>
    T* getAbove() const {
        T* own = get<T>();
        return own || !parent_ ? own : parent_->getAbove<T>();
    }
    /// On this object and its descendants, depth first; hidden descendants only on request.
    template <class T>
    std::vector<T*> allBelow(bool hiddenToo = false) {
        std::vector<T*> found;
        for (const Object* object : subtree(hiddenToo))
            if (T* match = object->get<T>()) found.push_back(match);
        return found;
    }
    template <class T>
    T* getBelow() {
        const std::vector<T*> found = allBelow<T>();
        return found.empty() ? nullptr : found.front();
    }
    /// This object, then its descendants, depth first.
    std::vector<Object*> subtree(bool hiddenToo = true);

    /// Passes an event to each created component, on or off. The call may destroy anything.
    template <class Call>
    void notify(Call call) {
        for (Component* component : std::vector<Component*>(components_))
            if (component->alive() && component->created_) call(*component);
    }

private:
    friend class Scene;

    explicit Object(std::string objectName) : name(std::move(objectName)) {}
    void adopt(Component* component, int overridden);
    void attachTo(Object* parent);
    void refreshActive();
    void markMoved();

    Object* parent_ = nullptr;
    std::vector<Object*> children_;
    std::vector<Component*> components_;
    Vec3 localPosition_{0};
    Quat localRotation_{1, 0, 0, 0};
    Vec3 localScale_{1};
    mutable Mat4 worldMatrix_{1};
    mutable Quat worldRotation_{1, 0, 0, 0};
    mutable bool moved_ = true;
    bool activeSelf_ = true;
    bool active_ = true;
};

// These do nothing to an empty reference, so a rule need not care whether its object still exists.
void setShown(const Ref<Object>& object, bool wanted);
inline void show(const Ref<Object>& object) { setShown(object, true); }
inline void hide(const Ref<Object>& object) { setShown(object, false); }
/// Exists and is active in the hierarchy.
bool shown(const Ref<Object>& object);
/// With everything under it. No callback follows the call; the memory goes when the frame ends.
void destroy(const Ref<Object>& object);
/// After that much scaled time, hidden or not.
void destroyAfter(const Ref<Object>& object, float delay);
void destroyComponent(Component& component);

}  // namespace tamrin
