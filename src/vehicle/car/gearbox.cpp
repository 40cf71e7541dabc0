// The clutch and the gears.

#include "platform/core/log.h"
#include "vehicle/car_controller.h"

namespace tamrin {
namespace {

// Reverse is a request value only: ChangingGear turns it into the reverseGear flag, and
// currentGear never holds -1.
constexpr int kReverse = -1;
constexpr float kPressed = 0.1f;                         // a pedal's travel
// The gap between the two factors keeps the automatic from hunting. With gearSpeed[0] at 40 it
// leaves gear 0 at 44 and returns to it only below 36.
constexpr float kShiftUpAt = 1.1f, kShiftDownAt = 0.9f;  // times a gear's speed

}  // namespace

void VHCCarControllerV2::SHIFT_UP() {
    // Out of reverse the next gear up is 0, not currentGear + 1, because reverse is held with
    // currentGear at 0.
    if (currentGear < totalGears() - 1 && !changingGear)
        start(ChangingGear(reverseGear ? 0 : currentGear + 1));
}

// From gear 0 this asks for -1, which ChangingGear takes as reverse.
void VHCCarControllerV2::SHIFT_DOWN() { start(ChangingGear(currentGear - 1)); }

// A coroutine: the flag goes up at once, but the gear changes only after gearShiftingDelay.
// Meanwhile runGearbox starts no further shift and the input readers cut the gas.
Routine VHCCarControllerV2::ChangingGear(int gear) {
    changingGear = true;
    if (demoGUI) logDebug("Shifted to: " + std::to_string(gear));
    if (!gearShiftingClips.empty())
        playOnce("Gear Shifting AudioSource", chance().pick(gearShiftingClips),
                 maxGearShiftingSoundVolume, 5);
    co_await seconds(gearShiftingDelay);
    // The floor of 0 keeps currentGear usable as an index into gearSpeed while reversing.
    currentGear = std::max(gear, 0);
    reverseGear = gear == kReverse;
    changingGear = false;
}

void VHCCarControllerV2::updateReversePermission() {
    // Between the two conditions the permission keeps its last value, for example while braking at
    // 30 km/h before the car has slowed.
    if (autoReverse || (brakeInput < kPressed && speed < 5)) canGoReverseNow = true;
    else if (brakeInput > 0 && forwardVelocity() > 1) canGoReverseNow = false;
}

void VHCCarControllerV2::updateClutch() {
    if (speed > gearSpeed[0]) {
        clutchInput = lerp(clutchInput, changingGear ? 1 : 0, 10 * frameTime());
    } else if (handbrakeInput >= kPressed) {
        clutchInput = lerp(clutchInput, 1, 10 * frameTime());
    } else {
        // The faster the wheels turn, the less the clutch slips at full pedal: 0.25 at rest, 0.125
        // at half of gearSpeed[0]. With no pedal the target is 1, whatever the slip.
        const float slip = lerp(0.25f, 0, wheelRPMToSpeed / gearSpeed[0]);
        clutchInput = lerp(clutchInput, lerp(1, slip, drivingPedal()), 50 * frameTime());
    }
}

void VHCCarControllerV2::runGearbox() {
    updateClutch();
    if (!automaticGear || changingGear) return;
    // The order matters: reverse is tried before the shifts by speed, and one call starts at most
    // one change.
    if (isPlayerCar() && !reverseGear && brakeInput > kPressed && forwardVelocity() < 1 &&
        canGoReverseNow)
        start(ChangingGear(kReverse));
    else if (isPlayerCar() && reverseGear && gasInput > kPressed) start(ChangingGear(0));
    else if (currentGear < totalGears() - 1 && !driftingNow &&
             speed >= kShiftUpAt * gearSpeed[currentGear] && FrontLeftWheelCollider->rpm() > 0)
        start(ChangingGear(currentGear + 1));
    else if (currentGear > 0 && speed < kShiftDownAt * gearSpeed[currentGear - 1])
        start(ChangingGear(currentGear - 1));
}

}  // namespace tamrin
