/*
 * Turns images, plates and text into triangles on the screen, grouped into runs that share a kind
 * and a picture. The add functions build a shape in shape_, in the placement's own units; commit
 * then moves it to the screen, appends it to a run and empties shape_. Anything left uncommitted
 * would be moved and coloured with the next shape. The order of the runs says what lies over what,
 * so joining an older run is allowed only where nothing in between is overlapped. Colours are
 * premultiplied by their alpha throughout.
 */
#include "platform/ui/draw_list.h"

#include <algorithm>
#include <limits>

namespace tamrin::ui {
namespace {

using Kind = DrawList::Kind;

constexpr float kEdgeWidth = 1.3f;                    // canvas units
constexpr float kIconRoom = 1.55f, kIconSize = 1.2f;  // of a leading icon, in ems
constexpr float kShadowAlpha = 0.4f;
constexpr int kSmallEm = 40;  // pixels; smaller text is placed to a part of a pixel

// Channels are limited to 0..1 before the multiplication: (1, 0.5, 0) with alpha 0.5, shown at
// 0.5, becomes (0.25, 0.125, 0, 0.25).
Vec4 premultiplied(Color color, float alpha) {
    const Vec4 straight = glm::clamp(Vec4{color.r, color.g, color.b, color.a}, 0.f, 1.f);
    const float cover = straight.a * clamp01(alpha);
    return {Vec3{straight} * cover, cover};
}

/// The colour of a pressed face. A picture can only be multiplied, and a dark plate only mixed.
Vec4 litUp(const Image& image, float alpha) {
    if (image.sprite) return premultiplied(image.color, alpha) * Vec4{2, 1.8f, 1.3f, 1};
    // White takes on the image's own alpha, so the mix brightens a face without making it more
    // solid: a channel of 0.2 rises to 0.48.
    return premultiplied(mix(image.color, kWhite.withAlpha(image.color.a), 0.35f), alpha);
}

void keepFilled(Triangles& shape, const Image& image, Vec2 size) {
    // A fill of zero or less never gets here, as add returns early for it.
    if (image.fill >= 1) return;
    switch (image.fillMethod) {
        // Only the part of the point along the normal matters: at a width of 200 and a fill of
        // 0.25 the cut is at x = 50.
        case Image::Fill::LeftToRight: return keepHalfPlane(shape, size * image.fill, {-1, 0});
        case Image::Fill::BottomToTop: return keepHalfPlane(shape, size * image.fill, {0, -1});
        case Image::Fill::Clockwise: return keepWedge(shape, size / 2.f, image.fill);
    }
}

/// Tints the shape along its length, and turns its uv into the sprite's.
void dress(Triangles& shape, const Image& image, Vec2 size) {
    const Vec4 tint = premultiplied(image.endTint, 1);
    Vec2 shown{1};
    if (image.spriteAspect > 0) {
        // The sprite is cropped around its middle, not stretched: a square one in a box of 200 by
        // 100 gives an excess of 2, and half of its height is shown. An aspect of 0 skips this and
        // stretches it.
        const float excess = size.x / size.y / image.spriteAspect;
        shown = excess > 1 ? Vec2{1, 1 / excess} : Vec2{excess, 1};
    }
    for (UiVertex& vertex : shape) {
        // Uses the shape's own uv, so it has to come before the next line changes that. The tint
        // grows to the right or downwards, from none to the full endTint.
        vertex.color *= glm::mix(Vec4{1}, tint, image.tintsRight ? vertex.uv.x : 1 - vertex.uv.y);
        vertex.uv = 0.5f + (vertex.uv - 0.5f) * shown * Vec2{1, -1};
    }
}

}  // namespace

// The layout is kept in the Text and made anew only when the string or the frame differs; a change
// of colour costs nothing. The reference holds until the Text is laid out again.
const TextLayout& layoutOf(Text& text, Vec2 size) {
    // Values of 0, 1 and 2 become shares of 0, 0.5 and 1. The vertical share is turned round
    // because y grows upwards.
    const auto share = [](Text::Align align) { return static_cast<float>(align) / 2; };
    const TextFrame frame{text.typeface,
                          text.size,
                          std::min(text.minSize, text.size),
                          size,
                          {share(text.horizontal), 1 - share(text.vertical)},
                          text.leadingIcon.empty() ? 0 : text.size * kIconRoom};
    if (!text.set || text.set->text != text.text || text.set->frame != frame)
        text.set =
            std::make_shared<SetText>(SetText{text.text, frame, layOutText(text.text, frame)});
    return text.set->layout;
}

// The part is given in the whole's own units, and the result keeps its axes and alpha, so it
// turns, scales and fades along.
Placement partOf(const Placement& whole, Area part) {
    return {part.size(), whole.toScreen(part.min), whole.axes, whole.alpha};
}

DrawList::Run* DrawList::runToJoin(Kind kind, const TexturePtr& alone, Area bounds) {
    const auto overlaps = [&](const Area& other) { return bounds.overlaps(other); };
    // From the newest run back; a reversed view of the runs does not build with clang's ranges.
    // NOLINTNEXTLINE(modernize-loop-convert)
    for (auto run = runs_.rbegin(); run != runs_.rend(); ++run) {
        // Tested before the overlap, since shapes within one run keep their order. With a plate,
        // then text on it, a second plate elsewhere joins the first; if it touched the text, it
        // would need a new run to lie over it.
        if (run->kind == kind && run->picture == alone) return &*run;
        if (std::ranges::any_of(run->bounds, overlaps)) return nullptr;
    }
    return nullptr;
}

void DrawList::commit(const Placement& placement, Kind kind, const TexturePtr& alone) {
    if (shape_.empty()) return;
    // Starts inside out, so that the first vertex sets both corners.
    Area bounds{Vec2{std::numeric_limits<float>::max()},
                Vec2{std::numeric_limits<float>::lowest()}};
    for (UiVertex& vertex : shape_) {
        vertex.position = placement.toScreen(vertex.position);
        bounds = {glm::min(bounds.min, vertex.position), glm::max(bounds.max, vertex.position)};
    }
    Run* run = runToJoin(kind, alone, bounds);
    if (!run) run = &runs_.emplace_back(Run{kind, alone});
    run->vertices.insert(run->vertices.end(), shape_.begin(), shape_.end());
    run->bounds.push_back(bounds);
    shape_.clear();
}

// False means that the sprite has to be drawn from its own texture. Both early returns come before
// shape_ is altered, so the caller can still commit it with the sprite's uv.
bool DrawList::placeInAtlas(const Placement& placement, const Image& image) {
    const std::optional<PictureAtlas::Entry> entry = pictures_.place(image.sprite);
    if (!entry) return false;
    // Shown much smaller, it needs more of its smaller levels than the atlas keeps.
    const Vec2 pixels =
        placement.size * Vec2{glm::length(placement.axes[0]), glm::length(placement.axes[1])};
    // A sprite 512 texels wide shown on 64 pixels has 8 texels to a pixel. The small floor
    // prevents a division by zero.
    const Vec2 texelsPerPixel = Vec2{entry->size} / glm::max(pixels, Vec2{1e-3f});
    if (std::max(texelsPerPixel.x, texelsPerPixel.y) > 1 << (PictureAtlas::kLevels - 1))
        return false;
    // What lies over clear texels costs as much to draw as the rest.
    keepUvWithin(shape_, entry->seenLow, entry->seenHigh);
    // Follows the trimming, whose limits are in the sprite's uv and not in the atlas's.
    for (UiVertex& vertex : shape_) vertex.uv = glm::mix(entry->uvLow, entry->uvHigh, vertex.uv);
    return true;
}

void DrawList::add(const Placement& placement, const Image& image, bool pressed) {
    const Vec2 size = placement.size;
    // Written as a negated test so that a NaN is turned away as well.
    if (!(image.fill > 0 && size.x > 0 && size.y > 0 && placement.scale() > 0)) return;
    // The last value is the size of one screen pixel in the placement's units.
    const RoundedBox box{Vec2{0}, size, image.cornerRadius, 1 / placement.scale()};
    const Vec4 color =
        pressed ? litUp(image, placement.alpha) : premultiplied(image.color, placement.alpha);
    const Vec4 edge =
        premultiplied(pressed ? image.edge.withAlpha(0.8f) : image.edge, placement.alpha);
    bool hairlineDrawn = false;
    if (color.a > 0) {
        if (image.shadowReach > 0)
            addHalo(shape_, box, image.shadowReach, {0, 0, 0, kShadowAlpha * color.a});
        // The shadow is committed by itself, because dress and keepFilled work on all of shape_
        // and would tint and cut it too.
        commit(placement, Kind::Plain);

        const bool rounded = image.cornerRadius > 0 || placement.axes[0].y != 0;
        if (image.borderWidth > 0) addBorder(shape_, box, image.borderWidth, color);
        else if (rounded) addBox(shape_, box, color);
        else addQuad(shape_, Vec2{0}, size, Vec2{0}, Vec2{1}, color);
        dress(shape_, image, size);
        keepFilled(shape_, image, size);
        // A whole plain face takes its hairline along, which saves going over its pixels again.
        hairlineDrawn =
            edge.a > 0 && rounded && image.borderWidth <= 0 && image.fill >= 1 && !image.sprite;
        // Added after the tint and the cut, so that the hairline keeps its own colour.
        if (hairlineDrawn) addEdge(shape_, box, kEdgeWidth, edge);
        if (!image.sprite) commit(placement, Kind::Plain);
        else if (placeInAtlas(placement, image)) commit(placement, Kind::Picture);
        else commit(placement, Kind::Picture, image.sprite);
    }
    // Also reached when the face is fully clear, which leaves just the outline, and for a
    // part-filled image, whose outline still goes round the whole box.
    if (edge.a > 0 && !hairlineDrawn) {
        addBorder(shape_, box, kEdgeWidth, edge);
        commit(placement, Kind::Plain);
    }
}

void DrawList::addPlate(const Placement& placement, Area part, Color color, float radius) {
    addBox(shape_, {part.min, part.max, radius, 1 / placement.scale()},
           premultiplied(color, placement.alpha));
    commit(placement, Kind::Plain);
}

void DrawList::add(const Placement& placement, Text& text) {
    const Vec4 color = premultiplied(text.color, placement.alpha);
    if (text.text.empty() || !(color.a > 0 && placement.scale() > 0)) return;
    const TextLayout& layout = layoutOf(text, placement.size);
    if (text.bubble.a > 0) {
        const Vec2 padding{16, 14};
        addPlate(placement, {layout.low - padding, layout.high + padding}, text.bubble, 18);
    }
    if (text.shadow) {
        // The drop grows with the text between two limits: at size 34 it is 2.04 units down and
        // about 1.22 to the right.
        const Vec2 drop = Vec2{0.6f, -1} * clamp(layout.size * 0.06f, 1.3f, 3);
        // The part has no size, since addGlyphs uses only its origin, axes and alpha-free scale;
        // the glyph positions come from the layout.
        addGlyphs(partOf(placement, {drop, drop}), layout, text.typeface,
                  {0, 0, 0, 0.65f * color.a});
    }
    addGlyphs(placement, layout, text.typeface, color);
    if (text.leadingIcon.empty()) return;
    const float side = text.size * kIconSize;
    // The icon goes into the room that layoutOf set aside: at size 20 that is 31 units for an icon
    // of 24, which leaves a gap of 7.
    const Vec2 corner{layout.low.x - text.size * kIconRoom,
                      (layout.low.y + layout.high.y - side) / 2};
    addGlyphs(partOf(placement, {corner, corner + side}),
              layOutText(text.leadingIcon, {Typeface::Icons, side, side, Vec2{side}}),
              Typeface::Icons, color);
}

void DrawList::addGlyphs(const Placement& placement, const TextLayout& layout, Typeface typeface,
                         Vec4 color) {
    const float wantedEm = layout.size * placement.scale();
    // Glyphs are kept at whole pixel sizes: 23 units at a scale of 1.5 is 34.5, and uses the
    // glyphs of 35.
    const int em = static_cast<int>(clamp(std::round(wantedEm), 1, GlyphAtlas::kLargestEm));
    // Upright text is set on whole pixels, which keeps it sharp.
    const bool sharp =
        placement.axes == glm::mat2{placement.scale()} && em < GlyphAtlas::kLargestEm;
    const float shifts = em < kSmallEm ? GlyphAtlas::kShifts : 1;
    // Units per glyph pixel. Sharp text is placed in screen pixels, one to one; other text stays
    // in the placement's units, and larger text is stretched from the largest em.
    const float unit = sharp ? 1 : layout.size / em;

    for (const PlacedGlyph& glyph : layout.glyphs) {
        Vec2 pen = glyph.pen;
        int shift = 0;
        if (sharp) {
            const Vec2 exact = placement.toScreen(pen);
            const float x = std::round(exact.x * shifts) / shifts;
            // The whole part of x goes to the pen and the rest picks a glyph drawn with that
            // shift. If kShifts were 4, a small text's x of 10.3 would become 10.25: pen 10, shift
            // 1.
            pen = {std::floor(x), std::round(exact.y)};
            shift = static_cast<int>((x - pen.x) * GlyphAtlas::kShifts);
        }
        const GlyphAtlas::Entry entry = glyphs_.glyph(typeface, glyph.index, em, shift);
        const Vec2 size = entry.size;
        // The bearing leads from the pen to the glyph's upper left, so its height is taken off to
        // reach the lower left.
        const Vec2 low = pen + (Vec2{entry.bearing} - Vec2{0, size.y}) * unit;
        const Vec2 corner = entry.corner;
        const float side = GlyphAtlas::kSide;
        // The atlas counts its rows downwards, so the quad's lower edge takes the larger v.
        addQuad(shape_, low, low + size * unit, (corner + Vec2{0, size.y}) / side,
                (corner + Vec2{size.x, 0}) / side, color);
    }
    // Sharp vertices are on the screen already, and the real placement would move them a second
    // time.
    commit(sharp ? Placement{} : placement, Kind::Glyphs);
}

}  // namespace tamrin::ui
