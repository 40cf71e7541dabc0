#include "platform/render/draw/mesh_cache.h"

#include "platform/core/service.h"

namespace tamrin::render {

MeshCache::Entry& MeshCache::entryOf(const MeshPtr& mesh) {
    Entry& entry = entries_[mesh.get()];
    // A dead source means a new entry, or a new mesh at an old one's address.
    if (entry.source.expired() || entry.revision != mesh->revision) {
        entry.source = mesh;
        entry.revision = mesh->revision;
        entry.bounds = mesh->bounds();
        entry.stale = true;
    }
    return entry;
}

const GpuMesh& MeshCache::uploaded(const MeshPtr& mesh) {
    Entry& entry = entryOf(mesh);
    if (!entry.gpu) entry.gpu.emplace();
    if (std::exchange(entry.stale, false)) entry.gpu->upload(*mesh);
    return *entry.gpu;
}

void MeshCache::forgetDead() {
    std::erase_if(entries_, [](const auto& entry) { return entry.second.source.expired(); });
}

MeshCache& meshCache() { return sceneLocal<MeshCache>(); }

}  // namespace tamrin::render
