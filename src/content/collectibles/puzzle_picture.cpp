// The puzzle shows a Tamrin bringing a spruce home under the northern lights.
#include "content/art/kit/noise.h"
#include "content/collectibles/illustration.h"
#include "content/collectibles/pictures.h"

namespace tamrin {

namespace {

using namespace illustration;

constexpr Vec2 kPixels{1200, 1200 / kPuzzleAspect};
constexpr Vec2 kCell = kPixels / Vec2{kPuzzleColumns, kPuzzleRows};

// Hangs a curtain of upright strips side by side. They are 1 px wide but 0.7 px apart, so
// neighbours overlap and leave no gaps. The hem swings 20 px either way and climbs towards the
// right.
void northernLights(Painter& p, float y, Color colour, int seed) {
    constexpr float kStrand = 0.7f;  // px between the strands of light
    for (int strand = 0; kStrand * float(strand) < kCanvas.x; ++strand) {
        const float x = kStrand * float(strand);
        const float hem = y + 20 * std::sin(x / 48 + float(seed)) - x * 0.06f,
                    height = 28 + 50 * fbm({x / 9, 0}, 3, seed);
        const Color bright = colour.withAlpha(0.6f * valueNoise({x / 70, 3}, seed) + 0.12f);
        p.rect({x, hem - height}, {1, height + 5},
               Brush::linear({0, hem - height}, {0, hem + 5},
                             {{0, rgb(0xb060e0, 0)}, {0.85f, bright}, {1, colour.withAlpha(0)}}));
    }
}

void snowman(Painter& p, Vec2 foot) {
    // x is the height of a ball's centre above the foot and y its radius: the middle ball spans 18
    // to 36 px. The smaller white disc sits up and to the left, which leaves a blue shadow at the
    // lower right.
    for (const Vec2 ball : {Vec2{10, 12}, Vec2{27, 9}, Vec2{40, 6.5f}})
        p.circle(foot - Vec2{0, ball.x}, ball.y, rgb(0xa8c0e8))
            .circle(foot - Vec2{1, ball.x + 1}, ball.y - 1.2f, kWhite);
    p.rect(foot - Vec2{5, 53}, {10, 9}, rgb(0xd8372d), 1)
        .rect(foot - Vec2{7, 36}, {14, 3}, rgb(0x2f8f52), 1.5f);
    p.polygon({foot - Vec2{4, 42}, foot - Vec2{13, 39.5f}, foot - Vec2{4, 39}}, rgb(0xff7a1a))
        .circle(foot - Vec2{2, 42.5f}, 0.9f, kBlack);
}

void homeward(Painter& p) {
    const Color needles = rgb(0x1c5a4c);
    p.scale(kPixels.x / kCanvas.x);
    sky(p, rgb(0x0c1444), rgb(0x28488c));
    stars(p);
    northernLights(p, 82, rgb(0x50f0b0), 1);
    northernLights(p, 108, rgb(0x58d8f0), 4);
    disc(p, {338, 36}, 14, rgb(0xfff6d8));
    mountain(p, {70, 88}, 210, rgb(0x7c94cc));
    mountain(p, {290, 98}, 230, rgb(0x7088c4));
    hills(p, 150, 8, rgb(0x8ca8dc), 2);
    for (int i = 0; i < 34; ++i)
        spruce(p, {12 * i, 160 + 7 * hashNoise(i, 1)}, 18 + 12 * hashNoise(i, 2), rgb(0x24486c));
    hills(p, 170, 4, Brush::linear({0, 165}, {0, 250}, rgb(0xb4c8f0), rgb(0xecf2ff)), 5);
    church(p, {268, 176}, 88, rgb(0xdce4f8));
    for (const Vec3 house :
         {Vec3{84, 178, 44}, Vec3{138, 174, 32}, Vec3{218, 174, 30}, Vec3{322, 182, 42}}) {
        p.glow({house.x, house.y - 6}, house.z, rgb(0xffc860, 0.5f));
        cottage(p, {house.x, house.y}, house.z, rgb(house.z > 40 ? 0x9c6434 : 0x4a88a8), kWhite);
    }
    for (const float y : {226.f, 235.f})
        p.stroke(Path::curve({{0, y + 6}, {180, y}, {400, y - 10}}), rgb(0x9cb4e4), 3.5f);
    for (const Vec3 tree : {Vec3{48, 212, 92}, Vec3{14, 246, 160}, Vec3{388, 216, 128}})
        spruce(p, {tree.x, tree.y}, tree.z, needles, true);
    snowman(p, {348, 246});
    {
        const auto scope = p.scope();
        car(p.translate({182, 234}).rotate(-2).scale(0.86f), rgb(0xe0342a));
        headlightBeam(p);
        // Placed within the car's own frame, so the tree stays with the car if that moves. The
        // squeeze halves its width and not its length, and the car's scale turns 116 into about
        // 100.
        spruce(p.translate({42, -84}).rotate(-90).scale({0.5f, 1}), {0, 0}, 116, rgb(0x2f8058));
    }
    snowfall(p);
}

Vec2 cellOf(int piece) { return {piece % kPuzzleColumns, piece / kPuzzleColumns}; }

/// Carries an outline on along one side of a cell, between corners given in cells.
void addSide(Path& outline, Vec2 from, Vec2 to) {
    // Corners are whole numbers, so a side's middle is exact in floating point and can be compared
    // with the border exactly.
    const Vec2 middle = (from + to) / 2.f;
    const bool onBorder =
        middle.x == 0 || middle.y == 0 || middle.x == kPuzzleColumns || middle.y == kPuzzleRows;
    // `out` takes its axis from the side but its sign from the hash alone, so it does not flip
    // when the neighbour walks the side the other way.
    if (!onBorder) {
        // Both pieces that share the side work out the same knob.
        const Vec2 along = to - from,
                   out = glm::abs(Vec2{along.y, along.x}) *
                         (hashNoise(int(2 * middle.x), int(2 * middle.y), 3) < 0.5f ? 1.f : -1.f);
        const auto at = [&](float x, float y) {
            return middle * kCell + (along * x + out * y) * kCell.y;
        };
        // A neck 0.32 cell heights wide and a head that stands out 0.26. The shape is symmetrical
        // about the middle, so it is the same curve from either end.
        outline.lineTo(at(-0.16f, 0))
            .curveTo(at(0, 0), at(-0.27f, 0.26f), at(0, 0.26f))
            .curveTo(at(0.27f, 0.26f), at(0, 0), at(0.16f, 0));
    }
    outline.lineTo(to * kCell);
}

// In pixels of the whole picture, not of the piece. The first corner is repeated at the end so
// that side 3 can read kCorners[4].
Path outlineOf(int piece) {
    constexpr Vec2 kCorners[] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}, {0, 0}};
    Path outline;
    outline.moveTo(cellOf(piece) * kCell);
    for (int side = 0; side < 4; ++side)
        addSide(outline, cellOf(piece) + kCorners[side], cellOf(piece) + kCorners[side + 1]);
    return outline.close();
}

}  // namespace

