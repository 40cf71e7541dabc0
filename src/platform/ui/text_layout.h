#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/core/files.h"
#include "platform/core/math.h"

namespace tamrin::ui {

/// What a text is to be set in. Lengths are in canvas units.
struct TextFrame {
    Typeface font = Typeface::Regular;
    float size = 24;     ///< The em.
    float minSize = 24;  ///< The text shrinks down to this until it fits.
    Vec2 box{0};
    Vec2 align{0.5f};  ///< 0 left or bottom, 1 right or top.

    float indent = 0;  ///< kept free at the left of the lines

    bool operator==(const TextFrame&) const = default;
};

struct PlacedGlyph {
    uint32_t index = 0;
    Vec2 pen{0};  ///< On the baseline, from the box's lower left.
};

struct TextLayout {
    std::vector<PlacedGlyph> glyphs;
    float size = 0;        ///< The em that was used.
    Vec2 low{0}, high{0};  ///< Corners of the lines, from the box's lower left.
    int lines = 0;
    bool overflows = false;
};

/// Breaks `text` into lines at newlines, blanks and hyphens, at the largest size that fits the box.
TextLayout layOutText(std::string_view text, TextFrame frame);

}  // namespace tamrin::ui
