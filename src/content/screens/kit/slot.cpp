/*
 * Works out rectangles as two sums side by side: anchors, which are shares of the parent, and
 * offsets in canvas units from those anchors. The cut functions shrink the slot they are called on
 * and return the strip, so the order of cuts decides a layout; the others return a new slot.
 */
#include "content/screens/kit/slot.h"

namespace tamrin::kit {
namespace {

constexpr int kX = 0, kY = 1;

// Both anchors on the axis end at the low edge, so the strip keeps its length at any parent size.
// From a whole slot, length 50 and gap 14 give a strip from 0 to 50 and leave the rest starting at
// 64.
Slot cutLow(Slot& rest, int axis, float length, float gap) {
    Slot strip = rest;
    strip.anchorMax[axis] = rest.anchorMin[axis];
    strip.high[axis] = rest.low[axis] + length;
    rest.low[axis] += length + gap;
    return strip;
}

Slot cutHigh(Slot& rest, int axis, float length, float gap) {
    Slot strip = rest;
    strip.anchorMin[axis] = rest.anchorMax[axis];
    strip.low[axis] = rest.high[axis] - length;
    rest.high[axis] -= length + gap;
    return strip;
}

}  // namespace

Slot Slot::inset(float sides, float topAndBottom) const {
    const Vec2 margin{sides, topAndBottom};
    return {anchorMin, anchorMax, low + margin, high - margin};
}

Slot Slot::share(Vec2 from, Vec2 to) const {
    return {glm::mix(anchorMin, anchorMax, from), glm::mix(anchorMin, anchorMax, to),
            glm::mix(low, high, from), glm::mix(low, high, to)};
}

Slot Slot::at(Vec2 anchor, Vec2 size, Vec2 margin) const {
    Slot slot = share(anchor, anchor);
    const Vec2 inwards{anchor.x == 1 ? -1 : 1, anchor.y == 1 ? -1 : 1};
    // For anchor 1, size 80 and margin 20, low is -20 - 80 = -100 and high is -20.
    slot.low += margin * inwards - size * anchor;
    slot.high = slot.low + size;
    return slot;
}

Slot Slot::cutTop(float height, float gap) { return cutHigh(*this, kY, height, gap); }
Slot Slot::cutBottom(float height, float gap) { return cutLow(*this, kY, height, gap); }
Slot Slot::cutLeft(float width, float gap) { return cutLow(*this, kX, width, gap); }
Slot Slot::cutRight(float width, float gap) { return cutHigh(*this, kX, width, gap); }

Slot Slot::cell(int index, int columns, int rows, float gap) const {
    const Vec2 cells{columns, rows};
    // Rows are counted from the top but y runs up: index 4 of 3 columns and 2 rows is corner (1,
    // 0).
    const Vec2 corner{index % columns, rows - 1 - index / columns};
    // Growing by half a gap before sharing cancels the half taken off each cell, so outer cells
    // stay flush with the slot and neighbours stand a whole gap apart.
    return inset(-gap / 2).share(corner / cells, (corner + 1.f) / cells).inset(gap / 2);
}

}  // namespace tamrin::kit
