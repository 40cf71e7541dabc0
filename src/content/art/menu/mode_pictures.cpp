/*
 * Paints the pictures of the game modes, the garage and the truck by laying flat shapes over one
 * another from the background forwards, so the order of the calls decides what hides what. The
 * painting functions work in units of a 320 by 200 picture, and `illustration` scales them and
 * makes a texture. The textures live in static locals, created on the first request and shared
 * afterwards. Random sizes and positions come from fixed seeds, so a picture looks the same at
 * every painting.
 */
#include "content/art/menu/pictures.h"
#include "content/art/menu/sketches.h"

namespace tamrin {
namespace {

using namespace sketch;

// Gives a scale of 480 / 320 = 1.5, and so a bitmap of 480 by 300 pixels.
constexpr int kPixelsWide = 480;
constexpr Color kHero = rgb(0xffb21f);
constexpr Color kAsphalt = rgb(0x4a505b);
constexpr Color kKerbRed = rgb(0xe0403a);

void cone(Painter& p, Vec2 at) {
    p.rect(at - 6.f, Vec2{12}, rgb(0xc4500f), 2).circle(at, 5, rgb(0xff7a24));
    p.circle(at, 3.2f, kWhite).circle(at, 1.8f, rgb(0xff7a24));
}

void paintParking(Painter& p) {
    p.fill(kAsphalt).grain(0.04f);
    p.rect({0, 0}, {kWidth, 12}, rgb(0x5aa044)).rect({0, 12}, {kWidth, 5}, rgb(0xc4c8cc));
    p.rect({130, 17}, {60, 100}, rgb(0x4cd07d, 0.5f));
    // The lines fall at 10, 70, 130 and so on to 310, so the green bay from 130 to 190 fits
    // between two of them, and 100, 220 and 280 are the middles of the parked cars' bays.
    for (int bay = 10; float(bay) < kWidth; bay += 60) {
        const auto x = float(bay);
        p.line({x, 17}, {x, 117}, kWhite, 2.5f);
    }
    p.text("P", {160, 44}, {.size = 44, .face = Typeface::Black}, kWhite);
    carFromAbove(p, {100, 68}, -90, 0.86f, rgb(0x3a8fe0));
    carFromAbove(p, {220, 66}, 90, 0.86f, rgb(0xd83a3a));
    carFromAbove(p, {280, 68}, -90, 0.86f, rgb(0xeceae2));
    carFromAbove(p, {152, 116}, -72, 0.86f, kHero);
    for (const Vec2 at : {Vec2{40, 132}, Vec2{72, 150}, Vec2{222, 140}, Vec2{262, 152}})
        cone(p, at);
}

void paintRacing(Painter& p) {
    p.fill(Brush::linear({0, 0}, {0, 80}, rgb(0x2379dc), rgb(0xbfe8fa)));
    hills(p, 66, 8, rgb(0x6fae8a), 7);
    p.rect({0, 76}, {kWidth, 124}, rgb(0x5aa644));
    road(p, {160, 76}, 330, kKerbRed, kWhite);
    // The same vanishing point with a smaller half-width leaves a red band on both sides. The
    // first road's edge lines, some 297 to 310 from the middle at the bottom, lie outside 290 and
    // still show; its centre dashes are painted over.
    road(p, {160, 76}, 290, kAsphalt, kWhite);
    for (const float x : {52.f, 262.f}) p.rect({x, 18}, {6, 98}, rgb(0xdfe3e8));
    // Column i % 24 and row i / 24. The board is 24 x 9 = 216 wide and ends at 268, flush with the
    // right-hand post. The parity of column plus row alternates the colours both ways.
    for (int i = 0; i < 24 * 3; ++i)
        p.rect({52 + i % 24 * 9, 14 + i / 24 * 9}, Vec2{9},
               (i % 24 + i / 24) % 2 ? kWhite : rgb(0x15171b));
    carFromBehind(p, {196, 108}, 0.9f, rgb(0x3a8fe0));
    carFromBehind(p, {132, 146}, 1.9f, kHero);
}

void paintDrift(Painter& p) {
    const Vec2 centre{128, 232};
    p.fill(kAsphalt.shaded(0.85f)).grain(0.04f);
    p.circle(centre, 92, rgb(0x5aa044)).stroke(Path::circle(centre, 94), kWhite, 9);
    p.dashed(Path::circle(centre, 94), kKerbRed, 9, 16, 16);
    for (const float radius : {168.f, 196.f})
        p.stroke(Path{}.arc(centre, radius, 205, 284), kBlack.withAlpha(0.5f), 7);
    // The smoke runs from 281 degrees, just behind the car, back to 216, growing from 17 to 44.5
    // and fading from 0.75 to 0.25.
    for (int i = 0; i < 26; ++i) {
        const float angle = radians(281 - i * 2.6f);
        const float radius = i % 2 ? 168 : 192;
        p.glow(centre + Vec2{std::cos(angle), std::sin(angle)} * radius, 17 + i * 1.1f,
               kWhite.withAlpha(0.75f - i * 0.02f));
    }
    carFromAbove(p, {198, 84}, 52, 1.05f, kHero);
    cone(p, {286, 40});
}

void paintDrag(Painter& p) {
    p.fill(Brush::linear({0, 0}, {0, 110}, rgb(0x161246), rgb(0xd9568a)));
    Random random{3};
    // Blocks 18 wide at a step of 17 overlap, so no sky shows between them. Even the highest, from
    // 58, reaches down to 118, where the ground painted next hides its foot.
    for (int x = 0; float(x) < kWidth; x += 17)
        p.rect({float(x), random.real(58, 92)}, {18, 60}, rgb(0x231a4a));
    p.rect({0, 104}, {kWidth, 96}, rgb(0x2d303c)).rect({0, 100}, {kWidth, 6}, rgb(0x8b90a0));
    for (int i = 0; i < 9; ++i) {
        const Vec2 from{random.real(0, 60), 74 + i * 7};
        p.line(from, from + Vec2{70, 0},
               Brush::linear(from, from + Vec2{70, 0}, kWhite.withAlpha(0), kWhite.withAlpha(0.7f)),
               1.2f);
    }
    p.rect({281, 70}, {4, 44}, rgb(0x15171b)).rect({271, 14}, {24, 64}, rgb(0x15171b), 5);
    p.circle({283, 26}, 7, rgb(0x5a1c1c)).circle({283, 45}, 7, rgb(0x5a4a1c));
    p.glow({283, 64}, 28, rgb(0x4cff7d, 0.8f)).circle({283, 64}, 7, rgb(0xb8ffcc));
    p.ellipse({160, 138}, {92, 5}, kBlack.withAlpha(0.45f));
    p.polygon({{76, 122}, {38, 128}, {76, 130}}, rgb(0x4db8ff))
        .glow({70, 126}, 18, rgb(0x9fdcff, 0.8f));
    carFromSide(p, {160, 134}, -4, 1.7f, kHero);
}

void paintDirtRoad(Painter& p) {
    p.fill(Brush::linear({0, 0}, {0, 120}, rgb(0x3a8ae0), rgb(0xd6eefa)));
    hills(p, 78, 14, rgb(0x7fa9b8), 11);
    Random random{5};
    for (int x = 0; float(x) < kWidth + 10; x += 15)
        spruce(p, {float(x), 132}, random.real(42, 78), rgb(0x24603c));
    // The points of this line lie between 122 and 130, above the spruces' feet at 132, so it has
    // to be painted after them to hide the feet.
    hills(p, 126, 4, rgb(0x6f9a3c), 2);
    hills(p, 138, 3, rgb(0xb08752), 6);
}

void paintRally(Painter& p) {
    paintDirtRoad(p);
    p.ellipse({186, 146}, {70, 4}, kBlack.withAlpha(0.3f));
    puff(p, {62, 140}, {52, 24}, rgb(0xe2c79a, 0.9f), 4);
    carFromSide(p, {178, 118}, -11, 1.6f, kHero);
    // Placed in picture units, as the car's own shift and tilt end with its function. If the car
    // moves, the number has to be moved as well.
    p.circle({184, 94}, 9, kWhite)
        .text("7", {184, 94}, {.size = 15, .face = Typeface::BlackItalic}, kBlack);
}

void paintGarage(Painter& p) {
    p.fill(rgb(0x27415e));
    for (int i = 0; const unsigned color : {0xe0403a, 0xffb21f, 0x4cd07d, 0x3a8fe0, 0x8a4fd8}) {
        const float x = 96 + i++ * 36.f;
        p.polygon({{x, 0}, {x + 28, 0}, {x - 22, 130}, {x - 50, 130}}, rgb(color));
    }
    p.rect({0, 128}, {kWidth, 72}, rgb(0x3a4150))
        .ellipse({160, 140}, {105, 6}, kBlack.withAlpha(0.45f));
    carFromSide(p, {160, 140}, 0, 1.9f, rgb(0xf1efe8));
}

void paintTruck(Painter& p) {
    const Color cab = rgb(0x4aa8d8);
    paintDirtRoad(p);
    p.ellipse({160, 166}, {115, 5}, kBlack.withAlpha(0.3f))
        .rect({58, 134}, {200, 10}, rgb(0x22252b));
    for (int log = 0; log < 4; ++log)
        p.rect({52 + log % 2 * 5, 119 - log * 14}, {116, 14},
               rgb(0x9a6a3e).shaded(1 - log % 2 * 0.15f), 6);
    for (const float x : {72.f, 148.f}) p.rect({x, 72}, {4, 64}, rgb(0x30343b));
    p.rect({178, 80}, {46, 58}, cab, 9).rect({210, 106}, {52, 32}, cab, 10);
    p.rect({188, 87}, {30, 21}, rgb(0x223448), 4).rect({257, 112}, {6, 24}, kWhite, 2);
    for (const float x : {100.f, 230.f}) wheel(p, {x, 147}, 19);
}

}  // namespace

TexturePtr modePicture(Mode mode) {
    // The position in the array is the value of the mode, so the order has to follow the enum, and
    // `mode` must lie between 0 and 4. The first call creates all five textures, whichever is
    // asked for.
    static const std::array pictures{
        illustration(kPixelsWide, paintParking), illustration(kPixelsWide, paintRacing),
        illustration(kPixelsWide, paintDrift), illustration(kPixelsWide, paintDrag),
        illustration(kPixelsWide, paintRally)};
    return pictures[static_cast<int>(mode)];
}

TexturePtr garagePicture() {
    static const TexturePtr picture = illustration(kPixelsWide, paintGarage);
    return picture;
}

TexturePtr truckPicture() {
    static const TexturePtr picture = illustration(kPixelsWide, paintTruck);
    return picture;
}

}  // namespace tamrin
