#pragma once

#include <optional>
#include <unordered_map>

#include "platform/render/draw/gpu_mesh.h"

namespace tamrin::render {

/// What the renderer knows of the scene's shared meshes. It keeps none of them alive.
class MeshCache {
public:
    const Bounds& boundsOf(const MeshPtr& mesh) { return entryOf(mesh).bounds; }
    const GpuMesh& uploaded(const MeshPtr& mesh);
    void forgetDead();

private:
    struct Entry {
        std::weak_ptr<const Mesh> source;
        std::uint32_t revision = 0;
        Bounds bounds;
        std::optional<GpuMesh> gpu;
        bool stale = true;
    };

    Entry& entryOf(const MeshPtr& mesh);

    std::unordered_map<const Mesh*, Entry> entries_;
};

MeshCache& meshCache();

}  // namespace tamrin::render
