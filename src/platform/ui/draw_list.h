#pragma once

#include "platform/ui/glyph_atlas.h"
#include "platform/ui/layout.h"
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

/// One frame of the UI as triangles in pixels, in runs that share a texture.
class DrawList {
public:
    struct Run {
        enum class Kind { Plain, Glyphs, Picture } kind;
        TexturePtr picture;
        int count = 0;  ///< vertices
    };

    explicit DrawList(GlyphAtlas& atlas) : atlas_(atlas) {}

    void add(const Placement& placement, const Image& image, bool pressed = false);
    void add(const Placement& placement, Text& text);
    /// A plain shape over a part of the placement.
    void addPlate(const Placement& placement, Area part, Color color, float radius);

    const Triangles& vertices() const { return vertices_; }
    const std::vector<Run>& runs() const { return runs_; }

private:
    void addGlyphs(const Placement& placement, const TextLayout& layout, Typeface typeface,
                   Vec4 color);
    /// Moves `shape_` to the screen and into the list.
    void commit(const Placement& placement, Run::Kind kind, const TexturePtr& picture = {});

    GlyphAtlas& atlas_;
    Triangles shape_;
    Triangles vertices_;
    std::vector<Run> runs_;
};

/// A part of a placement as one of its own.
Placement partOf(const Placement& whole, Area part);

/// Draws the list over the bound framebuffer.
void present(const DrawList& list, GlyphAtlas& atlas);

}  // namespace ui
}  // namespace tamrin
