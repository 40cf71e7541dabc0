#pragma once

#include "platform/physics/collider.h"
#include "platform/render/terrain.h"

namespace tamrin {

/// The terrain's splat layers. In winter the grass is snow and the sand is ice.
enum SplatLayer { kGravelLayer, kGrassLayer, kSandLayer, kRockLayer };

/// What tells a wheel to look at the splat map. Roads and structures have none.
PhysicMaterialPtr terrainPhysicMaterial();

/// What a surface of a map is made of.
enum class Look {
    Asphalt,
    Paving,
    Gravel,
    Kerb,
    Concrete,
    Earth,
    Turf,
    Markings,
    Snowbank,
    Ruts,
    Puddle,
    Shade,
    Water
};

/// Null for water, which the weather supplies.
MaterialPtr materialOf(Look look, bool snowy);
std::vector<TerrainLayer> terrainLayers(bool snowy);

/// A few metres of standing crop.
PlantKind wheatPlant();
PlantKind sunflowerPlant();

}  // namespace tamrin
