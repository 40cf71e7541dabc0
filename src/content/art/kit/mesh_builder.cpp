/*
 * Bakes shapes into one growing mesh: vertices are transformed and coloured as they are added, so
 * a later change of state leaves earlier geometry alone. The current transform also fixes the
 * normal matrix and the winding, which have to change together with it. State is saved and
 * restored as a stack, which scopes use to undo their changes. The passes that take a mark run
 * afterwards on finished vertices, in mesh space, from the mark to the end of the mesh. They rely
 * on triangles after a mark using only vertices after it.
 */
#include "content/art/kit/mesh_builder.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>
#include <map>
#include <tuple>
#include <utility>

#include "content/art/kit/geometry.h"

namespace tamrin {
namespace {

Rgba8 multiplied(Rgba8 a, Rgba8 b) {
    const auto channel = [](int x, int y) {
        // Adding 127 rounds to the nearest step, and 255 leaves the other factor exactly as it
        // was: (255 * 128 + 127) / 255 = 128.
        return static_cast<std::uint8_t>((x * y + 127) / 255);
    };
    return {channel(a.r, b.r), channel(a.g, b.g), channel(a.b, b.b), channel(a.a, b.a)};
}

/// Appends a copy of what follows `since` with its faces turned over; returns where the copy
/// starts.
MeshBuilder::Mark appendReversed(Mesh& mesh, MeshBuilder::Mark since) {
    // Taken before anything is appended, because it both bounds the loops while the arrays grow
    // and gives the shift for copied indices. With a mark at vertex 4 in a mesh of 10, the shift
    // is 6 and index 5 becomes 11.
    const MeshBuilder::Mark copy{mesh.vertices.size(), mesh.indices.size()};
    const auto shift = static_cast<std::uint32_t>(copy.vertex - since.vertex);
    for (std::size_t i = since.vertex; i < copy.vertex; ++i)
        mesh.vertices.push_back(mesh.vertices[i]);
    for (std::size_t i = since.index; i < copy.index; i += 3) {
        // Swapping the last two corners reverses the winding.
        for (const std::size_t corner : {i, i + 2, i + 1})
            mesh.indices.push_back(mesh.indices[corner] + shift);
    }
    return copy;
}

}  // namespace

UvRect UvRect::cell(int column, int row, int columns, int rows, float margin) {
    const Vec2 corner(column, row);
    const Vec2 count(columns, rows);
    // Column 1 of 4 with a margin of 0.02 spans u from 1.02 / 4 = 0.255 to 1.98 / 4 = 0.495.
    return {(corner + margin) / count, (corner + 1.0f - margin) / count};
}

MeshBuilder::Scope MeshBuilder::at(Vec3 position, Vec3 angles, Vec3 scale) {
    return {*this, transformOf(position, euler(angles), scale)};
}

MeshBuilder& MeshBuilder::push() {
    stack_.push_back(state_);
    return *this;
}

MeshBuilder& MeshBuilder::pop() {
    // There must be a push() still open, since back() on an empty stack is undefined.
    state_ = stack_.back();
    stack_.pop_back();
    return *this;
}

MeshBuilder& MeshBuilder::translate(Vec3 offset) {
    return transform(glm::translate(Mat4(1), offset));
}

MeshBuilder& MeshBuilder::rotate(Vec3 angles) { return transform(glm::mat4_cast(euler(angles))); }

MeshBuilder& MeshBuilder::scale(Vec3 factors) { return transform(glm::scale(Mat4(1), factors)); }

MeshBuilder& MeshBuilder::transform(const Mat4& matrix) {
    // Multiplying on the right applies the new matrix first, in local space: after translate() and
    // then rotate(), a shape turns about its own origin and is then moved.
    state_.transform *= matrix;
    const glm::mat3 linear(state_.transform);
    // The inverse transpose keeps normals perpendicular under uneven scaling: a scale of (2, 1, 1)
    // turns the normal (1, 1, 0) into (0.5, 1, 0). It needs a matrix that can be inverted, so no
    // scale factor may be 0.
    state_.normalTransform = glm::transpose(glm::inverse(linear));
    state_.mirrored = glm::determinant(linear) < 0;
    return *this;
}

MeshBuilder& MeshBuilder::color(Color value) {
    state_.color = toRgba8(value);
    return *this;
}

MeshBuilder& MeshBuilder::uv(UvRect rect) {
    state_.rect = rect;
    // Zero is the sign that switches flatUv() and skin() back to the rectangle.
    state_.metresPerTile = Vec2(0);
    return *this;
}

MeshBuilder& MeshBuilder::worldUv(Vec2 metresPerTile) {
    state_.metresPerTile = metresPerTile;
    return *this;
}

std::uint32_t MeshBuilder::vertex(Vec3 position, Vec3 normal, Vec2 uv) {
    mesh_.vertices.push_back({Vec3(state_.transform * glm::vec4(position, 1)),
                              unitOrUp(state_.normalTransform * normal), uv, state_.color});
    return static_cast<std::uint32_t>(mesh_.vertices.size() - 1);
}

MeshBuilder& MeshBuilder::index(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
    // A mirroring transform flips the winding on its way to mesh space, and this swap flips it
    // back.
    if (state_.mirrored) std::swap(b, c);
    mesh_.indices.insert(mesh_.indices.end(), {a, b, c});
    return *this;
}

MeshBuilder& MeshBuilder::append(const Mesh& other) {
    const auto first = static_cast<std::uint32_t>(mesh_.vertices.size());
    for (const Vertex& source : other.vertices) {
        vertex(source.position, source.normal, source.uv);
        // Replaces the plain current colour that vertex() has just written.
        mesh_.vertices.back().color = multiplied(source.color, state_.color);
    }
    for (std::size_t i = 0; i + 2 < other.indices.size(); i += 3) {
        index(first + other.indices[i], first + other.indices[i + 1], first + other.indices[i + 2]);
    }
    return *this;
}

MeshBuilder& MeshBuilder::mirrorX(Mark since) {
    // Takes a finished vertex back to local space, flips x and returns it. With a transform that
    // only moves by x = 3, a vertex at 5 is 2 locally, becomes -2 and lands at 1.
    const Mat4 mirror =
        glm::scale(state_.transform, Vec3(-1, 1, 1)) * glm::inverse(state_.transform);
    const glm::mat3 normalMirror = glm::transpose(glm::inverse(glm::mat3(mirror)));
    return edit(
        [&](Vertex& copy) {
            copy.position = Vec3(mirror * glm::vec4(copy.position, 1));
            copy.normal = unitOrUp(normalMirror * copy.normal);
        },
        appendReversed(mesh_, since));
}

// The copies are appended before edit() runs, so the originals keep their normals.
MeshBuilder& MeshBuilder::doubleSide(Mark since) {
    return edit([](Vertex& copy) { copy.normal = -copy.normal; }, appendReversed(mesh_, since));
}

MeshBuilder& MeshBuilder::smoothNormals(float creaseAngle, Mark since) {
    constexpr float kWeldsPerMetre = 2000;
    const auto weld = [](Vec3 position) {
        // Cells of half a millimetre let separate vertices in the same place share their faces:
        // 0.4999 and 0.50012 both round to cell 1000.
        const glm::ivec3 cell(glm::round(position * kWeldsPerMetre));
        return std::tuple(cell.x, cell.y, cell.z);
    };
    // Face normals are weighted by the angle of their corner, so that the way a quad was split does
    // not show.
    std::map<std::tuple<int, int, int>, std::vector<Vec3>> facesAt;
    // The sum of the faces that use each vertex itself, which stands for the side of a crease the
    // vertex belongs to.
    std::vector<Vec3> own(mesh_.vertices.size() - since.vertex, Vec3(0));
    for (std::size_t i = since.index; i < mesh_.indices.size(); i += 3) {
        const auto corner = [&](std::size_t k) {
            return mesh_.vertices[mesh_.indices[i + k % 3]].position;
        };
        for (std::size_t k = 0; k < 3; ++k) {
            const Vec3 normal = cornerNormal(corner(k), corner(k + 1), corner(k + 2));
            facesAt[weld(corner(k))].push_back(normal);
            own[mesh_.indices[i + k] - since.vertex] += normal;
        }
    }
    // Comparing cosines avoids an arc cosine per pair. At 60 degrees the threshold is 0.5, so the
    // faces of a cube, whose normals have a dot product of 0, stay separate.
    const float threshold = std::cos(glm::radians(creaseAngle));
    for (std::size_t i = 0; i < own.size(); ++i) {
        Vertex& target = mesh_.vertices[since.vertex + i];
        Vec3 sum(0);
        for (const Vec3 normal : facesAt[weld(target.position)]) {
            if (glm::dot(unitOrUp(normal), unitOrUp(own[i])) >= threshold) sum += normal;
        }
        // Falls back on the vertex's own faces when no face passed the test or the sum cancelled
        // out.
        target.normal = unitOrUp(sum == Vec3(0) ? own[i] : sum);
    }
    return *this;
}

MeshBuilder& MeshBuilder::edit(const std::function<void(Vertex&)>& change, Mark since) {
    for (std::size_t i = since.vertex; i < mesh_.vertices.size(); ++i) change(mesh_.vertices[i]);
    return *this;
}

MeshBuilder& MeshBuilder::darken(float fromY, float toY, float brightness, Mark since) {
    return edit(
        [&](Vertex& target) {
            // Height is the finished y in mesh space, whatever the current transform. From 0 to 2
            // with brightness 0.6, a vertex at y = 0.5 is a quarter of the way and gets 0.7.
            const float level =
                glm::mix(brightness, 1.0f,
                         std::clamp((target.position.y - fromY) / (toY - fromY), 0.0f, 1.0f));
            target.color = multiplied(target.color, toRgba8({level, level, level, 1}));
        },
        since);
}

// The transform, colour, mapping and saved states stay as they are; only the mesh is emptied.
Mesh MeshBuilder::build() { return std::exchange(mesh_, Mesh{}); }

}  // namespace tamrin
