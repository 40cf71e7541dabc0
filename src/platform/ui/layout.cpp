/*
 * Works out where each object lies on the screen and lists the visible ones in drawing order. A
 * placement holds a size in local units, an origin in pixels and axes that turn one into the
 * other, and each child is placed within its parent's. Enabled canvases register themselves, and
 * shownNodes walks them by sort order, parents before children. The single-object functions climb
 * to the canvas instead, and leave out the looks of pressed and dimmed controls.
 */
#include "platform/ui/layout.h"

#include <algorithm>

#include "platform/core/service.h"
#include "platform/device/device.h"

namespace tamrin {
namespace ui {
namespace {

constexpr float kPressedInset = 2.5f;  // canvas units at each side

constexpr float kDimmedAlpha = 0.4f;

struct Canvases {
    std::vector<Canvas*> shown;
};

// The root of a canvas: at a scale of 2, a screen of 1600 by 900 pixels is 800 by 450 units.
Placement wholeScreen() {
    const float scale = Canvas::scale();
    return {device::screenSize() / scale, Vec2{0}, glm::mat2{scale}};
}

// The pivot picks the point between the anchors: with anchors 0 and 1 and a pivot of 0.5 it is the
// parent's middle.
Vec2 anchorIn(const Placement& parent, const Rect& rect) {
    return glm::mix(rect.anchorMin, rect.anchorMax, rect.pivot) * parent.size;
}

// The rect's size is added to the span of its anchors, so a stretched rect with size -20 is 20
// units smaller than its parent. In a parent 200 wide, anchors and pivot at 0.5 with size 40 put
// the left edge at 100 - 20 = 80.
Placement placeUpright(const Placement& parent, const Rect& rect) {
    const Vec2 size = (rect.anchorMax - rect.anchorMin) * parent.size + rect.size;
    const Vec2 corner = anchorIn(parent, rect) + rect.offset - rect.pivot * size;
    return {size, parent.toScreen(corner), parent.axes, parent.alpha * rect.alpha};
}

// Changes the axes while the pivot keeps its place on the screen. That place must be taken before
// the axes change, and the origin is then solved from it.
void turnAbout(Placement& placement, Vec2 pivotShare, const glm::mat2& turn) {
    const Vec2 pivot = pivotShare * placement.size;
    const Vec2 fixed = placement.toScreen(pivot);
    placement.axes *= turn;
    placement.origin = fixed - placement.axes * pivot;
}

Placement place(const Placement& parent, const Object& object, const Rect* rect) {
    Placement placement = rect ? placeUpright(parent, *rect) : parent;
    const Quat rotation = object.localRotation();
    const Vec3 scale = object.localScale();
    // An object without a Rect fills its parent and turns about the middle. The matrix columns are
    // the turned and scaled right and up directions, with depth dropped.
    if (rotation != kNoRotation || scale != Vec3{1})
        turnAbout(placement, rect ? rect->pivot : Vec2{0.5f},
                  {Vec2{rotation * kRight} * scale.x, Vec2{rotation * kUp} * scale.y});
    return placement;
}

void applyLooks(Node& node) {
    const Control& control = *node.control;
    if (!control.interactable && control.dimsWhenOff) node.placement.alpha *= kDimmedAlpha;
    if (!control.pressed() || !control.showsPress) return;
    node.pressed = true;
    // A side of 100 units shrinks by 1 - 5/100 = 0.95, which is 2.5 at each end. The floor of 40
    // keeps small controls from shrinking below 0.875.
    const float longest = std::max({node.placement.size.x, node.placement.size.y, 40.f});
    turnAbout(node.placement, Vec2{0.5f}, glm::mat2{1 - 2 * kPressedInset / longest});
}

// Depth first, with the node handed down after its looks are applied, so children dim, shrink and
// count as pressed along with their control.
void collect(Object& object, const Node& parent, Looks looks, std::vector<Node>& nodes) {
    Node node{&object, {}, parent.pressed};
    const Rect* rect = nullptr;
    // A Rect counts even when disabled. The starting node has no object, so the first canvas is
    // walked, while one nested below it ends its branch, enabled or not. If a kind occurs twice,
    // the last one is used.
    for (Component* component : object.components()) {
        if (auto* found = dynamic_cast<Rect*>(component)) rect = found;
        else if (parent.object && dynamic_cast<Canvas*>(component)) return;  // a layer of its own
        else if (!component->enabled()) continue;
        else if (auto* image = dynamic_cast<Image*>(component)) node.image = image;
        else if (auto* text = dynamic_cast<Text*>(component)) node.text = text;
        else if (auto* control = dynamic_cast<Control*>(component)) node.control = control;
    }
    node.placement = place(parent.placement, object, rect);
    if (node.control && looks == Looks::Live) applyLooks(node);
    if (node.image || node.text || node.control) nodes.push_back(node);
    for (Object* child : object.children())
        if (child->activeSelf()) collect(*child, node, looks, nodes);
}

// Climbs by calling placementOf in turn until it meets a canvas or an object without a parent.
Placement parentPlacement(const Object& object) {
    return object.parent() && !object.get<Canvas>() ? placementOf(*object.parent()) : wholeScreen();
}

}  // namespace

// The upright box round a part that may be turned: a 2 by 2 square at 45 degrees reaches 1.41 each
// way from its centre.
Area Placement::bounds(Area part) const {
    const Vec2 half = part.size() / 2.f;
    const Vec2 reach = glm::abs(axes[0] * half.x) + glm::abs(axes[1] * half.y);
    const Vec2 centre = toScreen(part.centre());
    return {centre - reach, centre + reach};
}

std::vector<Node> shownNodes(Looks looks) {
    // Sorts a copy, so the stored order of enabling survives and decides between canvases with
    // equal sortOrder.
    std::vector<Canvas*> canvases = sceneLocal<Canvases>().shown;
    std::ranges::stable_sort(canvases, {}, &Canvas::sortOrder);
    std::vector<Node> nodes;
    for (Canvas* canvas : canvases)
        collect(canvas->object(), {nullptr, wholeScreen()}, looks, nodes);
    return nodes;
}

std::vector<Node> nodesUnder(Object& root) {
    std::vector<Node> nodes;
    collect(root, {nullptr, parentPlacement(root)}, Looks::AtRest, nodes);
    return nodes;
}

// The result points into the given vector and must not outlive it. An image that blocks touches
// can be the hit without having a control.
const Node* nodeAt(const std::vector<Node>& nodes, Vec2 pixels) {
    // The last drawn is on top.
    const auto hit = std::find_if(nodes.rbegin(), nodes.rend(), [&](const Node& node) {
        return (node.control || (node.image && node.image->blocksTouches)) &&
               node.placement.contains(pixels);
    });
    return hit == nodes.rend() ? nullptr : &*hit;
}

Placement placementOf(const Object& object) {
    return place(parentPlacement(object), object, object.get<Rect>());
}

bool onScreen(const Component& component) {
    if (!component.running()) return false;
    const Canvas* canvas = component.object().getAbove<Canvas>();
    return canvas && canvas->running();
}

}  // namespace ui

// The smaller ratio is used so that the whole design area fits: twice its width and three times
// its height gives 2. The lower bound keeps wholeScreen from dividing by zero.
float Canvas::scale() {
    const Vec2 fit = device::screenSize() / Vec2{kDesignWidth, kDesignHeight};
    return std::max(std::min(fit.x, fit.y), 1e-3f);
}

void Canvas::onEnable() {
    auto& shown = sceneLocal<ui::Canvases>().shown;
    // A canvas enabled twice must not be listed twice, or its nodes would be drawn twice.
    if (std::ranges::find(shown, this) == shown.end()) shown.push_back(this);
}

void Canvas::onDisable() { std::erase(sceneLocal<ui::Canvases>().shown, this); }

// The parents' turns and scales count here, but not the object's own.
Area Rect::screenArea() const {
    return ui::placeUpright(ui::parentPlacement(object()), *this).bounds();
}

// This is the pivot's place: the size cancels out, leaving the anchor plus the offset.
Vec2 Rect::screenPosition() const {
    const ui::Placement parent = ui::parentPlacement(object());
    return parent.toScreen(ui::anchorIn(parent, *this) + offset);
}

// The inverse of screenPosition. It changes the offset alone, so the anchors and size stay as they
// are.
void Rect::setScreenPosition(Vec2 pixels) {
    const ui::Placement parent = ui::parentPlacement(object());
    offset = parent.toLocal(pixels) - ui::anchorIn(parent, *this);
}

}  // namespace tamrin
