/*
 * Draws the HUD's dials, pedals and symbols in code and returns them as textures. The square
 * pictures go through one wrapper that gives them the same coordinates, from -100 to 100 with the
 * middle at zero, whatever their size in pixels; the pedals are oblong and use plain pixels.
 * Angles are given as on a clock face and converted by two small helpers. The dials take their
 * degrees per unit from VHCDashboardInputs, so a change there redraws the scale too.
 */
#include "content/cars/hud_pictures.h"

#include <utility>

#include "content/art/kit/painter.h"
#include "content/screens/kit/kit.h"
#include "vehicle/dashboard.h"

namespace tamrin::hud_pictures {
namespace {

constexpr Color kFace = rgb(0x0d121c, 0.62f), kEdge = kWhite.withAlpha(0.3f);

/// A square picture whose drawing area runs from -100 to 100 each way.
TexturePtr centred(int pixels, std::function<void(Painter&)> draw) {
    const auto paint = [pixels, draw = std::move(draw)](Painter& painter) {
        // Scale before translate, so that the shift is in drawing units. At 320 pixels the factor
        // is 1.6 and x = 0 lands on (0 + 100) * 1.6 = 160, the middle. In the other order the
        // middle would be at pixel 100.
        painter.scale(static_cast<float>(pixels) / 200).translate({100, 100});
        draw(painter);
    };
    return paintTexture(pixels, pixels, paint, Wrap::Clamp);
}

// Angle 0 is straight up and 90 is to the right. The y is negated because it grows downwards in a
// picture.
Vec2 clockFace(float angle, float radius) { return directionOf(angle) * Vec2{radius, -radius}; }

// The path's own angles start at three o'clock, so a quarter turn is taken off: 0 on the clock
// becomes -90.
Path arcOf(float radius, float fromClockAngle, float toClockAngle) {
    return Path{}.arc({0, 0}, radius, fromClockAngle - 90, toClockAngle - 90);
}

struct Scale {
    float zero;
    float degreesPerTick;
    // Index of the last tick, so one more mark than this is drawn.
    int ticks;
    int valuePerFigure;  ///< every second tick has a figure
    // A value above `ticks` means a dial with no red part.
    int redFrom;         ///< tick
};

// The red band is painted before the ticks so that they stay visible on top of it.
void paintDial(Painter& paint, const Scale& scale) {
    const auto angleOf = [&](int tick) {
        return scale.zero + scale.degreesPerTick * static_cast<float>(tick);
    };
    paint.circle({0, 0}, 98, Brush::radial({0, 0}, 98, kFace, kFace.withAlpha(0.8f)));
    paint.stroke(Path::circle({0, 0}, 97), kEdge, 2);
    if (scale.redFrom < scale.ticks)
        paint.stroke(arcOf(86, angleOf(scale.redFrom), angleOf(scale.ticks)), kit::kBad, 10,
                     LineEnd::Square);
    for (int tick = 0; tick <= scale.ticks; ++tick) {
        const bool figured = tick % 2 == 0;
        const float angle = angleOf(tick);
        paint.line(clockFace(angle, figured ? 79 : 84), clockFace(angle, 91),
                   figured ? kit::kInk : kit::kDimInk, figured ? 3.5f : 2);
        // Even ticks alone get here, so the halving is exact. On the speedometer tick 12 reads 12
        // / 2 * 20 = 120; on the rev counter tick 16 reads 8, in thousands.
        if (figured)
            paint.text(std::to_string(tick / 2 * scale.valuePerFigure), clockFace(angle, 62),
                       {.size = 20}, tick >= scale.redFrom ? kit::kBad : kit::kInk);
    }
}

TexturePtr pedal(int width, int height, int ribs) {
    const auto paint = [ribs](Painter& painter) {
        const Vec2 size = painter.size();
        const Path plate = Path::rect({3, 3}, size - 6.0f, 34);
        painter.fill(plate, Brush::linear({0, 0}, {0, size.y}, rgb(0x39445a, 0.72f), kFace));
        painter.stroke(plate, kEdge, 3);
        // Ribs share the height left after 25 pixels at top and bottom, and each sits in the
        // middle of its share. For the brake, (240 - 50) / 4 = 47.5, so the first is at 48.75 and
        // the last as far from the lower edge.
        const float pitch = (size.y - 50) / static_cast<float>(ribs);
        for (int rib = 0; rib < ribs; ++rib) {
            const float y = 25 + pitch * (static_cast<float>(rib) + 0.5f);
            // The shadow comes first, 3 pixels lower and slightly thicker, so it shows beneath the
            // rib.
            painter.line({44, y + 3}, {size.x - 44, y + 3}, kBlack.withAlpha(0.45f), 15,
                         LineEnd::Round);
            painter.line({44, y}, {size.x - 44, y}, rgb(0xe3e8f0, 0.92f), 13, LineEnd::Round);
        }
    };
    return paintTexture(width, height, paint, Wrap::Clamp);
}

}  // namespace

TexturePtr speedometer() {
    return centred(320, [](Painter& paint) {
        paintDial(paint, {kSpeedometerZero, 10 * VHCDashboardInputs::kDegreesPerKmh, 12, 20, 13});
    });
}

TexturePtr revCounter() {
    return centred(320, [](Painter& paint) {
        // A tick is 500 rpm, so red begins at 13 * 500 = 6500 and the first red figure is the 7 at
        // tick 14.
        paintDial(paint, {kRevCounterZero, 500 * VHCDashboardInputs::kDegreesPerRpm, 16, 1, 13});
    });
}

TexturePtr needle() {
    return centred(256, [](Painter& paint) {
        // The pivot is the picture's centre, so turning the whole image turns the needle about its
        // hub.
        paint.polygon({{-4.5f, 12}, {-1.5f, -86}, {1.5f, -86}, {4.5f, 12}}, kit::kAccent);
        paint.circle({0, 0}, 11, rgb(0x222a3a))
            .stroke(Path::circle({0, 0}, 11), kit::kAccent, 2.5f);
    });
}

TexturePtr steeringWheel() {
    return centred(512, [](Painter& paint) {
        const Color rubber = rgb(0x1a202c), metal = rgb(0xc9d1de);
        // Spokes end at 82, within the rim's band of 72.5 to 97.5, so the rim painted afterwards
        // covers their ends. The wider metal line beneath leaves a bright edge of 2.5 on both
        // sides.
        for (const float spoke : {-98.0f, 98.0f, 180.0f})
            paint.line({0, 0}, clockFace(spoke, 82), metal, 23)
                .line({0, 0}, clockFace(spoke, 82), rgb(0x39445a), 18);
        paint.stroke(Path::circle({0, 0}, 85), metal, 25)
            .stroke(Path::circle({0, 0}, 85), rubber, 21);
        paint.stroke(arcOf(85, -5, 5), kit::kAccent, 21, LineEnd::Square);
        paint.circle({0, 0}, 30, metal).circle({0, 0}, 27.5f, rubber);
        paint.text("T", {0, 0}, {.size = 36, .face = Typeface::BlackItalic}, kit::kAccent);
    });
}

// Twice the size each pedal has on the HUD, 104 by 188 and 136 by 120. Keep the proportions in
// step or the picture will be stretched.
TexturePtr gasPedal() { return pedal(208, 376, 7); }
TexturePtr brakePedal() { return pedal(272, 240, 4); }

TexturePtr shiftButton(bool up) {
    return centred(160, [up](Painter& paint) {
        paint.circle({0, 0}, 96, rgb(0x50586a, 0.75f)).stroke(Path::circle({0, 0}, 91), kWhite, 10);
        paint.line({-38, 0}, {38, 0}, kWhite, 18, LineEnd::Round);
        // The bar above is a minus; this stroke makes it a plus.
        if (up) paint.line({0, -38}, {0, 38}, kWhite, 18, LineEnd::Round);
    });
}

TexturePtr signal(int side) {
    return centred(96, [side](Painter& paint) {
        if (side == 0) {
            paint.stroke(Path::polygon({{0, -76}, {82, 62}, {-82, 62}}), kWhite, 17);
            paint.polygon({{0, -20}, {32, 34}, {-32, 34}}, kWhite);
            return;
        }
        // The arrow is drawn pointing right and mirrored for the left: the tip at x = 88 goes to
        // -88. Side 0 has to return earlier, as a scale of 0 would flatten the picture.
        paint.scale({static_cast<float>(side), 1});
        paint.polygon({{-76, -30}, {4, -30}, {4, -72}, {88, 0}, {4, 72}, {4, 30}, {-76, 30}},
                      kWhite);
    });
}

TexturePtr headlight() {
    return centred(96, [](Painter& paint) {
        paint.stroke(Path{}.moveTo({8, -56}).curveTo({112, -56}, {112, 56}, {8, 56}).close(),
                     kWhite, 16);
        for (const float y : {-46.0f, 0.0f, 46.0f})
            paint.line({-26, y - 6}, {-88, y + 10}, kWhite, 16, LineEnd::Round);
    });
}

TexturePtr handbrake() {
    return centred(128, [](Painter& paint) {
        paint.stroke(Path::circle({0, 0}, 60), kWhite, 13).text("P", {2, 0}, {.size = 88}, kWhite);
        // Each arc covers 76 degrees around its side, for instance 52 to 128 on the right.
        for (const float side : {90.0f, 270.0f})
            paint.stroke(arcOf(88, side - 38, side + 38), kWhite, 13);
    });
}

TexturePtr horn() {
    return centred(96, [](Painter& paint) {
        paint.fill(Path{}
                       .moveTo({-84, -22})
                       .lineTo({20, -22})
                       .quadTo({66, -26}, {96, -72})
                       .lineTo({96, 44})
                       .quadTo({66, -2}, {20, -6})
                       .lineTo({-84, -6})
                       .close(),
                   kWhite);
        paint.line({-88, -34}, {-88, 6}, kWhite, 16, LineEnd::Round);
        paint.stroke(Path::rect({-54, -14}, {88, 62}, 30), kWhite, 15);
    });
}

TexturePtr lampWord(std::string_view word) {
    // The word is copied because a string_view does not keep its text alive. Long words are held
    // to 196 of the 200 units of width.
    return centred(96, [text = std::string{word}](Painter& paint) {
        paint.text(text, {0, 0}, {.size = 100, .maxWidth = 196}, kWhite);
    });
}

}  // namespace tamrin::hud_pictures
