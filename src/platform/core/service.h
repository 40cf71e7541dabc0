#pragma once

namespace tamrin {

enum class Lifetime { Scene, Process };

/// Ends everything of that lifetime, newest first. The engine calls this.
void endLifetime(Lifetime lifetime);

namespace detail {
void atEndOf(Lifetime lifetime, void (*cleanUp)());

template <class T, Lifetime lifetime>
T& instance() {
    static T* slot = nullptr;
    if (!slot) {
        slot = new T();
        atEndOf(lifetime, [] {
            delete slot;
            slot = nullptr;
        });
    }
    return *slot;
}
}  // namespace detail

/// The one T of the running engine, made at first use. A new engine starts with new ones, so a test
/// or a relaunch sees a fresh process. Main thread only.
template <class T>
T& service() {
    return detail::instance<T, Lifetime::Process>();
}

/// The one T of the loaded scene, made at first use and ended after the scene's objects.
template <class T>
T& sceneLocal() {
    return detail::instance<T, Lifetime::Scene>();
}

}  // namespace tamrin
