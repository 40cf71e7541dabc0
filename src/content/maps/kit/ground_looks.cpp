/*
 * Turns the painted ground textures into what the maps use: materials by Look, the terrain's
 * layers and two kinds of crop. Nearly everything is made on first use in function-local statics
 * and then shared. A palette takes its gravel, earth and turf from the same layers as the terrain,
 * so that built surfaces match the ground next to them. Asphalt bypasses the palettes, as its
 * looks are handed to the weather code.
 */
#include "content/maps/kit/ground_looks.h"

#include "content/art/kit/mesh_builder.h"
#include "content/maps/kit/ground_textures.h"
#include "content/weather/weather.h"

namespace tamrin {
namespace {

namespace paint = ground_textures;

MaterialPtr foliage(TexturePtr texture) {
    return makeMaterial(
        {.mainTexture = std::move(texture), .blend = Blend::Cutout, .doubleSided = true});
}

/// Two crossed cards, lit as the ground is.
PlantKind cropOf(TexturePtr texture, Vec2 size) {
    constexpr float kDrawDistance = 70;
    MeshBuilder mesh;
    for (const Vec3& facing : {kForward, kRight})
        mesh.panel({0, size.y / 2 - 0.1f, 0}, size, facing);
    // Cards 1.1 m tall reach from 0.1 m below the ground to 1 m above it, which hides their lower
    // edge on uneven ground.
    mesh.edit([](Vertex& vertex) { vertex.normal = kUp; });
    return {mesh.share(), foliage(std::move(texture)), kDrawDistance};
}

using Palette = std::array<MaterialPtr, int(Look::Water) + 1>;

// The entries follow the order of Look, since materialOf() uses the enum as an index. An entry
// left out would shift those after it and leave a null at the end without a compile error.
Palette paletteFor(bool snowy) {
    const std::vector<TerrainLayer> layers = terrainLayers(snowy);
    const TexturePtr concrete = paint::concrete();
    const auto plain = [](TexturePtr texture) {
        return makeMaterial({.mainTexture = std::move(texture)});
    };
    return {
        nullptr,  // the asphalt follows the weather
        plain(snowy ? layers[kGravelLayer].texture : paint::paving()),
        plain(layers[snowy ? kGrassLayer : kGravelLayer].texture),
        plain(concrete),
        plain(concrete),
        plain(layers[snowy ? kGravelLayer : kSandLayer].texture),
        plain(layers[kGrassLayer].texture),
        makeMaterial({.mainTexture = paint::wornPaint(), .decalLayer = 1}),
        plain(layers[kGrassLayer].texture),
        makeMaterial(
            {.mainTexture = paint::ruts(snowy), .blend = Blend::Multiply, .decalLayer = 1}),
        makeMaterial({.mainTexture = paint::puddle(),
                      .gloss = 0.25f,
                      .blend = Blend::Alpha,
                      .decalLayer = 2}),
        makeMaterial({.color = kBlack, .blend = Blend::Alpha, .lit = false, .decalLayer = 2}),
        nullptr,
    };
}

MaterialPtr roadMaterial() {
    // Only the textures are kept here; setRoadLooks() is called for each request.
    static const TexturePtr asphalt = paint::asphalt(), snowy = paint::snowyAsphalt();
    return setRoadLooks({.mainTexture = asphalt}, {.mainTexture = asphalt, .gloss = 0.06f},
                        {.color = kWhite.shaded(0.7f),
                         .mainTexture = asphalt,
                         .glossTexture = wetSheen(),
                         .gloss = 0.95f},
                        {.mainTexture = snowy});
}

}  // namespace

PhysicMaterialPtr terrainPhysicMaterial() {
    // Every call returns the same object, so it can be recognised by its pointer.
    static const auto material = std::make_shared<const PhysicMaterial>(PhysicMaterial{"Terrain"});
    return material;
}

MaterialPtr materialOf(Look look, bool snowy) {
    // Both seasons are built on the first call, whichever is asked for. `snowy` makes no
    // difference to asphalt.
    static const Palette summer = paletteFor(false), winter = paletteFor(true);
    if (look == Look::Asphalt) return roadMaterial();
    return (snowy ? winter : summer)[int(look)];
}

std::vector<TerrainLayer> terrainLayers(bool snowy) {
    // Both lists must follow SplatLayer: gravel, grass, sand, rock. In winter these places hold
    // darker snow, lighter snow, ice and snowy rock.
    static const std::vector<TerrainLayer> summer{
        {paint::gravel(), 6}, {paint::grass(), 8}, {paint::dirt(), 8}, {paint::rock(false), 14}};
    static const std::vector<TerrainLayer> winter{{paint::snow(rgb(0xc9d1dc)), 6},
                                                  {paint::snow(rgb(0xe6edf6)), 11},
                                                  {paint::ice(), 17},
                                                  {paint::rock(true), 14}};
    return snowy ? winter : summer;
}

PlantKind wheatPlant() {
    // The card is four times as wide as it is tall, like its texture of 512 by 128 pixels, so the
    // stalks aren't stretched. The sunflowers match theirs at two to one.
    static const PlantKind kind = cropOf(paint::wheat(), {4.4f, 1.1f});
    return kind;
}

PlantKind sunflowerPlant() {
    static const PlantKind kind = cropOf(paint::sunflowers(), {4, 2});
    return kind;
}

}  // namespace tamrin
