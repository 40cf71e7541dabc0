// Shapes and words.

#include "content/screens/kit/kit.h"
#include "menu/language.h"

namespace tamrin::kit {
namespace {

constexpr float kSmallestShare = 0.6f;  // of a style's size
constexpr float kRound = 1e4f;          // a radius beyond any shape's

template <class Field>
TextStyle changed(TextStyle style, Field TextStyle::*field, Field value) {
    // Works on a copy, so shared styles such as kBody stay as they are and calls can be chained:
    // each one returns a new style with one field replaced.
    style.*field = value;
    return style;
}

}  // namespace

TextStyle TextStyle::sized(float to) const { return changed(*this, &TextStyle::size, to); }
TextStyle TextStyle::in(Color to) const { return changed(*this, &TextStyle::color, to); }
TextStyle TextStyle::shadowed() const { return changed(*this, &TextStyle::shadow, true); }
TextStyle TextStyle::left() const {
    return changed(*this, &TextStyle::horizontal, Text::Align::Start);
}
TextStyle TextStyle::right() const {
    return changed(*this, &TextStyle::horizontal, Text::Align::End);
}
TextStyle TextStyle::top() const {
    return changed(*this, &TextStyle::vertical, Text::Align::Start);
}

Object& canvas(std::string name, int layer) {
    Object& root = Object::create(std::move(name));
    root.add<Canvas>(layer);
    return root;
}

Object& box(Object& parent, Slot slot, std::string name) {
    Object& object = parent.addChild(std::move(name));
    Rect& rect = object.add<Rect>();
    rect.anchorMin = slot.anchorMin;
    rect.anchorMax = slot.anchorMax;
    // Turns the slot's two corners into a centre and an extent. Corners of (10, 4) and (-10, -4)
    // give an offset of 0 and a size of (-20, -8): an inset from stretched anchors is a negative
    // size.
    rect.offset = (slot.low + slot.high) / 2.f;
    rect.size = slot.high - slot.low;
    return object;
}

Object& hiddenBox(Object& parent, Slot slot, std::string name) {
    Object& object = box(parent, slot, std::move(name));
    // The object is complete before it is switched off, so whoever shows it only has to make it
    // active.
    object.setActive(false);
    return object;
}

Image& plate(Object& parent, Slot slot, Color color, float radius) {
    auto& image = box(parent, slot, "plate").add<Image>();
    image.color = color;
    image.cornerRadius = radius;
    return image;
}

Image& panel(Object& parent, Slot slot) {
    Image& image = plate(parent, slot, kPanel.shaded(1.25f), 24);
    // The tint at the far end is darker than white, which shades the panel from one end to the
    // other.
    image.endTint = kWhite.shaded(0.62f);
    image.edge = kWhite.withAlpha(0.13f);
    image.shadowReach = 34;
    image.blocksTouches = true;
    return image;
}

Image& picture(Object& parent, Slot slot, TexturePtr sprite, float radius) {
    Image& image = plate(parent, slot, kWhite, radius);
    image.sprite = std::move(sprite);
    return image;
}

Image& bar(Object& parent, Slot slot, Color color) {
    Image& track = plate(parent, slot, kBlack.withAlpha(0.45f), kRound);
    track.edge = kWhite.withAlpha(0.18f);
    // The filling is a child of the track, inset by 2, so the track's edge stays visible around it
    // and hiding the track hides both.
    Image& filling = plate(track.object(), Slot{}.inset(2), color, kRound);
    filling.endTint = kWhite.shaded(0.82f);
    return filling;
}

Text& label(Object& parent, Slot slot, std::string text, const TextStyle& style) {
    Text& made = box(parent, slot, "text").add<Text>();
    made.text = std::move(text);
    made.typeface = style.typeface;
    made.size = style.size;
    // The lower limit follows the style's own size: 26 may shrink to 15.6, and 44 to 26.4.
    made.minSize = style.size * kSmallestShare;
    made.color = style.color;
    made.shadow = style.shadow;
    made.horizontal = style.horizontal;
    made.vertical = style.vertical;
    return made;
}

Text& caption(Object& parent, Slot slot, Words words, const TextStyle& style) {
    // The English text is copied into the label first, and only then are the words moved into
    // LANG_CHANGE. Swapping these steps would leave the label with an emptied string.
    Text& text = label(parent, slot, words.english, style);
    text.object().add<LANG_CHANGE>(std::move(words));
    return text;
}

Text& icon(Object& parent, Slot slot, std::string name, Color color) {
    return label(parent, slot, std::move(name), {Typeface::Icons, kRound, color});
}

Image& badge(Object& parent, Slot slot, std::string iconName, Color color) {
    Image& disc = plate(parent, slot, color, kRound);
    disc.endTint = kWhite.shaded(0.8f);
    // Weighs the channels by how bright they look, green most and blue least, to pick an ink that
    // stands out. A disc of (1, 0.7, 0.1) comes to 0.73 and gets the dark ink; one of (0.9, 0.3,
    // 0.3) comes to 0.48 and gets white. Alpha plays no part.
    const bool light = 0.3f * color.r + 0.6f * color.g + 0.1f * color.b > 0.6f;
    icon(disc.object(), Slot{}.share(Vec2{0.2f}, Vec2{0.8f}), std::move(iconName),
         light ? kOnAccent : kWhite);
    return disc;
}

Text& statRow(Object& parent, Slot slot, std::string iconName, Words words, Color tint) {
    Object& row = plate(parent, slot, kWell, 12).object();
    Slot rest = Slot{}.inset(14, 3);
    icon(row, rest.cutLeft(32, 12), std::move(iconName), tint);
    // Caption and value share the row at 60 to 40, aligned to opposite sides, so long words shrink
    // or wrap before they reach the value.
    caption(row, rest.share({0, 0}, {0.6f, 1}), std::move(words), kLabel.left());
    // Starts empty, and the caller writes the value through the returned Text. It is a label, not
    // a caption, so no language change overwrites that value.
    return label(row, rest.share({0.6f, 0}, {1, 1}), {}, kHeading.sized(27).right());
}

}  // namespace tamrin::kit
