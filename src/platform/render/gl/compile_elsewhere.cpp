#include "platform/render/gl/compile_elsewhere.h"

#define EGL_NO_X11
#include <EGL/egl.h>
#include <EGL/eglext.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <functional>
#include <set>
#include <thread>
#include <vector>

#include "platform/core/memory.h"
#include "platform/render/gl/driver.h"

namespace tamrin::gl {
namespace {

/// Each compiling thread needs about ten megabytes while it works, and a context of its own. With
/// three, the summer town's first picture on a fresh machine takes about 1.6 s instead of 2.7 s
/// and 395 MB at most; a fourth saves 0.15 s more but takes it over 400 MB.
constexpr int kMostThreads = 3;

/// A state that the driver finds in its shader cache draws in a few milliseconds; one that it must
/// compile takes twenty and more.
constexpr auto kCachedDrawTime = std::chrono::milliseconds(12);

/// A context that needs no window and shares nothing with any other; for its thread's lifetime.
class OwnContext {
public:
    OwnContext()
        : display_(eglGetPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, nullptr, nullptr)) {
        const EGLint attributes[] = {EGL_CONTEXT_MAJOR_VERSION, 3, EGL_NONE};
        if (!eglInitialize(display_, nullptr, nullptr) || !eglBindAPI(EGL_OPENGL_ES_API)) return;
        context_ = eglCreateContext(display_, EGL_NO_CONFIG_KHR, EGL_NO_CONTEXT, attributes);
        if (context_ != EGL_NO_CONTEXT &&
            !eglMakeCurrent(display_, EGL_NO_SURFACE, EGL_NO_SURFACE, context_)) {
            eglDestroyContext(display_, context_);
            context_ = EGL_NO_CONTEXT;
        }
    }
    OwnContext(const OwnContext&) = delete;
    OwnContext& operator=(const OwnContext&) = delete;
    ~OwnContext() {
        if (context_ == EGL_NO_CONTEXT) return;
        eglMakeCurrent(display_, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
        eglDestroyContext(display_, context_);
        eglReleaseThread();
    }
    explicit operator bool() const { return context_ != EGL_NO_CONTEXT; }

private:
    EGLDisplay display_;
    EGLContext context_ = EGL_NO_CONTEXT;
};

/// Draws every `step`th of `states` from `first` on. The one with the very first state times it:
/// where the driver had it cached, the others most likely are too, as they were compiled together
/// before, and all stop.
void drawShare(std::span<const DrawState> states, std::size_t first, std::size_t step,
               std::atomic<bool>& cached) {
    const OwnContext context;
    if (!context) return;
    for (std::size_t i = first; i < states.size() && !cached; i += step) {
        const auto start = std::chrono::steady_clock::now();
        drawAlike(states[i]);
        if (i == 0 && std::chrono::steady_clock::now() - start < kCachedDrawTime) cached = true;
    }
}

/// Every state handled so far in this process: another scene's first picture need not wait for
/// them again.
std::set<DrawState>& handled() {
    static std::set<DrawState> states;
    return states;
}

}  // namespace

void compileElsewhere(std::vector<DrawState> states) {
    if (!drawsInSoftware()) return;
    std::erase_if(states, [](const DrawState& state) { return !handled().insert(state).second; });
    // One alone is compiled as soon by its own draw.
    if (states.size() < 2) return;
    const auto threads = static_cast<std::size_t>(
        std::clamp(static_cast<int>(std::thread::hardware_concurrency()) - 1, 1, kMostThreads));
    std::atomic<bool> cached = false;
    {
        std::vector<std::jthread> workers;
        for (std::size_t first = 0; first < std::min(threads, states.size()); ++first)
            workers.emplace_back(drawShare, std::span<const DrawState>(states), first, threads,
                                 std::ref(cached));
    }
    returnFreedMemory();
}

}  // namespace tamrin::gl
