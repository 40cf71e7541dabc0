#pragma once

#include <array>

#include "platform/render/mesh_renderer.h"

namespace tamrin {

/// A regular grid of heights. Each cell is two triangles, split from its (+x, -z) corner to its
/// (-x, +z) corner, in drawing, sampling and physics alike.
struct HeightField {
    int columns = 0;             ///< samples along x
    int rows = 0;                ///< samples along z
    float spacing = 1;           ///< metres
    std::vector<float> heights;  ///< row after row, metres above the terrain's origin

    /// At metres from the origin; beyond the edge, the edge's height.
    float heightAt(Vec2 local) const;
};

struct TerrainLayer {
    TexturePtr texture{};
    float tileSize = 8;  ///< metres
};

/// A tree, bush or tuft. The renderer makes the far card from the mesh.
struct PlantKind {
    MeshPtr mesh{};
    MaterialPtr material{};
    float drawDistance = 1e9f;  ///< metres
};

struct Plant {
    Vec3 position{0};  ///< world
    float heading = 0;
    float scale = 1;
    int kind = 0;
};

struct TerrainData {
    static constexpr int kMostLayers = 4;

    HeightField field;
    std::vector<TerrainLayer> layers;
    int splatColumns = 0;  ///< the splat map covers the whole field
    int splatRows = 0;
    std::vector<std::array<std::uint8_t, kMostLayers>> splat;  ///< weights that add up to 255
    /// Optional, over the whole field, first row at the lowest z; mid grey changes nothing. For
    /// crops, patches and the darkening under walls and trees.
    TexturePtr tint;
    std::vector<PlantKind> plantKinds;
    std::vector<Plant> plants;
    /// Optional: tufts that the renderer scatters near the camera where this layer prevails.
    MaterialPtr grass;
    int grassLayer = 0;
    /// Optional: its colour is the sunny sheen on that layer and its tufts; black leaves them dull
    /// and wet.
    MaterialPtr grassSheen;
};

/// Ground that starts at its object's position and reaches towards +x and +z. It is never turned.
class Terrain : public Component {
public:
    explicit Terrain(std::shared_ptr<const TerrainData> ground) : data(std::move(ground)) {}

    const std::shared_ptr<const TerrainData> data;
    float heightmapPixelError = 40;  ///< higher draws distant ground coarser
    float basemapDistance = 200;     ///< metres; beyond it the layers are drawn pre-mixed
    bool drawTreesAndFoliage = true;

    /// Relative to the terrain's origin, not to the world's.
    float sampleHeight(Vec3 worldPoint) const;
    /// The layers' weights, 0..1, in the splat cell under the point.
    std::array<float, TerrainData::kMostLayers> weightsAt(Vec3 worldPoint) const;

    void onEnable() override;
    void onDisable() override;
};

/// Null in a scene without a terrain.
Terrain* activeTerrain();

}  // namespace tamrin
