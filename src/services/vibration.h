#pragma once

#include <vector>

#include "platform/scene/component.h"

namespace tamrin {

/// The one path to the device's vibrator. There is one in a scene, made by the first call.
class IntenseVibration : public Component {
public:
    static IntenseVibration& Instance();

    void Vibrate(long milliseconds);
    /// Off and on times in turn; `repeat` is the entry to loop from, or -1.
    void Vibrate(const std::vector<long>& pattern, int repeat);
    /// Intensity 0..9; any other does nothing.
    void Vibrate(long milliseconds, int intensity);
    void Cancel();
    bool HasVibrator() const;

    void onFirstFrame() override;
    void onFrame() override;
    void onDestroy() override;

private:
    float mVibrateTimeLeft = 0;  ///< seconds left of an intensity vibration
};

/// What the settings play when vibration is switched on.
extern const std::vector<long> kConfirmationPattern;

// These do nothing while the player has vibration switched off.
void vibrate(long milliseconds);
void vibrate(long milliseconds, int intensity);
void stopVibration();

}  // namespace tamrin
