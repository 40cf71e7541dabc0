// Gathers a frame of the UI and draws it.

#include "platform/core/service.h"
#include "platform/ui/immediate.h"
#include "platform/ui/markers.h"
#include "platform/ui/ui.h"

namespace tamrin::ui {
namespace {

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
    if (dropdown.value() < std::ssize(dropdown.options))
        text.text = dropdown.options[dropdown.value()];
    list.add(partOf(placement, {{14, 0}, {arrowStart, placement.size.y}}), text);
    text.text = "expand_more";
    text.typeface = Typeface::Icons;
    text.size = 34;
    list.add(partOf(placement, {{arrowStart, 0}, placement.size - Vec2{8, 0}}), text);
}

DrawList gather(GlyphAtlas& atlas) {
    DrawList list{atlas};
    addMarkers(list);
    for (const Node& node : shownNodes(Looks::Live)) {
        if (node.placement.alpha <= 0) continue;
        if (node.image) list.add(node.placement, *node.image, node.pressed);
        if (node.text) list.add(node.placement, *node.text);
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
    auto& atlas = service<GlyphAtlas>();
    const DrawList list = gather(atlas);
    if (!atlas.full()) return present(list, atlas);
    // Sizes that are no longer shown have used up the room.
    atlas.clear();
    present(gather(atlas), atlas);
}

}  // namespace tamrin::ui
