/*
 * Paints the textures of ground, roads and crops in code. Most of them are built up in coats: a
 * base colour, broad blotches, then strokes or cracks, and a fine grain over everything, so a
 * later step covers or tones what came before. The random generators have fixed seeds, which makes
 * the pictures come out the same each time. Ruts and puddles are instead worked out pixel by pixel
 * and carry alpha, as they lie over other surfaces.
 */
#include "content/maps/kit/ground_textures.h"

#include "content/art/kit/noise.h"
#include "content/art/kit/painter.h"
#include "platform/core/random.h"

namespace tamrin::ground_textures {
namespace {

constexpr int kSize = 512;

/// Short strokes at random, which wrap round the edges. Lengths are pixels.
void flecks(Painter& painter, int count, const std::vector<Color>& colors, float length,
            float width) {
    // The count is the seed too, so two calls with equal counts put their strokes in the same
    // places, and changing a count moves them all.
    Random random(count);
    for (int n = 0; n < count; ++n) {
        const Vec2 at = Vec2{random.unit(), random.unit()} * painter.size();
        // Both parts are made positive, so strokes only run right and down from `at`. That is why
        // copies shifted left and up are enough for wrapping.
        const Vec2 step = glm::abs(directionOf(random.real(0, 90))) * length * random.real(0.4f, 1);
        // Half the strokes swap their left and right ends, which mirrors them within the same box.
        const Vec2 lean = random.oneIn(2) ? Vec2{step.x, 0} : Vec2{0};
        const Color color = random.pick(colors);
        const float thickness = width * random.real(0.6f, 1.2f);
        for (const Vec2 wrap : {Vec2{0, 0}, Vec2{1, 0}, Vec2{0, 1}, Vec2{1, 1}}) {
            // At 512 pixels, a stroke from 507 to 517 is cut at the right edge, and its copy from
            // -5 to 5 supplies the rest on the left. Adding `width` keeps the thick round ends of
            // the unshifted stroke clear of the left and top edges.
            const Vec2 from = at - wrap * painter.size() + width;
            if (from.x + step.x > -width && from.y + step.y > -width)
                painter.line(from + lean, from + step - lean, color, thickness, LineEnd::Round);
        }
    }
}

/// Lines along the borders of irregular cells, where a broad noise lets them show.
void cracks(Painter& painter, int cells, float width, Color color, float coverage) {
    painter.pixels([=](Vec2 uv, Color old) {
        // A coverage of 0.8 shows nothing where the noise is below 0.2 and everything above 0.35;
        // at 0.36 those bounds are 0.64 and 0.79.
        const float shown = glm::smoothstep(1 - coverage, 1.15f - coverage, tileNoise(uv, 3, 2, 9));
        if (shown <= 0) return old;
        // Bends the cell borders so that the cracks don't run straight.
        const Vec2 bend{tileNoise(uv, 12, 3, 1), tileNoise(uv, 12, 3, 2)};
        const float edge = cellNoise(uv * float(cells) + bend * 0.45f, 5, cells).edge;
        // The crack's alpha acts as the strength of the mix, while the colour goes in opaque, so
        // an opaque texture stays opaque.
        return mix(old, color.withAlpha(1),
                   color.a * shown * (1 - glm::smoothstep(0.f, width, edge)));
    });
}

/// Stalks that rise from the bottom edge; `tip` draws whatever each ends in.
void stalks(Painter& painter, int count, const std::vector<Color>& colors, float width,
            float shortest, const std::function<void(Vec2 top, Random&)>& tip = {}) {
    Random random(count);
    const Vec2 size = painter.size();
    for (int n = 0; n < count; ++n) {
        // Feet keep away from the sides, since a crop card doesn't repeat. y grows downwards, so
        // the bottom edge is at size.y.
        const Vec2 foot{size.x * random.real(0.07f, 0.93f), size.y};
        // Stalks take up at most 88 per cent of the height, which leaves room for the heads: on
        // 256 pixels, no top is nearer than about 30 to the upper edge.
        const Vec2 top{foot.x + size.y * random.real(-0.1f, 0.1f),
                       size.y * (1 - random.real(shortest, 0.88f))};
        const Color color = random.pick(colors);
        painter.line(foot, top, Brush::linear(foot, top, color.shaded(0.7f), color), width);
        // The tip shares the generator, so a draw added there changes all later stalks.
        if (tip) tip(top, random);
    }
}

/// What turns `ground` into `color` in a layer that scales what lies beneath by twice its own
/// colour.
Color scalingTo(Color color, Color ground) {
    // To turn 0.8 into 0.4 it gives 0.25, as twice 0.25 times 0.8 is 0.4. The cap at 1 means a
    // layer can at most double the ground's colour, and the ground's channels must be above zero.
    const auto half = [](float to, float from) { return std::min(to / from / 2, 1.f); };
    return {half(color.r, ground.r), half(color.g, ground.g), half(color.b, ground.b), color.a};
}

}  // namespace

TexturePtr grass() {
    return paintTexture(kSize, kSize, [](Painter& p) {
        p.fill(rgb(0x5f883e)).mottle(rgb(0x809f4b, 0.55f), 6, 1).mottle(rgb(0x44722e, 0.5f), 13, 2);
        flecks(
            p, 9000,
            {rgb(0x3c6628, 0.55f), rgb(0x86b04c, 0.5f), rgb(0x6d9c3e, 0.6f), rgb(0xa3b85c, 0.35f)},
            11, 1.5f);
        // These strokes are much shorter than they are wide, so their round ends turn them into
        // dots.
        flecks(p, 46, {rgb(0xf4f2e0, 0.85f), rgb(0xf2d648, 0.85f)}, 0.5f, 3);
        p.grain(0.05f);
    });
}

TexturePtr dirt() {
    return paintTexture(kSize, kSize, [](Painter& p) {
        p.fill(rgb(0xa48b66))
            .mottle(rgb(0xb9a37e, 0.45f), 6, 3)
            .mottle(rgb(0x86704f, 0.35f), 23, 4);
        flecks(p, 3400, {rgb(0x66533c, 0.5f), rgb(0xd4c4a4, 0.6f), rgb(0x968f84, 0.7f)}, 3, 3);
        p.grain(0.08f);
    });
}

TexturePtr gravel() {
    return paintTexture(kSize, kSize, [](Painter& p) {
        p.fill(rgb(0x978d78)).mottle(rgb(0x7f7a5e, 0.5f), 9, 5);
        flecks(p, 7000, {rgb(0x625b4e, 0.55f), rgb(0xc2baa6, 0.6f), rgb(0x8d8a84, 0.7f)}, 2.5f,
               2.8f);
        p.grain(0.09f);
    });
}

TexturePtr rock(bool snowy) {
    return paintTexture(kSize, kSize, [snowy](Painter& p) {
        p.fill(rgb(0x8a857a)).mottle(rgb(0x635f58, 0.7f), 8, 6);
        cracks(p, 7, 0.09f, rgb(0x3c3934, 0.7f), 0.8f);
        // Comes after the cracks so that snow or moss-green blotches lie over them.
        p.mottle(snowy ? rgb(0xe8eef6) : rgb(0x64803c, 0.7f), 10, 7).grain(0.08f);
    });
}

TexturePtr snow(Color base) {
    return paintTexture(kSize, kSize, [base](Painter& p) {
        p.fill(base).mottle(rgb(0xbfcfe6, 0.4f), 6, 8).mottle(rgb(0xffffff, 0.35f), 19, 9);
        // Both winter snows use this count, so they differ in base colour but not in pattern.
        flecks(p, 900, {rgb(0xb4c6e0, 0.14f), rgb(0xffffff, 0.25f)}, 26, 3);
        p.grain(0.025f);
    });
}

TexturePtr ice() {
    return paintTexture(kSize, kSize, [](Painter& p) {
        p.fill(rgb(0xa6c8de))
            .mottle(rgb(0x7fabcb, 0.55f), 5, 10)
            .mottle(rgb(0xdceaf5, 0.5f), 13, 11);
        cracks(p, 6, 0.03f, rgb(0xf6faff, 0.85f), 0.8f);
        flecks(p, 700, {rgb(0xffffff, 0.3f), rgb(0xffffff, 0.16f)}, 80, 1.2f);
        p.grain(0.035f);
    });
}

TexturePtr asphalt() {
    return paintTexture(kSize, kSize, [](Painter& p) {
        p.fill(rgb(0x747578))
            .mottle(rgb(0x64666b, 0.45f), 5, 12)
            .mottle(rgb(0x858480, 0.35f), 17, 13);
        flecks(p, 5000, {rgb(0x9a9994, 0.35f), rgb(0x404145, 0.4f)}, 1, 1.6f);
        // Thin cracks with low coverage, so they appear in scattered places only.
        cracks(p, 5, 0.012f, rgb(0x38393c, 0.5f), 0.36f);
        p.grain(0.07f);
    });
}

TexturePtr snowyAsphalt() {
    return paintTexture(kSize, kSize, [](Painter& p) {
        p.fill(rgb(0xc6ccd6))
            .mottle(rgb(0xa2a9b4, 0.35f), 9, 14)
            .mottle(rgb(0xe8eef6, 0.45f), 31, 15);
        flecks(p, 2500, {rgb(0x6c7078, 0.3f), rgb(0xffffff, 0.4f)}, 3, 1.8f);
        p.grain(0.05f);
    });
}

TexturePtr paving() {
    return paintTexture(kSize, kSize, [](Painter& p) {
        constexpr int kSlabs = 8;
        constexpr float kSlab = float(kSize) / kSlabs;
        const std::vector<Color> colors{rgb(0xb9b3a8), rgb(0xb1aca3), rgb(0xc1baad), rgb(0xb8ab9f)};
        Random random(3);
        p.fill(rgb(0x858076));
        for (int row = 0; row < kSlabs; ++row)
            for (int column = 0; column < kSlabs; ++column)
                p.rect(Vec2(column, row) * kSlab + 1.2f, Vec2(kSlab - 2.4f), random.pick(colors),
                       3);
        p.mottle(rgb(0x8f897c, 0.3f), 6, 16).grain(0.05f);
    });
}

TexturePtr concrete() {
    return paintTexture(256, 256, [](Painter& p) {
        p.fill(rgb(0xd2d0c9)).mottle(rgb(0xa5a399, 0.45f), 5, 17).grain(0.05f);
        // Only the top and left edges are drawn. Repeating the texture supplies the other two,
        // where a full frame would double the joint.
        p.rect({0, 0}, {256, 2}, rgb(0x8b8981)).rect({0, 0}, {2, 256}, rgb(0x8b8981));
    });
}

TexturePtr wornPaint() {
    return paintTexture(128, 128, [](Painter& p) {
        p.fill(rgb(0xf0efe8)).mottle(rgb(0xa5a5a2, 0.5f), 9, 18).grain(0.05f);
    });
}

TexturePtr ruts(bool snowy) {
    return paintTexture(256, kSize, [snowy](Painter& p) {
        const Color deep = rgb(snowy ? 0x66799a : 0x6b5236),
                    worn = rgb(snowy ? 0xb6c1d2 : 0xb99c6e);
        // What the ruts are worn into: the gravel or snow of the road under them.
        const Color ground = snowy ? rgb(0xdde4ee) : worn.shaded(0.9f);
        p.pixels([=](Vec2 uv, Color) {
            // Distance from the middle, so each rut below appears on both sides. The wobble
            // depends on uv.y alone, which makes the pair sway together and keep its gauge.
            const float across =
                std::abs(uv.x - 0.5f + 0.035f * (tileNoise({0, uv.y}, 3, 2, 20) - 0.5f));
            // The first noise is 16 times finer across than along, which draws it out into streaks
            // in the direction of travel.
            const float streaks =
                valueNoise({uv.x * 64, uv.y * 4}, 21, 4) * 0.6f + tileNoise(uv, 16, 3, 22) * 0.4f;
            // The main rut peaks at 0.11 from the middle and ends at 0.055 and 0.165. A fainter
            // one peaks at 0.27 with 0.6 and ends about 0.04 to either side.
            const float rut = std::max(1 - std::abs(across - 0.11f) / 0.055f,
                                       0.6f - std::abs(across - 0.27f) / 0.07f);
            // Fades the layer out towards the sides with a ragged edge, so that no straight border
            // shows on the road.
            const float fringe =
                1 - glm::smoothstep(0.3f, 0.48f, across + 0.2f * (tileNoise(uv, 10, 3, 23) - 0.5f));
            const Color wornIn =
                mix(worn, deep, clamp01(clamp01(rut) * (0.2f + streaks) + 0.5f * (streaks - 0.4f)));
            // Stored as a ratio to the ground, because the material multiplies. On ground of the
            // assumed colour the result is `wornIn`, at no more than 0.72 strength.
            return scalingTo(wornIn, ground).withAlpha(fringe * 0.72f);
        });
        p.grain(0.07f);
    });
}

TexturePtr puddle() {
    return paintTexture(kSize, kSize, [](Painter& p) {
        p.pixels([](Vec2 uv, Color) {
            // 1 in the middle and 0 on the circle that touches the edges, where the alpha is
            // therefore 0 too.
            const float depth = 1 - 2 * glm::distance(uv, Vec2(0.5f)),
                        lumps = tileNoise(uv, 7, 4, 24);
            const Color mud = mix(rgb(0x4c3924), rgb(0x7a603e), tileNoise(uv, 40, 2, 25));
            // Water shows only where it is deep enough, with mud around it. For lumps of 0.5, a
            // depth of 1 gives 0.75 and is water, while a depth of 0.2 gives 0.55 and is mud with
            // an alpha of about 0.4.
            const float wet = glm::smoothstep(0.62f, 0.66f, lumps + 0.25f * depth);
            return mix(mud, rgb(0x7d8488), wet)
                .withAlpha(glm::smoothstep(0.1f, 0.26f, depth * (2.6f * lumps - 0.45f)));
        });
    });
}

TexturePtr wheat() {
    return paintTexture(kSize, 128, [](Painter& p) {
        stalks(p, 420, {rgb(0xd9b95c), rgb(0xc9a548), rgb(0xe4ca74)}, 2, 0.62f,
               [&](Vec2 top, Random& random) {
                   // The ears vary a little in shade so that the dense stalks don't merge into one
                   // patch.
                   p.ellipse(top, {2.6f, 9}, rgb(0xecd07a).shaded(random.real(0.86f, 1.04f)));
               });
    });
}

TexturePtr sunflowers() {
    return paintTexture(kSize, 256, [](Painter& p) {
        stalks(p, 17, {rgb(0x5b8a32), rgb(0x4c7a2c)}, 4, 0.6f, [&](Vec2 top, Random& random) {
            const float lowest = top.y + 34;
            // Leaves go down from 34 pixels under the top in steps of 21 and stop 16 short of the
            // ground, so a short stalk gets 5 and the tallest 9.
            for (int leaf = 0; lowest + 21 * float(leaf) < 240; ++leaf)
                p.ellipse({top.x + random.real(-15, 15), lowest + 21 * float(leaf)}, {15, 8},
                          rgb(0x55892f).shaded(random.real(0.75f, 1.15f)));
            // The head is drawn last so that it covers the end of its stalk.
            p.fill(Path::star(top, 22, 14, 13), rgb(0xfacb1e)).circle(top, 9.5f, rgb(0x54361a));
        });
    });
}

}  // namespace tamrin::ground_textures
