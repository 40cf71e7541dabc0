/*
 * Collects scenery as pieces, files them into groups by ground cell, material and options, and
 * merges each group into one GPU mesh when it is first drawn. Adding only queues a piece; sorted()
 * files the queue when batches are collected or their materials are listed. collectBatches() then
 * culls by view and distance and asks the group for its mesh, which marks it as seen.
 * forgetUnseenBatches() reads and clears that mark to free merged meshes, and the pieces are kept
 * so that a group can be merged again.
 */
#include "platform/render/static_batch.h"

#include <map>

#include "platform/render/draw/collect.h"
#include "platform/render/draw/mesh_cache.h"
#include "platform/render/draw/quality.h"
#include "platform/render/stage.h"

namespace tamrin {
namespace {

constexpr float kCellSize = 48;  ///< metres
/// Metres. A sun shadow is cast by the model that is drawn from this far away.
constexpr float kShadowDetailDistance = 50;

struct Piece {
    MeshPtr mesh;
    std::function<Mesh()> make;  ///< in place of the mesh
    MaterialPtr material;
    Mat4 transform{1};
    BatchOptions options;
    Bounds bounds{};  ///< world
};

void appendPiece(Mesh& merged, const Mesh& mesh, const Piece& piece) {
    const auto first = static_cast<std::uint32_t>(merged.vertices.size());
    // The inverse transpose keeps normals at right angles to their faces even when the transform
    // scales unevenly.
    const glm::mat3 turn = glm::transpose(glm::inverse(glm::mat3{piece.transform}));
    const Color tint = piece.options.tint;
    for (Vertex vertex : mesh.vertices) {
        vertex.position = piece.transform * Vec4{vertex.position, 1};
        vertex.normal = glm::normalize(turn * vertex.normal);
        const Color own = toColor(vertex.color);
        vertex.color = toRgba8({own.r * tint.r, own.g * tint.g, own.b * tint.b, own.a * tint.a});
        merged.vertices.push_back(vertex);
    }
    // A mirroring transform turns triangles inside out. The corners are then taken as 0, 2, 1
    // instead of 0, 1, 2, so that the front stays the front.
    const int mirrored = glm::determinant(turn) < 0;
    for (std::size_t i = 0; i + 2 < mesh.indices.size(); i += 3)
        for (const int corner : {0, 1 + mirrored, 2 - mirrored})
            merged.indices.push_back(first + mesh.indices[i + corner]);
}

/// The pieces of one cell that can be drawn in one call.
struct Group {
    Bounds bounds;
    Vec2 cellCentre;
    bool sprawling;  ///< it reaches far beyond its cell
    std::vector<Piece> pieces{};
    std::unique_ptr<render::GpuMesh> merged{};
    bool seen = false;

    const render::GpuMesh& mesh() {
        seen = true;
        if (merged) return *merged;
        Mesh whole;
        for (const Piece& piece : pieces) {
            if (piece.mesh) appendPiece(whole, *piece.mesh, piece);
            else appendPiece(whole, piece.make(), piece);
        }
        merged = std::make_unique<render::GpuMesh>(whole);
        return *merged;
    }

    /// Measured to the cell, so that a model and its stand-in change over together.
    float detailDistance(const render::View& view) const {
        if (sprawling) return view.distanceTo(bounds);
        return glm::length(
            glm::max(glm::abs(planOf(view.eye) - cellCentre) - kCellSize / 2, Vec2{0}));
    }
};

}  // namespace

struct StaticBatch::Cells {
    using Key = std::tuple<int, int, const Material*, float, float, bool, bool>;

    std::vector<Piece> unsorted;
    std::vector<Group> groups;
    // Holds indices and not pointers, because `groups` may move its elements as it grows. No group
    // is ever removed, so the indices stay valid.
    std::map<Key, std::size_t> groupOf;
    std::size_t pieceCount = 0;

    void add(Piece piece) {
        // Everything later dereferences the material, so a piece without one is dropped here.
        if (!piece.material) return;
        unsorted.push_back(std::move(piece));
        ++pieceCount;
    }

