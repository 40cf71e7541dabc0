/*
 * Turns pointer events into clicks, slider values and dropdown choices. The setters limit the
 * value, store it, and call onChange only if it differs. An open dropdown list is an object of its
 * own with a canvas and ordinary Buttons, and list_ both owns up to its being open and lets it be
 * closed.
 */
#include "platform/ui/controls.h"

#include "platform/device/device.h"
#include "platform/scene/scene.h"
#include "platform/ui/layout.h"
#include "platform/ui/ui.h"

namespace tamrin {
namespace {

constexpr int kListLayer = 900;
constexpr float kRowHeight = 56;  // canvas units
constexpr float kListMargin = 8;

// The lift must find this control at its position, so a finger that slid off does not count.
bool tapped(Control& control, const Pointer& pointer) {
    return control.interactable && ui::controlAt(pointer.position) == &control;
}

/// A child that covers an area given in canvas units from the canvas's lower left.
Object& addAt(Object& parent, std::string name, Area area) {
    Object& child = parent.addChild(std::move(name));
    Rect& rect = child.add<Rect>();
    rect.anchorMin = rect.anchorMax = rect.pivot = Vec2{0};
    rect.offset = area.min;
    rect.size = area.size();
    return child;
}

/// Under the control, or as near to that as the screen allows.
Area listArea(const Object& control, std::size_t rows) {
    const float screenHeight = device::screenSize().y / Canvas::scale();
    const Area own = ui::placementOf(control).bounds();
    // Rows shrink when they do not fit: on a screen 720 units high, 20 rows want 1120 and get 704,
    // or 35.2 each.
    const float height = std::min(rows * kRowHeight, screenHeight - 2 * kListMargin);
    // Too low a control pushes the list up: with its lower edge at 100 and three rows, 100 - 8 -
    // 168 = -76 becomes 8.
    const float bottom = std::max(own.min.y / Canvas::scale() - kListMargin - height, kListMargin);
    return {{own.min.x / Canvas::scale(), bottom}, {own.max.x / Canvas::scale(), bottom + height}};
}

}  // namespace

void Button::onPointerUp(const Pointer& pointer) {
    // Two fingers on one button make one click. The handler is copied as it may replace itself.
    if (!pressed() && onClick && tapped(*this, pointer)) std::function{onClick}();
}

void Slider::setValue(float value) {
    // A NaN differs even from itself, so if stored it would report a change each time.
    const float next = std::isnan(value) ? 0 : clamp01(value);
    if (std::exchange(value_, next) != next && onChange) onChange();
}

void Slider::onPointerDrag(const Pointer& pointer) {
    const ui::Placement placement = ui::placementOf(object());
    const float knob = placement.size.y / 2;
    // The knob's centre stops half a height from either end: at 300 by 40, x = 150 gives (150 -
    // 20) / 260 = 0.5.
    setValue((placement.toLocal(pointer.position).x - knob) / (placement.size.x - 2 * knob));
}

void Dropdown::setValue(int value) {
    // Without options the upper limit is -1, and the outer max makes it 0.
    const int next = std::max(std::min(value, static_cast<int>(options.size()) - 1), 0);
    if (std::exchange(value_, next) != next && onChange) onChange();
}

void Dropdown::onPointerUp(const Pointer& pointer) {
    if (!list_ && !options.empty() && tapped(*this, pointer)) build([this] { openList(); });
}

// The list is not a child of the dropdown, so it has to be closed here.
void Dropdown::onDisable() { destroy(list_); }

void Dropdown::openList() {
    list_ = Object::create(object().name + ":close");
    list_->add<Canvas>(kListLayer);
    auto& outside = list_->add<Button>();
    outside.showsPress = false;
    outside.onClick = [this] { destroy(list_); };

    const Area area = listArea(object(), options.size());
    auto& back = addAt(*list_, "list", area).add<Image>();
    back.color = listColor;
    back.cornerRadius = 12;
    back.shadowReach = 24;
    const float height = area.size().y / options.size();
    for (int i = 0; i < std::ssize(options); ++i) {
        // Row 0 is at the top, as y grows upwards.
        const float top = area.max.y - i * height;
        Object& row = addAt(*list_, object().name + ":" + std::to_string(i),
                            {{area.min.x, top - height}, {area.max.x, top}});
        auto& face = row.add<Image>();
        face.color = listColor;
        face.cornerRadius = back.cornerRadius;
        Text& text = row.add<Text>();
        text.text = options[i];
        text.size = 23;
        if (i == value_) text.color = chosenColor;
        row.add<Button>().onClick = [this, i] {
            // Closed first, so that onChange runs after the list has been dismissed.
            destroy(list_);
            setValue(i);
        };
    }
}

}  // namespace tamrin
