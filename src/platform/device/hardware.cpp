/*
 * Connects the vibrator, the accelerometer and the network state to the rest of the game. The
 * constructor opens what it can find, and a part that is missing leaves a null pointer that
 * update() steps around. Each update() publishes whether there is a vibrator, drives it from the
 * pattern in device::State, hands the acceleration to input and now and then looks at the network.
 */
#include "platform/device/hardware.h"

#include <SDL.h>
#include <ifaddrs.h>
#include <net/if.h>

#include <numeric>

#include "platform/device/device.h"
#include "platform/device/input.h"
#include "platform/scene/scene.h"

namespace tamrin {
namespace {

constexpr int kNetworkCheckMs = 2000;
/// A looped pattern shorter than this is a buzz of some strength, not a rhythm.
constexpr long kShortestRhythmMs = 60;

/// Only looks at the interfaces: nobody is contacted.
bool networkIsUp() {
    ifaddrs* first = nullptr;
    if (getifaddrs(&first) != 0) return false;
    // Frees the list on each way out below.
    const std::unique_ptr<ifaddrs, decltype(&freeifaddrs)> owner{first, &freeifaddrs};
    for (const ifaddrs* entry = first; entry; entry = entry->ifa_next) {
        // An interface without an address has a null ifa_addr.
        const int family = entry->ifa_addr ? entry->ifa_addr->sa_family : AF_UNSPEC;
        if ((family == AF_INET || family == AF_INET6) && (entry->ifa_flags & IFF_RUNNING) &&
            !(entry->ifa_flags & IFF_LOOPBACK))
            return true;
    }
    return false;
}

/// 0..1, that many milliseconds into the pattern.
float strengthAt(const std::vector<long>& pattern, int repeat, long elapsed) {
    const long total = std::accumulate(pattern.begin(), pattern.end(), 0L);
    if (repeat >= 0 && repeat < std::ssize(pattern)) {
        // The part that repeats runs from entry `repeat` to the end; what precedes it plays once.
        const long loop = std::accumulate(pattern.begin() + repeat, pattern.end(), 0L);
        if (loop == 0) return 0;
        // The last entry sets the strength: {20, 30} looped from 0 lasts 50 ms and gives a steady
        // 30/60 = 0.5.
        if (loop < kShortestRhythmMs) return static_cast<float>(pattern.back()) / kShortestRhythmMs;
        // Folds the time back into the loop. With {100, 200, 50, 50} and repeat 2, total is 400
        // and loop is 100, so 430 ms becomes 330, which is 30 ms into the third entry: off.
        if (elapsed >= total) elapsed = total - loop + (elapsed - total) % loop;
    }
    // Entries with an odd index are the on times. An empty pattern, or one played to its end,
    // falls through to 0.
    for (std::size_t i = 0; i < pattern.size(); elapsed -= pattern[i++])
        if (elapsed < pattern[i]) return static_cast<float>(i % 2);
    return 0;
}

}  // namespace

Hardware::Hardware() {
    if (SDL_InitSubSystem(SDL_INIT_HAPTIC) == 0 && SDL_NumHaptics() > 0) {
        haptic_.reset(SDL_HapticOpen(0));
        // A device that cannot do a simple rumble is closed again and counts as no vibrator.
        if (haptic_ && SDL_HapticRumbleInit(haptic_.get()) != 0) haptic_.reset();
    }
    if (SDL_InitSubSystem(SDL_INIT_SENSOR) == 0)
        for (int i = 0; i < SDL_NumSensors() && !sensor_; ++i)
            if (SDL_SensorGetDeviceType(i) == SDL_SENSOR_ACCEL) sensor_.reset(SDL_SensorOpen(i));
}

void Hardware::update() {
    device::State& state = device::state();
    state.vibrator = haptic_ != nullptr;
    if (haptic_) driveVibrator();

    // The sensor gives the force that holds the device up, in m/s²; the game wants gravity in g.
    Vec3 force{0};
    // Without a reading nothing is reported, and until a first one arrives input falls back on the
    // steering keys.
    if (sensor_ && SDL_SensorGetData(sensor_.get(), &force.x, 3) == 0)
        input::reportAcceleration(-force / SDL_STANDARD_GRAVITY);

    if (SDL_GetTicks64() >= nextNetworkCheckMs_) {
        nextNetworkCheckMs_ = SDL_GetTicks64() + kNetworkCheckMs;
        state.online = networkIsUp();
    }
}

void Hardware::driveVibrator() {
    const device::State& state = device::state();
    const auto elapsed = static_cast<long>((realTime() - state.vibrationStart) * 1000);
    // While suspended the motor rests but the pattern's clock runs on.
    const float wanted =
        suspended() ? 0 : strengthAt(state.vibration, state.vibrationRepeat, elapsed);
    // SDL is called only when the strength changes; the effect is started without an end, so it
    // lasts until the next change.
    if (std::exchange(rumble_, wanted) == wanted) return;
    if (wanted > 0) SDL_HapticRumblePlay(haptic_.get(), wanted, SDL_HAPTIC_INFINITY);
    else SDL_HapticRumbleStop(haptic_.get());
}

}  // namespace tamrin
