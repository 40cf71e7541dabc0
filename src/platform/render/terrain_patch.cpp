/*
 * Measures and builds the square patches in which a terrain is drawn. measurePatch() finds a
 * patch's bounds and how far each coarser level strays from the samples, and patchMesh() builds
 * one level, lowered so that it does not rise above them. Both rest on missOf(), which compares a
 * coarse cell with the full grid. Sample lookups are clamped to the field.
 */
#include "platform/render/terrain_patch.h"

namespace tamrin::render {
namespace {

using Sample = glm::ivec2;

// A patch may overhang the field. Its outer samples then fall on the edge, and the cells there
// collapse to no area.
Sample inside(const HeightField& field, Sample at) {
    return glm::clamp(at, Sample{0}, Sample{field.columns - 1, field.rows - 1});
}

float heightOf(const HeightField& field, Sample at) {
    at = inside(field, at);
    return field.heights[static_cast<std::size_t>(at.y) * field.columns + at.x];
}

Vec3 pointOf(const HeightField& field, Sample at) {
    return atHeight(Vec2{inside(field, at)} * field.spacing, heightOf(field, at));
}

Vec3 normalOf(const HeightField& field, Sample at) {
    const auto fall = [&](Sample step) {
        // The height before minus the height after, so the normal leans downhill. With 1 m spacing
        // and ground rising 1 m per metre along x, this gives (-2, 2, 0) before normalizing.
        return heightOf(field, at - step) - heightOf(field, at + step);
    };
    return glm::normalize(Vec3{fall({1, 0}), 2 * field.spacing, fall({0, 1})});
}

struct Miss {
    float above = 0;
    float below = 0;
};

/// How far the two triangles of a coarse cell stray from the samples under them.
Miss missOf(const HeightField& field, Sample corner, int step) {
    const float a = heightOf(field, corner), b = heightOf(field, corner + Sample{step, 0});
    const float c = heightOf(field, corner + Sample{0, step}), d = heightOf(field, corner + step);
    Miss miss;
    for (int z = 0; z <= step; ++z) {
        for (int x = 0; x <= step; ++x) {
            const float u = static_cast<float>(x) / step, v = static_cast<float>(z) / step;
            // The same split into triangles as HeightField::heightAt() and the indices in
            // patchMesh(), without which the miss would be that of another surface.
            const float coarse = u + v <= 1 ? a + (b - a) * u + (c - a) * v
                                            : d + (c - d) * (1 - u) + (b - d) * (1 - v);
            const float rise = coarse - heightOf(field, corner + Sample{x, z});
            miss = {std::max(miss.above, rise), std::max(miss.below, -rise)};
        }
    }
    return miss;
}

void addSkirt(Mesh& mesh, std::uint32_t side, float depth) {
    const std::uint32_t last = side - 1;
    // The first vertex and stride of each edge, walking round the patch so that the skirt faces
    // outwards. With 17 vertices a side the edges start at 0, 16, 288 and 272. Negative strides
    // wrap in unsigned arithmetic and still give the right index.
    const std::array<std::pair<std::uint32_t, int>, 4> edges{
        {{0, 1}, {last, side}, {side * side - 1, -1}, {side * last, -side}}};
    for (const auto& [start, stride] : edges) {
        for (std::uint32_t i = 0; i <= last; ++i) {
            const std::uint32_t top = start + i * stride, hem = mesh.vertices.size();
            mesh.vertices.push_back(mesh.vertices[top]);
            mesh.vertices.back().position.y -= depth;
            if (i > 0)
                mesh.indices.insert(mesh.indices.end(),
                                    {hem - 1, top - stride, top, hem - 1, top, hem});
        }
    }
}

}  // namespace

PatchShape measurePatch(const HeightField& field, glm::ivec2 corner) {
    // Starting from a real point keeps the terrain's origin out of the box.
    PatchShape shape{{pointOf(field, corner), pointOf(field, corner)}};
    for (int z = 0; z <= kPatchCells; ++z) {
        for (int x = 0; x <= kPatchCells; ++x) {
            const Vec3 point = pointOf(field, corner + Sample{x, z});
            shape.bounds = {glm::min(shape.bounds.min, point), glm::max(shape.bounds.max, point)};
        }
    }
    for (int level = 1; level < kPatchLevels; ++level) {
        const int step = 1 << level;
        // Starting from the finer level's error means that it never shrinks as levels get coarser.
        shape.error[level] = shape.error[level - 1];
        for (int z = 0; z < kPatchCells; z += step) {
            for (int x = 0; x < kPatchCells; x += step) {
                const Miss miss = missOf(field, corner + Sample{x, z}, step);
                // patchMesh() lowers cells by `above`, which deepens the gap where they were
                // already too low: 0.3 m above and 0.2 m below can end as 0.5 m.
                shape.error[level] = std::max(shape.error[level], miss.above + miss.below);
            }
        }
    }
    return shape;
}

Mesh patchMesh(const HeightField& field, glm::ivec2 corner, int level, float skirtDepth) {
    const int step = 1 << level;
    // Level 2 takes every 4th sample, which makes 16 / 4 + 1 = 5 vertices a side.
    const std::uint32_t side = kPatchCells / step + 1;
    const auto sampleOf = [&](std::uint32_t index) {
        return corner + Sample(index % side, index / side) * step;
    };
    Mesh mesh;
    std::vector<float> lowering(std::size_t{side} * side);
    for (std::uint32_t i = 0; i < side * side; ++i) {
        mesh.vertices.push_back({pointOf(field, sampleOf(i)), normalOf(field, sampleOf(i))});
        if (i % side == side - 1 || i / side == side - 1) continue;
        mesh.indices.insert(mesh.indices.end(),
                            {i, i + side, i + 1, i + 1, i + side, i + side + 1});
        const float above = level > 0 ? missOf(field, sampleOf(i), step).above : 0;
        // A vertex takes the largest lowering among the cells that it touches, so each cell sinks
        // by at least its own miss. Heights change only after the loop, when all cells have had
        // their say.
        for (const std::uint32_t at : {i, i + 1, i + side, i + side + 1})
            lowering[at] = std::max(lowering[at], above);
    }
    for (std::uint32_t i = 0; i < side * side; ++i) mesh.vertices[i].position.y -= lowering[i];
    if (skirtDepth > 0) addSkirt(mesh, side, skirtDepth);
    return mesh;
}

}  // namespace tamrin::render
