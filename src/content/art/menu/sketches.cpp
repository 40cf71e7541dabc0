/*
 * Draws the shapes that the menu's pictures share and turns a painting function into a texture.
 * The cars move the painter to an origin of their own under a scope that puts it back at the end,
 * while the landscape shapes draw straight in picture coordinates. The y axis points down, so
 * heights above the ground are negative. Irregular shapes make their own generator from a seed, so
 * the same arguments give the same shape again.
 */
#include "content/art/menu/sketches.h"

#include <utility>

namespace tamrin::sketch {
namespace {

constexpr Color kGlass = rgb(0x223448);
constexpr Color kRubber = rgb(0x17191d);
constexpr Color kChrome = rgb(0xd5dae0);
constexpr Color kTailLamp = rgb(0xff3b30);
constexpr Color kShadow = rgb(0x000000, 0.35f);

}  // namespace

TexturePtr illustration(int pixelsWide, std::function<void(Painter&)> paint) {
    const float scale = pixelsWide / kWidth;
    const auto scaled = [scale, paint = std::move(paint)](Painter& p) { paint(p.scale(scale)); };
    // Captures by value, so the callable holds its own copy of the painting function and can run
    // after this call has returned.
    return makeTexture(
        [=] { return paintBitmap(pixelsWide, static_cast<int>(kHeight * scale), scaled); },
        Wrap::Clamp);
}

void carFromBehind(Painter& p, Vec2 at, float scale, Color paint) {
    const auto scope = p.scope();
    p.translate(at).scale(scale);
    p.ellipse({0, 0}, {25, 3}, kShadow);
    p.rect({-19, -9}, {6, 9}, kRubber, 1.5f).rect({13, -9}, {6, 9}, kRubber, 1.5f);
    p.polygon({{-18, -21}, {-14, -35}, {14, -35}, {18, -21}}, paint.shaded(0.92f));
    p.polygon({{-15, -23}, {-12.2f, -33}, {12.2f, -33}, {15, -23}}, kGlass);
    p.rect({-20.5f, -22}, {41, 15}, Brush::linear({0, -22}, {0, -7}, paint, paint.shaded(0.72f)),
           2.5f);
    for (const float x : {-19.f, 9.f}) p.rect({x, -18}, {10, 4.5f}, kTailLamp, 0.8f);
    p.rect({-6, -17.5f}, {12, 3.6f}, kWhite).rect({-21.5f, -10}, {43, 3}, kChrome, 1.2f);
}

void carFromAbove(Painter& p, Vec2 at, float angle, float scale, Color paint) {
    const auto scope = p.scope();
    p.translate(at).rotate(angle).scale(scale);
    p.rect({-50, -18}, {105, 44}, kShadow, 8);
    p.rect({-53, -18}, {106, 36}, kChrome, 4);
    p.rect({-51, -20}, {102, 40}, Brush::linear({0, -20}, {0, 20}, paint, paint.shaded(0.8f)), 5);
    // One sheet of glass with the roof laid over it: what stays uncovered, 12 units in front, 9
    // behind and 3 at each side, makes the windows.
    p.rect({-33, -17.5f}, {55, 35}, kGlass, 6).rect({-24, -14.5f}, {34, 29}, paint, 3);
    for (const float side : {-1.f, 1.f}) {
        p.line({9, 14 * side}, {21, 17 * side}, paint, 1.6f)
            .line({-23, 14 * side}, {-32, 17 * side}, paint, 2);
        p.line({25, 13 * side}, {48, 12 * side}, paint.shaded(0.75f), 0.7f);
        // `rect` starts from a corner, so half the height of 4 is taken off: the mirrors span 20
        // to 24 on one side and -24 to -20 on the other.
        p.rect({15, 22 * side - 2}, {3, 4}, kRubber, 1);
        p.rect({48.5f, 13.5f * side - 4}, {2.5f, 8}, rgb(0xfff6d0))
            .rect({-51, 13.5f * side - 4}, {2, 8}, kTailLamp);
    }
}

void wheel(Painter& p, Vec2 centre, float radius) {
    p.circle(centre, radius, kRubber).circle(centre, radius * 0.58f, kChrome);
    p.circle(centre, radius * 0.22f, kChrome.shaded(0.5f));
}

void carFromSide(Painter& p, Vec2 at, float angle, float scale, Color paint) {
    const auto scope = p.scope();
    p.translate(at).rotate(angle).scale(scale);
    p.polygon({{-33, -21}, {-24, -35}, {10, -35}, {22, -21}}, paint);
    p.polygon({{-28, -22}, {-22, -33}, {-7, -33}, {-7, -22}}, kGlass);
    p.polygon({{-5, -22}, {-5, -33}, {9, -33}, {18, -22}}, kGlass);
    p.rect({-51, -22}, {101, 16}, Brush::linear({0, -22}, {0, -6}, paint, paint.shaded(0.72f)),
           2.5f);
    for (const float x : {-6.f, 19.f}) p.line({x, -21}, {x, -7}, paint.shaded(0.55f), 0.5f);
    p.rect({-53, -11}, {10, 3}, kChrome, 1).rect({43, -11}, {9, 3}, kChrome, 1);
    p.rect({-51, -19}, {2.5f, 5}, kTailLamp).rect({47.5f, -19}, {2.5f, 5}, rgb(0xfff6d0));
    for (const float x : {-28.f, 32.f}) {
        // With y pointing down, 180 to 360 degrees is the upper half. Its flat side at -6 meets
        // the lower edge of the body, and the wheel has to come after it.
        p.fill(Path{}.arc({x, -6}, 10, 180, 360).close(), kBlack.withAlpha(0.7f));
        wheel(p, {x, -7}, 7.5f);
    }
}

void hills(Painter& p, float y, float swing, Color color, std::uint64_t seed) {
    Random random{seed};
    std::vector<Vec2> line;
    // Nine points from -20 to 340: the curve begins and ends outside the picture, so the sides of
    // the filled shape stay out of sight.
    for (int x = -20; float(x) < kWidth + 45; x += 45)
        line.emplace_back(x, y + random.real(-swing, swing));
    p.fill(Path::curve(line).lineTo({kWidth + 45, kHeight}).lineTo({-20, kHeight}).close(), color);
}

void spruce(Painter& p, Vec2 foot, float height, Color color, Color snow) {
    p.rect(foot - Vec2{0.03f, 0.2f} * height, Vec2{0.06f, 0.2f} * height, rgb(0x4a3526));
    for (int tier = 0; tier < 4; ++tier) {
        // A tier is 0.36 of the height tall but starts only 0.18 above the last, so it covers the
        // upper half of the one below. The top tip lies at 0.66 + 0.36 = 1.02 of the height.
        const Vec2 base = foot - Vec2{0, (0.12f + 0.18f * tier) * height};
        const Vec2 tip = base - Vec2{0, 0.36f * height};
        const Vec2 half{(0.27f - 0.05f * tier) * height, 0};
        p.polygon({base - half, tip, base + half}, color);
        // Covers the left flank once more, with snow or, when `snow` has an alpha of 0, with a
        // lighter shade of the tree.
        p.polygon({base - half, tip, base - half * 0.1f}, snow.a > 0 ? snow : color.shaded(1.2f));
    }
}

void roundTree(Painter& p, Vec2 foot, float height, Color color) {
    p.rect(foot - Vec2{0.035f, 0.4f} * height, Vec2{0.07f, 0.4f} * height, rgb(0x5a4230));
    p.circle(foot + Vec2{0.12f, -0.5f} * height, 0.24f * height, color.shaded(0.82f));
    p.circle(foot + Vec2{-0.14f, -0.52f} * height, 0.23f * height, color);
    p.circle(foot + Vec2{0, -0.73f} * height, 0.26f * height, color.shaded(1.14f));
}

void puff(Painter& p, Vec2 centre, Vec2 reach, Color color, std::uint64_t seed) {
    Random random{seed};
    Path heap;
    constexpr int kPuffs = 7;  // a third of the reach apart, from one end to the other
    for (int n = 0; n < kPuffs; ++n) {
        const float along = -1 + 0.33f * float(n);
        const float radius = reach.y * (1 - 0.55f * std::abs(along)) * random.real(0.75f, 1.1f);
        heap.add(Path::circle(centre + Vec2{along * reach.x, -radius * 0.7f}, radius));
    }
    // Filled as a single path, so a see-through colour does not build up where the balls overlap.
    p.fill(heap, color);
}

void road(Painter& p, Vec2 vanishing, float halfWidth, Color surface, Color markings) {
    // A point at `across` half-widths from the middle and `near` of the way to the bottom edge.
    const auto point = [&](float across, float near) {
        // At the bottom edge the road is centred on 160, wherever the vanishing point lies. `near`
        // is a share of the way down the picture, not of the distance along the road.
        return glm::mix(vanishing, Vec2{kWidth / 2 + across * halfWidth, kHeight}, near);
    };
    const auto strip = [&](float left, float right, float from, float to, Color color) {
        p.polygon({point(left, from), point(right, from), point(right, to), point(left, to)},
                  color);
    };
    strip(-1, 1, 0, 1, surface);
    // Starting from 0, where all widths shrink to nothing, makes the lines taper towards the
    // horizon. The dashes after them end at 1, 0.62, 0.38 and so on down to 0.035, eight in all.
    for (const float side : {-0.92f, 0.92f}) strip(side - 0.02f, side + 0.02f, 0, 1, markings);
    // Each dash is nearer the horizon than the last by a share, not a step: no count to keep.
    // NOLINTNEXTLINE(clang-analyzer-security.FloatLoopCounter)
    for (float near = 1; near > 0.03f; near *= 0.62f)
        strip(-0.02f, 0.02f, near * 0.8f, near, markings);
}

}  // namespace tamrin::sketch
