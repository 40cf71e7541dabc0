/*
 * Paints one square texture from a table of rectangles, each with its own paint function, and
 * gives meshes the uvs to show a chosen rectangle. The painting in `trimTexture` and the lookups
 * in `useTrim` and `usePlain` read the same table, so a patch that is moved there moves in both.
 * The table is indexed by the value of `TrimPatch`, so its rows and the enum must change together.
 * A paint function works in pixels from its own top left corner and knows nothing of its place on
 * the sheet.
 */
#include "content/art/coachwork/trim_sheet.h"

#include "content/art/kit/painter.h"

namespace tamrin {
namespace {

constexpr int kSheetSize = 512;

/// Moulded glass: fine ribs over a bulb that shows through.
void paintLens(Painter& p, Vec2 topLeft, Vec2 size, Color bright, Color deep) {
    // The clip lasts only as long as this scope. The tail lamp paints three lenses in turn and the
    // headlamp adds a reflector afterwards, and a clip left behind would cut those off.
    const auto scope = p.scope();
    p.clip(Path::rect(topLeft, size, 4));
    p.fill(Brush::radial(topLeft + size * Vec2(0.5f, 0.45f), std::max(size.x, size.y) * 0.62f,
                         bright, deep));
    for (int x = 3; float(x) < size.x; x += 7)
        p.rect(topLeft + Vec2(x, 0), {2, size.y}, Color{0, 0, 0, 0.1f});
    for (const float share : {0.33f, 0.66f})
        p.rect(topLeft + Vec2(0, size.y * share), {size.x, 2}, Color{0, 0, 0, 0.2f});
    p.rect(topLeft + Vec2(0, 3), {size.x, size.y * 0.1f}, Color{1, 1, 1, 0.22f});
}

// The last stop has no opacity, so the disc fades into whatever lies under it instead of ending in
// a hard rim.
void paintReflector(Painter& p, Vec2 centre, float radius) {
    p.circle(centre, radius,
             Brush::radial(centre, radius,
                           {{0, rgb(0xffffff)},
                            {0.3f, rgb(0x9aa7b2)},
                            {0.6f, rgb(0xffffff)},
                            {1, {0.7f, 0.76f, 0.8f, 0}}}));
}

void paintHeadlamp(Painter& p, Vec2 size) {
    p.fill(rgb(0x30343a));
    paintLens(p, Vec2(3), size - 6.0f, rgb(0xffffff), rgb(0x9fb0bf));
    paintReflector(p, size * Vec2(0.42f, 0.5f), size.y * 0.42f);
}

void paintRoundHeadlamp(Painter& p, Vec2 size) {
    p.fill(kBlackPlastic)
        .circle(size / 2.0f, size.x * 0.49f, kChrome)
        .circle(size / 2.0f, size.x * 0.43f, rgb(0xb9c6d2));
    paintReflector(p, size / 2.0f, size.x * 0.42f);
}

void paintAmberLens(Painter& p, Vec2 size) {
    p.fill(rgb(0x8a4a06));
    paintLens(p, Vec2(2), size - 4.0f, rgb(0xffb13a), rgb(0xdf7508));
}

void paintTailLamp(Painter& p, Vec2 size) {
    // Each lens is drawn 2 px short of its share at both ends, so the dark fill shows as a 4 px
    // joint. At 288 px wide the first share ends at 57.6: its lens stops at 55.6 and the next
    // starts at 59.6.
    const auto lens = [&](float from, float to, Color bright, Color deep) {
        paintLens(p, {size.x * from + 2, 3}, {size.x * (to - from) - 4, size.y - 6}, bright, deep);
    };
    p.fill(rgb(0x141416));
    lens(0, kReverseLensEnd, rgb(0xe8ebee), rgb(0xa9b0b8));
    lens(kReverseLensEnd, kBrakeLensEnd, rgb(0xf5302e), rgb(0xa8121a));
    lens(kBrakeLensEnd, 1, rgb(0xffb43a), rgb(0xe87c0a));
}

void paintBars(Painter& p, Vec2 size, int count, Color color) {
    const float pitch = size.y / static_cast<float>(count);
    p.fill(rgb(0x08090a));
    for (int x = 14; float(x) < size.x; x += 28) p.rect({float(x), 0}, {3, size.y}, rgb(0x24262a));
    // With five slats on 96 px the pitch is 19.2: the first slat starts at 6.7 px and is 6.5 px
    // high. The gradient runs on past the slat's lower edge, so its darkest colour is never
    // reached.
    for (int slat = 0; slat < count; ++slat) {
        const float y = pitch * (0.35f + float(slat));
        p.rect({0, y}, {size.x, pitch * 0.34f},
               Brush::linear({0, y}, {0, y + pitch * 0.45f}, color, rgb(0x202226)));
    }
}

void paintPlate(Painter& p, Vec2 size, std::string_view number) {
    p.fill(rgb(0x151515))
        .rect(Vec2(2), size - 4.0f, rgb(0xf3f1e8), 5)
        .rect(Vec2(2), {24, size.y - 4}, rgb(0x1d4f9c), 3);
    paintBadge(p, {14, size.y / 2}, 18, rgb(0xffd54a));
    // The number is centred on what the blue strip leaves free, hence the shift of 12. On a 256 px
    // plate the middle is 140 and the text may be 212 wide, so it spans 34 to 246 at most, clear
    // of the strip's end at 26.
    p.text(number, {size.x / 2 + 12, size.y / 2},
           {.size = 52, .face = Typeface::Condensed, .maxWidth = size.x - 44}, rgb(0x15161a));
}

void paintNameplate(Painter& p, Vec2 size) {
    p.fill(rgb(0x17181a))
        .text("TAMRIN 1600", size / 2.0f,
              {.size = 38, .face = Typeface::BlackItalic, .maxWidth = size.x - 16}, kChrome);
}

void paintRoundel(Painter& p, Vec2 size) {
    p.fill(kChrome).circle(size / 2.0f, size.x * 0.43f,
                           Brush::linear({0, 0}, size, rgb(0x2a62b8), rgb(0x10285c)));
    paintBadge(p, size / 2.0f, size.x * 0.6f, rgb(0xffd54a));
}

void paintMirror(Painter& p, Vec2 size) {
    p.fill(Brush::linear(
        {0, 0}, {0, size.y},
        {{0, rgb(0x86b4e2)}, {0.5f, rgb(0xdce9f2)}, {0.58f, rgb(0x667563)}, {1, rgb(0x45484c)}}));
}

void paintWindow(Painter& p, Vec2 size) {
    p.fill(Brush::linear({0, 0}, {0, size.y},
                         {{0, rgb(0x566f86)}, {0.55f, rgb(0x27343f)}, {1, rgb(0x161d24)}}));
    p.rect({0, 0}, {size.x, 5}, kRubber).rect({0, size.y - 5}, {size.x, 5}, kRubber);
}

void paintWheelFace(Painter& p, Vec2 size) {
    const Vec2 centre = size / 2.0f;
    p.fill(rgb(0x1c1d1f)).stroke(Path::circle(centre, size.x * 0.41f), rgb(0x2b2c2f), 5);
    p.circle(centre, size.x * 0.32f, rgb(0xc4c8cd)).circle(centre, size.x * 0.28f, rgb(0x8b9097));
    // From here on the origin is the wheel's centre, and the turns in the loop add up, 45 degrees
    // a hole. Nothing is undone here: the scope that `trimTexture` opens round each patch does
    // that.
    p.translate(centre);
    for (int hole = 0; hole < 8; ++hole)
        p.rotate(45).ellipse({0, size.x * 0.215f}, {6, 4}, rgb(0x141414));
    p.circle({0, 0}, size.x * 0.15f,
             Brush::radial({0, 0}, size.x * 0.15f, rgb(0xffffff), rgb(0xa9aeb5)));
}

void paintCloth(Painter& p, Vec2 size) {
    // Painted in white and greys, so that the tint passed to `useTrim` gives the cloth its colour.
    // The first and last seams, at 0.2 and 0.8, lie on the edges of the white panel.
    p.fill(rgb(0xcfcfcf)).rect({size.x * 0.2f, 0}, {size.x * 0.6f, size.y}, rgb(0xffffff));
    constexpr int kSeams = 6;  // from a fifth of the way across, an eighth apart
    for (int seam = 0; seam < kSeams; ++seam) {
        const float x = 0.2f + 0.12f * float(seam);
        p.rect({size.x * x - 1, 0}, {2, size.y}, rgb(0x9a9a9a));
    }
    p.grain(0.06f);
}

void paintLorrySide(Painter& p, Vec2 size) {
    p.fill(rgb(0x9a9da2)).rect(Vec2(3), size - 6.0f, rgb(0xf0eee6));
    p.fill(Path::curve(
               {{3, size.y * 0.82f}, {size.x * 0.4f, size.y * 0.68f}, {size.x - 3, size.y * 0.8f}})
               .lineTo(size - 3.0f)
               .lineTo({3, size.y - 3}),
           rgb(0x2f8a4c));
    p.icon(0xe558, {size.x * 0.14f, size.y * 0.38f}, 44, rgb(0xe5862c));  // a lorry
    p.text("CARGO", {size.x * 0.6f, size.y * 0.38f}, {.size = 50, .face = Typeface::BlackItalic},
           rgb(0x25603a));
}

void paintLorryDoors(Painter& p, Vec2 size) {
    p.fill(rgb(0x74777c));
    // On a 64 px patch the doors cover 3 to 31 and 33 to 61, which leaves a 2 px gap between them.
    for (const float x : {3.0f, size.x / 2 + 1}) {
        p.rect({x, 3}, {size.x / 2 - 4, size.y - 6}, rgb(0xe6e4dc))
            .rect({x + size.x * 0.22f, 3}, {2, size.y - 6}, rgb(0x8d9198));
    }
}

struct Patch {
    Vec2 corner;
    Vec2 size;
    void (*paint)(Painter&, Vec2 size);
};

/// In the order of `TrimPatch`.
const Patch kPatches[] = {
    {{0, 0}, {192, 96}, paintHeadlamp},
    {{192, 0}, {96, 96}, paintRoundHeadlamp},
    {{288, 0}, {64, 96}, paintAmberLens},
    {{0, 96}, {288, 96}, paintTailLamp},
    {{0, 192}, {160, 96}, [](Painter& p, Vec2 size) { paintBars(p, size, 5, rgb(0xb9bec5)); }},
    {{160, 192}, {128, 48}, [](Painter& p, Vec2 size) { paintBars(p, size, 3, rgb(0x4a4d52)); }},
    {{0, 288}, {256, 56}, [](Painter& p, Vec2 size) { paintPlate(p, size, "T 184 MP"); }},
    {{256, 288}, {256, 56}, [](Painter& p, Vec2 size) { paintPlate(p, size, "K 527 OB"); }},
    {{288, 192}, {224, 48}, paintNameplate},
    {{288, 96}, {96, 96}, paintRoundel},
    {{384, 96}, {128, 96}, paintMirror},
    {{352, 0}, {160, 96}, paintWindow},
    {{0, 384}, {128, 128}, paintWheelFace},
    {{128, 384}, {128, 128}, paintCloth},
    {{256, 344}, {256, 104}, paintLorrySide},
    {{448, 448}, {64, 64}, paintLorryDoors},
    // Large, so that it stays white in the smaller copies of the texture.
    {{256, 448}, {192, 64}, [](Painter& p, Vec2) { p.fill(rgb(0xffffff)); }},
};

// The rectangle is drawn in by a pixel on each side, so that filtering at its edge does not pick
// up the neighbouring patch. The headlamp, 192 by 96 at the corner of the sheet, gives (1, 1) to
// (191, 95), divided by 512.
UvRect rectOf(TrimPatch patch) {
    const Patch& place = kPatches[static_cast<int>(patch)];
    return {(place.corner + 1.0f) / float{kSheetSize},
            (place.corner + place.size - 1.0f) / float{kSheetSize}};
}

}  // namespace

MeshBuilder& useTrim(MeshBuilder& mesh, TrimPatch patch, Color tint) {
    return mesh.uv(rectOf(patch)).color(tint);
}

// Every vertex gets the same uv, the middle of the white patch at pixel (352, 480), so the vertex
// colour alone decides what is seen.
MeshBuilder& usePlain(MeshBuilder& mesh, Color color) {
    return mesh.uv(UvRect::point(rectOf(TrimPatch::Blank).at(Vec2(0.5f)))).color(color);
}

TexturePtr trimTexture() {
    static const TexturePtr texture = paintTexture(kSheetSize, kSheetSize, [](Painter& painter) {
        // Two strips that no patch covers keep this colour: 352 by 48 px at (160, 240) and 256 by
        // 40 px at (0, 344).
        painter.fill(kBlackPlastic);
        for (const Patch& patch : kPatches) {
            const auto scope = painter.scope();
            patch.paint(painter.window(patch.corner, patch.size, patch.size), patch.size);
        }
    });
    return texture;
}

void paintBadge(Painter& painter, Vec2 centre, float size, Color color) {
    const auto scope = painter.scope();
    // One unit is now half of `size`, so the strokes grow with the badge: at size 18 a unit is 9
    // px and the ring's line about 1.4 px. The scope undoes this, as callers such as `paintPlate`
    // go on drawing in pixels.
    painter.translate(centre).scale(size / 2);
    painter.rect({-0.72f, -0.78f}, {1.44f, 0.32f}, color)
        .rect({-0.16f, -0.6f}, {0.32f, 1.05f}, color);
    painter.stroke(Path::circle({0, 0.3f}, 0.48f), color, 0.16f);
}

}  // namespace tamrin
