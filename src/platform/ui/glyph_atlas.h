#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "platform/core/files.h"
#include "platform/core/math.h"

namespace tamrin::ui {

/// One square picture that collects the glyphs drawn so far, each at the exact size it is shown at.
class GlyphAtlas {
public:
    static constexpr int kSide = 2048;
    static constexpr int kLargestEm = 320;  ///< pixels; bigger text is stretched from this size
    static constexpr int kShifts = 4;       ///< pen positions told apart within one pixel

    /// Where a glyph lies, in pixels.
    struct Entry {
        glm::ivec2 corner{0};  ///< of its top left, in the atlas
        glm::ivec2 size{0};
        glm::ivec2 bearing{0};  ///< of its top left, from the pen, y up
    };

    GlyphAtlas() { clear(); }

    /// Adds the glyph if it is new. When there is no room it is left out and `full()` says so.
    Entry glyph(Typeface font, uint32_t index, int pixelsPerEm, int shift);
    bool full() const { return full_; }
    void clear();

    const std::vector<uint8_t>& pixels() const { return pixels_; }
    /// The rows [x, y) written since the last call.
    glm::ivec2 takeChangedRows();

private:
    struct Shelf {
        int top = 0, height = 0, used = 0;
    };
    Shelf* shelfFor(glm::ivec2 size);

    std::unordered_map<uint64_t, Entry> entries_;
    std::vector<Shelf> shelves_;
    std::vector<uint8_t> pixels_;
    glm::ivec2 changedRows_{0};
    bool full_ = false;
};

}  // namespace tamrin::ui
