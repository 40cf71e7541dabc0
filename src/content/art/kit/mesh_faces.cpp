// The shapes of MeshBuilder that have flat faces.

#include <algorithm>
#include <cmath>
#include <limits>

#include "content/art/kit/geometry.h"
#include "content/art/kit/mesh_builder.h"

namespace tamrin {

// Chooses between the two mappings. `position` is the point before the current transform, so tiles
// are measured in local metres and a scaling transform stretches them with the shape. With 2
// metres per tile, a point 3 metres along `right` gets u = 1.5. The up part is negated because v
// grows downwards.
Vec2 MeshBuilder::flatUv(Vec3 position, Vec3 normal, Vec2 unit) const {
    if (state_.metresPerTile.x == 0) return state_.rect.at(unit);
    const FaceAxes axes = faceAxes(normal);
    return Vec2(glm::dot(position, axes.right), -glm::dot(position, axes.up)) /
           state_.metresPerTile;
}

MeshBuilder& MeshBuilder::triangle(Vec3 a, Vec3 b, Vec3 c) { return polygon({a, b, c}); }

MeshBuilder& MeshBuilder::quad(Vec3 bottomLeft, Vec3 topLeft, Vec3 topRight, Vec3 bottomRight) {
    // The cross product of the diagonals still gives a direction when one edge has shrunk to a
    // point, where two edges meeting at that point would give zero. Its length does not matter, as
    // vertex() normalises it.
    const Vec3 normal = glm::cross(topRight - bottomLeft, bottomRight - topLeft);
    const auto corner = [&](Vec3 position, Vec2 unit) {
        return vertex(position, normal, flatUv(position, normal, unit));
    };
    const std::uint32_t a = corner(bottomLeft, {0, 1});
    const std::uint32_t b = corner(topLeft, {0, 0});
    const std::uint32_t c = corner(topRight, {1, 0});
    const std::uint32_t d = corner(bottomRight, {1, 1});
    // Leaves out a half that has collapsed to a line. When topLeft equals topRight, as at a tip,
    // only the second triangle is added. The comparison is exact, so shapes that rely on it must
    // produce identical points.
    if (bottomLeft != topLeft && topLeft != topRight) index(a, b, c);
    if (topRight != bottomRight && bottomRight != bottomLeft) index(a, c, d);
    return *this;
}

MeshBuilder& MeshBuilder::panel(Vec3 centre, Vec2 size, Vec3 normal) {
    const FaceAxes axes = faceAxes(normal);
    const Vec3 right = axes.right * size.x * 0.5f;
    const Vec3 up = axes.up * size.y * 0.5f;
    return quad(centre - right - up, centre - right + up, centre + right + up, centre + right - up);
}

MeshBuilder& MeshBuilder::polygon(const std::vector<Vec3>& corners) {
    const Vec3 normal = areaNormal(corners);
    const FaceAxes axes = faceAxes(normal);
    std::vector<Vec2> flat;
    Vec2 low(std::numeric_limits<float>::max());
    Vec2 high(std::numeric_limits<float>::lowest());
    for (const Vec3 corner : corners) {
        // Flattens the outline as seen from outside, with y downwards like the texture, so that
        // the smallest coordinates are its top left.
        flat.emplace_back(glm::dot(corner, axes.right), -glm::dot(corner, axes.up));
        low = glm::min(low, flat.back());
        high = glm::max(high, flat.back());
    }
    const auto first = static_cast<std::uint32_t>(mesh_.vertices.size());
    // The floor avoids a division by zero when the outline has no width or height.
    const Vec2 extent = glm::max(high - low, Vec2(1e-6f));
    for (std::size_t i = 0; i < corners.size(); ++i) {
        // Corners are added in their given order, so that index i from triangulate() is vertex
        // first + i. The texture rectangle covers the bounding box: with corners from 2 to 6
        // across, one at 3 gets 0.25.
        vertex(corners[i], normal, flatUv(corners[i], normal, (flat[i] - low) / extent));
    }
    for (const auto& [a, b, c] : triangulate(flat)) index(first + a, first + b, first + c);
    return *this;
}

MeshBuilder& MeshBuilder::disc(Vec3 centre, float radius, Vec3 normal, int segments) {
    const FaceAxes axes = faceAxes(normal);
    const auto first = static_cast<std::uint32_t>(mesh_.vertices.size());
    for (int i = 0; i < segments; ++i) {
        const float angle = 2 * kPi * static_cast<float>(i) / static_cast<float>(segments);
        // Sine before cosine starts at the top and goes clockwise as seen from outside, the
        // winding that index() expects.
        const Vec2 offset(std::sin(angle), std::cos(angle));
        const Vec3 position = centre + (axes.right * offset.x + axes.up * offset.y) * radius;
        // The y factor is negative because v grows downwards: the first point, with offset (0, 1),
        // maps to (0.5, 0), the middle of the top edge.
        const std::uint32_t added =
            vertex(position, normal, flatUv(position, normal, 0.5f + offset * Vec2(0.5f, -0.5f)));
        // A fan from the first rim point, with no vertex at the centre: 12 segments make 10
        // triangles, and fewer than 3 make none.
        if (i >= 2) index(first, added - 1, added);
    }
    return *this;
}

MeshBuilder& MeshBuilder::box(Vec3 centre, Vec3 size, unsigned faces) {
    const Vec3 half = size * 0.5f;
    // A panel's size is its width and height as seen from outside, so the left and right faces are
    // size.z wide, while the top and bottom take size.z as their height. Faces share no vertices,
    // which keeps the edges sharp.
    if (faces & face::left) panel(centre - Vec3(half.x, 0, 0), {size.z, size.y}, {-1, 0, 0});
    if (faces & face::right) panel(centre + Vec3(half.x, 0, 0), {size.z, size.y}, {1, 0, 0});
    if (faces & face::bottom) panel(centre - Vec3(0, half.y, 0), {size.x, size.z}, {0, -1, 0});
    if (faces & face::top) panel(centre + Vec3(0, half.y, 0), {size.x, size.z}, {0, 1, 0});
    if (faces & face::back) panel(centre - Vec3(0, 0, half.z), {size.x, size.y}, {0, 0, -1});
    if (faces & face::front) panel(centre + Vec3(0, 0, half.z), {size.x, size.y}, {0, 0, 1});
    return *this;
}

MeshBuilder& MeshBuilder::bevelBox(Vec3 centre, Vec3 size, float bevel) {
    const Vec3 half = size * 0.5f;
    // Stopping just short of half the size leaves a narrow flat strip on each face. A box 0.1
    // thick allows a bevel of at most 0.0495.
    bevel = std::min({bevel, half.x * 0.99f, half.y * 0.99f, half.z * 0.99f});
    // Bits 0, 1 and 2 of the corner number choose the side in x, y and z: corner 5 is (1, -1, 1).
    const auto signsOf = [](int corner) {
        return Vec3(corner & 1 ? 1 : -1, corner & 2 ? 1 : -1, corner & 4 ? 1 : -1);
    };

    // Each corner has one vertex on each of its three faces; the bevels only join those up.
    struct Point {
        std::uint32_t id;
        Vec3 offset;
    };
    Point points[8][3];
    for (int corner = 0; corner < 8; ++corner) {
        for (int axis = 0; axis < 3; ++axis) {
            Vec3 normal(0);
            normal[axis] = signsOf(corner)[axis];
            // Pulled in by the bevel on all three axes, then pushed back out along the face's own.
            // For a unit cube with a bevel of 0.1, corner 7 has (0.5, 0.4, 0.4) on its x face.
            const Vec3 offset = signsOf(corner) * (half - bevel) + normal * bevel;
            const FaceAxes axes = faceAxes(normal);
            // Measured against the full size, so the flat part of that cube's face covers 0.1 to
            // 0.9 of the texture.
            const Vec2 unit =
                0.5f + Vec2(glm::dot(offset / size, axes.right), -glm::dot(offset / size, axes.up));
            points[corner][axis] = {
                vertex(centre + offset, normal, flatUv(centre + offset, normal, unit)), offset};
        }
    }
    // Finds the winding from the geometry: the box is convex round its centre, so a triangle faces
    // out when its normal agrees with the direction from the centre to one of its points. Callers
    // may therefore list corners in either direction.
    const auto outward = [&](const Point& a, const Point& b, const Point& c) {
        const bool asGiven =
            glm::dot(glm::cross(b.offset - a.offset, c.offset - a.offset), a.offset) > 0;
        index(a.id, asGiven ? b.id : c.id, asGiven ? c.id : b.id);
    };
    const auto join = [&](const Point& a, const Point& b, const Point& c, const Point& d) {
        outward(a, b, c);
        outward(a, c, d);
    };
    // Gives 8 corner triangles, 12 edges of two and 6 faces of two, 44 in all. The bevels blend
    // between the normals of the faces they join, which makes the edges look round.
    for (int corner = 0; corner < 8; ++corner) {
        const auto& here = points[corner];
        outward(here[0], here[1], here[2]);
        for (int axis = 0; axis < 3; ++axis) {
            const int u = (axis + 1) % 3, v = (axis + 2) % 3;
            const auto& along = points[corner | 1 << axis];
            // Each edge along `axis` is met from both of its ends; taking it only where the axis
            // bit is clear adds it once.
            if (!(corner & 1 << axis)) join(here[u], here[v], along[v], along[u]);
            // Likewise, a face across `axis` is built only from the one of its four corners where
            // both other bits are clear.
            if (!(corner & (1 << u | 1 << v))) {
                join(here[axis], points[corner | 1 << u][axis],
                     points[corner | 1 << u | 1 << v][axis], points[corner | 1 << v][axis]);
            }
        }
    }
    return *this;
}

MeshBuilder& MeshBuilder::taperedBox(Vec3 base, Vec2 baseSize, Vec2 topSize, float height,
                                     Vec2 lean) {
    const auto ring = [](Vec3 centre, Vec2 size) {
        const Vec3 x(size.x * 0.5f, 0, 0), z(0, 0, size.y * 0.5f);
        return std::array{centre - x - z, centre + x - z, centre + x + z, centre - x + z};
    };
    const auto low = ring(base, baseSize);
    const auto high = ring(base + Vec3(lean.x, height, lean.y), topSize);
    // With a top size of 0 some of the upper points coincide, and quad() drops the triangles that
    // have collapsed.
    for (std::size_t i = 0; i < 4; ++i) quad(low[i], high[i], high[(i + 1) % 4], low[(i + 1) % 4]);
    if (topSize.x > 0 && topSize.y > 0) quad(high[0], high[3], high[2], high[1]);
    return quad(low[1], low[2], low[3], low[0]);
}

MeshBuilder& MeshBuilder::beam(Vec3 from, Vec3 to, Vec2 section) {
    const Vec3 along = unitOrUp(to - from);
    const FaceAxes axes = faceAxes(-along);
    // Makes local z run along the bar from its middle, with width on x and height on y. The scope
    // restores the caller's state after the box is added.
    const Scope placed(*this,
                       Mat4({axes.right, 0}, {axes.up, 0}, {along, 0}, {(from + to) * 0.5f, 1}));
    return box(Vec3(0), {section, glm::distance(from, to)});
}

MeshBuilder& MeshBuilder::extrude(const std::vector<Vec2>& outline, float fromZ, float toZ,
                                  Ends ends) {
    if (fromZ > toZ) std::swap(fromZ, toZ);
    std::vector<Vec3> back;
    back.reserve(outline.size());
    for (const Vec2 point : outline) back.emplace_back(point, fromZ);
    // The back has to face -z, so an outline whose normal points towards +z is reversed. This is
    // what lets callers list it in either order.
    if (areaNormal(back).z > 0) std::ranges::reverse(back);
    std::vector<Vec3> front = back;
    for (Vec3& point : front) point.z = toZ;
    for (std::size_t i = 0; i < back.size(); ++i) {
        const std::size_t next = (i + 1) % back.size();
        // Both calls describe the same wall with the same winding, but start at opposite corners.
        // The choice makes the quad's left edge run from the lower point to the higher.
        if (back[next].y <= back[i].y) {  // keeps the texture upright on both sides
            quad(back[next], back[i], front[i], front[next]);
        } else {
            quad(front[i], front[next], back[next], back[i]);
        }
    }
    if (ends == Ends::Open) return *this;
    // The front is a copy of the back's order, which faces -z, so it must be reversed before it
    // can serve as the other cap.
    std::ranges::reverse(front);
    return polygon(back).polygon(front);
}

}  // namespace tamrin
