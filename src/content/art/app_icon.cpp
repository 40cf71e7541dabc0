/*
 * Paints a vehicle's front in a 100-unit square that is scaled to the bitmap asked for, with later
 * shapes covering earlier ones.
 */
#include "content/art/app_icon.h"

#include "content/art/kit/painter.h"

namespace tamrin {

Bitmap paintAppIcon(int size) {
    constexpr Color kBody = rgb(0xf6f3ea), kDark = rgb(0x1d222b), kLamp = rgb(0xffe9a8);
    return paintBitmap(size, size, [&](Painter& painter) {
        // At size 64 a unit is 0.64 pixels, so the numbers below never depend on the size.
        painter.scale(static_cast<float>(size) / 100);
        painter.rect({2, 2}, {96, 96},
                     Brush::linear({0, 0}, {0, 100}, rgb(0xffb02e), rgb(0xe8641b)), 20);
        // These come before the body, whose lower panel then hides their tops.
        for (const float x : {19.0f, 68.0f}) painter.rect({x, 62}, {13, 19}, kDark, 3);
        painter.polygon({{30, 22}, {70, 22}, {79, 46}, {21, 46}}, kBody);
        painter.polygon({{33, 26}, {67, 26}, {73, 43}, {27, 43}}, rgb(0x2f4c66));
        painter.rect({14, 44}, {72, 26}, kBody, 5);
        painter.rect({37, 51}, {26, 9}, kDark, 1.5f);
        for (const float x : {18.0f, 66.0f}) {
            painter.rect({x - 1, 50}, {18, 11}, kDark, 2);
            painter.rect({x, 51}, {16, 9}, kLamp, 1.5f);
        }
        painter.rect({12, 65}, {76, 7}, rgb(0x3a414d), 3);
    });
}

}  // namespace tamrin
