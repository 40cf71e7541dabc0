#pragma once

#include "platform/core/math.h"

namespace tamrin::kit {

inline constexpr float kGap = 14;  ///< canvas units between neighbours

inline const Vec2 kTopLeft{0, 1}, kTop{0.5f, 1}, kTopRight{1, 1};
inline const Vec2 kMidLeft{0, 0.5f}, kCentre{0.5f, 0.5f}, kMidRight{1, 0.5f};
inline const Vec2 kBottomLeft{0, 0}, kBottom{0.5f, 0}, kBottomRight{1, 0};

/// A part of a parent's rectangle that holds at any screen shape. `Slot{}` is the whole of it, and
/// a layout is made by cutting that up:
///
///     Slot rest = Slot{}.inset(20);
///     caption(parent, rest.cutTop(50), {"Pause", "Пауза"}, kHeading);
///     button(parent, rest.cutBottom(64).column(0, 2), ...);
///
/// Lengths are canvas units; a whole canvas is at least 1120 by 720.
struct Slot {
    Vec2 anchorMin{0};  ///< shares of the parent's rectangle
    Vec2 anchorMax{1};
    Vec2 low{0};  ///< of the corners from their anchors, y up
    Vec2 high{0};

    Slot inset(float margin) const { return inset(margin, margin); }
    Slot inset(float sides, float topAndBottom) const;
    Slot moved(Vec2 by) const { return {anchorMin, anchorMax, low + by, high + by}; }
    /// A fixed size at a corner, an edge's middle or the centre. `margin` moves it inwards from an
    /// edge; where the anchor is central it moves it right or up.
    Slot at(Vec2 anchor, Vec2 size, Vec2 margin = Vec2{0}) const;
    /// Between two shares of this slot, from its lower left.
    Slot share(Vec2 from, Vec2 to) const;

    // Each takes a strip, and the gap beside it, off this slot and gives the strip.
    Slot cutTop(float height, float gap = kGap);
    Slot cutBottom(float height, float gap = kGap);
    Slot cutLeft(float width, float gap = kGap);
    Slot cutRight(float width, float gap = kGap);

    /// One of equal cells, counted in reading order.
    Slot cell(int index, int columns, int rows, float gap = kGap) const;
    Slot column(int index, int count, float gap = kGap) const { return cell(index, count, 1, gap); }
    Slot row(int index, int count, float gap = kGap) const { return cell(index, 1, count, gap); }
};

/// Slot::at in the whole parent: `at(kTopRight, {80, 80}, {20, 20})`.
inline Slot at(Vec2 anchor, Vec2 size, Vec2 margin = Vec2{0}) {
    return Slot{}.at(anchor, size, margin);
}

}  // namespace tamrin::kit
