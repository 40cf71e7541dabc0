// Plain walls and roofs. Every pattern's pitch divides the strip, so that it repeats without a
// seam.
#include "content/art/kit/noise.h"
#include "content/art/scenery/brushwork.h"

namespace tamrin::scenery {

namespace {

Color dark(float alpha) { return rgb(0x18140f, alpha); }

/// Calls `unit(topLeft, chance)` for each block of a bond whose every other course is shifted by
/// `stagger`.
template <typename Unit>
void bond(Vec2 block, float stagger, Unit&& unit) {
    // The counts are cut to whole numbers, so the block has to divide the strip exactly or a gap
    // is left at the edge.
    const int columns = int(kStripUnits.x / block.x), rows = int(kStripUnits.y / block.y);
    // Column -1 fills the gap that a shifted course leaves on the left. It takes the chance of the
    // last column, so that the two halves of a block cut by the edge match where the strip
    // repeats: with 10 columns, -1 is looked up as 9.
    for (int row = 0; row < rows; ++row)
        for (int column = -1; column < columns; ++column)
            unit(block * Vec2{float(column) + stagger * float(row % 2), row},
                 hashNoise((column + columns) % columns, row));
}

void masonry(Painter& p, Vec2 block, float joint, unsigned mortar, unsigned light, unsigned deep) {
    p.fill(rgb(mortar));
    bond(block, 0.5f, [&](Vec2 at, float chance) {
        // Half a joint is kept free on each side, so a 37.5 x 15 brick with a joint of 2.4 is
        // painted 35.1 x 12.6 and the mortar shows between.
        p.rect(at + joint / 2, block - joint, mix(rgb(light), rgb(deep), chance), joint);
    });
}

/// Boards, logs or ribs, each shaded across its width.
void ribs(Painter& p, Vec2 block, float unevenness, const std::vector<Brush::Stop>& shading) {
    // The shorter side is the width: boards of 25 x 300 are shaded sideways, logs of 1200 x 30
    // downwards.
    const Vec2 across = block.x < block.y ? Vec2{block.x, 0} : Vec2{0, block.y};
    p.fill(rgb(0xf6f6f6));
    bond(block, 0, [&](Vec2 at, float chance) {
        // Each block is first darkened by its own chance and then shaded. The near white ground
        // leaves the colour to the coat's tint.
        p.rect(at, block, dark(chance * unevenness));
        p.rect(at, block, Brush::linear(at, at + across, shading));
    });
}

void tiles(Painter& p) {
    constexpr Vec2 kTile{30, 37.5f};
    p.fill(rgb(0x8c8c8c));
    bond(kTile, 0.5f, [&](Vec2 at, float chance) {
        const Color clay = mix(rgb(0xffffff), rgb(0xd2d2d2), chance);
        // The dark upper edge, which fades out over 26 of the 37.5, reads as the shadow of the
        // course above.
        p.rect(at + Vec2{1, 0}, kTile - Vec2{2, 2},
               Brush::linear(at, at + Vec2{0, 26}, rgb(0xb4b4b4), clay), 7);
    });
}

void slate(Painter& p) {
    constexpr Vec2 kSheet{120, 150};
    // The ribs go down first, and the sheets over them are see-through. A sheet is 6 ribs wide and
    // its shift of 60 is 3 ribs, so the ribs run on unbroken from course to course.
    ribs(p, {20, 300}, 0, {{0, dark(0.22f)}, {0.5f, dark(0)}, {1, dark(0.22f)}});
    bond(kSheet, 0.5f, [&](Vec2 at, float chance) {
        p.rect(at, kSheet, dark(0.16f * chance));
        p.rect(at, {kSheet.x, 6}, dark(0.3f));
    });
}

void straw(Painter& p) {
    p.fill(rgb(0xd9b45a));
    for (int i = 0; i < 1400; ++i) {
        const Vec2 at = kStripUnits * Vec2{hashNoise(i, 1), hashNoise(i, 2)};
        p.line(at, at + Vec2{24 * hashNoise(i, 3) - 12, 45}, rgb(i % 2 ? 0xf4dc8c : 0xa88438, 0.6f),
               3.5f);
    }
}

void leaves(Painter& p) {
    p.fill(rgb(0x8ca498));
    for (int i = 0; i < 3000; ++i)
        p.ellipse(kStripUnits * Vec2{hashNoise(i, 1), hashNoise(i, 2)}, {8, 5.5f},
                  mix(rgb(0x9cb4a4), kWhite, hashNoise(i, 3)));
}

/// Spectators. The strip is shown at its true scale, so they fill only its lowest metre and a half.
void crowd(Painter& p) {
    constexpr unsigned kShirts[] = {0xd8473a, 0xf2c23e, 0x3d8fd1, 0xf4f2ec,
                                    0x5aa46c, 0x30343c, 0xf08a2e};
    constexpr unsigned kHair[] = {0x3a2a1c, 0xc9a050, 0x1c1c20, 0x8a4a26};
    p.fill(rgb(0x4a5866));
    for (int seat = 0; seat < 20; ++seat) {
        const float x = 30 + 60 * float(seat), y = 150 + 16 * hashNoise(seat, 5);
        p.rect({x - 26, 225}, {52, 60}, rgb(0x2f6fc4), 8);
        // Tested after the seat is painted, so that an empty place shows a bare seat.
        if (hashNoise(seat, 1) < 0.15f) continue;
        p.rect({x - 19, 250}, {38, 50}, rgb(0x2c3444));
        // The shirt reaches down to 257 whatever the height of the head, and so meets the legs,
        // which begin at 250. The factor 6.99 keeps the index below 7 even for a noise of 1.
        p.rect({x - 25, y + 32}, {50, 225 - y}, rgb(kShirts[size_t(hashNoise(seat, 2) * 6.99f)]),
               14);
        // Hair goes first: the face is smaller and 6 lower, which leaves a cap of hair above it.
        p.circle({x, y + 14}, 15, rgb(kHair[seat % 4]));
        p.circle({x, y + 20}, 13, rgb(0xeab992));
    }
}

}  // namespace

void paintCladding(Painter& p, Strip strip) {
    switch (strip) {
        case Strip::Plaster: p.fill(rgb(0xece9e2)).mottle(dark(0.07f), 8).grain(0.015f); break;
        case Strip::Panels:
            masonry(p, {300, 300}, 7, 0x9a978f, 0xe8e5dc, 0xd6d3ca);
            p.grain(0.035f);
            break;
        case Strip::RedBrick: masonry(p, {37.5f, 15}, 2.4f, 0xc9ab94, 0xc26a48, 0xa04c36); break;
        case Strip::PaleBrick: masonry(p, {37.5f, 15}, 2.4f, 0xb5b1a8, 0xece8de, 0xd4d0c6); break;
        case Strip::Logs:
            ribs(p, {1200, 30}, 0.16f,
                 {{0, dark(0.4f)}, {0.3f, dark(0)}, {0.7f, dark(0.14f)}, {1, dark(0.7f)}});
            p.mottle(dark(0.15f), 12).grain(0.03f);
            break;
        case Strip::Planks:
            ribs(p, {25, 300}, 0.2f, {{0, dark(0.5f)}, {0.18f, dark(0)}, {1, dark(0.05f)}});
            p.mottle(dark(0.12f), 10).grain(0.03f);
            break;
        case Strip::Siding:
            ribs(p, {1200, 20}, 0.07f, {{0, dark(0.4f)}, {0.25f, dark(0.05f)}, {1, dark(0)}});
            p.mottle(dark(0.07f), 8);
            break;
        case Strip::Corrugated:
            ribs(p, {25, 300}, 0.02f,
                 {{0, dark(0.26f)}, {0.4f, dark(0)}, {0.7f, dark(0.03f)}, {1, dark(0.26f)}});
            p.mottle(rgb(0x70401c, 0.1f), 8);
            break;
        case Strip::Concrete: p.fill(rgb(0xeeeeec)).mottle(dark(0.15f), 10).grain(0.04f); break;
        case Strip::Stone:
            masonry(p, {75, 37.5f}, 5, 0x8e8a84, 0xf0eeea, 0xbcbab6);
            p.grain(0.05f);
            break;
        case Strip::RoofTiles: tiles(p); break;
        case Strip::RoofSheets:
            ribs(p, {60, 300}, 0.09f,
                 {{0, dark(0.42f)}, {0.14f, dark(0.06f)}, {0.9f, dark(0.06f)}, {1, dark(0)}});
            break;
        case Strip::Slate: slate(p); break;
        case Strip::Tar: p.fill(rgb(0x6a6c70)).mottle(dark(0.2f), 6).grain(0.05f); break;
        case Strip::Snow:
            p.fill(rgb(0xf8fbff)).mottle(rgb(0xb9cdea, 0.22f), 8).grain(0.012f);
            break;
        case Strip::Hay: straw(p); break;
        case Strip::Leaves: leaves(p); break;
        case Strip::Crowd: crowd(p); break;
        // White leaves the tint of the coat as it is.
        default: p.fill(rgb(0xffffff));
    }
}

}  // namespace tamrin::scenery
