/*
 * Holds colours as floats for arithmetic and as bytes for storage, with conversions both ways.
 */
#pragma once

#include <cstdint>

namespace tamrin {

/// Display (sRGB) components with straight alpha. Values above 1 are kept, and drawn as 1.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    constexpr Color withAlpha(float alpha) const { return {r, g, b, alpha}; }
    /// Darker below 1, lighter above; the alpha stays.
    constexpr Color shaded(float factor) const { return {r * factor, g * factor, b * factor, a}; }
    constexpr bool operator==(const Color&) const = default;
};

// `hex` is 0xRRGGBB: 0xff8000 gives r 1, g 128/255 and b 0. Bits above the lowest 24 are dropped.
constexpr Color rgb(std::uint32_t hex, float alpha = 1) {
    return {static_cast<float>(hex >> 16 & 255) / 255, static_cast<float>(hex >> 8 & 255) / 255,
            static_cast<float>(hex & 255) / 255, alpha};
}

// t is not clamped. Alpha is blended apart from the colour, so halfway from kClear to kWhite is a
// half-transparent grey.
constexpr Color mix(Color from, Color to, float t) {
    return {from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t,
            from.b + (to.b - from.b) * t, from.a + (to.a - from.a) * t};
}

inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kBlack{0, 0, 0, 1};
inline constexpr Color kClear{0, 0, 0, 0};

struct Rgba8 {
    std::uint8_t r = 255, g = 255, b = 255, a = 255;

    constexpr bool operator==(const Rgba8&) const = default;
};

constexpr Rgba8 toRgba8(Color c) {
    // Rounds to the nearest step: 0.5 becomes 128. The range is tested before the cast, because
    // casting a float that does not fit a byte is undefined; NaN fails both tests and gives 0.
    const auto byte = [](float v) {
        return static_cast<std::uint8_t>(v > 1 ? 255 : v > 0 ? v * 255 + 0.5f : 0);
    };
    return {byte(c.r), byte(c.g), byte(c.b), byte(c.a)};
}

constexpr Color toColor(Rgba8 c) { return {c.r / 255.f, c.g / 255.f, c.b / 255.f, c.a / 255.f}; }

}  // namespace tamrin
