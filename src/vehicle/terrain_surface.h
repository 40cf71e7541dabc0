#pragma once

#include "platform/render/terrain.h"

/// What the active terrain is made of at a place.
namespace tamrin::TerrainSurface {

/// The layers' weights; all zero in a scene without a terrain.
inline std::array<float, TerrainData::kMostLayers> GetTextureMix(Vec3 worldPos) {
    const Terrain* terrain = activeTerrain();
    return terrain ? terrain->weightsAt(worldPos) : std::array<float, TerrainData::kMostLayers>{};
}

/// The layer of the largest weight; the first wins a tie.
inline int GetMainTexture(Vec3 worldPos) {
    const auto mix = GetTextureMix(worldPos);
    return static_cast<int>(std::ranges::max_element(mix) - mix.begin());
}

}  // namespace tamrin::TerrainSurface
