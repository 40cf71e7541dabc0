#pragma once

#include <SDL_haptic.h>
#include <SDL_sensor.h>

#include <memory>

namespace tamrin {

/// The vibrator, the accelerometer and the network, as far as this device has them.
class Hardware {
public:
    Hardware();

    /// Once a frame: serves and refreshes the device's state.
    void update();

private:
    void driveVibrator();

    std::unique_ptr<SDL_Haptic, decltype(&SDL_HapticClose)> haptic_{nullptr, &SDL_HapticClose};
    std::unique_ptr<SDL_Sensor, decltype(&SDL_SensorClose)> sensor_{nullptr, &SDL_SensorClose};
    float rumble_ = 0;
    std::uint64_t nextNetworkCheckMs_ = 0;
};

}  // namespace tamrin
