/*
 * Draws the patterns and figures that the liveries share. Some functions work on a whole `Skin`
 * and spread shapes over the box from `kLow` to `kHigh` once for each view; others draw one figure
 * or strip on a `Painter`, which the caller has placed and scaled. The random patterns create
 * their generator inside the drawing code from a seed or a count, so views repeat one pattern and
 * a livery comes out the same each time. Palettes need at least one colour.
 */
#include "content/art/car/motifs.h"

#include "content/art/kit/noise.h"
#include "platform/core/random.h"

namespace tamrin::motif {
namespace {

/// A box that holds every view of the car.
const Vec2 kLow(-2.3f, -1), kHigh(2.3f, 1.6f);

// Braces evaluate from left to right, so x is drawn before y on any compiler. Parentheses would
// leave that order open and let patterns differ between builds.
Vec2 anywhere(Random& random) {
    return {random.real(kLow.x, kHigh.x), random.real(kLow.y, kHigh.y)};
}

// Steps round the centre in equal angles and pulls each point in by a random factor between
// `smallest` and 1, so the points stay in order round the outline.
Path roughBlob(Random& random, Vec2 centre, Vec2 radii, int points, float smallest) {
    std::vector<Vec2> outline;
    outline.reserve(static_cast<std::size_t>(points));
    for (int i = 0; i < points; ++i)
        outline.push_back(centre +
                          directionOf(360.0f * i / points) * radii * random.real(smallest, 1));
    return Path::blob(outline);
}

}  // namespace

void camouflage(Skin& skin, const Palette& palette, Vec2 blobSize, int seed) {
    // Larger blobs mean fewer of them, which keeps the coverage about even: 0.3 by 0.2 gives about
    // 150, and 0.48 by 0.15 about 125.
    const int count = static_cast<int>(9 / (blobSize.x * blobSize.y));
    skin.base(palette[0]).everywhere([&](SkinPainter& view) {
        Random random(seed);
        for (int i = 0; i < count; ++i) {
            const Vec2 centre = anywhere(random);
            view.p.fill(roughBlob(random, centre, blobSize, 11, 0.3f), palette[i % palette.size()]);
        }
    });
}

void splinters(Skin& skin, const Palette& palette, Vec2 size, int seed) {
    // A corner depends on its grid position and the seed alone, so triangles that meet there agree
    // on it and leave no gaps. With one seed for both axes, corners would shift along a single
    // diagonal.
    const auto corner = [&](int x, int y) {
        return kLow + (Vec2(x, y) + Vec2(hashNoise(x, y, seed), hashNoise(x, y, seed + 1)) * 0.85f -
                       1.0f) *
                          size;
    };
    // The grid starts one cell before `kLow`, and the two spare cells carry it past `kHigh`. For a
    // width of 0.36, 4.6 / 0.36 + 2 is cut to 14, and corner 14 stands 13 * 0.36 = 4.68 from the
    // edge before its shift.
    const glm::ivec2 cells((kHigh - kLow) / size + 2.0f);
    skin.base(palette[0]).everywhere([&](SkinPainter& view) {
        Random random(seed);
        for (int y = 0; y < cells.y; ++y) {
            for (int x = 0; x < cells.x; ++x) {
                view.p.polygon({corner(x, y), corner(x + 1, y), corner(x, y + 1)},
                               random.pick(palette));
                view.p.polygon({corner(x + 1, y + 1), corner(x + 1, y), corner(x, y + 1)},
                               random.pick(palette));
            }
        }
    });
}

void mosaic(Skin& skin, const Palette& palette, float cell) {
    const glm::ivec2 cells((kHigh - kLow) / cell);
    skin.everywhere([&](SkinPainter& view) {
        for (int y = 0; y < cells.y; ++y) {
            for (int x = 0; x < cells.x; ++x) {
                const float level = valueNoise(Vec2(x, y) * 0.2f) * 0.72f + hashNoise(x, y) * 0.28f;
                // Stretches the middle of the range over the whole palette. With five colours a
                // level of 0.5 gives 2.5 and so colour 2; the cap of 0.99 gives 4.95 and so colour
                // 4, where 1 would index past the end.
                const auto shade = static_cast<std::size_t>(clamp(level * 1.5f - 0.25f, 0, 0.99f) *
                                                            palette.size());
                // Tiles are a tenth larger than their cells, so neighbours overlap and leave no
                // seams.
                view.p.rect(kLow + Vec2(x, y) * cell, Vec2(cell * 1.1f), palette[shade]);
            }
        }
    });
}

void scatter(Skin& skin, int count, float smallest, float largest,
             const std::function<void(Painter&)>& draw) {
    skin.everywhere([&](SkinPainter& view) {
        // The count is also the seed, so changing it moves all the shapes instead of just adding
        // some.
        Random random(count);
        for (int i = 0; i < count; ++i) {
            const Vec2 at = anywhere(random);
            // Squaring favours small sizes: a draw of 0.5 goes a quarter of the way from
            // `smallest` to `largest`.
            view.upright(at, lerp(smallest, largest, std::pow(random.unit(), 2.0f)), draw);
        }
    });
}

void fade(Skin& skin, Color tail, Color nose) {
    const Skin::Draw lengthwise = [&](SkinPainter& view) {
        view.p.fill(Brush::linear({-1.8f, 0}, {1.7f, 0}, tail, nose));
    };
    // The rear keeps the flat tail colour of `base` and the front gets the nose colour, so both
    // ends match the gradient that runs up to them.
    skin.base(tail).top(lengthwise).flanks(lengthwise).on(SkinView::Front, [&](SkinPainter& view) {
        view.p.fill(nose);
    });
}

void raceNumber(Skin& skin, std::string_view number, Color ink, Color plate, float cornerRadius) {
    const auto draw = [&](Painter& p) {
        p.rect({-1.1f, -1}, {2.2f, 2}, plate, cornerRadius)
            .text(number, Vec2(0), {.size = 1.6f, .face = Typeface::Black, .maxWidth = 1.7f}, ink);
    };
    skin.flanks([&](SkinPainter& side) { side.upright({0.3f, 0.69f}, 0.165f, draw); });
    skin.top([&](SkinPainter& top) { top.upright({-0.35f, 0}, 0.34f, draw); });
}

void flames(Painter& p, Vec2 from, Vec2 to, float length, int tongues) {
    const struct {
        float reach, width;
        Color root, tip;
    } layers[] = {{1, 1.5f, rgb(0xff7a14), rgb(0xd81818)},
                  {0.68f, 0.9f, rgb(0xfff07a), rgb(0xffa018)}};
    for (const auto& layer : layers) {
        // Both layers restart the same random sequence, so an inner tongue bends the same way as
        // the outer one beneath it and reaches 0.68 as far.
        Random random(tongues);
        for (int i = 0; i < tongues; ++i) {
            const Vec2 root = glm::mix(from, to, (i + 0.5f) / tongues);
            // Only the y distance counts, so the base line should run along y. Seven tongues over
            // 0.63 get 0.09 each, and the outer half-width of 0.135 makes neighbours overlap.
            const float half = std::abs(to.y - from.y) / tongues * layer.width;
            const float reach = length * layer.reach * random.real(0.6f, 1),
                        sway = random.real(0.05f, 0.11f) * (i % 2 ? 1 : -1);
            const auto at = [&](float along, float aside) {
                return root + Vec2(-reach * along, aside);
            };
            p.fill(Path()
                       .moveTo(at(0, half))
                       .curveTo(at(0.4f, half + sway * 2), at(0.6f, half * 0.6f - sway * 2),
                                at(1, sway))
                       .curveTo(at(0.6f, -half * 0.6f - sway * 2), at(0.4f, sway * 2 - half),
                                at(0, -half)),
                   Brush::linear(root, at(1, 0), layer.root, layer.tip));
        }
    }
}

void chequers(Painter& p, Vec2 corner, int columns, int rows, float cell, Color color) {
    // Odd rows start one cell in, so the cell at `corner` is painted and the gaps keep the colour
    // below.
    for (int y = 0; y < rows; ++y)
        for (int x = y % 2; x < columns; x += 2)
            p.rect(corner + Vec2(x, y) * cell, Vec2(cell), color);
}

void hatching(Painter& p, Vec2 corner, Vec2 size, float pitch, Color color) {
    // Limits the clip and translation to this function, since callers go on drawing with the same
    // painter.
    const auto scope = p.scope();
    p.clip(Path::rect(corner, size)).translate(corner);
    // Stripes shift by `size.y` over the height, a 45 degree lean, so the first starts that far
    // before the corner. A strip of 6 by 0.17 at pitch 0.2 takes 31. `pitch` must be above zero or
    // the loop would not end.
    for (int stripe = 0; - size.y + pitch * float(stripe) < size.x; ++stripe) {
        const float x = -size.y + pitch * float(stripe);
        p.polygon(
            {{x, 0}, {x + pitch / 2, 0}, {x + pitch / 2 + size.y, size.y}, {x + size.y, size.y}},
            color);
    }
}

void slash(Painter& p, float z, float width, float lean, Color color) {
    // The slash reaches 1.6, the top of the box, where a lean of 0.9 has moved it 1.44 forwards.
    p.polygon({{z, 0}, {z + width, 0}, {z + width + lean * 1.6f, 1.6f}, {z + lean * 1.6f, 1.6f}},
              color);
}

void skull(Painter& p) {
    constexpr Color kBone = rgb(0xf6f1e2), kHollow = rgb(0x140c0a);
    const Path head = Path::blob({{0, -1},
                                  {0.66f, -0.72f},
                                  {0.8f, -0.1f},
                                  {0.66f, 0.38f},
                                  {0.42f, 0.5f},
                                  {0.36f, 0.92f},
                                  {-0.36f, 0.92f},
                                  {-0.42f, 0.5f},
                                  {-0.66f, 0.38f},
                                  {-0.8f, -0.1f},
                                  {-0.66f, -0.72f}});
    p.stroke(head, kHollow, 0.16f).fill(head, kBone);
    for (const float side : {-1.0f, 1.0f}) {
        // One socket outline serves both eyes; a scale of -1 in x mirrors it.
        p.fill(Path().add(Path::blob({{0.1f, 0.02f}, {0.56f, -0.28f}, {0.6f, 0.1f}, {0.3f, 0.22f}}),
                          Vec2(0), {side, 1}),
               kHollow);
        p.circle({side * 0.38f, 0.02f}, 0.08f, rgb(0xff5a14));
    }
    p.polygon({{0, 0.2f}, {0.11f, 0.46f}, {-0.11f, 0.46f}}, kHollow)
        .line({-0.38f, 0.72f}, {0.38f, 0.72f}, kHollow, 0.04f);
    for (const float x : {-0.22f, -0.075f, 0.075f, 0.22f})
        p.line({x, 0.58f}, {x, 0.88f}, kHollow, 0.035f);
}

void snowflake(Painter& p, Color color) {
    const Path arm = Path::polyline({{0, 0}, {0, 1}})
                         .add(Path::polyline({{-0.22f, 0.86f}, {0, 0.66f}, {0.22f, 0.86f}}))
                         .add(Path::polyline({{-0.24f, 0.56f}, {0, 0.36f}, {0.24f, 0.56f}}));
    // Rotations add up, and six of 60 degrees make a full turn, so the painter ends as it began.
    for (int i = 0; i < 6; ++i) p.rotate(60).stroke(arm, color, 0.09f);
}

void spruce(Painter& p, Color color) {
    for (const float tier : {0.0f, 1.0f, 2.0f}) {
        // Tiers overlap: the first spans -1 to -0.3 and the second starts at -0.58. The last ends
        // at 0.78, below the top of the trunk at 0.7.
        const float top = -1 + tier * 0.42f, half = 0.3f + tier * 0.16f;
        p.polygon({{0, top}, {half, top + 0.7f + tier * 0.12f}, {-half, top + 0.7f + tier * 0.12f}},
                  color);
    }
    p.rect({-0.07f, 0.7f}, {0.14f, 0.3f}, color);
}

void hazardSign(Painter& p, Color ink, Color ground) {
    p.circle(Vec2(0), 1, ink).circle(Vec2(0), 0.92f, ground).circle(Vec2(0), 0.14f, ink);
    // The inner arc runs backwards, so each blade is one closed 60 degree segment, with a gap of
    // the same angle after it.
    for (const float angle : {60.0f, 180.0f, 300.0f})
        p.fill(Path()
                   .arc(Vec2(0), 0.8f, angle, angle + 60)
                   .arc(Vec2(0), 0.22f, angle + 60, angle)
                   .close(),
               ink);
}

void splat(Painter& p, Color color, int seed) {
    Random random(seed);
    p.fill(roughBlob(random, Vec2(0), Vec2(0.9f), 18, 0.45f), color);
    for (int i = 0; i < 9; ++i) {
        // Drops may lie up to 1.35 from the middle, so a splat spreads beyond the unit size that
        // callers scale.
        const Vec2 at = random.insideUnitCircle() * 1.35f;
        p.circle(at, random.real(0.04f, 0.11f), color);
    }
}

void sprite(Painter& p, const std::vector<std::string_view>& rows, Color color) {
    // The first row must exist and not be empty, as its length sets the dot size for all rows. A
    // heart of 7 by 6 gets dots of 0.286, spanning -1 to 1 across and -0.857 to 0.857 in height.
    const float dot = 2.0f / rows[0].size();
    Path dots;
    for (std::size_t y = 0; y < rows.size(); ++y)
        for (std::size_t x = 0; x < rows[y].size(); ++x)
            if (rows[y][x] == '#')
                dots.add(Path::rect(Vec2(x, y - rows.size() / 2.0f) * dot - Vec2(1, 0), Vec2(dot)));
    p.fill(dots, color);
}

}  // namespace tamrin::motif
