#include "platform/engine/main_loop.h"

#include <chrono>
#include <thread>

#include "platform/device/device.h"
#include "platform/device/window.h"
#include "platform/render/settings.h"

namespace tamrin {
namespace {

using Clock = std::chrono::steady_clock;
using Seconds = std::chrono::duration<float>;

constexpr int kHighestFrameRate = 60;

/// Keeps to the frame rate, and measures the frames.
class Pacer {
public:
    /// Sleeps until the next frame is due, and gives the seconds since the last one.
    float awaitFrame() {
        const int rate = std::clamp(graphicsSettings().targetFrameRate, 1, kHighestFrameRate);
        const auto period = std::chrono::duration_cast<Clock::duration>(Seconds{1.0f / rate});
        // A late frame is not made up for with quick ones.
        due_ = std::max(due_ + period, Clock::now());
        std::this_thread::sleep_until(due_);
        const Clock::time_point previous = std::exchange(began_, due_);
        return Seconds{began_ - previous}.count();
    }

private:
    Clock::time_point due_ = Clock::now();
    Clock::time_point began_ = due_;
};

}  // namespace

void runInWindow(Engine& engine, Window& window) {
    Pacer pacer;
    while (!device::state().quitRequested) {
        const float elapsed = pacer.awaitFrame();
        window.pumpEvents();
        if (window.minimised()) continue;
        engine.frame(elapsed);
        engine.draw();
        window.present(graphicsSettings().verticalSync);
    }
}

}  // namespace tamrin
