/*
 * Builds the triangles that flat UI shapes are drawn with, and cuts triangle lists down
 * afterwards. Boxes, borders and halos go through Outlined, which covers the shape with a few
 * triangles and gives each corner the outline in pixels, leaving the soft edge to the pixel
 * shader. The cutting functions end in keepWhere, which clips a list against one straight line.
 * Shapes are appended to `out`, while a cut works on the whole list, so whatever must stay uncut
 * belongs in another list.
 */
#include "platform/ui/shapes.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace tamrin::ui {
namespace {

constexpr float kQuarterTurn = kPi / 2;
/// Pixels each way; a smaller hole in a ring is cheaper to shade than to cut out.
constexpr float kLeastHole = 24;
/// Pixels; round corners of a smaller radius leave too little to cut off.
constexpr float kLeastCut = 6;
constexpr float kNoHole = std::numeric_limits<float>::max();

/// A box's outline as its vertices carry it, and how they are placed.
struct Outlined {
    const RoundedBox& box;
    Vec4 color;
    float band;  ///< as in UiVertex::outline
    // Kept above zero because at() divides by it. It must stay declared before `radius`, whose
    // initializer reads it.
    Vec2 size = glm::max(box.high - box.low, Vec2(1e-3f));
    Vec2 centre = (box.low + box.high) / 2.f;
    float radius = std::min({box.radius, size.x / 2, size.y / 2});

    UiVertex at(Vec2 position) const {
        const Vec2 half = size / 2.f / box.pixel;
        return {position, (position - box.low) / size, color, (position - centre) / box.pixel,
                Vec4{half, radius / box.pixel, band}};
    }

    void addRectangle(Triangles& out, Vec2 low, Vec2 high) const {
        const UiVertex a = at(low), b = at({high.x, low.y}), c = at(high), d = at({low.x, high.y});
        out.insert(out.end(), {a, b, c, a, c, d});
    }

    /// Cuts off the corners that lie beyond `reach` outside the rounded ones.
    void addOctagon(Triangles& out, Vec2 low, Vec2 high, float reach) const {
        // A 45-degree line that touches a corner of radius r cuts off r * (2 - sqrt 2), about 0.59
        // r, of each side: radius 10 and reach 0.5 give 6.15. Half the side is the limit, so that
        // two cuts cannot cross.
        const Vec2 cut =
            glm::min(Vec2{(radius + reach) * (2 - std::sqrt(2.f))}, (high - low) / 2.f);
        const std::array<Vec2, 8> corners{{{low.x + cut.x, low.y},
                                           {high.x - cut.x, low.y},
                                           {high.x, low.y + cut.y},
                                           {high.x, high.y - cut.y},
                                           {high.x - cut.x, high.y},
                                           {low.x + cut.x, high.y},
                                           {low.x, high.y - cut.y},
                                           {low.x, low.y + cut.y}}};
        for (size_t i = 2; i < corners.size(); ++i)
            out.insert(out.end(), {at(corners[0]), at(corners[i - 1]), at(corners[i])});
    }

    /// Covers the box and `reach` round it, less a hole that lies `margin` or more inside its edge.
    void add(Triangles& out, float reach, float margin) const {
        const Vec2 low = box.low - reach, high = box.high + reach;
        if (margin == kNoHole)
            return radius >= kLeastCut * box.pixel ? addOctagon(out, low, high, reach)
                                                   : addRectangle(out, low, high);
        // The corners of the hole must keep that far from the rounded corners too.
        const float inset = radius > margin
                                ? std::max(margin, radius - (radius - margin) / std::sqrt(2.f))
                                : margin;
        // On the diagonal, the hole's corner is (radius - inset) * sqrt 2 from the arc's centre,
        // which must not exceed radius - margin. Radius 20 and margin 2 give an inset of about
        // 7.27.
        const Vec2 holeLow = box.low + inset, holeHigh = box.high - inset;
        // Also catches a box too small for the inset, where the hole's size comes out negative.
        if (glm::any(glm::lessThan(holeHigh - holeLow, Vec2{kLeastHole * box.pixel})))
            return addRectangle(out, low, high);
        // Two strips of full width, then the sides between them. They do not overlap, so a
        // translucent colour is not blended twice.
        addRectangle(out, low, {high.x, holeLow.y});
        addRectangle(out, {low.x, holeHigh.y}, high);
        addRectangle(out, {low.x, holeLow.y}, {holeLow.x, holeHigh.y});
        addRectangle(out, {holeHigh.x, holeLow.y}, {high.x, holeHigh.y});
    }
};

// The outline and edge are taken from `a` unmixed, since the functions here give all corners of a
// shape the same ones.
UiVertex between(const UiVertex& a, const UiVertex& b, float t) {
    return {glm::mix(a.position, b.position, t),
            glm::mix(a.uv, b.uv, t),
            glm::mix(a.color, b.color, t),
            glm::mix(a.local, b.local, t),
            a.outline,
            a.edge,
            a.edgeWidth};
}

/// Keeps the parts of the triangles where `depthOf`, which varies linearly over each, is 0 or more.
template <class DepthOf>
void keepWhere(Triangles& triangles, DepthOf depthOf) {
    Triangles kept;
    for (size_t first = 0; first < triangles.size(); first += 3) {
        std::array<UiVertex, 4> polygon;
        size_t count = 0;
        for (size_t i = 0; i < 3; ++i) {
            const UiVertex &from = triangles[first + i], &to = triangles[first + (i + 1) % 3];
            const float depthFrom = depthOf(from), depthTo = depthOf(to);
            if (depthFrom >= 0) polygon[count++] = from;
            // Depths 3 and -1 put the new corner 3/4 of the way along. One of the two is negative
            // and the other is not, so the divisor cannot be zero.
            if ((depthFrom >= 0) != (depthTo >= 0))
                polygon[count++] = between(from, to, depthFrom / (depthFrom - depthTo));
        }
        // A cut leaves at most four corners, which make two triangles; fewer than three leave
        // nothing.
        for (size_t i = 2; i < count; ++i)
            kept.insert(kept.end(), {polygon[0], polygon[i - 1], polygon[i]});
    }
    triangles = std::move(kept);
}

}  // namespace

