#pragma once

#include "platform/core/service.h"
#include "platform/render/terrain.h"

namespace tamrin::render {

/// A scene's T for this terrain, made from the terrain at first use.
template <class T>
T& keptFor(const Terrain& terrain) {
    struct Kept {
        std::vector<std::pair<Ref<const Terrain>, std::unique_ptr<T>>> entries;
    };
    auto& entries = sceneLocal<Kept>().entries;
    std::erase_if(entries, [](const auto& entry) { return !entry.first; });
    for (const auto& [owner, value] : entries)
        if (owner.get() == &terrain) return *value;
    return *entries.emplace_back(terrain, std::make_unique<T>(terrain)).second;
}

/// Calls `visit` with each cell of a grid of `count` that lies within `reach` of a point, give or
/// take a corner.
template <class Visit>
void forCellsNear(Vec2 point, float reach, float cellSize, glm::ivec2 count, Visit visit) {
    const glm::ivec2 first = glm::max(glm::floor((point - reach) / cellSize), Vec2{0});
    const glm::ivec2 last = glm::min(glm::floor((point + reach) / cellSize), Vec2{count - 1});
    for (int z = first.y; z <= last.y; ++z)
        for (int x = first.x; x <= last.x; ++x) visit(glm::ivec2{x, z});
}

inline Vec2 extentOf(const HeightField& field) {
    return Vec2{field.columns - 1, field.rows - 1} * field.spacing;
}

}  // namespace tamrin::render
