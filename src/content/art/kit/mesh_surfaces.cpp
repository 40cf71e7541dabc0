// The shapes of MeshBuilder that are a skin over rows of points.

#include <algorithm>
#include <cmath>

#include "content/art/kit/geometry.h"
#include "content/art/kit/mesh_builder.h"

namespace tamrin {
namespace {

using Rows = std::vector<std::vector<Vec3>>;

float fraction(std::size_t part, std::size_t whole) {
    return static_cast<float>(part) / static_cast<float>(whole);
}

/// (cos, sin) of `step` out of `steps` round a circle; the last step is exactly the first.
Vec2 onCircle(int step, int steps) {
    // The remainder makes the closing point identical to the first, where the sine of a rounded
    // full turn would differ slightly from 0.
    const float angle = 2 * kPi * static_cast<float>(step % steps) / static_cast<float>(steps);
    return {std::cos(angle), std::sin(angle)};
}

Vec3 middleOf(const std::vector<Vec3>& points) {
    Vec3 sum(0);
    for (const Vec3 point : points) sum += point;
    return sum / static_cast<float>(points.size());
}

// unitOrUp() alone would turn a repeated point into an upward direction; zero drops out of the
// sums instead.
Vec3 directionOrZero(Vec3 from, Vec3 to) { return from == to ? Vec3(0) : unitOrUp(to - from); }

Vec3 smoothNormalAt(const Rows& rows, std::size_t row, std::size_t column, bool wraps) {
    const std::size_t last = rows[0].size() - 1;
    const auto across = [&](std::size_t r) {
        // In a wrapping row the last column repeats the first, so the neighbour before column 0 is
        // the one before last. With 13 columns that is column 11, and both sides of the seam get
        // the same normal. An open row uses the end point itself, which adds zero and leaves the
        // one-sided direction.
        const std::size_t before = column > 0 ? column - 1 : wraps ? last - 1 : 0;
        const std::size_t after = column < last ? column + 1 : wraps ? 1 : last;
        return directionOrZero(rows[r][before], rows[r][column]) +
               directionOrZero(rows[r][column], rows[r][after]);
    };
    const std::size_t above = row > 0 ? row - 1 : 0;
    const std::size_t below = std::min(row + 1, rows.size() - 1);
    // Where a row is given twice, the step between the twins is zero, so each takes the slope of
    // its own side only. That is how a repeated profile point becomes a crease.
    const Vec3 down = directionOrZero(rows[above][column], rows[row][column]) +
                      directionOrZero(rows[row][column], rows[below][column]);
    // A row that is one point (a pole, a tip) has no direction of its own.
    const Vec3 right = across(row) == Vec3(0) ? across(above) + across(below) : across(row);
    // The length varies with the directions summed; vertex() normalises it.
    return glm::cross(right, down);
}

/// For each row its distance from the first, down the middle column.
std::vector<float> rowDistances(const Rows& rows) {
    std::vector<float> distances{0};
    // One column stands for all, so that v stays constant along a row even when the columns differ
    // in length.
    const std::size_t column = rows[0].size() / 2;
    for (std::size_t r = 1; r < rows.size(); ++r) {
        distances.push_back(distances.back() + glm::distance(rows[r - 1][column], rows[r][column]));
    }
    return distances;
}

float longestRow(const Rows& rows) {
    float longest = 0;
    for (const auto& row : rows) {
        float length = 0;
        for (std::size_t c = 1; c < row.size(); ++c) length += glm::distance(row[c - 1], row[c]);
        longest = std::max(longest, length);
    }
    return longest;
}

}  // namespace

void MeshBuilder::skin(const Rows& rows, Shading shading, bool wraps) {
    // Less than one cell adds nothing. Beyond that the rows must all be as long as the first,
    // because its length is used to index the others.
    if (rows.size() < 2 || rows[0].size() < 2) return;
    const std::size_t columns = rows[0].size();
    const std::vector<float> distances = rowDistances(rows);
    const Vec2 tile = state_.metresPerTile;
    float tilesAcross = tile.x > 0 ? longestRow(rows) / tile.x : 0;
    // A whole number of repeats makes the texture meet itself at the seam: a ring 3.3 metres round
    // with tiles of 1 metre gets 3, slightly stretched. The minimum of 1 keeps a thin tube from
    // getting none.
    if (wraps) tilesAcross = std::max(1.0f, std::round(tilesAcross));
    const auto add = [&](std::size_t r, std::size_t c, Vec3 normal) {
        const float u = fraction(c, columns - 1);
        // Tiled v is 0 at the last row and negative above it, so tiles line up with the bottom
        // edge. In a rectangle v runs from 0 at the first row to 1 at the last, with a floor on
        // the length so that rows in one place do not divide by zero.
        return vertex(rows[r][c], normal,
                      tile.x > 0
                          ? Vec2(u * tilesAcross, (distances[r] - distances.back()) / tile.y)
                          : state_.rect.at({u, distances[r] / std::max(distances.back(), 1e-6f)}));
    };

    const auto first = static_cast<std::uint32_t>(mesh_.vertices.size());
    // Smooth cells share one grid of vertices, laid out row by row so that corner() can compute an
    // index. Flat cells add four vertices of their own, each with the cell's normal.
    if (shading == Shading::Smooth) {
        for (std::size_t r = 0; r < rows.size(); ++r) {
            for (std::size_t c = 0; c < columns; ++c) add(r, c, smoothNormalAt(rows, r, c, wraps));
        }
    }
    for (std::size_t r = 0; r + 1 < rows.size(); ++r) {
        for (std::size_t c = 0; c + 1 < columns; ++c) {
            const Vec3 a = rows[r + 1][c], b = rows[r][c], d = rows[r][c + 1],
                       e = rows[r + 1][c + 1];
            // As in quad(), a triangle with two equal corners is left out; this is what closes a
            // pole or a tip. The check comes before corner(), so a fully collapsed flat cell adds
            // no vertices either.
            const bool upper = a != b && b != d, lower = d != e && e != a;
            if (!upper && !lower) continue;
            const auto corner = [&](std::size_t row, std::size_t column) {
                return shading == Shading::Smooth
                           ? first + static_cast<std::uint32_t>(row * columns + column)
                           : add(row, column, glm::cross(d - a, e - b));
            };
            const std::uint32_t ids[] = {corner(r + 1, c), corner(r, c), corner(r, c + 1),
                                         corner(r + 1, c + 1)};
            if (upper) index(ids[0], ids[1], ids[2]);
            if (lower) index(ids[0], ids[2], ids[3]);
        }
    }
}

MeshBuilder& MeshBuilder::sheet(const Rows& rows, Shading shading) {
    skin(rows, shading, false);
    return *this;
}

MeshBuilder& MeshBuilder::loft(Rows rings, Shading shading, Ends ends) {
    if (rings.size() < 2) return *this;
    float sense = 0;
    for (std::size_t r = 1; r < rings.size(); ++r) {
        // Positive when the rings face the way they advance, weighted by area and step. Summing
        // over the whole loft lets large rings outweigh a small or awkward one.
        sense += glm::dot(areaNormal(rings[r - 1]) + areaNormal(rings[r]),
                          middleOf(rings[r]) - middleOf(rings[r - 1]));
    }
    if (sense < 0) {
        // All rings turn together, so points with the same position in their rings stay joined.
        for (auto& ring : rings) std::ranges::reverse(ring);
    }
    if (ends == Ends::Closed) {
        constexpr float kSmallestCap = 1e-8f;
        // The rings face along the loft, which suits the last cap; the first has to look the other
        // way and is therefore reversed.
        const std::vector<Vec3> start(rings.front().rbegin(), rings.front().rend());
        for (const auto& cap : {start, rings.back()}) {
            // A ring that has shrunk to a tip has no area and needs no cap.
            if (glm::length(areaNormal(cap)) > kSmallestCap) polygon(cap);
        }
    }
    // Repeats the first point to close the rings for skin(), which expects that when it wraps. It
    // comes after the caps, whose outlines must not hold a point twice.
    for (auto& ring : rings) ring.push_back(ring.front());
    skin(rings, shading, true);
    return *this;
}

MeshBuilder& MeshBuilder::lathe(const std::vector<Vec2>& profile, int segments, Shading shading) {
    Rows rows;
    for (const Vec2 point : profile) {
        auto& row = rows.emplace_back();
        for (int i = 0; i <= segments; ++i) {
            const Vec2 direction = onCircle(i, segments);
            // Starts at +z and passes -x after a quarter turn. A radius of 0 puts the whole row on
            // one point of the axis.
            row.emplace_back(-direction.y * point.x, point.y, direction.x * point.x);
        }
    }
    std::reverse(rows.begin(), rows.end());  // the skin runs from the profile's last point
    skin(rows, shading, true);
    return *this;
}

MeshBuilder& MeshBuilder::cylinder(Vec3 from, Vec3 to, float radius, int segments, Ends ends) {
    return cone(from, to, radius, radius, segments, ends);
}

MeshBuilder& MeshBuilder::cone(Vec3 from, Vec3 to, float fromRadius, float toRadius, int segments,
                               Ends ends) {
    const Vec3 along = unitOrUp(to - from);
    const FaceAxes axes = faceAxes(along);
    // Sets local y along the axis with the origin at `from`, so that the profile is simply radius
    // against height.
    const Scope placed(*this, Mat4({axes.right, 0}, {along, 0}, {axes.up, 0}, {from, 1}));
    const float length = glm::distance(from, to);
    lathe({{fromRadius, 0}, {toRadius, length}}, segments);
    if (ends == Ends::Open) return *this;
    // An end with no radius is a tip, closed by the skin itself. The discs have vertices of their
    // own, which keeps the rim sharp.
    if (fromRadius > 0) disc(Vec3(0), fromRadius, {0, -1, 0}, segments);
    if (toRadius > 0) disc({0, length, 0}, toRadius, {0, 1, 0}, segments);
    return *this;
}

MeshBuilder& MeshBuilder::sphere(Vec3 centre, float radius, int segments, int rings) {
    return sphere(centre, Vec3(radius), segments, rings);
}

MeshBuilder& MeshBuilder::sphere(Vec3 centre, Vec3 radii, int segments, int rings) {
    // The poles are written as exact zeros rather than computed, because skin() drops collapsed
    // triangles only when the points are equal.
    std::vector<Vec2> profile{{0, -1}};
    for (int i = 1; i < rings; ++i) {
        // Doubling the rings spreads them over half a circle, from the bottom up. With 6 rings the
        // first step is 30 degrees, giving a radius of 0.5 at y = -0.866.
        const Vec2 direction = onCircle(i, rings * 2);
        profile.emplace_back(direction.y, -direction.x);
    }
    profile.emplace_back(0, 1);
    const Mark start = mark();
    const Scope placed = at(centre, Vec3(0), radii);
    lathe(profile, segments);
    // On the unit sphere a point is its own normal, so taking each vertex back there gives exact
    // normals in place of those estimated from neighbouring rows. The scope must still be open
    // here, because both matrices are those of the stretched sphere.
    const Mat4 toUnit = glm::inverse(state_.transform);
    return edit(
        [&](Vertex& v) {
            v.normal = unitOrUp(state_.normalTransform * Vec3(toUnit * glm::vec4(v.position, 1)));
        },
        start);
}

MeshBuilder& MeshBuilder::torus(Vec3 centre, float radius, float thickness, int segments,
                                int sides) {
    // The profile starts at the inner side and goes under, round the outside and over the top. For
    // a radius of 1 and a thickness of 0.25 it passes (0.75, 0), (1, -0.25), (1.25, 0) and (1,
    // 0.25), which is bottom to top on the outer side, as lathe() expects.
    std::vector<Vec2> profile;
    for (int i = 0; i <= sides; ++i)
        profile.push_back(Vec2(radius, 0) - onCircle(i, sides) * thickness);
    const Scope placed = at(centre);
    return lathe(profile, segments);
}

MeshBuilder& MeshBuilder::tube(const std::vector<Vec3>& path, float radius, int sides, Ends ends) {
    return taperedTube(path, std::vector<float>(path.size(), radius), sides, ends);
}

// Needs one radius for each point of the path; fewer than two points add nothing.
MeshBuilder& MeshBuilder::taperedTube(const std::vector<Vec3>& path,
                                      const std::vector<float>& radii, int sides, Ends ends) {
    if (path.size() < 2) return *this;
    Rows rings;
    Vec3 side = faceAxes(path[1] - path[0]).right;
    for (std::size_t i = 0; i < path.size(); ++i) {
        // The mean of the directions before and after a point, so a ring at a bend is tilted
        // halfway. At either end, one of the two is zero and the other decides.
        const Vec3 along =
            unitOrUp(directionOrZero(path[i > 0 ? i - 1 : 0], path[i]) +
                     directionOrZero(path[i], path[std::min(i + 1, path.size() - 1)]));
        // Carrying the last ring's frame along keeps the tube from twisting.
        side = unitOrUp(side - along * glm::dot(side, along));
        const Vec3 up = glm::cross(along, side);
        // The ring is left open because loft() closes it, and also settles the winding. A radius
        // of 0 gathers all its points into a tip.
        auto& ring = rings.emplace_back();
        for (int k = 0; k < sides; ++k) {
            const Vec2 direction = onCircle(k, sides) * radii[i];
            ring.push_back(path[i] + side * direction.x + up * direction.y);
        }
    }
    return loft(std::move(rings), Shading::Smooth, ends);
}

}  // namespace tamrin
