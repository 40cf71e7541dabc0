#include "content/levels/drag/strip.h"
#include "playtest/autopilot/driver.h"
#include "playtest/autopilot/levels.h"

namespace tamrin {
namespace {

constexpr float kShiftRpm = 5800;         // the middle of the green
constexpr int kFramesBetweenShifts = 60;  // the light lags behind a shift

}  // namespace

/// Flat out in its lane, shifting on green, without nitro.
void pilotDrag(Workbench& bench, int /*level*/, const LevelWatch& over) {
    const Vec3 start = drag_strip::kPlayerStart.position;
    int sinceShift = 0;
    Driver(bench).drive(
        {.line = {start, start + kForward * (drag_strip::kLength + 50)}, .stopAtEnd = false}, [&] {
            bench.release("SHIFT_UP");
            if (++sinceShift > kFramesBetweenShifts && shared.PEREGREV.SHIFT == kShiftGreen &&
                shared.VHCCarControllerV2.my_rpm > kShiftRpm && bench.visible("SHIFT_UP")) {
                bench.hold("SHIFT_UP");
                sinceShift = 0;
            }
            return over();
        });
}

}  // namespace tamrin
