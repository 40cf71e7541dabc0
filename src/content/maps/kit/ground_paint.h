#pragma once

#include "content/maps/kit/ground_looks.h"
#include "content/maps/kit/plan.h"

// The two pictures that are stretched over a map's terrain.
namespace tamrin {

using SplatWeights = std::array<std::uint8_t, TerrainData::kMostLayers>;

Raster<SplatWeights> paintSplat(const MapPlan& plan);
/// Mid grey changes nothing.
Bitmap paintTint(const MapPlan& plan);

inline constexpr float kPaintStep = 2;  // metres

/// One value for the middle of each cell of the terrain's painting.
template <class T>
Raster<T> canvasOf(const MapPlan& plan, T fill) {
    return {plan.heights.origin + kPaintStep / 2, plan.heights.size() - kPaintStep, kPaintStep,
            fill};
}

/// 1 well inside an outline and 0 well outside it.
inline float coverage(float outside, float softness) {
    return 1 - glm::smoothstep(-softness, softness, outside);
}

inline bool isHerb(Scenery kind) { return kind == Scenery::Flowers || kind == Scenery::GrassTuft; }

}  // namespace tamrin
