/*
 * Paints the skies and keeps one of each kind. skyOf() is the way in: at the first request for a
 * kind, makeSky() picks a recipe of colours, and each recipe but foggySky() also describes a
 * Panorama. paintPanorama() turns that into a picture of the sky above the horizon, with the
 * compass round its width and the elevation down its height. For each pixel it layers stars,
 * clouds and hills with over(), the farthest first. The functions that colour a pixel depend on
 * nothing but their arguments, which lets the rows be painted in parallel.
 */
#include "content/weather/skies.h"

#include <map>

#include "content/art/kit/noise.h"
#include "content/art/kit/painter.h"
#include "platform/core/parallel.h"

namespace tamrin {
namespace {

constexpr int kPanoramaWidth = 2048;
// The width spans 360 degrees and the height 90, so at a quarter of the width a pixel covers the
// same angle both ways, about 0.18 degrees.
constexpr int kPanoramaHeight = kPanoramaWidth / 4;

struct Panorama {
    float cover = 0.4f;     ///< 0 clear, 1 overcast
    float softness = 0.1f;  ///< of the clouds' edges
    Color cloudTop = kWhite;
    Color cloudBase = rgb(0xb4c4d8);
    Color hills = kClear;  ///< the nearest of the ranges on the horizon
    bool night = false;
    std::uint32_t seed = 1;
};

// Lays one translucent colour on another, with alpha not multiplied into the colours. Two halves
// give an alpha of 0.75, and the upper colour then weighs 0.5 / 0.75, or two thirds. Where both
// are fully transparent there is nothing to divide by, so `above` is returned as it is.
Color over(Color below, Color above) {
    const float alpha = above.a + below.a * (1 - above.a);
    return alpha > 0 ? mix(below, above, above.a / alpha).withAlpha(alpha) : above;
}

Color cloudAt(const Panorama& look, Vec3 ray) {
    // Projects the ray onto a flat layer of cloud overhead, so that clouds shrink and crowd
    // together towards the horizon. The 0.22 keeps the divisor well above zero where ray.y is
    // close to 0.
    const Vec2 overhead = planOf(ray) / (ray.y + 0.22f) * 1.9f + 40.f;
    // More cover lowers the level that the noise must pass to count as cloud: 0.72 for a clear
    // sky, 0.2 for an overcast one, 0.512 for the default cover of 0.4.
    const float edge = lerp(0.72f, 0.2f, look.cover);
    const float density = fbm(overhead, 5, look.seed) - edge;
    if (density <= 0) return look.cloudTop.withAlpha(0);
    // Cloud that lies towards the zenith shades what is below it.
    const float above = fbm(overhead - planOf(ray) * 0.2f, 3, look.seed) - edge;
    // Heavier cover divides the shade by more, about 1.14 at a cover of 0.3 and 2.2 at 0.9;
    // otherwise a nearly closed sky would turn to cloudBase almost all over.
    const float shade =
        clamp01((above * 3.2f + (above - density) * 3) / (1 + look.cover * look.cover * 1.5f));
    // The first factor softens the clouds' edges. The second fades them out low down, from about
    // 10 degrees of elevation to nothing at about 3.
    return mix(look.cloudTop, look.cloudBase, shade)
        .withAlpha(glm::smoothstep(0.f, look.softness, density) *
                   glm::smoothstep(0.05f, 0.17f, ray.y));
}

Color starAt(int x, int y, Vec3 ray) {
    const Vec3 moon = atHeight(directionOf(kSunBearing) * std::cos(radians(kMoonElevation)),
                               std::sin(radians(kMoonElevation)));
    // The distance is between points on a unit sphere, so 0.028 is a radius of about 1.6 degrees.
    // Multiplying by 300 leaves a soft rim some 0.003 wide.
    const float disc = clamp01((0.028f - glm::distance(ray, moon)) * 300);
    if (disc > 0) return rgb(0xf4f2e4, disc).shaded(0.7f + 0.45f * fbm(Vec2{x, y} / 5.f, 2));
    // Rows shrink towards the zenith, so they hold fewer stars.
    const bool star = hashNoise(x, y, 5) < 0.004f * (1 - ray.y * ray.y);
    // Brightness needs a seed other than the one that picked the star: with the same one each star
    // would have a value below 0.004 and be invisible. The cube makes most stars faint, as 0.5
    // becomes 0.125. Near the horizon they fade out.
    return rgb(0xdfe8ff, star ? std::pow(hashNoise(x, y, 6), 3.f) * clamp01(ray.y * 6) : 0);
}

// Stacks three ranges, each lower than the last: base heights of 4.2, 3.1 and 2 degrees, with 9,
// 14 and 19 bumps round the compass. `round` runs from 0 to 1, and `bumps` is also handed to fbm()
// as the period, so that the skyline meets itself where 1 joins 0.
Color hillsAt(const Panorama& look, float round, float elevation) {
    constexpr float kTexel = 90.f / kPanoramaHeight;  // degrees
    Color color = look.hills.withAlpha(0);
    for (int range = 0; range < 3; ++range) {
        const int bumps = 9 + range * 5;
        const float crest =
            (4.2f - range * 1.1f) *
            (fbm({round * bumps, 0.5f}, 5, look.seed + range, bumps) * 1.5f + 0.05f);
        // The crest's edge is blended over one pixel's height. Overlapping ranges add up: with
        // hills at 0.8 each layer has an alpha of 0.36, and three together about 0.74.
        color = over(color, look.hills.withAlpha(look.hills.a * 0.45f *
                                                 clamp01((crest - elevation) / kTexel)));
    }
    return color;
}

Bitmap paintPanorama(const Panorama& look) {
    // Spares the pixels above it the work on hills. While fbm() stays within 1, the highest crest
    // is 4.2 * 1.55, about 6.5 degrees; raise this limit if the ranges grow, or their tops will be
    // cut off flat.
    constexpr float kHighestHill = 9;  // degrees
    Bitmap picture{kPanoramaWidth, kPanoramaHeight,
                   std::vector<Rgba8>(std::size_t{kPanoramaWidth} * kPanoramaHeight)};
    // Each task writes only its own row, so the tasks share the bitmap without a lock.
    parallelFor(kPanoramaHeight, [&](int y) {
        // Taken at the pixel's centre: the top row lies just short of the zenith and the bottom
        // row 0.09 degrees above the horizon, so ray.y stays positive.
        const float elevation = 90 * (1 - (y + 0.5f) / kPanoramaHeight);
        const float outward = std::cos(radians(elevation)), upward = std::sin(radians(elevation));
        for (int x = 0; x < kPanoramaWidth; ++x) {
            const float round = (x + 0.5f) / kPanoramaWidth;
            const Vec3 ray = atHeight(directionOf(round * 360) * outward, upward);
            Color color = cloudAt(look, ray);
            if (look.night) color = over(starAt(x, y, ray), color);
            if (elevation < kHighestHill) color = over(color, hillsAt(look, round, elevation));
            picture.at(x, y) = toRgba8(color);
        }
    });
    return picture;
}

TexturePtr panorama(const Panorama& look) {
    // The look is captured by copy, because callers pass a temporary that is gone once the sky has
    // been put together.
    return makeTexture([look] { return paintPanorama(look); });
}

Sky fairSky(float cover, std::uint32_t seed) {
    return {.zenith = rgb(0x3a7bd5),
            .horizon = rgb(0xbfe2f2),
            .ambientAbove = rgb(0x94a4c0),
            .ambientBelow = rgb(0x847c6a),
            .panorama = panorama({.cover = cover, .hills = rgb(0x6f9fb4, 0.8f), .seed = seed}),
            .fogShade = {0.92f, 0.93f, 0.97f}};
}

Sky winterSky() {
    return {.zenith = rgb(0x4a86d2),
            .horizon = rgb(0xdbe8f4),
            .ambientAbove = rgb(0x98accb),
            .ambientBelow = rgb(0xa8adb8),
            .panorama = panorama(
                {.cover = 0.3f, .softness = 0.2f, .hills = rgb(0x92aed0, 0.8f), .seed = 21}),
            .fogShade = {1.05f, 0.98f, 1}};
}

Sky snowingSky() {
    return {.zenith = rgb(0x9aa8ba),
            .horizon = rgb(0xcad3de),
            .ambientAbove = rgb(0xc6c9d2),
            .ambientBelow = rgb(0xa0a6b0),
            .panorama = panorama({.cover = 0.8f,
                                  .softness = 0.3f,
                                  .cloudTop = rgb(0xd0d7e0),
                                  .cloudBase = rgb(0x9da8b8),
                                  .seed = 8}),
            .fogShade = {0.99f, 0.9f, 0.92f}};
}

Sky stormSky() {
    return {.zenith = rgb(0x56616f),
            .horizon = rgb(0x7c8896),
            .ambientAbove = rgb(0x9aa4b4),
            .ambientBelow = rgb(0x5c6066),
            .panorama = panorama({.cover = 0.9f,
                                  .softness = 0.25f,
                                  .cloudTop = rgb(0x8993a0),
                                  .cloudBase = rgb(0x3d4552),
                                  .hills = rgb(0x414c5a, 0.7f),
                                  .seed = 4}),
            .fogShade = {1.5f, 1.45f, 1.38f},
            .nightGlow = 0.35f};
}

/// In fog the sky is the fog's own colour, a little lighter overhead.
Sky foggySky(Color fog, Color ambient) {
    return {.zenith = fog.shaded(1.08f),
            .horizon = fog,
            .ambientAbove = ambient,
            .ambientBelow = ambient.shaded(0.75f)};
}

Sky starrySky() {
    return {.zenith = rgb(0x060b1e),
            .horizon = rgb(0x18233f),
            .ambientAbove = rgb(0x3e4a6e),
            .ambientBelow = rgb(0x2a2e3e),
            .panorama = panorama({.cover = 0.3f,
                                  .softness = 0.22f,
                                  .cloudTop = rgb(0x2c3654),
                                  .cloudBase = rgb(0x121828),
                                  .hills = rgb(0x070b16),
                                  .night = true,
                                  .seed = 13}),
            .fogShade = {4.5f, 6.5f, 6.2f},
            .nightGlow = 1};
}

/// For a scene whose weather is sunny by the rules, but which shows this sky under lamps.
Sky floodlit(Sky sky, Color fogShade) {
    sky.ambientAbove = rgb(0x6a7490);
    sky.ambientBelow = rgb(0x4c4c54);
    sky.fogShade = fogShade;
    sky.nightGlow = 1;
    return sky;
}

Sky makeSky(SkyKind kind) {
    switch (kind) {
        case SkyKind::Fair: return fairSky(0.32f, 2);
        case SkyKind::Cloudy: return fairSky(0.46f, 17);
        case SkyKind::WinterFair: return winterSky();
        case SkyKind::Snowing: return snowingSky();
        case SkyKind::Rain: return stormSky();
        case SkyKind::Fog: {
            Sky sky = foggySky(rgb(0xa9aeb1), rgb(0x9a9da2));
            sky.fogShade = {1.16f, 1.2f, 1.22f};
            return sky;
        }
        case SkyKind::WinterFog: {
            Sky sky = foggySky(rgb(0xdee4eb), rgb(0xdadade));
            sky.fogShade = sky.horizon;
            return sky;
        }
        case SkyKind::Night: return starrySky();
        case SkyKind::FloodlitRain: return floodlit(stormSky(), {0.42f, 0.41f, 0.46f});
        case SkyKind::FloodlitNight: return floodlit(starrySky(), {0.06f, 0.075f, 0.135f});
    }
    // Reached only by a value that is none of the enumerators. The switch has no default, so a
    // compiler can warn when a new kind is left out.
    return {};
}

}  // namespace

// Builds a sky at its first request and then hands out the same pointer. The map is changed
// without a lock, so call this from one thread at a time.
SkyPtr skyOf(SkyKind kind) {
    static std::map<SkyKind, SkyPtr> skies;
    SkyPtr& sky = skies[kind];
    if (!sky) sky = std::make_shared<const Sky>(makeSky(kind));
    return sky;
}

TexturePtr cirrusTexture() {
    static const TexturePtr kCirrus = paintTexture(256, 256, [](Painter& paint) {
        paint.pixels([](Vec2 uv, Color) {
            const float bend = tileNoise(uv, 3, 2, 9) * 0.5f;
            // Squeezing v by five draws the noise out along u. The texture still tiles because 5
            // is a whole number and the bend is made of tiling noise itself.
            const float streaks = tileNoise({uv.x, uv.y * 5 + bend}, 4, 4, 2);
            return kWhite.withAlpha(glm::smoothstep(0.45f, 0.75f, tileNoise(uv, 3, 2, 4)) *
                                    glm::smoothstep(0.3f, 0.8f, streaks));
        });
    });
    return kCirrus;
}

}  // namespace tamrin