void addBox(Triangles& out, const RoundedBox& box, Vec4 color) {
    // Half of the one-pixel fade lies outside the box, hence the reach.
    Outlined{box, color, UiVertex::kSolid}.add(out, box.pixel / 2, kNoHole);
}

void addBorder(Triangles& out, const RoundedBox& box, float width, Vec4 color) {
    // A line thinner than a pixel is drawn a pixel wide and fainter.
    const float drawn = std::max(width, box.pixel);
    // The colour is premultiplied, so scaling it fades the alpha too: a line of a quarter pixel
    // keeps a quarter of it. The hole starts half a pixel beyond the line, which leaves room for
    // the inner fade.
    Outlined{box, color * (width / drawn), drawn / box.pixel}.add(out, box.pixel / 2,
                                                                  drawn + box.pixel / 2);
}

void addEdge(Triangles& shape, const RoundedBox& box, float width, Vec4 color) {
    const float drawn = std::max(width, box.pixel);
    for (UiVertex& vertex : shape) {
        vertex.edge = color * (width / drawn);
        vertex.edgeWidth = drawn / box.pixel;
    }
}

void addHalo(Triangles& out, const RoundedBox& box, float reach, Vec4 color) {
    Outlined{box, color, -reach / box.pixel}.add(out, reach, box.pixel / 2);
}

void addQuad(Triangles& out, Vec2 low, Vec2 high, Vec2 uvLow, Vec2 uvHigh, Vec4 color) {
    const UiVertex a{low, uvLow, color}, b{{high.x, low.y}, {uvHigh.x, uvLow.y}, color};
    const UiVertex c{high, uvHigh, color}, d{{low.x, high.y}, {uvLow.x, uvHigh.y}, color};
    out.insert(out.end(), {a, b, c, a, c, d});
}

void keepHalfPlane(Triangles& triangles, Vec2 point, Vec2 normal) {
    keepWhere(triangles,
              [&](const UiVertex& vertex) { return glm::dot(vertex.position - point, normal); });
}

void keepUvWithin(Triangles& triangles, Vec2 low, Vec2 high) {
    // Measured first, so that a side is cut only where something sticks out. An empty list leaves
    // these extremes as they are and skips every cut.
    Vec2 least{std::numeric_limits<float>::max()}, most{std::numeric_limits<float>::lowest()};
    for (const UiVertex& vertex : triangles) {
        least = glm::min(least, vertex.uv);
        most = glm::max(most, vertex.uv);
    }
    for (int axis = 0; axis < 2; ++axis) {
        if (least[axis] < low[axis])
            keepWhere(triangles,
                      [&](const UiVertex& vertex) { return vertex.uv[axis] - low[axis]; });
        if (most[axis] > high[axis])
            keepWhere(triangles,
                      [&](const UiVertex& vertex) { return high[axis] - vertex.uv[axis]; });
    }
}

void keepWedge(Triangles& triangles, Vec2 centre, float amount) {
    const float angle = amount * 4 * kQuarterTurn;
    // Points back, anticlockwise, from the end of the wedge: a quarter turn gives (0, 1), which
    // keeps the upper part of the right half.
    const Vec2 beforeTheEnd(-std::cos(angle), std::sin(angle));
    // A wedge of more than half a turn is not convex, so it is put together from two halves. The
    // copy must be taken before the next cut discards the left side. At 0.75 the right half stays
    // whole and the left keeps its lower part.
    Triangles leftHalf = amount > 0.5f ? triangles : Triangles{};
    keepHalfPlane(triangles, centre, {1, 0});
    keepHalfPlane(leftHalf, centre, {-1, 0});
    keepHalfPlane(amount > 0.5f ? leftHalf : triangles, centre, beforeTheEnd);
    triangles.insert(triangles.end(), leftHalf.begin(), leftHalf.end());
}

}  // namespace tamrin::ui
