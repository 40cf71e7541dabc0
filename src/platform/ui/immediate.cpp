/*
 * Keeps the boxes, labels and buttons that are drawn by plain calls, and matches touches to the
 * buttons. Touches are tested against the items still held from the last drawing, so they must be
 * offered before forgetImmediateDrawing. A tap is then seen by drawButton when the button is drawn
 * again, and must be forgotten after that, or it would count twice.
 */
#include "platform/ui/immediate.h"

#include <optional>

#include "platform/core/service.h"
#include "platform/device/device.h"
#include "platform/ui/ui.h"

namespace tamrin::ui {
namespace {

struct Item {
    Area area;  ///< pixels from the lower left
    Color fill = kClear;
    std::string text{};
    float textSize = 0;
    Color ink{};
    bool button = false;
};

struct Immediate {
    std::vector<Item> items;
    std::optional<Touch> press;  ///< where a finger came down on a button
    std::optional<Vec2> tap;     ///< where it was lifted in this frame
};

Immediate& state() { return sceneLocal<Immediate>(); }

// Flips y, so the edges swap roles: on a screen 1000 high, 10 to 50 from the top becomes 950 to
// 990 from the bottom.
Area fromLowerLeft(Area area) {
    const float height = device::screenSize().y;
    return {{area.min.x, height - area.max.y}, {area.max.x, height - area.min.y}};
}

}  // namespace

void drawBox(Area area, Color color) { state().items.push_back({fromLowerLeft(area), color}); }

void drawLabel(Area area, const std::string& text, float pixelSize, Color color) {
    state().items.push_back({fromLowerLeft(area), kClear, text, pixelSize, color});
}

bool drawButton(Area area, const std::string& text) {
    const Area placed = fromLowerLeft(area);
    Immediate& now = state();
    // The text is half the button's height, and addImmediateDrawing halves that again for the
    // corners: 80 pixels high gives text of 40 and a radius of 20.
    now.items.push_back({placed, rgb(0x202838, 0.85f), text, placed.size().y / 2, kWhite, true});
    // Both ends of the touch must lie on the button, so sliding off cancels it. A tap is recorded
    // only while there is a press and they are dropped together, so press can be read here.
    return now.tap && placed.contains(*now.tap) && placed.contains(now.press->position);
}

bool takeImmediateTouch(const Touch& touch) {
    Immediate& now = state();
    const bool onButton = std::ranges::any_of(now.items, [&](const Item& item) {
        return item.button && item.area.contains(touch.position);
    });
    // A later touch with the same id counts as the lift whatever its phase, so moves must not be
    // passed in.
    if (touch.phase == Touch::Phase::Began && onButton) now.press = touch;
    else if (now.press && now.press->id == touch.id) now.tap = touch.position;
    return onButton;
}

void forgetImmediateTap() {
    // Without a tap the press stays, so a finger may rest on a button over several frames.
    if (std::exchange(state().tap, {})) state().press.reset();
}

void forgetImmediateDrawing() { state().items.clear(); }

void addImmediateDrawing(DrawList& list) {
    for (const Item& item : state().items) {
        const Placement placement = partOf({}, item.area);
        Image image;
        image.color = item.fill;
        image.cornerRadius = item.button ? item.textSize / 2 : 0;
        // The fill goes in before the text, which then lies on top. Boxes have an empty text and
        // labels a clear fill, so all items take the same path.
        list.add(placement, image);
        Text text;
        text.text = item.text;
        text.color = item.ink;
        text.size = item.textSize;
        text.minSize = item.textSize / 2;
        if (!item.button) text.horizontal = text.vertical = Text::Align::Start;
        list.add(placement, text);
    }
}

std::vector<std::string> immediateTexts() {
    std::vector<std::string> texts;
    for (const Item& item : state().items)
        if (!item.text.empty()) texts.push_back(item.text);
    return texts;
}

}  // namespace tamrin::ui
