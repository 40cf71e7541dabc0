// What the weather changes on the ground: roads, tufts, water and street lamps.

#include "content/art/kit/noise.h"
#include "content/art/kit/painter.h"
#include "content/weather/tufts.h"
#include "content/weather/weather.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/scene.h"
#include "world/weather/water.h"
#include "world/weather/weather_props.h"

namespace tamrin {
namespace {

// Draws a fan of blades that grow from the bottom edge, where y is 64. The seed is fixed, so the
// picture is the same on every run, and the nine frosted stalks have the shapes of the first nine
// green blades.
TexturePtr tuftTexture(Color root, Color tip, int blades) {
    return paintTexture(128, 64, [=](Painter& paint) {
        Random random(5);
        for (int i = 0; i < blades; ++i) {
            // Blades get shorter towards the sides: the tallest, 62 pixels in the middle, would be
            // about 40 at the edge. With the widest lean a tip lies 61 pixels from the centre, so
            // no blade is cut off by the 128 by 64 picture.
            const float side = random.real(-1, 1),
                        height = random.real(30, 62) * (1 - 0.35f * side * side);
            const Vec2 foot{64 + side * 30, 64},
                end{64 + side * 52 + random.real(-9, 9), 64 - height};
            // The knee is 55% of the way up but only 35% of the way out, so a blade rises first
            // and then bends over.
            const Vec2 knee{lerp(foot.x, end.x, 0.35f), lerp(foot.y, end.y, 0.55f)}, half{2.2f, 0};
            paint.polygon({foot - half, knee - half * 0.8f, end, knee + half * 0.8f, foot + half},
                          Brush::linear(foot, end, root, tip.shaded(random.real(0.85f, 1.1f))));
        }
    });
}

MaterialPtr waterMaterial(Color color) {
    return makeMaterial({.color = color, .gloss = 1, .blend = Blend::Alpha, .ripples = true});
}

/// Streaks of foam drawn out along the stream, which runs along u. One tile is four times as long
/// across the stream as along it, so that rows of the same streaks do not show.
TexturePtr foamTexture() {
    constexpr int kAlong = 128, kAcross = 4 * kAlong;  // pixels
    constexpr int kCells = 16, kSmear = 12;            // noise cells across the tile; samples
    return paintTexture(kAlong, kAcross, [](Painter& paint) {
        paint.pixels([](Vec2 uv, Color) {
            // Blurred along the flow: each spot of the noise becomes a streak a quarter tile long.
            float noise = 0;
            // Twelve samples, each 1/48 of a tile further along u, reach 11/48 of a tile. The sum
            // is divided by kSmear below, so changing the number of samples does not change the
            // brightness.
            for (int i = 0; i < kSmear; ++i)
                noise += tileNoise(uv + Vec2(float(i) / (4 * kSmear), 0), kCells, 3, 11);
            return kWhite.withAlpha(0.55f * glm::smoothstep(0.5f, 0.64f, noise / float(kSmear)));
        });
    });
}

}  // namespace

TexturePtr greenTufts() {
    static const TexturePtr kTufts = tuftTexture(rgb(0x3f6e28), rgb(0x9cc45a), 36);
    return kTufts;
}

TexturePtr frostedTufts() {
    static const TexturePtr kTufts = tuftTexture(rgb(0xdfe5ee), rgb(0xb09a72), 9);
    return kTufts;
}

GroundMaterials::GroundMaterials() {
    for (MaterialPtr* road : {&ROAD, &LOW_ROAD, &HIGH_ROAD, &RAIN_ROAD, &SNOW_ROAD})
        *road = makeMaterial();
    GRAAZ_MAT = makeMaterial({.mainTexture = greenTufts(), .blend = Blend::Cutout});
    GRASS_COLOR = makeMaterial();
}

GroundMaterials& groundMaterials() { return service<GroundMaterials>(); }

// Writes into the existing materials and leaves the pointers alone. Meshes and the weather
// controller hold these same pointers, so they see the new looks whether they were set up before
// or after this call. ROAD starts out with the high look.
MaterialPtr setRoadLooks(const Material& low, const Material& high, const Material& wet,
                         const Material& snowy) {
    GroundMaterials& materials = groundMaterials();
    *materials.LOW_ROAD = low;
    *materials.ROAD = *materials.HIGH_ROAD = high;
    *materials.RAIN_ROAD = wet;
    *materials.SNOW_ROAD = snowy;
    return materials.ROAD;
}

TexturePtr wetSheen() {
    static const TexturePtr kSheen = paintTexture(128, 128, [](Painter& paint) {
        paint.pixels([](Vec2 uv, Color) {
            // Alpha is never below 0.62, the damp ground, and reaches 1 in the pools, where the
            // noise is 0.62 or more. Halfway up the slope, at 0.53, it is 0.81.
            return kWhite.withAlpha(
                lerp(0.62f, 1, glm::smoothstep(0.44f, 0.62f, tileNoise(uv, 3, 5, 6))));
        });
    });
    return kSheen;
}

void addWater(Object& object, MeshPtr surface) {
    const MaterialPtr bright = waterMaterial(rgb(0x2a6a7c, 0.82f));
    object.add<MeshRenderer>(std::move(surface), bright).castsShadow = false;
    auto& changer = object.add<water_changer>();
    changer.day = bright;
    changer.night = waterMaterial(rgb(0x24404a, 0.88f));
}

// One foam material serves all the streams, so a change to it shows on each of them.
void addCurrent(Object& object, MeshPtr surface) {
    static const MaterialPtr kFoam =
        makeMaterial({.mainTexture = foamTexture(), .blend = Blend::Alpha, .doubleSided = true});
    auto& renderer = object.add<MeshRenderer>(std::move(surface), kFoam);
    renderer.castsShadow = false;
    renderer.drawDistance = 150;
    object.add<line>();
}

LampField& addStreetLamps(Object& parent) {
    Object& lamps = parent.addChild("Street lamps");
    auto& field = lamps.add<LampField>();
    lamps.add<LIGHT_CONTROL>();
    return field;
}

}  // namespace tamrin
