#pragma once

#include <coroutine>
#include <utility>

namespace tamrin {

/// What a routine waits for: `co_await seconds(2);`.
struct Wait {
    float duration = 0;  ///< seconds; the wait always lasts into the next frame at least
    bool real = false;   ///< real time, which the time scale does not touch
};

inline Wait seconds(float duration) { return {duration, false}; }
inline Wait realSeconds(float duration) { return {duration, true}; }
inline Wait nextFrame() { return {}; }

/// A cooperative routine, run by Component::start(). Take parameters by value: the caller's
/// variables are gone after the first wait.
class [[nodiscard]] Routine {
public:
    struct promise_type {
        Wait wait;

        Routine get_return_object() { return Routine{Handle::from_promise(*this)}; }
        std::suspend_always initial_suspend() { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        std::suspend_always await_transform(Wait next) {
            wait = next;
            return {};
        }
        void return_void() {}
        void unhandled_exception() { throw; }
    };

    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&&) = delete;
    ~Routine() {
        if (handle_) handle_.destroy();
    }

    /// Runs up to the next wait, or to the end.
    void resume() { handle_.resume(); }
    bool done() const { return handle_.done(); }
    Wait wait() const { return handle_.promise().wait; }

private:
    using Handle = std::coroutine_handle<promise_type>;
    explicit Routine(Handle handle) : handle_(handle) {}
    Handle handle_;
};

}  // namespace tamrin
