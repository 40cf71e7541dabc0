// Each map in each weather. The land is painted on a layer of its own, which the weather tints.

#include "content/art/menu/pictures.h"
#include "content/art/menu/sketches.h"

namespace tamrin {
namespace {

using namespace sketch;

constexpr int kPixelsWide = 560;
constexpr float kHorizon = 108;
const Vec2 kVanishing{160, kHorizon};
const Vec2 kCarAt{167, 139};
constexpr float kCarScale = 0.62f;

struct Air {
    Color zenith;
    Color horizon;
    Color tint;  ///< laid over the land
};

// Picked by weather - kSunny, so the rows must stay in the order of the weather codes. A tint's
// alpha says how much of the land's own colour is lost.
constexpr Air kAirs[] = {
    {rgb(0x2379dc), rgb(0xbfe8fa), kClear},
    {rgb(0x353f4f), rgb(0x8e9cab), rgb(0x2c3a4e, 0.42f)},
    {rgb(0xa3afb9), rgb(0xdbe1e4), rgb(0xd5dce0, 0.42f)},
    {rgb(0x070c24), rgb(0x24356b), rgb(0x0a1233, 0.74f)},
};

/// Windows are gathered, to be lit after the night has tinted the rest.
using Windows = std::vector<Vec2>;

void flats(Painter& p, Vec2 foot, int across, int storeys, Color wall, Windows& windows) {
    // Windows are 3 wide with gaps of 3, plus one more gap to close the row: seven across and five
    // storeys make a front of 45 by 33.
    const Vec2 size{across * 6 + 3, storeys * 6 + 3};
    const Vec2 corner = foot - Vec2{0, size.y};
    p.rect(corner, size, wall).rect(corner + Vec2{size.x, 0}, {5, size.y}, wall.shaded(0.75f));
    p.rect(corner - Vec2{0.5f, 1.5f}, {size.x + 6, 1.5f}, wall.shaded(0.55f));
    for (int i = 0; i < across * storeys; ++i)
        windows.push_back(corner + Vec2{3 + i % across * 6, 3 + i / across * 6});
}

void cottage(Painter& p, Vec2 foot, Color wall, Color roof, Windows& windows) {
    p.rect(foot - Vec2{0, 12}, {24, 12}, wall);
    p.polygon(
        {foot + Vec2{-3, -11}, foot + Vec2{5, -22}, foot + Vec2{19, -22}, foot + Vec2{27, -11}},
        roof);
    p.rect(foot + Vec2{15, -26}, {3, 6}, rgb(0x8a4a3a));
    for (const float x : {4.f, 10.5f, 17.f}) windows.push_back(foot + Vec2{x, -8});
}

/// Rows of trees that come closer on both sides of the road.
void avenue(const std::function<void(Vec2 foot, float height)>& tree) {
    // Each row is nearer than the last by a share, not a step, so there is no count to keep.
    // NOLINTNEXTLINE(clang-analyzer-security.FloatLoopCounter)
    for (float near = 0.1f; near < 0.75f; near *= 1.45f)
        for (const float side : {-1.f, 1.f})
            tree(kVanishing + Vec2{side * 285, 80} * near, 105 * near);
}

void summerTown(Painter& p, Windows& windows) {
    // Painted from back to front: the meadow's top edge at 108 covers the feet of the blocks,
    // which stand at 110.
    hills(p, 92, 7, rgb(0x86bfa6), 3);
    flats(p, {22, 110}, 7, 5, rgb(0xe9e2d2), windows);
    flats(p, {78, 110}, 3, 7, rgb(0xd9a57e), windows);
    flats(p, {108, 110}, 4, 4, rgb(0xf0d58c), windows);
    flats(p, {182, 110}, 3, 6, rgb(0xdfe6ea), windows);
    flats(p, {212, 110}, 6, 4, rgb(0xc9765c), windows);
    flats(p, {262, 110}, 5, 6, rgb(0xe9e2d2), windows);
    p.rect({0, kHorizon}, {kWidth, 92},
           Brush::linear({0, kHorizon}, {0, 200}, rgb(0x8fc756), rgb(0x3f8f35)));
    road(p, kVanishing, 120, rgb(0x4c525c), kWhite);
    // With every block standing at 110, the lowest windows are at 104 and the next at 98, so this
    // drops just the bottom row. paintView draws windows over the finished land, where these could
    // show in front of the trees.
    std::erase_if(windows, [](Vec2 window) { return window.y > 99; });
    avenue([&](Vec2 foot, float height) {
        roundTree(p, foot + Vec2{0, 8}, height * 0.55f, rgb(0x3d9440));
    });
}

void backCountry(Painter& p, Windows& windows) {
    hills(p, 78, 16, rgb(0x7fa9b8), 11);
    hills(p, 96, 10, rgb(0x5d9a6a), 5);
    p.rect({0, kHorizon}, {kWidth, 92},
           Brush::linear({0, kHorizon}, {0, 200}, rgb(0xb5bb5a), rgb(0x5f8a34)));
    p.ellipse({50, 120}, {78, 10}, Brush::linear({0, 110}, {0, 130}, rgb(0xa8dcf0), rgb(0x3a8fc8)));
    road(p, kVanishing, 105, rgb(0xb08752), kClear);
    for (const float side : {-1.f, 1.f})
        p.polygon({kVanishing, {160 + side * 32, 200}, {160 + side * 62, 200}}, rgb(0x8d683c));
    cottage(p, {192, 113}, rgb(0x9a6a3e), rgb(0x6e4a36), windows);
    Random random{4};
    // This row comes nearer towards the right: at x = 232 the foot is at 116.6 and the height 30
    // to 42, while at x = 323 the foot is at 141.2 and nearly 23 is added to the height.
    for (int left = 232; left < 330; left += 13) {
        const auto x = float(left);
        spruce(p, {x, x * 0.27f + 54}, random.real(30, 42) + x * 0.25f - 58, rgb(0x24603c));
    }
    for (int x = 4; x < 135; x += 9) spruce(p, {float(x), 110}, random.real(11, 22), rgb(0x2f7048));
}

void winterRegion(Painter& p, Windows& windows) {
    const Color snow = rgb(0xf4f9ff);
    hills(p, 80, 15, rgb(0xb9d2ee), 8);
    hills(p, 98, 7, rgb(0xdcebfa), 2);
    p.rect({0, kHorizon}, {kWidth, 92},
           Brush::linear({0, kHorizon}, {0, 200}, snow, rgb(0xbdd4ee)));
    road(p, kVanishing, 110, rgb(0xa5b8d0), rgb(0xe6effa));
    cottage(p, {116, 111}, rgb(0xa9483a), snow, windows);
    cottage(p, {182, 111}, rgb(0x3f74a8), snow, windows);
    avenue([&](Vec2 foot, float height) {
        // Row heights run 10.5, 15.2, 22.1 and up, so the two farthest rows are left out; they
        // would stand in front of the cottages.
        if (height > 18) spruce(p, foot, height * 1.25f, rgb(0x1f5547), snow.withAlpha(0.9f));
    });
}

void paintSky(Painter& p, WeatherCode weather) {
    const Air& air = kAirs[weather - kSunny];
    p.fill(Brush::linear({0, 0}, {0, kHorizon}, air.zenith, air.horizon));
    // The seed is fixed, so the stars and clouds fall in the same places each time. Fog adds
    // nothing to the gradient here; its veil comes later, in paintLandscape.
    Random random{9};
    if (weather == kSunny)
        p.glow({140, 42}, 52, rgb(0xfff4c2, 0.9f)).circle({140, 42}, 13, rgb(0xfffbe6));
    if (weather == kNight) {
        for (int i = 0; i < 90; ++i)
            p.circle({random.real(0, kWidth), random.real(0, 90)}, random.real(0.2f, 0.7f), kWhite);
        p.glow({140, 40}, 40, rgb(0xbcd0ff, 0.5f)).circle({140, 40}, 11, rgb(0xf2f4e4));
    }
    if (weather == kSunny)
        for (const Vec2 at : {Vec2{52, 66}, Vec2{208, 58}, Vec2{290, 72}})
            puff(p, at, {22, 9}, kWhite.withAlpha(0.92f), at.x);
    if (weather == kRain)
        for (int left = 0; float(left) < kWidth + 30; left += 46) {
            const auto x = float(left);
            puff(p, {x, random.real(20, 48)}, {34, 17}, rgb(0x56626f, 0.75f), x);
        }
}

void paintPrecipitation(Painter& p, bool snow) {
    Random random{6};
    for (int i = 0; i < 420; ++i) {
        // Braces fix the order of the two draws, x before y. Starting at -10 lets streaks 11 long
        // enter from above, so the top edge is not bare.
        const Vec2 at{random.real(0, kWidth), random.real(-10, kHeight)};
        if (snow) p.circle(at, random.real(0.5f, 1.5f), kWhite.withAlpha(0.9f));
        else p.line(at, at + Vec2{-2.5f, 11}, rgb(0xdbe8f5, random.real(0.2f, 0.55f)), 0.5f);
    }
}

void paintNightLights(Painter& p, const Windows& windows) {
    Random random{2};
    // About two in three windows are lit. This runs on the finished picture, after the tint, so
    // that the lights keep their full colour; the car is drawn over its own beam and the tail
    // lights over the car.
    for (const Vec2 window : windows)
        if (!random.oneIn(3)) p.rect(window, {3, 3.5f}, rgb(0xffd98a));
    p.polygon({kCarAt + Vec2{-24, -6}, kVanishing + Vec2{-10, 5}, kVanishing + Vec2{14, 5},
               kCarAt + Vec2{22, -6}},
              Brush::linear(kVanishing, kCarAt, rgb(0xfff2c4, 0.05f), rgb(0xfff2c4, 0.6f)));
    carFromBehind(p, kCarAt, kCarScale, rgb(0x7a5a28));
    for (const float side : {-14.f, 14.f})
        p.glow(kCarAt + Vec2{side, -16} * kCarScale, 9, rgb(0xff3b30, 0.85f));
}

// Returns the windows because night lights them only after the tint. The map indexes kLands
// without a check, so callers look up their cache with at() first.
Windows paintView(Painter& p, int map, WeatherCode weather) {
    constexpr std::array kLands{summerTown, backCountry, winterRegion};
    const Air& air = kAirs[weather - kSunny];
    paintSky(p, weather);

    Windows windows;
    Painter land{p.width(), p.height()};
    // The new painter starts in pixels, so it needs the scale itself; it is right only for
    // pictures kPixelsWide across.
    kLands[map](land.scale(kPixelsWide / kWidth), windows);
    for (const Vec2 window : windows) land.rect(window, {3, 3.5f}, rgb(0x4a6a8a));
    // The fill tints just the land layer; done on p, it would change the sky as well.
    land.mixing(Mixing::Tint).fill(air.tint);
    p.image(land.bitmap(), {0, 0}, {kWidth, kHeight});
    return windows;
}

void paintDusk(Painter& p) {
    p.fill(Brush::linear(
        {0, 0}, {0, 125},
        {{0, rgb(0x101a3c)}, {0.55f, rgb(0x4a3a78)}, {0.82f, rgb(0xd8687a)}, {1, rgb(0xffb85c)}}));
    Random random{8};
    for (int i = 0; i < 70; ++i)
        p.circle({random.real(0, kWidth), random.real(0, 60)}, random.real(0.1f, 0.4f),
                 kWhite.withAlpha(0.7f));
    p.glow({226, 108}, 60, rgb(0xffd27a, 0.7f)).circle({226, 108}, 15, rgb(0xffe9b8));
    hills(p, 112, 9, rgb(0x5a4078), 11);
    hills(p, 124, 5, rgb(0x342a5a), 5);
    // The trees stand at random gaps: a walk along the ridge, with no count of steps.
    // NOLINTNEXTLINE(clang-analyzer-security.FloatLoopCounter)
    for (float x = 0; x < kWidth; x += random.real(5, 13))
        spruce(p, {x, 142}, random.real(11, 19) + std::abs(x - 170) * 0.17f, rgb(0x171a38));
    // Covers the feet of the trees, which stand at 142. Their height grows by 0.17 for each unit
    // from x = 170, up to 29 more at the left edge, so the ridge dips behind the car.
    p.rect({0, 140}, {kWidth, 60}, Brush::linear({0, 140}, {0, 200}, rgb(0x1c2138), rgb(0x090c16)));
    p.dashed(Path::polyline({{0, 151}, {kWidth, 151}}), rgb(0xffb21f, 0.8f), 0.9f, 12, 9);
    p.polygon({{186, 135}, {290, 128}, {290, 148}, {186, 138}},
              Brush::linear({186, 0}, {290, 0}, rgb(0xfff2c4, 0.6f), rgb(0xfff2c4, 0)));
    p.ellipse({152, 148}, {40, 1.6f}, kBlack.withAlpha(0.5f));
    carFromSide(p, {152, 148}, 0, 0.7f, rgb(0xffb21f));
}

void paintWallpaper(Painter& p) {
    p.fill(Brush::linear({0, 0}, {0, p.size().y * 0.7f},
                         {{0, rgb(0x151c30)}, {0.6f, rgb(0x1f2746)}, {1, rgb(0x383056)}}));
    const float scale = p.size().x / kWidth;
    // Moving comes first, while units are still pixels, and brings the scaled landscape down to
    // the bottom edge; the sky above it fills the rest of the tall picture.
    p.translate({0, p.size().y - kHeight * scale}).scale(scale);
    hills(p, 32, 12, rgb(0x282a4c), 11);
    hills(p, 62, 8, rgb(0x1d2140), 5);
    Random random{8};
    // The trees stand at random gaps: a walk along the ridge, with no count of steps.
    // NOLINTNEXTLINE(clang-analyzer-security.FloatLoopCounter)
    for (float x = 0; x < kWidth + 10; x += random.real(10, 20))
        spruce(p, {x, 112}, random.real(30, 56), rgb(0x11162a));
    p.rect({0, 104}, {kWidth, 96}, rgb(0x0f1424));
}

void paintLandscape(Painter& p, int map, WeatherCode weather) {
    const Air& air = kAirs[weather - kSunny];
    const Windows windows = paintView(p, map, weather);

    // The fog is thickest at 40 + 0.42 * 150 = 103, just above the horizon at 108. It goes on
    // before the car, which therefore stays clear, while rain and snow go on last and fall across
    // it.
    if (weather == kFog)
        p.fill(Brush::linear({0, 40}, {0, 190},
                             {{0, air.horizon.withAlpha(0.3f)},
                              {0.42f, air.horizon.withAlpha(0.8f)},
                              {1, air.horizon.withAlpha(0)}}));
    if (weather == kNight) paintNightLights(p, windows);
    else carFromBehind(p, kCarAt, kCarScale, rgb(0xffb21f));
    if (weather == kRain) paintPrecipitation(p, map == kWinterMap);
}

}  // namespace

TexturePtr mapPicture(int map) {
    static std::array<TexturePtr, 3> pictures;
    // at() throws for a map outside 0 to 2. This cache is separate from landscapePicture's, whose
    // pictures also have the car.
    TexturePtr& picture = pictures.at(map);
    if (!picture)
        picture = illustration(kPixelsWide, [map](Painter& p) { paintView(p, map, kSunny); });
    return picture;
}

TexturePtr phoneWallpaper() {
    static const TexturePtr picture = paintTexture(412, 666, paintWallpaper, Wrap::Clamp);
    return picture;
}

TexturePtr loadingPicture() {
    static const TexturePtr picture = illustration(1440, paintDusk);
    return picture;
}

TexturePtr landscapePicture(int map, WeatherCode weather) {
    static std::array<std::array<TexturePtr, 4>, 3> pictures;
    // Maps by weathers, each painted when first asked for. A code below kSunny becomes a huge
    // index when converted to unsigned, so at() throws for it too.
    TexturePtr& picture = pictures.at(map).at(weather - kSunny);
    if (!picture)
        picture = illustration(kPixelsWide, [=](Painter& p) { paintLandscape(p, map, weather); });
    return picture;
}

}  // namespace tamrin
