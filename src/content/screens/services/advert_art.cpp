/*
 * Paints the two pictures of an advert, a road scene and a car seen from behind, using a row of
 * colours from a fixed table. posterNumber picks the row; posterBackdrop and posterCar turn it
 * into textures. The scene is laid down from far to near, so that each layer covers the last, and
 * its road, edge lines and trees converge on kVanishing, which the header also gives as shares for
 * whatever is placed over the picture.
 */
#include "content/screens/services/advert_art.h"

#include "content/art/kit/painter.h"
#include "platform/core/random.h"

namespace tamrin {
namespace {

// The fields follow the order of Poster: title, slogan, icon, sky, glow, land, car, city.
// posterNumber takes its count from the array, so a new row joins the rotation by itself.
const Poster kPosters[] = {
    {{"CHAMPIONSHIP", "ЧЕМПИОНАТ"},
     {"36 races through town and country. Leave them all behind.",
      "36 гонок по городу и за городом. Оставьте всех позади."},
     "sports_score",
     rgb(0x2a3f8f),
     rgb(0xffb45e),
     rgb(0x23402e),
     rgb(0xd8352a),
     true},
    {{"DRIFTING", "ДРИФТИНГ"},
     {"Hold the slide, build the multiplier, bank the points.",
      "Держите занос, наращивайте множитель, копите очки."},
     "gesture",
     rgb(0x35195e),
     rgb(0xff6f91),
     rgb(0x261c3d),
     rgb(0xffc42e),
     true},
    {{"RALLY", "РАЛЛИ"},
     {"Mud, fords and jumps on 36 forest stages.", "Грязь, броды и трамплины на 36 лесных этапах."},
     "terrain",
     rgb(0x2c7fb8),
     rgb(0xfff0b8),
     rgb(0x2f5a2c),
     rgb(0xf2f2ee),
     false},
    {{"DRAG", "ДРАГ"},
     {"One straight, one tank of nitro. Shift on green.",
      "Одна прямая, один баллон закиси. Переключайтесь на зелёный."},
     "speed",
     rgb(0x070b22),
     rgb(0x2f9bd6),
     rgb(0x0c1422),
     rgb(0xff7a1c),
     true},
    {{"WINTER RIDE", "ЗИМНЯЯ КАРТА"},
     {"A frozen lake, a story, and 30 puzzle pieces in the snow.",
      "Замёрзшее озеро, свой сюжет и 30 частей пазла в снегу."},
     "ac_unit",
     rgb(0x3d6fb5),
     rgb(0xffe3d0),
     rgb(0xb9cfe6),
     rgb(0x2877d0),
     false},
};

const Vec2 kSize{1280, 720};
// Painter's y runs downwards while kVanishingY is measured from the bottom, hence 1 - kVanishingY.
// The point is at (870.4, 388.8).
const Vec2 kVanishing{kVanishingX * kSize.x, (1 - kVanishingY) * kSize.y};

void paintHorizon(Painter& painter, const Poster& poster, Random& random, float tallest,
                  Color color) {
    if (!poster.city) {
        // The lower corners come first, right then left, and the peaks follow from left to right,
        // so the outline closes without crossing itself. The extra pixel below the horizon is
        // covered by the ground, which is painted later.
        std::vector<Vec2> ridge{{kSize.x, kVanishing.y + 1}, {0, kVanishing.y + 1}};
        for (int x = 0; float(x) <= kSize.x; x += 80)
            ridge.emplace_back(x, kVanishing.y - random.real(0.3f, 1) * tallest);
        painter.polygon(ridge, color);
        return;
    }
    // Each block is as wide as it happens to be: a walk along the skyline, with no count of steps.
    // NOLINTNEXTLINE(clang-analyzer-security.FloatLoopCounter)
    for (float x = 0, width = 0; x < kSize.x; x += width + 4) {
        width = random.real(36, 84);
        // Blocks are lower near the road's end, so that it stays open: full height needs 260
        // pixels of distance, and the factor stops at 0.15. With tallest at 190, a block right at
        // the vanishing point is at most 28.5 pixels high.
        const float height =
            random.real(0.3f, 1) * tallest * clamp(std::abs(x - kVanishing.x) / 260, 0.15f, 1);
        painter.rect({x, kVanishing.y - height}, {width, height + 1}, color);
        for (int y = 10; float(y) < height - 8; y += 14)
            for (int across = 6; float(across) < width - 8; across += 11)
                if (random.oneIn(4))
                    painter.rect({x + float(across), kVanishing.y - float(y)}, {4, 6},
                                 rgb(0xffe2a0, 0.7f));
    }
}

/// A strip of ground that is that far to the side, in pixels, at the picture's foot.
void paintStrip(Painter& painter, float from, float to, const Brush& brush) {
    painter.polygon({kVanishing, {kVanishing.x + from, kSize.y}, {kVanishing.x + to, kSize.y}},
                    brush);
}

void paintSpruces(Painter& painter, const Poster& poster) {
    // Each row stands a fifth nearer than the one behind it: the depth shrinks by a share, not a
    // step, so there is no count to keep.
    // NOLINTNEXTLINE(clang-analyzer-security.FloatLoopCounter)
    for (float depth = 14; depth > 1.2f; depth *= 0.8f)
        for (const float side : {-1.0f, 1.0f}) {
            // Depth 1 would be the picture's foot. At depth 14 a tree stands 64 pixels to the side
            // and 24 below the horizon. Its lowest tier reaches inwards to 730 / depth, clear of
            // the road's 640 / depth. Nearer rows come later and cover the farther ones.
            const Vec2 foot = kVanishing + Vec2{side * 900, kSize.y - kVanishing.y} / depth;
            const Color needles = mix(rgb(0x10261f), poster.glow, depth / 36);
            for (int tier = 0; tier < 4; ++tier) {
                const float half = static_cast<float>(170 - 34 * tier) / depth;
                const Vec2 base = foot - Vec2{0, static_cast<float>(130 * tier) / depth};
                painter.polygon(
                    {base - Vec2{half, 0}, base + Vec2{half, 0}, base - Vec2{0, 250 / depth}},
                    needles);
            }
        }
}

void paintBackdrop(Painter& painter, const Poster& poster) {
    // A constant seed gives a poster the same skyline at each painting. Both horizon layers draw
    // from this one generator, so the nearer one continues the sequence and does not repeat the
    // farther outline.
    Random random{7};
    const Vec2 foot{kVanishing.x, kSize.y};
    painter.fill(Brush::linear({0, 0}, {0, kVanishing.y}, poster.sky, poster.glow));
    painter.glow(kVanishing, 420, kWhite.withAlpha(0.55f));
    painter.circle(kVanishing - Vec2{0, 90}, 74, mix(poster.glow, kWhite, 0.7f));
    paintHorizon(painter, poster, random, 190, mix(poster.sky, poster.glow, 0.5f));
    paintHorizon(painter, poster, random, 105, mix(poster.sky, poster.land, 0.5f));
    painter.rect({0, kVanishing.y}, kSize,
                 Brush::linear(kVanishing, foot, mix(poster.land, poster.glow, 0.3f), poster.land));
    paintStrip(
        painter, -640, 640,
        Brush::linear(kVanishing, foot, mix(rgb(0x30343d), poster.glow, 0.5f), rgb(0x23262e)));
    // Each line is 20 pixels wide at the foot and lies 40 inside the road's edge. The centre
    // dashes are not painted, because PosterMotion moves them.
    for (const float edge : {-600.0f, 580.0f})
        paintStrip(painter, edge, edge + 20, kWhite.withAlpha(0.85f));
    paintSpruces(painter, poster);
    // The words stand on the left.
    painter.fill(
        Brush::linear({0, 0}, {kSize.x * 0.62f, 0}, rgb(0x080b14, 0.88f), rgb(0x080b14, 0)));
}

void paintCar(Painter& painter, Color paint) {
    constexpr Color kTrim = rgb(0x181b21);
    // From here on a unit is a hundredth of the width, 6.4 pixels on the 640 by 480 texture, so
    // the car has 100 by 75 units to fit in.
    painter.scale(painter.size().x / 100);
    painter.ellipse({50, 69}, {48, 5}, kBlack.withAlpha(0.45f));
    for (const float x : {11.0f, 76.0f}) painter.rect({x, 52}, {13, 18}, kTrim, 2.5f);
    for (const float x : {6.0f, 86.0f}) painter.rect({x, 23}, {8, 5}, kTrim, 1.5f);
    painter.polygon({{25, 6}, {75, 6}, {86, 30}, {14, 30}},
                    Brush::linear({0, 6}, {0, 30}, mix(paint, kWhite, 0.3f), paint.shaded(0.85f)));
    painter.polygon({{28, 9.5f}, {72, 9.5f}, {79.5f, 27}, {20.5f, 27}},
                    Brush::linear({30, 8}, {60, 30}, rgb(0x6b8fae), rgb(0x14202e)));
    painter.rect(
        {8, 29}, {84, 30},
        Brush::linear({0, 29}, {0, 59},
                      {{0, mix(paint, kWhite, 0.35f)}, {0.2f, paint}, {1, paint.shaded(0.6f)}}),
        4);
    painter.line({14, 36}, {86, 36}, paint.shaded(0.55f), 0.5f);
    // The lamps mirror about x = 50, with centres at 23 and 77. Multiplying by side keeps the
    // orange part outwards and the glow inwards on both.
    for (const float side : {-1.0f, 1.0f}) {
        const float x = 50 + side * 27;
        painter.rect({x - 12, 39}, {24, 10}, kTrim, 1.5f)
            .rect({x - 11, 40}, {22, 8}, rgb(0xe8202a), 1);
        painter.rect({x + side * 8 - 3, 40}, {6, 8}, rgb(0xffa028), 1)
            .glow({x - side * 3, 44}, 12, rgb(0xff6a50, 0.6f));
    }
    painter.rect({38.5f, 41}, {23, 6.5f}, rgb(0xf4f4f0), 1)
        .text("TAMRIN", {50, 44.2f}, {.size = 5}, kTrim);
    painter.rect({6, 52}, {88, 7}, Brush::linear({0, 52}, {0, 59}, rgb(0x565d69), kTrim), 2.5f);
    painter.circle({29, 61}, 2, rgb(0x8b919c)).circle({29, 61}, 1.3f, kTrim);
}

}  // namespace

// Number 7 gives index 2, the rally. The reference is to static data, so it may be kept.
const Poster& posterNumber(int number) { return kPosters[number % std::size(kPosters)]; }

TexturePtr posterBackdrop(const Poster& poster) {
    // The lambda holds its own copy of the poster and does not lean on the caller's reference. The
    // size must agree with kSize, in which the scene is laid out.
    return paintTexture(
        1280, 720, [poster](Painter& painter) { paintBackdrop(painter, poster); }, Wrap::Clamp);
}

TexturePtr posterCar(const Poster& poster) {
    return paintTexture(
        640, 480, [paint = poster.car](Painter& painter) { paintCar(painter, paint); },
        Wrap::Clamp);
}

}  // namespace tamrin
