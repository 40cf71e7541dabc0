#pragma once

// Where the shown parts of the canvases are. Worked out on demand, so that a frame that is neither
// touched nor drawn pays nothing.

#include "platform/ui/controls.h"
#include "platform/ui/graphics.h"

namespace tamrin::ui {

/// A rectangle on the screen. Its own units run from (0, 0) at its lower left to `size`.
struct Placement {
    Vec2 size{0};
    Vec2 origin{0};  ///< pixels
    glm::mat2 axes{1};
    float alpha = 1;

    Vec2 toScreen(Vec2 local) const { return origin + axes * local; }
    Vec2 toLocal(Vec2 pixels) const { return glm::inverse(axes) * (pixels - origin); }
    bool contains(Vec2 pixels) const { return Area{Vec2{0}, size}.contains(toLocal(pixels)); }
    /// Pixels to a unit.
    float scale() const { return std::max(glm::length(axes[0]), glm::length(axes[1])); }
    /// The upright box round a part of it.
    Area bounds(Area part) const;
    Area bounds() const { return bounds({Vec2{0}, size}); }
};

/// A shown object and those of its components that are on.
struct Node {
    Object* object = nullptr;
    Placement placement;
    bool pressed = false;  ///< it is, or lies on, a control with a finger on it
    Image* image = nullptr;
    Text* text = nullptr;
    Control* control = nullptr;
};

enum class Looks { AtRest, Live };

/// Bottom one first. Live looks have the pressed controls sunk in and the idle ones dimmed.
std::vector<Node> shownNodes(Looks looks = Looks::AtRest);
/// What the object and those under it would add if it were shown.
std::vector<Node> nodesUnder(Object& root);
/// The node that a finger at the point lands on: a control, or an image that blocks touches.
const Node* nodeAt(const std::vector<Node>& nodes, Vec2 pixels);
Placement placementOf(const Object& object);
/// Shown and on, and so is its canvas.
bool onScreen(const Component& component);

}  // namespace tamrin::ui
