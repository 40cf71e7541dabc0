#pragma once

#include <vector>

#include "platform/core/math.h"

namespace tamrin::ui {

/// A corner of a flat triangle. Colours are multiplied by their alpha. A shape with a soft edge
/// carries its outline in every corner, and the pixel shader works out how much of each pixel lies
/// inside it, which keeps a rounded box down to a quad or two.
struct UiVertex {
    /// Far enough inside that the edge reaches no pixel; in pixels.
    static constexpr float kNoEdge = 1e5f;
    /// Wider than any shape, so that a filled one has no inner edge; in pixels.
    static constexpr float kSolid = 1e9f;

    Vec2 position{0};
    Vec2 uv{0};
    Vec4 color{0};
    Vec2 local{0};  ///< pixels from the middle of the outline
    /// The outline's half size and corner radius, then the band that is drawn inside it; all in
    /// pixels. A negative band is a glow that fades out over that reach outside the outline.
    Vec4 outline{kNoEdge, kNoEdge, 0, kSolid};
    /// A hairline just inside the outline, over the rest: its colour and width in pixels.
    Vec4 edge{0};
    float edgeWidth = 0;
};

/// Three vertices each.
using Triangles = std::vector<UiVertex>;

/// A rectangle with round corners, whose edge fades out over one pixel.
struct RoundedBox {
    Vec2 low{0}, high{0};
    float radius = 0;
    float pixel = 1;  ///< The size of a screen pixel in the box's units.
};

/// The box, with uv running 0..1 from its lower left.
void addBox(Triangles& out, const RoundedBox& box, Vec4 color);
/// A line of `width` just inside the box's edge.
void addBorder(Triangles& out, const RoundedBox& box, float width, Vec4 color);
/// Gives a plain shape made by addBox a hairline of `width` just inside the box's edge, as
/// addBorder would draw it over the shape.
void addEdge(Triangles& shape, const RoundedBox& box, float width, Vec4 color);
/// A glow that fades out over `reach` outside the box's edge.
void addHalo(Triangles& out, const RoundedBox& box, float reach, Vec4 color);
/// With hard edges.
void addQuad(Triangles& out, Vec2 low, Vec2 high, Vec2 uvLow, Vec2 uvHigh, Vec4 color);

/// Keeps what lies on the side of `point` that `normal` points to.
void keepHalfPlane(Triangles& triangles, Vec2 point, Vec2 normal);
/// Keeps what has its uv within the rectangle.
void keepUvWithin(Triangles& triangles, Vec2 low, Vec2 high);
/// Keeps the share `amount` (0..1) of a full turn around `centre`, clockwise from straight up.
void keepWedge(Triangles& triangles, Vec2 centre, float amount);

}  // namespace tamrin::ui
