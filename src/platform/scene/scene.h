#pragma once

// The loaded scene as the rules see it: time, look-ups, copies of templates and scene changes.

#include <functional>
#include <string_view>
#include <vector>

#include "platform/core/random.h"
#include "platform/core/service.h"
#include "platform/scene/object.h"

namespace tamrin {

inline constexpr float kPhysicsStep = 0.02f;  ///< seconds

/// Scaled seconds since the last frame; in a physics step or a contact event, kPhysicsStep.
float frameTime();
float realFrameTime();
/// Seconds since the engine started: scaled, and real.
double gameTime();
double realTime();
float timeScale();
/// Counts from the next frame on, and lasts across scene loads.
void setTimeScale(float scale);
/// Never resets.
long frameCount();
inline bool everyNthFrame(int n) { return frameCount() % n == 0; }

/// While a full-screen service such as an advert is up: no time, steps, frames or scene loads, but
/// for the UI and the components that ask to go on. Lasts until each holder has let go.
class Suspension {
public:
    Suspension();
    Suspension(const Suspension&) = delete;
    ~Suspension();
};
bool suspended();

int sceneIndex();
/// Takes effect once the current frame has been drawn.
void loadScene(int index);

// Look-ups see active objects only, and give the earliest made. They search: keep them out of
// per-frame code.

/// By name, or by path from a root if it starts with a slash.
Object* findObject(std::string_view nameOrPath);
Object* findTagged(std::string_view tag);
std::vector<Object*> findAllTagged(std::string_view tag);
/// Every component of the scene in the order of making, hidden and destroyed ones among them.
const std::vector<std::unique_ptr<Component>>& sceneComponents();

template <class T>
std::vector<T*> findAll(bool hiddenToo = false) {
    std::vector<T*> found;
    for (const auto& component : sceneComponents())
        if (component->alive() && (hiddenToo || component->object().active()))
            if (T* match = dynamic_cast<T*>(component.get())) found.push_back(match);
    return found;
}

template <class T>
T* find() {
    const std::vector<T*> found = findAll<T>();
    return found.empty() ? nullptr : found.front();
}

/// Fills an empty object with children and components. A template is such a function.
using Template = std::function<void(Object&)>;

/// Makes a copy of the template. Its creation and enable steps run before this returns, and its
/// first-frame steps later, so that the caller can set fields in between.
Object& instantiate(const Template& make, Vec3 position = Vec3{0}, Quat rotation = kNoRotation);
/// Runs a builder; the components that it adds get their creation steps only when it is done.
void build(const std::function<void()>& builder);
/// Fills the object when it is first shown, so that a layout that is never chosen costs nothing.
void buildWhenShown(Object& object, Template make);

}  // namespace tamrin
