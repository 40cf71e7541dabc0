/*
 * Shapes text into glyphs with HarfBuzz and draws single glyphs as coverage bitmaps with FreeType.
 * Both sides read the same font file through one cached FontFile per typeface, so an index from
 * shapeText can go straight to rasteriseGlyph for that typeface. Faces are opened on first use and
 * stay open until the program exits. Nothing here locks them, so calls must not run at the same
 * time.
 */
#include "platform/ui/fonts.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H
#include <hb.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <memory>
#include <stdexcept>
#include <string>

namespace tamrin::ui {
namespace {

template <auto Release>
struct Releaser {
    void operator()(auto* handle) const { Release(handle); }
};
template <class T, auto Release>
using Handle = std::unique_ptr<T, Releaser<Release>>;

FT_Library library() {
    static const Handle<FT_LibraryRec_, FT_Done_FreeType> instance([] {
        FT_Library made = nullptr;
        FT_Init_FreeType(&made);
        return made;
    }());
    return instance.get();
}

struct FontFile {
    explicit FontFile(Typeface font) {
        const std::string path = fontPath(font);
        FT_Face opened = nullptr;
        if (FT_New_Face(library(), path.c_str(), 0, &opened) != 0)
            throw std::runtime_error("cannot read the font " + path);
        outlines.reset(opened);
        // HarfBuzz counts references: the face keeps the blob and the font keeps the face, so
        // these two handles may go at the end of the constructor.
        const Handle<hb_blob_t, hb_blob_destroy> blob(hb_blob_create_from_file(path.c_str()));
        const Handle<hb_face_t, hb_face_destroy> face(hb_face_create(blob.get(), 0));
        shaper.reset(hb_font_create(face.get()));
    }

    Handle<FT_FaceRec_, FT_Done_Face> outlines;
    Handle<hb_font_t, hb_font_destroy> shaper;
};

FontFile& fontFile(Typeface font) {
    library();  // Made first, so that it outlives the faces.
    // The size comes from Typeface::Icons, which must therefore stay the highest enumerator.
    static std::array<std::unique_ptr<FontFile>, size_t(Typeface::Icons) + 1> faces;
    auto& face = faces[size_t(font)];
    // If the constructor throws, the slot stays empty and the next call tries again.
    if (!face) face = std::make_unique<FontFile>(font);
    return *face;
}

}  // namespace

std::vector<ShapedGlyph> shapeText(Typeface font, std::string_view text) {
    const FontFile& face = fontFile(font);
    std::string plain(text);
    // One byte replaces one byte, so cluster offsets stay the same, and a tab counts as a blank
    // below.
    std::ranges::replace(plain, '\t', ' ');

    const Handle<hb_buffer_t, hb_buffer_destroy> buffer(hb_buffer_create());
    hb_buffer_add_utf8(buffer.get(), plain.data(), int(plain.size()), 0, -1);
    hb_buffer_guess_segment_properties(buffer.get());
    hb_shape(face.shaper.get(), buffer.get(), nullptr, 0);

    unsigned count = 0;
    const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer.get(), &count);
    const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer.get(), &count);
    std::vector<ShapedGlyph> glyphs(count);
    for (unsigned i = 0; i < count; ++i) {
        // The cluster is the byte offset of the first character behind the glyph, which is how a
        // glyph is traced back to a space or hyphen.
        const char first = plain[infos[i].cluster];
        // A new HarfBuzz font is scaled to its face's units per em, so an advance of 500 in a
        // 1000-unit font becomes 0.5 em.
        glyphs[i] = {infos[i].codepoint,
                     float(positions[i].x_advance) / face.outlines->units_per_EM, first == ' ',
                     first == '-'};
    }
    return glyphs;
}

GlyphBitmap rasteriseGlyph(Typeface font, uint32_t index, int pixelsPerEm, float shift) {
    constexpr float kUnitsPerPixel = 64;
    FT_Face face = fontFile(font).outlines.get();
    FT_Set_Pixel_Sizes(face, 0, FT_UInt(pixelsPerEm));
    // The shift below needs an outline, so embedded bitmaps are refused. A failure gives an empty
    // bitmap, not an exception.
    if (FT_Load_Glyph(face, index, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0) return {};
    // Outlines are in 64ths of a pixel: a shift of 0.25 moves this one by 16. It must happen
    // between loading and rendering.
    FT_Outline_Translate(&face->glyph->outline, FT_Pos(shift * kUnitsPerPixel), 0);
    if (FT_Render_Glyph(face->glyph, FT_RENDER_MODE_NORMAL) != 0) return {};

    const FT_Bitmap& drawn = face->glyph->bitmap;
    GlyphBitmap bitmap{
        int(drawn.width), int(drawn.rows), face->glyph->bitmap_left, face->glyph->bitmap_top, {}};
    for (int row = 0; row < bitmap.height; ++row) {
        // The pitch can exceed the width, so rows are copied one by one to leave the padding out.
        const uint8_t* start = drawn.buffer + std::ptrdiff_t{row} * drawn.pitch;
        bitmap.coverage.insert(bitmap.coverage.end(), start, start + bitmap.width);
    }
    return bitmap;
}

}  // namespace tamrin::ui
