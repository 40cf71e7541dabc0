// Gathers a frame of the UI and draws it.

#include "platform/core/service.h"
#include "platform/device/device.h"
#include "platform/ui/immediate.h"
#include "platform/ui/markers.h"
#include "platform/ui/ui.h"

namespace tamrin::ui {
namespace {

// The knob's centre runs from half a height to the width less half a height, the same range that
// Slider::onPointerDrag uses, so the knob stays under the finger. Later plates lie over earlier
// ones: track, filled part, halo, white disc, coloured centre.
void addSlider(DrawList& list, const Placement& placement, const Slider& slider) {
    constexpr float kHalfTrack = 5;
    const float middle = placement.size.y / 2;
    const float start = middle, end = placement.size.x - middle;
    const Vec2 knob{lerp(start, end, slider.value()), middle};
    const Vec2 trackLow{start - kHalfTrack, middle - kHalfTrack};
    list.addPlate(placement, {trackLow, Vec2{end, middle} + kHalfTrack}, kWhite.withAlpha(0.18f),
                  kHalfTrack);
    list.addPlate(placement, {trackLow, knob + kHalfTrack}, slider.color, kHalfTrack);
    const auto addDisc = [&](float radius, Color color) {
        list.addPlate(placement, {knob - radius, knob + radius}, color, radius);
    };
    if (slider.pressed()) addDisc(middle, slider.color.withAlpha(0.3f));
    addDisc(middle * 0.62f, kWhite);
    addDisc(middle * 0.3f, slider.color);
}

void addDropdown(DrawList& list, const Placement& placement, const Dropdown& dropdown) {
    const float arrowStart = placement.size.x - 44;
    Text text;
    text.size = 23;
    // Fails for an empty list, where the value is 0, and for options that were replaced by fewer
    // since the value was set. The text then stays empty.
    if (dropdown.value() < std::ssize(dropdown.options))
        text.text = dropdown.options[dropdown.value()];
    list.add(partOf(placement, {{14, 0}, {arrowStart, placement.size.y}}), text);
    text.text = "expand_more";
    text.typeface = Typeface::Icons;
    text.size = 34;
    list.add(partOf(placement, {{arrowStart, 0}, placement.size - Vec2{8, 0}}), text);
}

/// The panels that markers keep clear of: all that are shown, but for those that cover much of the
/// screen.
std::vector<Area> panelsOf(const std::vector<Node>& nodes) {
    constexpr float kLargestShare = 0.15f;  // of the screen's area
    const Vec2 screen = device::screenSize();
    std::vector<Area> panels;
    for (const Node& node : nodes) {
        if (!node.image || node.placement.alpha <= 0 || node.image->color.a <= 0) continue;
        const Area area = node.placement.bounds();
        const Vec2 size = area.size();
        // On a screen of 1000 by 2000 the limit is 300000 square pixels: a panel of 600 by 400
        // counts, one of 600 by 600 does not.
        if (size.x * size.y < kLargestShare * screen.x * screen.y) panels.push_back(area);
    }
    return panels;
}

DrawList gather(GlyphAtlas& glyphs, PictureAtlas& pictures) {
    pictures.beginFrame();
    DrawList list{glyphs, pictures};
    const std::vector<Node> nodes = shownNodes(Looks::Live);
    // Added before the nodes, so that the UI covers the markers where they meet; the immediate
    // drawing comes last and lies on top.
    addMarkers(list, panelsOf(nodes));
    for (const Node& node : nodes) {
        if (node.placement.alpha <= 0) continue;
        if (node.image) list.add(node.placement, *node.image, node.pressed);
        if (node.text) list.add(node.placement, *node.text);
        // A node without a control holds null here, which the cast passes on as null.
        if (auto* slider = dynamic_cast<Slider*>(node.control))
            addSlider(list, node.placement, *slider);
        if (auto* dropdown = dynamic_cast<Dropdown*>(node.control))
            addDropdown(list, node.placement, *dropdown);
    }
    addImmediateDrawing(list);
    return list;
}

}  // namespace

void draw() {
    auto& glyphs = service<GlyphAtlas>();
    auto& pictures = service<PictureAtlas>();
    // Gathering is also what fills the atlases, so only afterwards is it known whether there was
    // room.
    const DrawList list = gather(glyphs, pictures);
    if (!glyphs.full() && !pictures.wantsClearing()) return present(list, glyphs, pictures);
    // Sizes and pictures that are no longer shown have used up the room.
    if (glyphs.full()) glyphs.clear();
    // Each atlas is cleared on its own account, which spares the other from being filled again.
    if (pictures.wantsClearing()) pictures.clear();
    // The first list is thrown away because its vertices point at places in an atlas that has just
    // been cleared. The second is shown whatever the atlases say, so a frame is gathered at most
    // twice.
    present(gather(glyphs, pictures), glyphs, pictures);
}

}  // namespace tamrin::ui