TexturePtr puzzleBoard() {
    return paintTexture(int(kPixels.x), int(kPixels.y), [](Painter& p) {
        p.fill(rgb(0x1e2738));
        for (int piece = 0; piece < kPuzzleColumns * kPuzzleRows; ++piece)
            p.stroke(outlineOf(piece), rgb(0x3c4860), 2.5f);
    });
}

TexturePtr puzzlePiecePicture(int piece) {
    // The room on every side has to hold a knob, which reaches 0.26 of a cell's height beyond the
    // cell.
    const Vec2 size = glm::round(kCell * (1 + 2 * kPuzzleKnobRoom));
    return paintTexture(int(size.x), int(size.y), [piece](Painter& p) {
        // Painted on the first call and kept, so the pieces share one picture.
        static const Bitmap whole = paintBitmap(int(kPixels.x), int(kPixels.y), homeward);
        const Path outline = outlineOf(piece);
        // Brings the cell's corner to the knob room's distance from the piece's top left. The clip
        // comes after the shift, so the outline still works in whole-picture pixels.
        p.translate((kPuzzleKnobRoom - cellOf(piece)) * kCell).clip(outline);
        p.image(whole, {0, 0}, kPixels).stroke(outline, rgb(0x0c1444, 0.22f), 2);
    });
}

}  // namespace tamrin
