#include "platform/render/gl/compile_elsewhere.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <functional>
#include <set>
#include <span>
#include <string_view>
#include <thread>
#include <vector>

#include "platform/core/memory.h"
#include "platform/render/gl/driver.h"
#include "platform/render/gl/offscreen.h"

namespace tamrin::gl {
namespace {

/// Each compiling thread needs some ten megabytes while it works, and a context of its own. With
/// four, the summer town's first load on a fresh machine takes 1.4 to 1.8 s instead of 3, and
/// peaks below 395 MB; a fifth saves no more time.
constexpr int kMostThreads = 4;

/// A state that the driver finds in its shader cache draws in a few milliseconds; one that it must
/// compile takes twenty and more.
constexpr auto kCachedDrawTime = std::chrono::milliseconds(12);

/// Draws states from the queue until it is empty. The one with the very first state times it:
/// where the driver had it cached, the others most likely are too, as they were compiled together
/// before, and all stop.
void drawShare(std::span<const DrawState> states, std::atomic<std::size_t>& next,
               std::atomic<bool>& cached) {
    const SurfacelessContext context;
    if (!context) return;
    for (std::size_t i; !cached && (i = next++) < states.size();) {
        const auto start = std::chrono::steady_clock::now();
        drawAlike(states[i]);
        if (i == 0 && std::chrono::steady_clock::now() - start < kCachedDrawTime) cached = true;
    }
}

/// Shaders compiled elsewhere reach this context only through the driver's disk cache, which a
/// user can switch off.
bool driverKeepsShaders() {
    const char* off = std::getenv("MESA_SHADER_CACHE_DISABLE");
    if (!off) return true;
    const std::string_view value = off;
    return value != "1" && value != "true" && value != "yes" && value != "y";
}

/// Every state handled so far in this process: another scene's first picture need not wait for
/// them again.
std::set<DrawState>& handled() {
    static std::set<DrawState> states;
    return states;
}

}  // namespace

void compileElsewhere(std::vector<DrawState> states) {
    static const bool worthIt = driverKeepsShaders();
    if (!worthIt || !drawsInSoftware()) return;
    std::erase_if(states, [](const DrawState& state) { return !handled().insert(state).second; });
    // One alone is compiled as soon by its own draw.
    if (states.size() < 2) return;
    const auto threads = static_cast<std::size_t>(
        std::clamp(static_cast<int>(std::thread::hardware_concurrency()) - 1, 1, kMostThreads));
    // The longest to compile first, so that no thread is left with two of them at the end. Each
    // texture that a shader reads makes it longer.
    std::ranges::stable_sort(states, std::greater{},
                             [](const DrawState& state) { return state.textures.size(); });
    std::atomic<std::size_t> next = 0;
    std::atomic<bool> cached = false;
    {
        std::vector<std::jthread> workers;
        for (std::size_t i = 0; i < std::min(threads, states.size()); ++i)
            workers.emplace_back(drawShare, std::span<const DrawState>(states), std::ref(next),
                                 std::ref(cached));
    }
    returnFreedMemory();
}

}  // namespace tamrin::gl
