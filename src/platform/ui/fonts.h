#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/core/files.h"

namespace tamrin::ui {

/// One glyph of a shaped run. Lengths are in ems.
struct ShapedGlyph {
    uint32_t index = 0;
    float advance = 0;
    bool blank = false;        ///< A line may break here, and the glyph is dropped if it does.
    bool breaksAfter = false;  ///< A hyphen: a line may break after it.
};

/// A glyph's coverage, top row first. `left` and `top` place it from the pen, in pixels, y up.
struct GlyphBitmap {
    int width = 0, height = 0, left = 0, top = 0;
    std::vector<uint8_t> coverage;
};

/// Turns one line of UTF-8 into kerned glyphs. An icon's name becomes its one glyph.
std::vector<ShapedGlyph> shapeText(Typeface font, std::string_view text);

/// Draws a glyph at `pixelsPerEm`, moved right by `shift` (0..1) of a pixel.
GlyphBitmap rasteriseGlyph(Typeface font, uint32_t index, int pixelsPerEm, float shift);

}  // namespace tamrin::ui
