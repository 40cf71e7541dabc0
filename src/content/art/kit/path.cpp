/*
 * Shapes are built here as lists of move, line, curve and close steps, without drawing anything.
 * Circular parts and splines are all reduced to cubic curves, so whoever replays a path needs to
 * know only those four kinds. The factories chain the same appending methods that callers use, and
 * rely on a first line turning into a move.
 */
#include "content/art/kit/path.h"

#include <algorithm>
#include <cmath>

namespace tamrin {
namespace {

// Where y points down, as in the painter, angles run clockwise: 0 is right, 90 is down and -90 is
// up.
Vec2 heading(float degrees) {
    return {std::cos(glm::radians(degrees)), std::sin(glm::radians(degrees))};
}

/// A Catmull-Rom spline through the points.
Path spline(const std::vector<Vec2>& points, bool closed) {
    Path path;
    const int count = static_cast<int>(points.size());
    if (count == 0) return path;
    // A closed spline wraps round to the other end; an open one repeats its end points, which
    // stand in for the missing neighbours.
    const auto point = [&](int i) {
        return points[static_cast<std::size_t>(closed ? (i + count) % count
                                                      : std::clamp(i, 0, count - 1))];
    };
    path.moveTo(point(0));
    for (int i = 0; i < (closed ? count : count - 1); ++i) {
        // Each handle is a sixth of the way between a point's two neighbours, so the curve passes
        // through without a kink. For points at 0, 6 and 12 on a line, the handles round the
        // middle one lie at 4 and 8.
        path.curveTo(point(i) + (point(i + 1) - point(i - 1)) / 6.0f,
                     point(i + 1) - (point(i + 2) - point(i)) / 6.0f, point(i + 1));
    }
    return path;
}

}  // namespace

Path Path::rect(Vec2 topLeft, Vec2 size, float cornerRadius) {
    const Vec2 end = topLeft + size;
    if (cornerRadius <= 0) return polygon({topLeft, {end.x, topLeft.y}, end, {topLeft.x, end.y}});
    // Limits the corners to half the shorter side, so that they cannot overlap: a 100 by 20 box
    // asked for 15 gets 10 and ends in half circles.
    const float radius = std::min({cornerRadius, size.x / 2, size.y / 2});
    const Vec2 low = topLeft + radius, high = end - radius;
    // The straight sides need no calls of their own, because each arc first draws a line to its
    // start.
    return Path()
        .arc(low, radius, 180, 270)
        .arc({high.x, low.y}, radius, 270, 360)
        .arc(high, radius, 0, 90)
        .arc({low.x, high.y}, radius, 90, 180)
        .close();
}

Path Path::ellipse(Vec2 centre, Vec2 radii) {
    return Path().add(Path().arc(Vec2(0), 1, 0, 360).close(), centre, radii);
}

Path Path::polyline(const std::vector<Vec2>& points) {
    Path path;
    for (const Vec2 point : points) path.lineTo(point);
    return path;
}

Path Path::curve(const std::vector<Vec2>& points) { return spline(points, false); }

Path Path::blob(const std::vector<Vec2>& points) { return spline(points, true).close(); }

Path Path::star(Vec2 centre, float outerRadius, float innerRadius, int points) {
    Path path;
    for (int i = 0; i < points * 2; ++i) {
        // Starts straight up and alternates outer and inner corners: five points make ten corners,
        // 36 degrees apart.
        const float angle = -90 + 180 * static_cast<float>(i) / static_cast<float>(points);
        path.lineTo(centre + heading(angle) * (i % 2 == 0 ? outerRadius : innerRadius));
    }
    return path.close();
}

Path& Path::moveTo(Vec2 point) {
    steps_.push_back({Step::Move, point});
    return *this;
}

Path& Path::lineTo(Vec2 point) {
    // Starts a new outline where there is no open one to continue, which lets callers begin with a
    // line or an arc.
    if (steps_.empty() || steps_.back().kind == Step::Close) return moveTo(point);
    steps_.push_back({Step::Line, point});
    return *this;
}

Path& Path::curveTo(Vec2 control1, Vec2 control2, Vec2 point) {
    steps_.push_back({Step::Curve, point, control1, control2});
    return *this;
}

Path& Path::quadTo(Vec2 control, Vec2 point) {
    const Vec2 from = steps_.empty() ? control : steps_.back().to;
    // A cubic matches the quadratic exactly when its handles lie two thirds of the way to the
    // control point: from 0 with the control at 3, the first is at 2.
    return curveTo(glm::mix(from, control, 2.0f / 3), glm::mix(point, control, 2.0f / 3), point);
}

Path& Path::arc(Vec2 centre, float radius, float fromAngle, float toAngle) {
    // One curve per quarter turn at most, as a single cubic strays from a circle over wider
    // angles: 360 degrees takes 4 pieces and 100 takes 2. At least one piece keeps an empty sweep
    // from dividing by zero.
    const int pieces = std::max(1, static_cast<int>(std::ceil(std::abs(toAngle - fromAngle) / 90)));
    const float sweep = (toAngle - fromAngle) / static_cast<float>(pieces);
    // The handle length that keeps a cubic close to a circle, about 0.552 of the radius for 90
    // degrees. It turns negative with the sweep, so arcs can also run backwards.
    const float handle = radius * 4 / 3 * std::tan(glm::radians(sweep) / 4);
    lineTo(centre + heading(fromAngle) * radius);
    for (int i = 0; i < pieces; ++i) {
        const float start = fromAngle + sweep * static_cast<float>(i), end = start + sweep;
        const Vec2 to = centre + heading(end) * radius;
        curveTo(steps_.back().to + heading(start + 90) * handle, to - heading(end + 90) * handle,
                to);
    }
    return *this;
}

Path& Path::close() {
    steps_.push_back({Step::Close});
    return *this;
}

// Scales about the other path's origin and then shifts, so `offset` itself is not scaled.
Path& Path::add(const Path& other, Vec2 offset, Vec2 scale) {
    for (const Step& step : other.steps_) {
        steps_.push_back({step.kind, step.to * scale + offset, step.control1 * scale + offset,
                          step.control2 * scale + offset});
    }
    return *this;
}

}  // namespace tamrin
