/*
 * Gathers the materials and textures that the stage refers to, then prepares the texture cache and
 * the draw list for them. Materials come first, as the textures are partly found through them. The
 * lists of textures may hold nulls and duplicates, which the cache's `warm` drops.
 */
#include "platform/render/draw/warm_up.h"

#include "platform/core/memory.h"
#include "platform/render/draw/collect.h"
#include "platform/render/draw/texture_cache.h"
#include "platform/render/light.h"
#include "platform/render/particles.h"
#include "platform/render/settings.h"
#include "platform/render/stage.h"
#include "platform/render/terrain.h"

namespace tamrin::render {
namespace {

// Sorting by address serves only to bring duplicates together for `unique`. The pointers own
// nothing, so the materials must outlive their use in `warmUp`.
std::vector<const Material*> materialsOnStage() {
    std::vector<const Material*> materials = batchMaterials();
    for (const MeshRenderer* renderer : onStage<MeshRenderer>())
        materials.push_back(renderer->material.get());
    std::erase(materials, nullptr);
    std::ranges::sort(materials);
    materials.erase(std::unique(materials.begin(), materials.end()), materials.end());
    return materials;
}

/// The slowest to paint come first.
std::vector<TexturePtr> texturesOnStage(const std::vector<const Material*>& materials) {
    std::vector<TexturePtr> textures;
    const SkyPtr& sky = renderSettings().sky;
    const auto addMaterial = [&](const Material& material) {
        textures.insert(textures.end(), {material.mainTexture, material.glossTexture});
        // Night textures are painted ahead only under a sky whose glow is above 0; without a sky,
        // none are.
        if (sky && sky->nightGlow > 0) textures.push_back(material.nightTexture);
    };
    for (const Terrain* terrain : onStage<Terrain>()) {
        const TerrainData& data = *terrain->data;
        textures.push_back(data.tint);
        for (const TerrainLayer& layer : data.layers) textures.push_back(layer.texture);
        for (const PlantKind& kind : data.plantKinds) addMaterial(*kind.material);
        if (data.grass) addMaterial(*data.grass);
    }
    if (sky) textures.push_back(sky->panorama);
    for (const Material* material : materials) addMaterial(*material);
    for (const ParticleSystem* system : onStage<ParticleSystem>())
        textures.push_back(system->texture);
    for (const CloudLayer* clouds : onStage<CloudLayer>()) textures.push_back(clouds->texture);
    return textures;
}

}  // namespace

void warmUp(DrawList& list) {
    const std::vector<const Material*> materials = materialsOnStage();
    const std::vector<TexturePtr> textures = texturesOnStage(materials);
    // Letting go comes before painting, so that large textures of an earlier scene do not take up
    // memory beside the new ones. Those that both scenes use stay and are not painted again.
    textureCache().keepOnly(textures);
    textureCache().warm(textures);
    returnFreedMemory();
    for (const Material* material : materials) list.rehearse(*material);
}

}  // namespace tamrin::render
