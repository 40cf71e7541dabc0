/*
 * Packs glyph bitmaps into one square picture, in rows of equal-height slots called shelves. A
 * glyph is looked up by its key and, if new, rasterised, given a place and copied in, while the
 * range of touched rows grows until takeChangedRows hands it over. Places are not freed one by
 * one: clear empties everything, and entries handed out earlier are then stale.
 */
#include "platform/ui/glyph_atlas.h"

#include <algorithm>
#include <cstddef>
#include <utility>

#include "platform/ui/fonts.h"

namespace tamrin::ui {
namespace {
constexpr int kGutter = 1;     // pixels that keep filtering from reaching a neighbour
constexpr int kShelfStep = 8;  // shelf heights are multiples of this, so that glyphs share them
}  // namespace

void GlyphAtlas::clear() {
    entries_.clear();
    shelves_.clear();
    pixels_.assign(std::size_t{kSide} * kSide, 0);
    // All rows count as changed, so that the next upload also wipes the old glyphs.
    changedRows_ = {0, kSide};
    full_ = false;
}

// Leaves the empty range {kSide, 0}, which the min and max in glyph() can grow from: a glyph on
// rows 1 to 20 makes it {1, 21}.
glm::ivec2 GlyphAtlas::takeChangedRows() { return std::exchange(changedRows_, {kSide, 0}); }

GlyphAtlas::Shelf* GlyphAtlas::shelfFor(glm::ivec2 size) {
    // Rounds up with the gutter included: a glyph 7 high gets a shelf of 8, one 8 high a shelf of
    // 16.
    const int height = (size.y + kGutter + kShelfStep - 1) / kShelfStep * kShelfStep;
    for (Shelf& shelf : shelves_)
        if (shelf.height == height && shelf.used + size.x + kGutter <= kSide) return &shelf;
    const int top = shelves_.empty() ? kGutter : shelves_.back().top + shelves_.back().height;
    if (top + height > kSide) return nullptr;
    // The pointer is good until the next shelf is added, as the vector may then move.
    return &shelves_.emplace_back(Shelf{top, height, kGutter});
}

GlyphAtlas::Entry GlyphAtlas::glyph(Typeface font, uint32_t index, int pixelsPerEm, int shift) {
    // The fields must not run into each other: shift and font have 8 bits each, pixelsPerEm 16.
    const uint64_t key =
        uint64_t(index) << 32 | uint64_t(pixelsPerEm) << 16 | uint64_t(font) << 8 | uint64_t(shift);
    if (const auto found = entries_.find(key); found != entries_.end()) return found->second;

    const GlyphBitmap bitmap = rasteriseGlyph(font, index, pixelsPerEm, float(shift) / kShifts);
    const glm::ivec2 size(bitmap.width, bitmap.height);
    Shelf* shelf = shelfFor(size);
    if (!shelf) {
        // Nothing is stored for the key, so the glyph is tried again when next asked for, such as
        // after clear().
        full_ = true;
        return {};
    }
    const Entry entry{{shelf->used, shelf->top}, size, {bitmap.left, bitmap.top}};
    shelf->used += size.x + kGutter;
    for (int row = 0; row < size.y; ++row)
        std::copy_n(
            bitmap.coverage.begin() + std::ptrdiff_t{row} * size.x, size.x,
            pixels_.begin() + std::ptrdiff_t{entry.corner.y + row} * kSide + entry.corner.x);
    changedRows_ = {std::min(changedRows_.x, entry.corner.y),
                    std::max(changedRows_.y, entry.corner.y + size.y)};
    return entries_[key] = entry;
}

}  // namespace tamrin::ui
