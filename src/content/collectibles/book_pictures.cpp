/*
 * Paints the illustration for each collectible book in code. The table kPictures names for each
 * book a setting, the car's paint, an extra and a tilt, and bookPicture runs them in that order on
 * one painter, so later parts cover earlier ones. Settings use a canvas of 400 by 300 with y
 * pointing down, while extras use the car's frame, with its origin on the ground and the nose to
 * the right. Moves, turns and scales of the painter stay in force for what is drawn after them,
 * and the extras depend on that.
 */
#include "content/collectibles/illustration.h"
#include "content/collectibles/pictures.h"
#include "data/keys.h"

namespace tamrin {

namespace {

using namespace illustration;

constexpr float kVerge = 226;  // where buildings and trees stand
constexpr Color kGrass = rgb(0x74b04e), kAsphalt = rgb(0x5c626c), kEarth = rgb(0xb08a58),
                kBrick = rgb(0xb85c40);
constexpr Color kDayGlass = rgb(0xbfe2f5), kNightGlass = rgb(0xffd36a), kPaper = rgb(0xf8f3e4);

// Settings.

void daySky(Painter& p, int seed) {
    sky(p, rgb(0x58a8e8), rgb(0xdcf0f8));
    // Each setting that calls this passes a seed that no other day sky uses.
    clouds(p, kWhite, seed);
}

// Draws its own car outline, so its row in the table has no paint and bookPicture adds nothing.
void napkin(Painter& p) {
    p.fill(rgb(0xc8503c));
    // Stripes 25 wide at every 50, both ways, make a checked cloth. Where two cross, the white
    // adds up to 1 - 0.7 * 0.7 = 51%. The loop follows the width for both directions, so the last
    // two horizontal stripes, at 300 and 350, fall below the picture.
    for (int stripe = 0; float(stripe) < kCanvas.x; stripe += 50) {
        const auto at = float(stripe);
        p.rect({at, 0}, {25, 300}, kWhite.withAlpha(0.3f))
            .rect({0, at}, {400, 25}, kWhite.withAlpha(0.3f));
    }
    p.polygon({{42, 52}, {346, 26}, {366, 262}, {58, 284}}, kPaper)
        .stroke(Path::circle({296, 84}, 30), rgb(0x9c6a34, 0.35f), 4);
    // Has to come last, because the move, turn and scale remain on the painter.
    carOutline(p.translate({200, 205}).rotate(-5).scale(1.25f), rgb(0x2a4a9c));
}

void blueprint(Painter& p) {
    p.fill(rgb(0x1f4f94));
    for (int line = 0; float(line) < kCanvas.x; line += 20) {
        const auto at = float(line);
        p.rect({at, 0}, {0.7f, 300}, kWhite.withAlpha(0.2f))
            .rect({0, at}, {400, 0.7f}, kWhite.withAlpha(0.2f));
    }
    p.rect({30, 252}, {340, 26}, rgb(0xf0cc78), 2);
    // 41 marks are 40 gaps of 8, so the scale runs from 40 to 360 and leaves 10 free at each end
    // of the ruler. A mark whose number divides by 5 is 13 long, the others 7.
    for (int mark = 0; mark < 41; ++mark)
        p.rect({40 + 8 * mark, 252}, {1, mark % 5 ? 7 : 13}, rgb(0x4a3424));
    carOutline(p.translate({200, 190}).scale(1.6f), kWhite);
}

void worksYard(Painter& p) {
    daySky(p, 1);
    works(p, {200, kVerge}, kBrick, kDayGlass);
    // The rectangle is as large as the whole canvas but starts at the verge, so it runs off the
    // bottom edge and no height has to be worked out. It comes after the building to cover its
    // foot. Other settings fill their ground in the same way.
    p.rect({0, kVerge}, kCanvas, rgb(0x9a9c9e));
}

void worksAtDusk(Painter& p) {
    sky(p, rgb(0x3a3c78), rgb(0xf6a468));
    works(p, {200, kVerge}, rgb(0x5c3844), kNightGlass);
    p.rect({0, kVerge}, kCanvas, rgb(0x484858));
}

// Serves both day and night. The light darkens the walls, trees and ground, but the glass is
// passed separately and not shaded, so the windows still glow when the light is 0.5.
void street(Painter& p, float light, Color glass) {
    flats(p, {60, kVerge}, 5, 5, rgb(0xf2d494).shaded(light), glass);
    flats(p, {330, kVerge}, 5, 7, rgb(0xd4dce4).shaded(light), glass);
    church(p, {200, kVerge}, 170, kPaper.shaded(light));
    leafyTree(p, {122, kVerge}, 80, kGrass.shaded(light));
    p.rect({0, kVerge}, kCanvas, rgb(0xb4b2ac).shaded(light));
    road(p, 236, kAsphalt.shaded(light));
}

void town(Painter& p) {
    daySky(p, 2);
    street(p, 1, kDayGlass);
}

void townAtNight(Painter& p) {
    sky(p, rgb(0x10183c), rgb(0x38487c));
    stars(p);
    disc(p, {130, 52}, 15, kPaper);
    street(p, 0.5f, kNightGlass);
}

// The hills go from far to near. The track covers 238 to 282, and bookPicture stands the car at
// 262, close to its middle.
void meadow(Painter& p, Color track) {
    hills(p, 170, 22, rgb(0x8cbc88), 3);
    hills(p, 205, 12, kGrass, 4);
    p.rect({0, 238}, {400, 44}, track);
}

void village(Painter& p) {
    daySky(p, 3);
    meadow(p, kEarth);
    cottage(p, {62, kVerge}, 84, rgb(0x5c9cd0), kBrick);
    leafyTree(p, {350, kVerge}, 125, rgb(0x4f9444));
}

void forest(Painter& p) {
    daySky(p, 4);
    meadow(p, kEarth);
    // The remainder runs through 0, 1, 2, 3 and starts again, so the heights are 95, 117, 139 and
    // 161 in turn. The trees are 48 apart, from 10 to 394, which fills the whole width.
    for (int i = 0; i < 9; ++i)
        spruce(p, {10 + 48 * i, kVerge + 4}, 95 + 22 * float(i * 5 % 4), rgb(0x2f6c48));
}

void storm(Painter& p) {
    sky(p, rgb(0x4a586c), rgb(0xa8b4bc));
    clouds(p, rgb(0x8492a0), 5);
    meadow(p, rgb(0x6a4c30));
    for (const float x : {30.f, 75.f, 365.f}) spruce(p, {x, kVerge}, 120, rgb(0x2a5840));
    // The rain comes after the trees and so falls in front of them, but the car is painted later
    // still and stays clear of it.
    rainfall(p);
}

void mountains(Painter& p) {
    daySky(p, 6);
    mountain(p, {90, 70}, 190, rgb(0x8494b4));
    mountain(p, {290, 40}, 220, rgb(0x7484a4));
    // The slope drops 78 over 400, which is an angle of 11 degrees. The table tilts this picture's
    // car by the same 11, and the two must change together or the wheels leave the ground. Under
    // the car, at x = 200, the edge is at 257, just above the car's origin at 262.
    p.polygon({{0, 218}, {400, 296}, {400, 300}, {0, 300}}, rgb(0x8a7c6c));
}

void desert(Painter& p) {
    sky(p, rgb(0xf6a84c), rgb(0xfdecc0));
    disc(p, {300, 80}, 30, rgb(0xfffbe0));
    hills(p, 175, 26, rgb(0xe0a058), 7);
    hills(p, 222, 14, rgb(0xf2c478), 8);
}

void seaside(Painter& p) {
    daySky(p, 7);
    disc(p, {335, 60}, 20, rgb(0xfff4b8));
    water(p, 150, rgb(0x2f9cd0));
    // The boat comes after the water, which starts at 150, and before the sand, so it floats in
    // front of the one and behind the other.
    p.polygon({{60, 160}, {84, 112}, {84, 160}}, kWhite)
        .polygon({{54, 163}, {98, 163}, {90, 171}, {62, 171}}, kBrick);
    hills(p, 222, 6, rgb(0xf2dca4), 9);
    road(p, 238, kAsphalt);
}

void tunnel(Painter& p) {
    daySky(p, 8);
    meadow(p, kAsphalt);
    p.ellipse({10, 238}, {190, 190}, rgb(0x5c9448))
        .rect({-20, 128}, {150, 110}, rgb(0xa8a49c))
        .rect({2, 150}, {106, 140}, rgb(0x1c2028), 48);
    // Hides the foot of the portal. The dark opening reaches down to 290 and its lower corners
    // begin to round at 242, below this edge at 238, so what remains in view is an arch with
    // straight sides.
    p.rect({0, 238}, kCanvas, kGrass);
    road(p, 238, kAsphalt);
}

void snowfield(Painter& p) {
    sky(p, rgb(0x7cb0e4), rgb(0xfbe4dc));
    hills(p, 180, 20, rgb(0xc8daf0), 10);
    hills(p, 214, 8, rgb(0xf4f8ff), 11);
    // A tree's height comes from its place: 300 gives 100, 372 gives 124 and 340 about 113. The
    // one at 340 is last and so stands in front of the other two.
    for (const float x : {300.f, 372.f, 340.f}) spruce(p, {x, kVerge}, x / 3, rgb(0x2a6450), true);
    cottage(p, {64, kVerge}, 80, rgb(0xa8763c), kWhite);
    snowfall(p);
}

// The ice is laid over a finished snow scene, so it also covers any snowflakes that were painted
// there.
void frozenLake(Painter& p) {
    snowfield(p);
    p.ellipse({200, 280}, {260, 48}, rgb(0x9cd0ec));
    // The same curve twice, the second 9 higher, gives the pair of parallel tracks that a car
    // leaves.
    for (const float gap : {0.f, 9.f})
        p.stroke(Path::curve({{10, 290 - gap}, {90, 286 - gap}, {50, 268 - gap}, {160, 262 - gap}}),
                 kWhite, 2.5f);
}

void sunset(Painter& p) {
    sky(p, rgb(0x6a5cb0), rgb(0xffc070));
    // Painted before the hills, so that they cover its lower edge: the sun reaches down to 165 +
    // 32 = 197, and the far hills are at about 185.
    disc(p, {300, 165}, 32, rgb(0xfff0b8));
    hills(p, 185, 16, rgb(0x8a6890), 12);
    hills(p, 215, 8, rgb(0x4c5c58), 13);
    leafyTree(p, {44, kVerge}, 130, rgb(0x34484c));
    road(p, 236, rgb(0x484858));
}

// What is added to the car, in its own frame.

void glassOfTea(Painter& p) {
    // In the car's frame a negative y is above the ground and a positive x is towards the nose, so
    // this glass stands over the front part.
    p.rect({62, -70}, {16, 25}, rgb(0xb8601c), 2)
        .rect({61, -56}, {18, 11}, rgb(0xdfe4e8), 2)
        .line({72, -60}, {78, -80}, kWhite, 1.5f);
    p.stroke(Path::curve({{68, -74}, {64, -82}, {69, -90}, {65, -98}}), kWhite.withAlpha(0.8f), 2);
}

void eggs(Painter& p) {
    // Five eggs lie in the front row and four in the one behind, which is 8 higher and shifted by
    // 5 to sit in the gaps. The basket comes afterwards with its rim at -91, so it hides the front
    // eggs from just below their centres.
    for (int i = 0; i < 9; ++i)
        p.ellipse({-38 + 11 * (i % 5) + 5 * (i / 5), -92 - 8 * (i / 5)}, {5.5f, 7}, kPaper);
    p.polygon({{-46, -91}, {14, -91}, {8, -73}, {-40, -73}}, rgb(0xb8863c));
    p.circle({-16, -113}, 7, rgb(0xffd830))
        .polygon({{-10, -116}, {-4, -113}, {-10, -111}}, rgb(0xf07820))
        .circle({-14, -115}, 1, kBlack);
}

void badge(Painter& p) {
    p.rect({-80, -128}, {160, 40}, rgb(0x1d3563), 8)
        .text("ТАМРИН", {0, -108}, {.size = 32, .face = Typeface::BlackItalic}, kPaper);
}

void bunting(Painter& p) {
    constexpr unsigned kColours[] = {0xe8402e, 0xf7c931, 0x3d8fe1};
    // 17 flags hang 22 apart, from -176 to 176. The square of i lifts them towards the ends, from
    // -112 in the middle to about -150, so the line sags.
    for (int i = -8; i <= 8; ++i) {
        const Vec2 at{22 * i, -112 - 0.6f * float(i * i)};
        // Adding 9 keeps the index from going below zero, since the remainder of a negative number
        // is negative in C++. For i = -8 it gives 1. As 9 is a multiple of 3, the order of the
        // colours is not changed.
        p.polygon({at - Vec2{10, 0}, at + Vec2{10, 0}, at + Vec2{0, 20}},
                  rgb(kColours[(i + 9) % 3]));
    }
}

void onlookers(Painter& p) {
    constexpr unsigned kCoats[] = {0xd8473a, 0x3d8fd1, 0xf2c23e, 0x5aa46c, 0x8a6fb0};
    // Three people stand behind the car at -170, -144 and -118, and two in front at 128 and 154,
    // which leaves the car itself uncovered. The 12 puts their feet a little below the car's
    // origin, nearer to the viewer.
    for (int i = 0; i < 5; ++i)
        person(p, {i < 3 ? -170 + 26 * i : 50 + 26 * i, 12}, 74 + 6 * float(i % 3), rgb(kCoats[i]));
}

void luggage(Painter& p) {
    p.rect({-48, -78}, {72, 3}, rgb(0x30343c))
        .rect({-52, -104}, {78, 26}, rgb(0x9c6434), 3)
        .rect({-42, -122}, {38, 18}, rgb(0x3d8fd1), 3);
    p.circle({10, -116}, 12, rgb(0x5aa46c)).rect({-34, -134}, {22, 12}, rgb(0xd8473a), 3);
    // The strap goes over the finished load, so it must come after all the bags.
    p.stroke(Path::polyline({{-44, -76}, {-30, -134}, {12, -127}, {20, -76}}), kPaper, 1.2f);
}

void taxiSign(Painter& p) {
    p.rect({-26, -84}, {28, 11}, rgb(0xff9a1f), 3);
    // Odd squares go in the upper row and even ones in the lower, and each is as wide as the step
    // of 4.5. The result is a chequered band from -40 to 32.
    for (int i = 0; i < 16; ++i)
        p.rect({-40 + 4.5f * float(i), i % 2 ? -33 : -28.5f}, {4.5f, 4.5f}, kBlack);
}

void lightBar(Painter& p) {
    p.rect({-34, -33}, {70, 8}, rgb(0x2a56a8))
        .rect({-26, -81}, {14, 8}, rgb(0xff3a30), 2)
        .rect({-12, -81}, {14, 8}, rgb(0x308aff), 2);
    // The glows come after the lamps and are centred on them: -19 is the middle of the red one,
    // from -26 to -12, and -5 that of the blue one, from -12 to 2.
    p.glow({-19, -79}, 26, rgb(0xff3a30, 0.7f)).glow({-5, -79}, 26, rgb(0x308aff, 0.7f));
}

// The water belongs to the scene and not to the car, so this takes back the move by 200 and 262
// that bookPicture made. It does not take back a tilt, so it suits only a row without one. The
// surface at 222 is 40 above the car's origin, and as the colour is not quite opaque, the sunken
// part shows through faintly.
void flood(Painter& p) { water(p.translate({-200, -262}), 222, rgb(0x3c8cc4, 0.9f)); }

void rallyDress(Painter& p) {
    p.circle({13, -31}, 11, kWhite).text("7", {13, -31}, {.size = 19}, kBlack);
    // The multiplications and remainders scatter the mud without random numbers, so the picture is
    // the same each time. x falls between -135 and 94, y between -31 and -4, and the radius
    // between 1.5 and 4.5. As 37 and 230 have no common factor, no two spots share an x.
    for (int i = 0; i < 40; ++i)
        p.circle({-135 + 37 * i % 230, -4 - 13 * i % 28}, 1.5f + float(i % 4), rgb(0x5a3c20));
}

void sheepskin(Painter& p) {
    p.rect({38, -53}, {62, 26}, rgb(0xb8864c), 7);
    // Nine tufts, from 41 to 97, sit along the lower edge of the skin, which is at -53 + 26 = -27.
    for (int x = 41; x < 100; x += 7) p.circle({float(x), -28}, 4.5f, kPaper);
}

void flames(Painter& p) {
    p.polygon(
        {{-102, -22}, {-150, -34}, {-138, -22}, {-178, -17}, {-138, -12}, {-150, -3}, {-102, -14}},
        rgb(0xff8a1e));
    p.polygon({{-102, -21}, {-140, -18}, {-102, -15}}, rgb(0xfff0a0));
}

// The fields follow the table's reading order; a few bytes of padding do not matter here.
// NOLINTNEXTLINE(clang-analyzer-optin.performance.Padding)
struct Picture {
    // Required in each row, because bookPicture calls it without a test. The extra, in contrast,
    // may be left out.
    void (*setting)(Painter&);
    // As 0 means that no car is painted, pure black cannot be used as a paint.
    unsigned paint = 0;  ///< of the car; 0 if the setting has its own
    void (*extra)(Painter&) = nullptr;
    float tilt = 0;  ///< degrees, nose down
};

// Row 0 belongs to book 1, and the order must follow the stories in bookText: the flood is in the
// twelfth row because the twelfth story is about a ford. One row too many does not compile, but a
// missing one does, and leaves a row at the end whose setting is null.
constexpr Picture kPictures[kBookCount] = {
    {napkin},
    {blueprint},
    {worksYard, 0x9aa4ac, glassOfTea},
    {townAtNight, 0x8a949c, headlightBeam},
    {village, 0xe8dcc0, eggs},
    {worksYard, 0x3d8fd1, badge},
    {worksYard, 0xd8372d, bunting},
    {town, 0x5aa46c, onlookers},
    {village, 0xee7f22, luggage},
    {town, 0xf7c931, taxiSign},
    {forest, 0xf4f2ec, lightBar},
    {village, 0xf4f2ec, flood},
    {storm, 0xd8372d, rallyDress, -4},
    {mountains, 0xee7f22, luggage, 11},
    {desert, 0x58b4e4},
    {seaside, 0xc8488a, luggage},
    {tunnel, 0xf7c931, headlightBeam},
    {worksAtDusk, 0x6a7c8c},
    {snowfield, 0x2662b8, sheepskin},
    {frozenLake, 0x2f8f52, nullptr, 3},
    {sunset, 0x6a4aa0, flames, -5},
    {forest, 0xf2bc34, bunting},
    {desert, 0x2f8f52, luggage},
    {townAtNight, 0xf4f2ec, onlookers},
    {sunset, 0xd8372d, headlightBeam},
};

}  // namespace

// Paints the picture for a book counted from 1 to kBookCount. The texture is 600 by 450 pixels for
// a canvas of 400 by 300.
TexturePtr bookPicture(int book) {
    constexpr float kSharpness = 1.5f;  // pixels for each unit
    // The row is copied into the function, so nothing here refers to the local variable book when
    // the painting is done.
    return paintTexture(int(kCanvas.x * kSharpness), int(kCanvas.y * kSharpness),
                        [picture = kPictures[book - 1]](Painter& p) {
                            // The scale stays on the painter, so the car and the extra are
                            // enlarged with the setting and all of them can keep to canvas units.
                            picture.setting(p.scale(kSharpness));
                            if (!picture.paint) return;
                            // The move and the tilt also stay in force, and that is what gives the
                            // extra the car's frame: luggage on the mountain road tilts with the
                            // roof. A positive tilt turns clockwise and lowers the nose, since the
                            // nose is on the right.
                            car(p.translate({200, 262}).rotate(picture.tilt), rgb(picture.paint));
                            if (picture.extra) picture.extra(p);
                        });
}

}  // namespace tamrin
