#pragma once

#include <vector>

#include "platform/core/math.h"

namespace tamrin::ui {

/// A corner of a flat triangle. Colours are multiplied by their alpha.
struct UiVertex {
    Vec2 position{0};
    Vec2 uv{0};
    Vec4 color{0};
};

/// Three vertices each.
using Triangles = std::vector<UiVertex>;

/// A rectangle with round corners. Its soft edges are geometry, so that no pixel needs more than a
/// blend.
struct RoundedBox {
    Vec2 low{0}, high{0};
    float radius = 0;
    float pixel = 1;  ///< The size of a screen pixel in the box's units.
};

/// The box, with uv running 0..1 from its lower left.
void addBox(Triangles& out, const RoundedBox& box, Vec4 color);
/// A line of `width` just inside the box's edge.
void addBorder(Triangles& out, const RoundedBox& box, float width, Vec4 color);
/// A glow that fades out over `reach` outside the box's edge.
void addHalo(Triangles& out, const RoundedBox& box, float reach, Vec4 color);
void addQuad(Triangles& out, Vec2 low, Vec2 high, Vec2 uvLow, Vec2 uvHigh, Vec4 color);

/// Keeps what lies on the side of `point` that `normal` points to.
void keepHalfPlane(Triangles& triangles, Vec2 point, Vec2 normal);
/// Keeps the share `amount` (0..1) of a full turn around `centre`, clockwise from straight up.
void keepWedge(Triangles& triangles, Vec2 centre, float amount);

}  // namespace tamrin::ui
