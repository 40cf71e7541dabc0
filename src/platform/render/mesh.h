#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/core/color.h"
#include "platform/core/math.h"

namespace tamrin {

struct Vertex {
    Vec3 position{0};
    Vec3 normal{0, 1, 0};
    Vec2 uv{0};     ///< (0, 0) is a texture's top left
    Rgba8 color{};  ///< multiplies the material's colour and texture
};

struct Bounds {
    Vec3 min{0};
    Vec3 max{0};
};

/// Triangles. The outward normal of (a, b, c) is cross(b - a, c - a).
struct Mesh {
    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;
    /// Raise this after editing a mesh that may have been drawn.
    std::uint32_t revision = 0;

    Bounds bounds() const;
    /// From the triangles that share each vertex, so hard edges stay hard.
    void recomputeNormals();
};

using MeshPtr = std::shared_ptr<const Mesh>;

inline MeshPtr shareMesh(Mesh mesh) { return std::make_shared<const Mesh>(std::move(mesh)); }

}  // namespace tamrin
