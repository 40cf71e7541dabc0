/*
 * Sends vibration requests to the device through one component, which the first call creates. The
 * free functions check the player's setting on each call, while the component takes hold of the
 * vibrator in its first frame. Plain and patterned vibrations are handed over whole; one with an
 * intensity is a looping pattern that the component counts down and cancels itself.
 */
#include "services/vibration.h"

#include "data/blackboard.h"
#include "platform/device/device.h"
#include "platform/scene/scene.h"

namespace tamrin {
namespace {

constexpr int kStrongest = 9;

struct VibrationStatics {
    Ref<IntenseVibration> mInstance;
    bool mJVibrator = false;  ///< the vibrator has been taken hold of
};

VibrationStatics& statics() { return service<VibrationStatics>(); }
bool switchedOn() { return shared.MENU_MANAGER.VIBRATOR == 1; }

}  // namespace

const std::vector<long> kConfirmationPattern{100, 100, 100, 100, 100, 100, 100, 300,
                                             100, 300, 100, 100, 100, 100, 100, 100};

IntenseVibration& IntenseVibration::Instance() {
    Ref<IntenseVibration>& instance = statics().mInstance;
    if (!instance) instance = Object::create("IntenseVibrationObject").add<IntenseVibration>();
    return *instance;
}

void IntenseVibration::Vibrate(long milliseconds) { Vibrate({0, milliseconds}, -1); }

void IntenseVibration::Vibrate(const std::vector<long>& pattern, int repeat) {
    // Also clears the countdown, so that time left from an earlier intensity vibration cannot cut
    // the new pattern short.
    Cancel();
    if (statics().mJVibrator) device::vibrate(pattern, repeat);
}

void IntenseVibration::Vibrate(long milliseconds, int intensity) {
    if (intensity < 0 || intensity > kStrongest) return;
    // Strength is imitated by the share of time switched on: intensity 9 gives 0 ms off and 50 on,
    // 4 gives 5 off and 25 on, 0 gives 9 off and 5 on.
    Vibrate({kStrongest - intensity, 5 + 5 * intensity}, 0);
    // Set after the pattern starts, because starting it goes through Cancel, which zeroes this.
    mVibrateTimeLeft = static_cast<float>(milliseconds) / 1000;
    // The pattern loops until the frame step ends it, so that step has to run.
    if (statics().mJVibrator) setEnabled(true);
}

void IntenseVibration::Cancel() {
    mVibrateTimeLeft = 0;
    if (statics().mJVibrator) device::cancelVibration();
}

bool IntenseVibration::HasVibrator() const { return statics().mJVibrator && device::hasVibrator(); }

void IntenseVibration::onFirstFrame() {
    // Without a vibrator to hold, the component stops its frame steps unless a countdown is
    // already pending.
    if (switchedOn() && device::hasVibrator()) statics().mJVibrator = true;
    else if (mVibrateTimeLeft == 0) setEnabled(false);
}

void IntenseVibration::onFrame() {
    // The countdown passes below zero in one frame and is cancelled in the next: 0.010 s left less
    // a 0.016 s frame gives -0.006.
    if (mVibrateTimeLeft < 0) Cancel();
    if (mVibrateTimeLeft <= 0) return;
    mVibrateTimeLeft -= frameTime();
    // Exactly 0 would read as "none running" and leave the pattern looping.
    if (mVibrateTimeLeft == 0) Cancel();
}

void IntenseVibration::onDestroy() { Cancel(); }

void vibrate(long milliseconds) {
    if (switchedOn()) IntenseVibration::Instance().Vibrate(milliseconds);
}

void vibrate(long milliseconds, int intensity) {
    if (switchedOn()) IntenseVibration::Instance().Vibrate(milliseconds, intensity);
}

void stopVibration() {
    if (switchedOn()) IntenseVibration::Instance().Cancel();
}

}  // namespace tamrin
