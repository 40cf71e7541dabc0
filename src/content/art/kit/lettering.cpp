// Text and icons as outlines, so that they fill, stroke and clip like any other shape.

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H

#include <map>
#include <mutex>
#include <stdexcept>
#include <string>

#include "content/art/kit/path.h"

namespace tamrin {
namespace {

// Path::text sets the baseline half of this below its point, which centres capitals on it: at size
// 100 the baseline lies 35.55 lower.
constexpr float kCapitalHeight = 0.711f;  // ems

/// In ems, with the origin on the baseline and y pointing down.
struct Glyph {
    Path outline;
    float advance = 0;
};

// FreeType reports where a contour starts but not where it ends, so each new start closes the
// contour before it and the last is closed after the walk. The result keeps the source's units and
// upward y; glyph() converts both.
Path outlineOf(FT_Outline& source) {
    static constexpr auto point = [](const FT_Vector* v) { return Vec2(v->x, v->y); };
    static constexpr auto path = [](void* user) -> Path& { return *static_cast<Path*>(user); };
    const FT_Outline_Funcs steps{
        .move_to =
            [](const FT_Vector* to, void* user) {
                if (!path(user).steps().empty()) path(user).close();
                path(user).moveTo(point(to));
                return 0;
            },
        .line_to =
            [](const FT_Vector* to, void* user) {
                path(user).lineTo(point(to));
                return 0;
            },
        .conic_to =
            [](const FT_Vector* control, const FT_Vector* to, void* user) {
                path(user).quadTo(point(control), point(to));
                return 0;
            },
        .cubic_to =
            [](const FT_Vector* first, const FT_Vector* second, const FT_Vector* to, void* user) {
                path(user).curveTo(point(first), point(second), point(to));
                return 0;
            },
        .shift = 0,
        .delta = 0};
    Path outline;
    FT_Outline_Decompose(&source, &steps, &outline);
    if (!outline.steps().empty()) outline.close();
    return outline;
}

/// Reads each glyph once. Textures are painted on several threads, and FreeType takes one at a
/// time.
class GlyphStore {
public:
    GlyphStore() {
        if (FT_Init_FreeType(&library_) != 0) throw std::runtime_error("FreeType did not start");
    }
    GlyphStore(const GlyphStore&) = delete;
    GlyphStore& operator=(const GlyphStore&) = delete;
    // Also frees the faces opened from this library, so faces_ needs no clean-up of its own.
    ~GlyphStore() { FT_Done_FreeType(library_); }

    // The reference stays good after the lock is released: map nodes do not move when others are
    // inserted, and an entry is not written again once filled.
    const Glyph& glyph(Typeface typeface, char32_t code) {
        const std::lock_guard lock(mutex_);
        const FT_Face face = open(typeface);
        // A code that fails to load keeps its new entry, with an empty outline and no advance, and
        // is not tried again.
        const auto [entry, isNew] = glyphs_.try_emplace({face, code});
        if (isNew && FT_Load_Char(face, code, FT_LOAD_NO_SCALE) == 0) {
            // Unscaled loading gives font units, so no pixel size has to be set. With 2048 units
            // to the em, an advance of 1024 becomes 0.5. The negative y scale below turns the
            // font's upward y downward.
            const float unit = 1.0f / face->units_per_EM;
            entry->second.outline.add(outlineOf(face->glyph->outline), Vec2(0), {unit, -unit});
            entry->second.advance = static_cast<float>(face->glyph->advance.x) * unit;
        }
        return entry->second;
    }

private:
    FT_Face open(Typeface typeface) {
        // Needs mutex_ held by the caller, since both the map and the library are shared.
        FT_Face& face = faces_[typeface];
        if (face) return face;
        const std::string path = fontPath(typeface);
        if (FT_New_Face(library_, path.c_str(), 0, &face) != 0)
            throw std::runtime_error("cannot open the font " + path);
        return face;
    }

    std::mutex mutex_;
    FT_Library library_ = nullptr;
    std::map<Typeface, FT_Face> faces_;
    std::map<std::pair<FT_Face, char32_t>, Glyph> glyphs_;
};

const Glyph& glyphOf(Typeface typeface, char32_t code) {
    static GlyphStore store;
    return store.glyph(typeface, code);
}

std::u32string codePoints(std::string_view utf8) {
    std::u32string codes;
    for (const char c : utf8) {
        const auto byte = static_cast<unsigned char>(c);
        if ((byte & 0xc0) == 0x80 && !codes.empty()) {
            // Each continuation byte adds six bits to the code its lead byte began: C3 A9 gives 3,
            // then 3 * 64 + 41 = 233.
            codes.back() = codes.back() << 6 | (byte & 0x3f);
        } else {
            codes.push_back(byte & (byte >= 0xf0   ? 0x07
                                    : byte >= 0xe0 ? 0x0f
                                    : byte >= 0xc0 ? 0x1f
                                                   : 0x7f));
        }
    }
    return codes;
}

}  // namespace

float letteringWidth(std::string_view words, const Lettering& lettering) {
    // Starts one spacing short because the loop adds one after each code: three glyphs of 0.5 with
    // spacing 0.1 make 1.7 ems, or 34 at size 20.
    float width = words.empty() ? 0 : -lettering.spacing;
    for (const char32_t code : codePoints(words))
        width += glyphOf(lettering.face, code).advance + lettering.spacing;
    return width * lettering.size;
}

Path Path::text(std::string_view words, Vec2 at, const Lettering& lettering) {
    const float natural = letteringWidth(words, lettering);
    // Scales down but never up, and a maxWidth of 0 sets no limit. A natural width of 200 in a
    // maxWidth of 150 gives 0.75, which shrinks height and spacing as well.
    const float shrink =
        lettering.maxWidth > 0 && natural > lettering.maxWidth ? lettering.maxWidth / natural : 1;
    const float size = lettering.size * shrink;
    const float anchor = lettering.anchor == TextAnchor::Left     ? 0
                         : lettering.anchor == TextAnchor::Centre ? 0.5f
                                                                  : 1;
    Vec2 pen = at + Vec2(-natural * shrink * anchor, size * kCapitalHeight / 2);
    Path line;
    for (const char32_t code : codePoints(words)) {
        const Glyph& glyph = glyphOf(lettering.face, code);
        line.add(glyph.outline, pen, Vec2(size));
        pen.x += (glyph.advance + lettering.spacing) * size;
    }
    return line;
}

Path Path::icon(char32_t code, Vec2 centre, float size) {
    // Moves the origin half a size left and down, so that the em square standing on the baseline
    // is centred on `centre`.
    return Path().add(glyphOf(Typeface::Icons, code).outline, centre + Vec2(-size, size) / 2.0f,
                      Vec2(size));
}

}  // namespace tamrin
