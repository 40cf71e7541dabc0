/*
 * Draws a centred grid of buttons on each draw call and acts at once on the one that reports a
 * press. Row 0 holds the plain durations, rows 1 to 10 the intensities 0 to 9, and the last three
 * rows the pattern, cancel and exit.
 */
#include "services/vibration_test_screen.h"

#include "platform/device/device.h"
#include "platform/ui/ui.h"
#include "services/vibration.h"

namespace tamrin {

void TestIntenseVibration::onDraw() {
    constexpr float kWidth = 400, kRowHeight = 32;  // pixels
    constexpr int kRows = 14;
    constexpr long kDurations[] = {50, 200};
    // On a 1920 by 1080 screen the 400 by 448 grid starts at 760, 316.
    const Vec2 topLeft = (device::screenSize() - Vec2{kWidth, kRows * kRowHeight}) / 2.0f;
    const auto button = [&](int row, int column, int columns, const std::string& caption) {
        const Vec2 size{kWidth / static_cast<float>(columns), kRowHeight};
        // In a two-column row, column 1 of row 3 lies 200 right and 96 down.
        const Vec2 corner = topLeft + size * Vec2{column, row};
        return ui::drawButton({corner, corner + size}, caption);
    };

    IntenseVibration& vibration = IntenseVibration::Instance();
    for (int column = 0; column < 2; ++column) {
        const long duration = kDurations[column];
        const std::string caption = "Vibrate " + std::to_string(duration) + "ms";
        if (button(0, column, 2, caption)) vibration.Vibrate(duration);
        for (int i = 0; i <= 9; ++i)
            if (button(1 + i, column, 2, caption + " (Intensity: " + std::to_string(i) + ")"))
                vibration.Vibrate(duration, i);
    }
    if (button(11, 0, 1, "Vibrate Pattern")) vibration.Vibrate(kConfirmationPattern, -1);
    if (button(12, 0, 1, "Cancel")) vibration.Cancel();
    if (button(13, 0, 1, "Exit")) device::quit();
}

}  // namespace tamrin
