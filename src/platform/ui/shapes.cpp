#include "platform/ui/shapes.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace tamrin::ui {
namespace {

constexpr float kQuarterTurn = kPi / 2;

using Outline = std::vector<UiVertex>;

/// The box's edge moved outwards by `offset`, anticlockwise from the top of the right side's
/// straight part.
Outline outline(const RoundedBox& box, float offset, Vec4 color, float reach = 0) {
    const Vec2 size = glm::max(box.high - box.low, Vec2(1e-3f));
    const Vec2 centre = (box.low + box.high) / 2.f;
    const float ownRadius = std::min({box.radius, size.x / 2, size.y / 2});
    const int segments = std::clamp(int(std::sqrt((ownRadius + reach) / box.pixel) * 1.2f), 1, 24);
    const float radius = std::max(ownRadius + offset, 0.f);
    const Vec2 straight = glm::max(size / 2.f + offset - radius, Vec2(0));
    constexpr std::array<Vec2, 4> corners{{{1, 1}, {-1, 1}, {-1, -1}, {1, -1}}};

    Outline points;
    points.reserve(4 * size_t(segments + 1));
    for (int corner = 0; corner < 4; ++corner)
        for (int step = 0; step <= segments; ++step) {
            const float angle = (float(corner) + float(step) / float(segments)) * kQuarterTurn;
            const Vec2 at = centre + corners[size_t(corner)] * straight +
                            Vec2(std::cos(angle), std::sin(angle)) * radius;
            const Vec2 uv = glm::clamp((at - box.low) / size, 0.f, 1.f);
            points.push_back({at, uv, color});
        }
    return points;
}

void addBand(Triangles& out, const Outline& inner, const Outline& outer) {
    for (size_t i = 0; i < inner.size(); ++i) {
        const size_t next = (i + 1) % inner.size();
        out.insert(out.end(),
                   {inner[i], outer[i], outer[next], inner[i], outer[next], inner[next]});
    }
}

/// Fills an outline with level strips, which a software rasteriser draws faster than a fan's
/// slivers.
void addInside(Triangles& out, const Outline& edge) {
    const size_t count = edge.size(), topLeft = count / 4;
    for (size_t row = 0; row + 1 < count / 2; ++row) {
        const UiVertex &left = edge[topLeft + row], &lowerLeft = edge[topLeft + row + 1];
        const UiVertex& right = edge[(topLeft + count - 1 - row) % count];
        const UiVertex& lowerRight = edge[(topLeft + count - 2 - row) % count];
        out.insert(out.end(), {left, lowerLeft, lowerRight, left, lowerRight, right});
    }
}

UiVertex between(const UiVertex& a, const UiVertex& b, float t) {
    return {glm::mix(a.position, b.position, t), glm::mix(a.uv, b.uv, t),
            glm::mix(a.color, b.color, t)};
}

}  // namespace

void addBox(Triangles& out, const RoundedBox& box, Vec4 color) {
    const Outline edge = outline(box, -box.pixel / 2, color);
    addInside(out, edge);
    addBand(out, edge, outline(box, box.pixel / 2, Vec4{0}));
}

void addBorder(Triangles& out, const RoundedBox& box, float width, Vec4 color) {
    const float half = box.pixel / 2;
    const float drawn = std::max(width, box.pixel);
    color *= width / drawn;
    const Outline inner = outline(box, half - drawn, color), outer = outline(box, -half, color);
    addBand(out, outline(box, -half - drawn, Vec4{0}), inner);
    if (drawn > box.pixel) addBand(out, inner, outer);
    addBand(out, outer, outline(box, half, Vec4{0}));
}

void addHalo(Triangles& out, const RoundedBox& box, float reach, Vec4 color) {
    const Vec4 faint = color * 0.28f;
    const Outline middle = outline(box, reach * 0.4f, faint, reach);
    addBand(out, outline(box, -box.pixel / 2, color, reach), middle);
    addBand(out, middle, outline(box, reach, Vec4{0}, reach));
}

void addQuad(Triangles& out, Vec2 low, Vec2 high, Vec2 uvLow, Vec2 uvHigh, Vec4 color) {
    const UiVertex a{low, uvLow, color}, b{{high.x, low.y}, {uvHigh.x, uvLow.y}, color};
    const UiVertex c{high, uvHigh, color}, d{{low.x, high.y}, {uvLow.x, uvHigh.y}, color};
    out.insert(out.end(), {a, b, c, a, c, d});
}

void keepHalfPlane(Triangles& triangles, Vec2 point, Vec2 normal) {
    Triangles kept;
    for (size_t first = 0; first < triangles.size(); first += 3) {
        std::array<UiVertex, 4> polygon;
        size_t count = 0;
        for (size_t i = 0; i < 3; ++i) {
            const UiVertex &from = triangles[first + i], &to = triangles[first + (i + 1) % 3];
            const float depthFrom = glm::dot(from.position - point, normal);
            const float depthTo = glm::dot(to.position - point, normal);
            if (depthFrom >= 0) polygon[count++] = from;
            if ((depthFrom >= 0) != (depthTo >= 0))
                polygon[count++] = between(from, to, depthFrom / (depthFrom - depthTo));
        }
        for (size_t i = 2; i < count; ++i)
            kept.insert(kept.end(), {polygon[0], polygon[i - 1], polygon[i]});
    }
    triangles = std::move(kept);
}

void keepWedge(Triangles& triangles, Vec2 centre, float amount) {
    const float angle = amount * 4 * kQuarterTurn;
    const Vec2 beforeTheEnd(-std::cos(angle), std::sin(angle));
    Triangles leftHalf = amount > 0.5f ? triangles : Triangles{};
    keepHalfPlane(triangles, centre, {1, 0});
    keepHalfPlane(leftHalf, centre, {-1, 0});
    keepHalfPlane(amount > 0.5f ? leftHalf : triangles, centre, beforeTheEnd);
    triangles.insert(triangles.end(), leftHalf.begin(), leftHalf.end());
}

}  // namespace tamrin::ui