    void sortIn(Piece piece) {
        // Lazy pieces bring their own bounds, as their mesh does not exist yet.
        if (piece.mesh)
            piece.bounds =
                render::transformed(render::meshCache().boundsOf(piece.mesh), piece.transform);
        const Vec2 origin = planOf(piece.transform[3]),
                   middle = planOf(render::centreOf(piece.bounds));
        const Vec2 cell = glm::floor(
            (glm::distance(origin, middle) < kCellSize / 2 ? origin : middle) / kCellSize);
        const bool sprawling = glm::distance(piece.bounds.min, piece.bounds.max) > 2 * kCellSize;
        const BatchOptions& options = piece.options;
        // The tint is left out because it is baked into the vertices, so pieces of different tints
        // can share a group. Whatever collectBatches() reads from the first piece must be in the
        // key, or it would not hold for the rest.
        const Key key{cell.x,
                      cell.y,
                      piece.material.get(),
                      options.drawDistance,
                      options.drawFrom,
                      options.castsShadow,
                      sprawling};
        const auto [found, fresh] = groupOf.try_emplace(key, groups.size());
        if (fresh) groups.push_back({piece.bounds, (cell + 0.5f) * kCellSize, sprawling});
        Group& group = groups[found->second];
        group.bounds = render::joined(group.bounds, piece.bounds);
        group.pieces.push_back(std::move(piece));
        // A mesh merged earlier lacks the new piece, so the next mesh() has to build it afresh.
        group.merged.reset();
    }

    std::vector<Group>& sorted() {
        for (Piece& piece : std::exchange(unsorted, {})) sortIn(std::move(piece));
        return groups;
    }
};

StaticBatch::StaticBatch() : cells_(std::make_unique<Cells>()) {}
StaticBatch::~StaticBatch() = default;

void StaticBatch::add(MeshPtr mesh, MaterialPtr material, const Mat4& transform,
                      const BatchOptions& options) {
    if (mesh && !mesh->indices.empty())
        cells_->add({std::move(mesh), {}, std::move(material), transform, options});
}

void StaticBatch::addSpread(const Mesh& mesh, const MaterialPtr& material,
                            const BatchOptions& options) {
    std::map<std::pair<int, int>, Mesh> cells;
    for (std::size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
        const Vec3 middle =
            (mesh.vertices[mesh.indices[i]].position + mesh.vertices[mesh.indices[i + 1]].position +
             mesh.vertices[mesh.indices[i + 2]].position) /
            3.f;
        const glm::ivec2 cell = glm::floor(planOf(middle) / kCellSize);
        Mesh& part = cells[{cell.x, cell.y}];
        // Corners are copied for each triangle and not shared, so a quad of 4 vertices becomes 6.
        for (std::size_t corner = i; corner < i + 3; ++corner) {
            part.indices.push_back(static_cast<std::uint32_t>(part.vertices.size()));
            part.vertices.push_back(mesh.vertices[mesh.indices[corner]]);
        }
    }
    for (auto& [cell, part] : cells) add(shareMesh(std::move(part)), material, Mat4{1}, options);
}

void StaticBatch::addLazy(const Bounds& bounds, std::function<Mesh()> make, MaterialPtr material,
                          const BatchOptions& options) {
    cells_->add({nullptr, std::move(make), std::move(material), Mat4{1}, options, bounds});
}

void StaticBatch::onEnable() { render::enterStage(this); }
void StaticBatch::onDisable() { render::leaveStage(this); }

namespace render {

void collectBatches(DrawList& list, const View& view, Purpose purpose) {
    const bool shadow = purpose == Purpose::Shadow;
    for (StaticBatch* batch : onStage<StaticBatch>()) {
        for (Group& group : batch->cells().sorted()) {
            if (!view.sees(group.bounds)) continue;
            const Material& material = *group.pieces[0].material;
            const BatchOptions& options = group.pieces[0].options;
            if (shadow && (!options.castsShadow || isBlended(material) || material.decalLayer > 0))
                continue;
            // Shadows use a fixed distance, so the choice of caster does not change as the eye
            // moves. For the picture, a detailReach of 2 makes 60 m count as 30.
            const float distance =
                shadow ? kShadowDetailDistance : group.detailDistance(view) / quality().detailReach;
            if (distance >= options.drawFrom && distance < options.drawDistance)
                list.add({&group.mesh(), &material, group.bounds});
        }
    }
}

std::size_t scenerySignature() {
    std::size_t signature = 0;
    // A sum does not depend on the order of the batches, and pieceCount includes pieces still
    // queued, so sorting them changes nothing.
    for (StaticBatch* batch : onStage<StaticBatch>())
        signature += std::hash<void*>{}(batch) + batch->cells().pieceCount;
    return signature;
}

std::vector<const Material*> batchMaterials() {
    std::vector<const Material*> materials;
    // A material appears once for each group that uses it, so the list can hold duplicates.
    for (StaticBatch* batch : onStage<StaticBatch>())
        for (const Group& group : batch->cells().sorted())
            materials.push_back(group.pieces[0].material.get());
    return materials;
}

void forgetUnseenBatches() {
    // A mesh is freed if it was not asked for since the previous call. Queued pieces need no
    // sorting here, as they have no merged mesh yet.
    for (StaticBatch* batch : onStage<StaticBatch>())
        for (Group& group : batch->cells().groups)
            if (!std::exchange(group.seen, false)) group.merged.reset();
}

}  // namespace render
}  // namespace tamrin
