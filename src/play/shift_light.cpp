/*
 * Turns the shared shift state into the button's colour and the two warnings, and fails the run
 * for over-revving or a hard crash. showLight() must come before runFlash(), which paints over its
 * colour while a flash lasts.
 */
#include "play/shift_light.h"

#include "data/blackboard.h"
#include "platform/scene/scene.h"

namespace tamrin {
namespace {

auto& light = shared.PEREGREV;

constexpr Color kRed{1, 0, 0};
constexpr float kMostTimeInRed = 0.9f;  // seconds
constexpr float kFatalCrashSpeed = 50;  // km/h

}  // namespace

void PEREGREV::onCreate() {
    hide(OBJ);
    hide(OBJ2);
    light = {};
    shared.DRIFT_SCORES.CRASH = 0;
    SHIFTUP->color = kWhite;
}

void PEREGREV::onLateFrame() {
    showLight();
    runFlash();
    setShown(OBJ, time > 0);
    setShown(OBJ2, time > 0 || light.SHIFT == kShiftRed);

    const bool overRevved = light.SHIFT == kShiftRed && time2 > kMostTimeInRed;
    // The crash flag is taken before the speed is tested. The other way round, a slow crash would
    // stay pending and fail the run once the car was fast enough.
    const bool crashed =
        std::exchange(shared.DRIFT_SCORES.CRASH, 0) == 1 && playerSpeed() > kFatalCrashSpeed;
    int& failed = shared.GAME_MANAGER.PARKOVKA_FALIED;
    // Raised only from kRunning, so an outcome already under way is not overwritten.
    if ((overRevved || crashed) && failed == kRunning) failed = kRaised;
}

void PEREGREV::showLight() {
    if (light.SHIFT == kShiftOff) {
        time = time2 = 0;
        SHIFTUP->color = kWhite;
    } else if (light.SHIFT == kShiftRed) {
        time2 += frameTime();
        SHIFTUP->color = kRed;
    } else if (light.PRERGREv == 0) {
        time2 = 0;
        SHIFTUP->color = light.SHIFT == kShiftGreen ? Color{0, 1, 0} : Color{1, 1, 0};
    }
}

void PEREGREV::runFlash() {
    if (time > 0) {
        SHIFTUP->color = kRed;
        time -= frameTime();
        // A flash set to 0.6 thus lasts about half a second. The exact zero also matters below,
        // where a request made during a flash waits for it.
        if (time < 0.1f) time = 0;
    }
    if (light.PRERGREv == 1 && time == 0) {
        time = 0.6f;
        light.PRERGREv = 0;
    }
}

}  // namespace tamrin
