#pragma once

#include "platform/ui/glyph_atlas.h"
#include "platform/ui/layout.h"
#include "platform/ui/picture_atlas.h"
#include "platform/ui/shapes.h"
#include "platform/ui/text_layout.h"

namespace tamrin {

struct SetText {
    std::string text;
    ui::TextFrame frame;
    ui::TextLayout layout;
};

namespace ui {

/// The text's lines in a rectangle of that size.
const TextLayout& layoutOf(Text& text, Vec2 size);

/// One frame of the UI as triangles in pixels, in runs that are each drawn at once. A shape joins
/// an earlier run of its kind when nothing in between overlaps it, which leaves the picture as it
/// would be in the order given.
class DrawList {
public:
    /// What a vertex's colour is multiplied by.
    enum class Kind { Plain, Glyphs, Picture };
    struct Run {
        Kind kind = Kind::Plain;
        TexturePtr picture;  ///< one drawn alone; otherwise pictures come from the atlas
        Triangles vertices;
        std::vector<Area> bounds;  ///< of each shape in it, in pixels
    };

    DrawList(GlyphAtlas& glyphs, PictureAtlas& pictures) : glyphs_(glyphs), pictures_(pictures) {}

    void add(const Placement& placement, const Image& image, bool pressed = false);
    void add(const Placement& placement, Text& text);
    /// A plain shape over a part of the placement.
    void addPlate(const Placement& placement, Area part, Color color, float radius);

    const std::vector<Run>& runs() const { return runs_; }

private:
    void addGlyphs(const Placement& placement, const TextLayout& layout, Typeface typeface,
                   Vec4 color);
    /// Moves `shape_` to the screen and into the list.
    void commit(const Placement& placement, Kind kind, const TexturePtr& alone = {});
    /// Turns the picture's uv into the atlas's; false if it is to be drawn alone.
    bool placeInAtlas(const Placement& placement, const Image& image);
    /// The latest run that a shape of that kind over `bounds` can join, if any.
    Run* runToJoin(Kind kind, const TexturePtr& alone, Area bounds);

    GlyphAtlas& glyphs_;
    PictureAtlas& pictures_;
    Triangles shape_;
    std::vector<Run> runs_;
};

/// A part of a placement as one of its own.
Placement partOf(const Placement& whole, Area part);

/// Draws the list over the bound framebuffer.
void present(const DrawList& list, GlyphAtlas& glyphs, PictureAtlas& pictures);

}  // namespace ui
}  // namespace tamrin
