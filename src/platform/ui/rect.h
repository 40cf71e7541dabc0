#pragma once

#include "platform/scene/object.h"

namespace tamrin {

/// The root of a screen layer, as large as the screen. What is under it is laid out in canvas
/// units, y up: the canvas is at least kDesignSize each way, and grows with the screen's shape.
/// Children are drawn over their parents and earlier siblings. A canvas that is off is not drawn or
/// touched.
class Canvas : public Component {
public:
    static constexpr float kDesignWidth = 1120;
    static constexpr float kDesignHeight = 720;

    explicit Canvas(int drawOrder = 0) : sortOrder(drawOrder) {}

    int sortOrder;  ///< higher lies on top

    /// Pixels to a canvas unit.
    static float scale();

    void onEnable() override;
    void onDisable() override;
};

/// A place in the parent's rectangle. An object without one fills its parent. The object's local z
/// angle (anticlockwise) and local scale turn and scale it about the pivot.
class Rect : public Component {
public:
    Vec2 anchorMin{0.5f};  ///< shares of the parent's rectangle
    Vec2 anchorMax{0.5f};
    Vec2 pivot{0.5f};  ///< a share of its own rectangle
    Vec2 offset{0};    ///< of the pivot, in canvas units
    Vec2 size{100};    ///< canvas units, added to the span between the anchors
    float alpha = 1;   ///< fades everything under it too

    /// In pixels, before any turning.
    Area screenArea() const;
    /// Where the pivot is, in pixels.
    Vec2 screenPosition() const;
    void setScreenPosition(Vec2 pixels);
};

}  // namespace tamrin
