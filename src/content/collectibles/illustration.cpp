/*
 * Paints the stock parts of a picture, from sky and land to buildings, people and a car, each on
 * top of what is already there, so callers work from back to front. Scatter comes from hashNoise
 * on an index and a seed instead of a running generator, which keeps a picture the same each time
 * it is painted. Many standing things open a scope, move the origin to their foot and scale a
 * figure drawn about 100 units large, with up as negative y. The car functions open no scope and
 * share one set of coordinates, so they line up under the same transform.
 */
#include "content/collectibles/illustration.h"

#include "content/art/kit/noise.h"

namespace tamrin::illustration {

namespace {

constexpr Color kLamplight = rgb(0xffd36a), kSnow = rgb(0xf4f8ff), kChrome = rgb(0xe4e9ee),
                kRubber = rgb(0x1e2126);
// Rear, then front: the car heads right. Shared by car and carOutline so that their wheels
// coincide.
constexpr float kAxles[] = {-56, 62};

// A repeatable point on the canvas. The 1 and 2 give x and y separate noise; with the same value
// for both, the points would fall on a diagonal.
Vec2 strewn(int index, int seed) {
    return kCanvas * Vec2{hashNoise(index, 1, seed), hashNoise(index, 2, seed)};
}

Path bodyOutline() {
    return Path::polygon({{-97, -15},
                          {-99, -40},
                          {-96, -45},
                          {-62, -47},
                          {-47, -73},
                          {22, -73},
                          {42, -47},
                          {96, -43},
                          {99, -38},
                          {98, -15}});
}

// Two panes, with the gap from -13 to -8 left as the pillar between them.
Path sideWindows() {
    return Path::polygon({{-53, -48}, {-42, -68}, {-13, -68}, {-13, -48}})
        .add(Path::polygon({{-8, -48}, {-8, -68}, {19, -68}, {34, -48}}));
}

}  // namespace

// Fills the whole picture, so it has to come before everything else. The blend is complete at y =
// 220.
void sky(Painter& p, Color top, Color horizon) {
    p.fill(Brush::linear({0, 0}, {0, 220}, top, horizon));
}

void disc(Painter& p, Vec2 centre, float radius, Color colour) {
    p.glow(centre, radius * 3.5f, colour.withAlpha(0.55f)).circle(centre, radius, colour);
}

void clouds(Painter& p, Color colour, int seed) {
    for (int i = 0; i < 3; ++i) {
        // Each cloud keeps to its own stretch of sky: with noise from 0 to 1, x runs over 50 to
        // 90, 180 to 220 and 310 to 350. Swapping the noise arguments keeps the height from simply
        // following x.
        const Vec2 at{50 + 130 * float(i) + 40 * hashNoise(i, seed), 35 + 55 * hashNoise(seed, i)};
        p.rect(at - Vec2{34, 4}, {72, 16}, colour, 8)
            .circle(at - Vec2{10, 4}, 13, colour)
            .circle(at + Vec2{10, -6}, 17, colour);
    }
}

void stars(Painter& p) {
    // The factor 0.6 keeps the stars in the top 180 units.
    for (int i = 0; i < 110; ++i)
        p.circle(strewn(i, 4) * Vec2{1, 0.6f}, 0.3f + 0.7f * hashNoise(i, 3),
                 kWhite.withAlpha(0.85f));
}

// Six crest points, 80 units apart, each moved by up to `swell` either way: noise of 0.75 with a
// swell of 20 puts a point 10 units lower. The shape is then closed through the two bottom
// corners.
void hills(Painter& p, float y, float swell, const Brush& brush, int seed) {
    std::vector<Vec2> crest;
    for (int i = 0; i <= 5; ++i)
        crest.emplace_back(80 * i, y + swell * (2 * hashNoise(i, seed) - 1));
    p.fill(Path::curve(crest).lineTo(kCanvas).lineTo({0, kCanvas.y}).close(), brush);
}

void mountain(Painter& p, Vec2 peak, float halfWidth, Color rock) {
    // Maps the mountain's own proportions to the canvas: x in half widths from the peak, y from 0
    // at the peak to 1 at the bottom edge. With the peak at {200, 60} and a half width of 100,
    // at(0.1, 0.4) is {210, 156}.
    const auto at = [&](float x, float y) {
        return peak + Vec2{x * halfWidth, y * (kCanvas.y - peak.y)};
    };
    p.polygon({peak, at(1, 1), at(-1, 1)}, rock);
    // The outer corners have equal x and y shares, which puts them exactly on the flanks, whatever
    // the mountain's proportions.
    p.polygon({peak, at(0.22f, 0.22f), at(0.1f, 0.17f), at(0.02f, 0.26f), at(-0.09f, 0.16f),
               at(-0.2f, 0.2f)},
              kSnow);
    // Painted after the snow so that the shade darkens rock and snow alike.
    p.polygon({peak, at(1, 1), at(0.2f, 1), at(0.1f, 0.4f), at(-0.02f, 0.2f)},
              rgb(0x14244a, 0.22f));
}

void water(Painter& p, float y, Color colour) {
    p.rect({0, y}, kCanvas, Brush::linear({0, y}, {0, kCanvas.y}, colour, colour.shaded(0.75f)));
    // Points above the waterline are dropped, not moved, so the ripples stay equally dense at any
    // level: water from y = 200 shows about a third of the 60.
    for (int i = 0; i < 60; ++i)
        if (const Vec2 at = strewn(i, 8); at.y > y)
            p.line(at, at + Vec2{18, 0}, kWhite.withAlpha(0.45f), 1.5f, LineEnd::Round);
}

void road(Painter& p, float y, Color colour) {
    p.rect({0, y}, {kCanvas.x, 52}, colour);
    p.dashed(Path::polyline({{0, y + 38}, {kCanvas.x, y + 38}}), kWhite.withAlpha(0.6f), 2.5f, 26,
             20);
}

void rainfall(Painter& p) {
    // Both calls return the same point, so each streak has the same length and slant.
    for (int i = 0; i < 130; ++i)
        p.line(strewn(i, 5), strewn(i, 5) + Vec2{-4, 13}, kWhite.withAlpha(0.4f), 1);
}

void snowfall(Painter& p) {
    for (int i = 0; i < 140; ++i)
        p.circle(strewn(i, 6), 0.5f + 1.1f * hashNoise(i, 7), kWhite.withAlpha(0.85f));
}

// Five tiers from the bottom up, each narrower and lighter and overlapping the one below. The
// lowest has its hem at -10 and its tip at -46. The top one, with its hem at -74, would reach
// -110, so the tip is held at -100 to make the tree exactly `height` tall.
void spruce(Painter& p, Vec2 foot, float height, Color colour, bool snowy) {
    const auto scope = p.scope();
    p.translate(foot).scale(height / 100).rect({-3, -14}, {6, 14}, rgb(0x4a3424));
    for (int tier = 0; tier < 5; ++tier) {
        const float hem = -10 - 16 * float(tier), half = 30 - 5 * float(tier),
                    tip = std::max(hem - 36, -100.f);
        p.polygon({{-half, hem}, {0, tip}, {half, hem}, {0, hem + 3}},
                  colour.shaded(0.85f + 0.07f * float(tier)));
        if (snowy)
            p.polygon({{-half * 0.86f, hem - 5},
                       {0, tip},
                       {half * 0.7f, hem - 10},
                       {half * 0.2f, hem - 7},
                       {-half * 0.25f, hem - 10}},
                      mix(kSnow, colour, 0.12f));
    }
}

void leafyTree(Painter& p, Vec2 foot, float height, Color colour) {
    const auto scope = p.scope();
    p.translate(foot).scale(height / 100).rect({-4, -45}, {8, 45}, rgb(0x6a4a30));
    // The top circle ends at -74 - 26 = -100, which makes the tree `height` tall.
    p.circle({17, -52}, 22, colour.shaded(0.85f))
        .circle({-18, -54}, 22, colour)
        .circle({0, -74}, 26, colour.shaded(1.12f));
}

void cottage(Painter& p, Vec2 foot, float width, Color wall, Color roof) {
    const auto scope = p.scope();
    // The chimney goes first so that the wall and roof cover its lower end.
    p.translate(foot).scale(width / 100).rect({20, -104}, {11, 30}, rgb(0x9c4c36));
    p.polygon({{-50, 0}, {-50, -52}, {0, -96}, {50, -52}, {50, 0}}, wall);
    for (int y = -48; y < 0; y += 8) p.rect({-50, float(y)}, {100, 1.3f}, kBlack.withAlpha(0.2f));
    p.stroke(Path::polyline({{-58, -47}, {0, -98}, {58, -47}}), roof, 11);
    // Three layers each: a frame 2.5 units larger on every side, the lit pane, and a bar down its
    // middle. The last window sits in the gable.
    for (const Vec2 window : {Vec2{-37, -42}, Vec2{-9, -42}, Vec2{19, -42}, Vec2{-9, -78}})
        p.rect(window - 2.5f, {23, 27}, kSnow)
            .rect(window, {18, 22}, kLamplight)
            .rect(window + Vec2{8, 0}, {2, 22}, kSnow);
}

void church(Painter& p, Vec2 foot, float height, Color wall) {
    const auto scope = p.scope();
    p.translate(foot)
        .scale(height / 100)
        .rect({-24, -38}, {48, 38}, wall)
        .polygon({{-27, -38}, {0, -50}, {27, -38}}, rgb(0x3f8a74));
    // x, y and scale of each dome. The large middle one comes last, in front of the others; its
    // cross ends at -46 - 54 = -100, the full height.
    for (const Vec3 dome : {Vec3{-18, -40, 0.55f}, Vec3{18, -40, 0.55f}, Vec3{0, -46, 1}}) {
        // Undoes this dome's move and scale, which would otherwise carry over to the next dome and
        // the windows.
        const auto inner = p.scope();
        p.translate({dome.x, dome.y}).scale(dome.z).rect({-7, -16}, {14, 16}, wall);
        p.fill(Path()
                   .moveTo({-7, -16})
                   .curveTo({-20, -28}, {-3, -34}, {0, -44})
                   .curveTo({3, -34}, {20, -28}, {7, -16})
                   .close(),
               rgb(0xf2bc34));
        p.line({0, -44}, {0, -54}, rgb(0xf2bc34), 1.4f)
            .line({-3, -50}, {3, -50}, rgb(0xf2bc34), 1.4f);
    }
    for (const float x : {-17.f, -3.5f, 10.f}) p.rect({x, -28}, {7, 16}, kLamplight, 3.5f);
}

void flats(Painter& p, Vec2 foot, int bays, int floors, Color wall, Color glass) {
    // The margins leave 7 units of wall on either side of the windows: 3 bays and 5 floors make a
    // block 56 by 110.
    const Vec2 size{16 * bays + 8, 20 * floors + 10}, corner = foot - size * Vec2{0.5f, 1};
    p.rect(corner, size, wall).rect(corner - Vec2{2, 3}, {size.x + 4, 5}, wall.shaded(0.7f));
    // Windows run row by row, about six in ten of them in `glass`. The noise depends on the bay
    // count alone, so blocks with equal bays share a pattern.
    for (int i = 0; i < bays * floors; ++i)
        p.rect(corner + Vec2{7 + 16 * (i % bays), 9 + 20 * (i / bays)}, {10, 11},
               hashNoise(i, bays) < 0.6f ? glass : wall.shaded(0.6f));
}

void works(Painter& p, Vec2 foot, Color wall, Color glass) {
    const auto scope = p.scope();
    // Moved but not scaled: the works have one fixed size, with the chimney top 170 units above
    // the foot.
    p.translate(foot);
    for (int band = 0; band < 8; ++band)
        p.rect({99, -170 + 21.5f * float(band)}, {18, 22},
               band == 1 || band == 3 ? kChrome : wall.shaded(0.85f));
    for (int left = -150; left < 100; left += 50) {
        const auto x = float(left);
        // One of five bays, its roof falling from left to right for a sawtooth outline. The extra
        // half unit of width overlaps the next bay, so no seam shows.
        p.polygon({{x, 0}, {x, -112}, {x + 50.5f, -86}, {x + 50.5f, 0}}, wall);
        for (int pane = 0; pane < 6; ++pane) {
            const int row = pane / 3, column = pane % 3;
            p.rect({x + 9 + 11 * float(column), -76 + 15 * float(row)}, {9, 13}, glass);
        }
    }
}

void person(Painter& p, Vec2 foot, float height, Color coat) {
    const auto scope = p.scope();
    p.translate(foot).scale(height / 100);
    // Legs and arms are mirrored by `side` and painted first, so the coat covers where they join.
    for (const float side : {-1.f, 1.f})
        p.line({6 * side, -40}, {7 * side, -4}, rgb(0x2c3444), 9, LineEnd::Round)
            .line({13 * side, -72}, {20 * side, -46}, coat.shaded(0.8f), 8, LineEnd::Round);
    // The dark circle is larger and 3 units higher than the face, so a rim of it remains as hair.
    p.rect({-14, -79}, {28, 46}, coat, 8)
        .circle({0, -91}, 11, rgb(0x5a3c24))
        .circle({0, -88}, 10, rgb(0xf0c29c));
}

void car(Painter& p, Color paint) {
    p.ellipse({0, 0}, {106, 5}, kBlack.withAlpha(0.28f));
    p.fill(
        bodyOutline(),
        Brush::linear({0, -73}, {0, -15},
                      {{0, mix(paint, kWhite, 0.25f)}, {0.5f, paint}, {1, paint.shaded(0.72f)}}));
    p.fill(sideWindows(), Brush::linear({0, -68}, {0, -48}, rgb(0xbfe2f5), rgb(0x4a7396)))
        .stroke(sideWindows(), kChrome, 1.3f);
    // The driver, painted over the glass and ending level with the lower edge of the window.
    p.circle({5, -58}, 5.5f, rgb(0x27384c)).rect({-3, -53}, {15, 5}, rgb(0x27384c), 2);
    for (const float x : {-46.f, -10.5f, 38.f})
        p.line({x, -46}, {x, -18}, kBlack.withAlpha(0.3f), 0.9f);
    p.rect({-97, -36}, {194, 1.5f}, kChrome)
        .rect({-41, -43}, {8, 2}, kChrome, 1)
        .rect({-5, -43}, {8, 2}, kChrome, 1);
    p.rect({93, -40}, {6, 9}, rgb(0xfff4c8), 1.5f)
        .rect({-99.5f, -40}, {5, 10}, rgb(0xe83a2a), 1)
        .rect({30, -53}, {5, 5}, kRubber, 1);
    p.rect({84, -24}, {19, 6}, kChrome, 2).rect({-103, -24}, {24, 6}, kChrome, 2);
    // The wheel centres are 15 up and the tyres 15 in radius, so they just touch the ground. The
    // arch, 19 in radius, leaves a dark gap of 4 around the top.
    for (const float x : kAxles) {
        p.fill(Path().arc({x, -15}, 19, 180, 360).close(), rgb(0x14161a));
        p.circle({x, -15}, 15, kRubber)
            .circle({x, -15}, 9, kChrome)
            .circle({x, -15}, 4.5f, rgb(0x9aa3ac));
    }
}

void carOutline(Painter& p, Color ink) {
    p.stroke(bodyOutline(), ink, 2).stroke(sideWindows(), ink, 1.3f);
    for (const float x : kAxles)
        p.stroke(Path::circle({x, -15}, 15), ink, 2).stroke(Path::circle({x, -15}, 7), ink, 1.2f);
    // A dashed line as long as the body, below the ground, with its label underneath as on a
    // technical drawing.
    p.dashed(Path::polyline({{-99, 14}, {99, 14}}), ink, 1, 6, 4)
        .text("4100", {0, 26}, {.size = 13}, ink);
}

void headlightBeam(Painter& p) {
    // Starts at the front lamp that car paints and widens ahead. The colour has faded out by x =
    // 280, before the shape ends at 300, so its far edge can't be seen.
    p.polygon({{98, -39}, {300, -62}, {300, 8}, {98, -32}},
              Brush::linear({98, 0}, {280, 0}, rgb(0xfff0b0, 0.75f), rgb(0xfff0b0, 0)));
    p.glow({98, -35}, 22, rgb(0xfff6d0));
}

}  // namespace tamrin::illustration
