/*
 * Paints eight liveries: chevrons, pixel hearts, two splinter patterns, two snow scenes, a shark
 * and a jumper. Each works from the ground up, so that drifts bury the feet of the trees and teeth
 * lie over the gums. Small figures are drawn about the origin, roughly from -1 to 1, and `upright`
 * places them at a given size. The snow scenes share `snowfall` and `winterWoods` and differ in
 * colours, counts and the moon-like disc on the dark one.
 */
#include "content/art/car/liveries.h"
#include "content/art/car/motifs.h"

namespace tamrin::livery {
namespace {

using namespace motif;

/// Snowdrifts along the sills, with spruces standing in them.
void winterWoods(Skin& skin, Color trees, Color drifts) {
    const Skin::Draw woods = [&](SkinPainter& view) {
        constexpr int kTrees = 19;  // 0.21 m apart, from the back of the sill to the front
        for (int tree = 0; tree < kTrees; ++tree) {
            const float z = -1.95f + 0.21f * float(tree);
            // Sizes wander between 0.09 and 0.19. A spruce's foot is 1 from its origin, so a
            // centre at 0.44 plus its size keeps the foot at 0.44 for small and large trees alike.
            const float size = 0.14f + 0.05f * std::sin(z * 17);
            view.upright({z, 0.44f + size}, size, [&](Painter& p) { spruce(p, trees); });
        }
        std::vector<Vec2> crest;
        constexpr int kCrestPoints = 17;  // 0.3 m apart, from one end of the drift to the other
        for (int point = 0; point < kCrestPoints; ++point) {
            const float z = -2.4f + 0.3f * float(point);
            // The crest lies between 0.42 and 0.52. As the drift is filled after the trees, it
            // hides their feet where it rises above 0.44.
            crest.emplace_back(z, 0.47f + 0.05f * std::sin(z * 5));
        }
        view.p.fill(Path::curve(crest).lineTo({2.5f, 0}).lineTo({-2.4f, 0}), drifts);
    };
    skin.flanks(woods).ends(woods);
}

void snowfall(Skin& skin, int count, float largest, Color color) {
    scatter(skin, count, 0.03f, largest, [&](Painter& p) { snowflake(p, color); });
    // Four plain dots fall for each flake: 90 flakes bring 360 dots.
    scatter(skin, count * 4, 0.005f, 0.013f, [&](Painter& p) { p.circle(Vec2(0), 1, color); });
}

/// A row of teeth between two points, each as long as `bite`.
void teeth(Painter& p, Vec2 from, Vec2 to, int count, float bite) {
    // Each tooth starts where the last one ended, so the row has no gaps. `bite` acts along y
    // whatever the slope, and its sign picks the side the teeth point to. `count` must be above
    // zero.
    const Vec2 step = (to - from) / static_cast<float>(count);
    for (int i = 0; i < count; ++i, from += step)
        p.polygon({from, from + step * 0.5f + Vec2(0, bite), from + step}, kSnow);
}

}  // namespace

void blackAndYellow(Skin& skin) {
    constexpr Color kYellow = rgb(0xffd013);
    skin.base(kYellow).on(SkinView::Rear, [](SkinPainter& rear) { rear.p.fill(kSoot); });
    // Fills all behind the first tip, at z -0.9, and then sets thinner and thinner arrows ahead of
    // it.
    const auto chevrons = [](Painter& p, float middle, float reach) {
        float z = -0.9f;
        p.polygon({{-3, middle - 1},
                   {z - reach, middle - 1},
                   {z, middle},
                   {z - reach, middle + 1},
                   {-3, middle + 1}},
                  kSoot);
        // Tips advance from -0.48 to 1.62 while strokes thin from 0.21 to 0.035. Doubling both the
        // reach and the half-height keeps the slope of the solid arrow and carries the stroke ends
        // well past its corners.
        for (const float width : {0.3f, 0.24f, 0.18f, 0.13f, 0.09f, 0.05f}) {
            z += 0.42f;
            p.stroke(Path::polyline(
                         {{z - reach * 2, middle - 2}, {z, middle}, {z - reach * 2, middle + 2}}),
                     kSoot, width * 0.7f, LineEnd::Square);
        }
    };
    skin.flanks([&](SkinPainter& side) { chevrons(side.p, 0.6f, 0.9f); });
    skin.top([&](SkinPainter& top) {
        chevrons(top.p, 0, 0.6f);
        // Brings back a strip of yellow along the black tail, so it has to follow the chevrons.
        top.p.rect({-3, -0.1f}, {1.7f, 0.2f}, kYellow);
    });
}

void pixelArt(Skin& skin) {
    const std::vector<std::string_view> heart{" ## ## ", "#######", "#######",
                                              " ##### ", "  ###  ", "   #   "};
    const auto draw = [&](Painter& p) {
        // Translations add up: the shadow is drawn 0.12 off, and moving back by as much puts the
        // red heart at the origin, over it.
        sprite(p.translate({0.12f, 0.12f}), heart, kSoot);
        sprite(p.translate({-0.12f, -0.12f}), heart, rgb(0xff3355));
    };
    mosaic(skin, {rgb(0x1b2a80), rgb(0x2264d8), rgb(0x2fb8ef), rgb(0x7ff0c8), rgb(0xfff59a)},
           0.085f);
    skin.flanks([&](SkinPainter& side) {
        for (const float z : {-0.55f, 0.0f, 0.45f}) side.upright({z, 0.68f}, 0.15f, draw);
    });
    skin.top([&](SkinPainter& top) {
        top.upright({kBonnet, 0}, -0.34f, draw);
        top.upright({kRoof, 0}, 0.4f, draw);
    });
}

void oldFragments(Skin& skin) {
    splinters(
        skin,
        {rgb(0x8a5a36), rgb(0xc9b48a), rgb(0x4f6b64), rgb(0x5a3522), rgb(0xa8703a), rgb(0x37332e)},
        {0.36f, 0.26f}, 21);
    // The fixed seed gives all the stains one outline; they differ in place and size. At 0.6
    // opacity the splinters show through.
    scatter(skin, 240, 0.01f, 0.07f, [](Painter& p) { splat(p, rgb(0x6b3414, 0.6f), 3); });
}

void newFragments(Skin& skin) {
    // White is listed twice, so it turns up about twice as often as another colour. Cells of 0.62
    // by 0.15 stretch the splinters along the car.
    splinters(skin, {kSnow, rgb(0xff2f4f), rgb(0x1a1c24), rgb(0xc5ccd6), rgb(0xff7a45), kSnow},
              {0.62f, 0.15f}, 23);
}

void winterDark(Skin& skin) {
    fade(skin, rgb(0x0a1230), rgb(0x1d3a78));
    snowfall(skin, 90, 0.13f, rgb(0xcfe6ff));
    // Painted after the snow, so the trees stand in front of the flakes.
    winterWoods(skin, rgb(0x050a18), rgb(0x7f9fd0));
    skin.top([](SkinPainter& top) {
        // The disc covers the middle of the glow and leaves a halo from 0.24 to 0.55.
        top.p.glow({kBonnet, 0}, 0.55f, rgb(0xbfd8ff, 0.7f))
            .circle({kBonnet, 0}, 0.24f, rgb(0xf4f1da));
    });
}

void winterBright(Skin& skin) {
    fade(skin, rgb(0x8fd2f5), kSnow);
    // The flakes are blue because white ones would vanish where the fade turns white at the nose.
    snowfall(skin, 70, 0.17f, rgb(0x2a8fdc));
    winterWoods(skin, rgb(0x2d8a7a), kSnow);
}

void shark(Skin& skin) {
    constexpr Color kHide = rgb(0x506b82), kGums = rgb(0xb3141c);
    skin.base(kHide).band(0, 0.44f, rgb(0xe4e9ec));
    skin.flanks([&](SkinPainter& side) {
        const Vec2 corner(-0.2f, 0.66f), upper(2, 0.76f), lower(2, 0.2f), jaw(0.45f, 0.3f);
        const Path mouth = Path::polygon({corner, upper, lower, jaw});
        // The fill hides the inner half of the stroke, which leaves a dark lip 0.025 wide.
        side.p.stroke(mouth, kSoot, 0.05f).fill(mouth, kGums);
        // The offset follows the lip, which climbs 0.1 over 2.2 and so about 0.005 over 0.12. The
        // row starts just ahead of the mouth's corner, with teeth 2.08 / 13 = 0.16 wide that point
        // down.
        teeth(side.p, corner + Vec2(0.12f, 0.005f), upper, 13, -0.15f);
        teeth(side.p, jaw, lower, 10, 0.15f);
        teeth(side.p, glm::mix(corner, jaw, 0.35f), jaw, 3, 0.15f);
        side.p
            .fill(Path::blob({{0.28f, 0.86f}, {0.68f, 0.8f}, {0.5f, 0.745f}, {0.32f, 0.77f}}),
                  kSnow)
            .circle({0.5f, 0.795f}, 0.042f, kSoot);
        for (const float z : {-0.45f, -0.58f, -0.71f})
            side.p.stroke(Path::curve({{z, 0.78f}, {z - 0.06f, 0.66f}, {z - 0.02f, 0.54f}}), kSoot,
                          0.028f);
    });
    skin.on(SkinView::Front, [&](SkinPainter& front) {
        // The red stops at 0.76, the height of the upper lip at z 2, so the mouth carries on round
        // the nose.
        front.p.rect({-1, 0}, {2, 0.76f}, kGums);
        teeth(front.p, {-0.84f, 0.26f}, {0.84f, 0.26f}, 12, 0.13f);
    });
    skin.top([&](SkinPainter& top) {
        top.p.fill(
            Brush::linear({0, -0.8f}, {0, 0.8f}, {{0, kHide}, {0.5f, rgb(0x24384a)}, {1, kHide}}));
        top.upright({kRoof, 0}, 0.42f, [](Painter& p) {
            p.fill(Path()
                       .moveTo({-0.9f, 0.6f})
                       .quadTo({-0.5f, -0.6f}, {0.55f, -0.8f})
                       .quadTo({0.2f, 0}, {0.8f, 0.6f}),
                   rgb(0xe4e9ec));
            p.stroke(
                Path::curve(
                    {{-1.1f, 0.85f}, {-0.55f, 0.72f}, {0, 0.85f}, {0.55f, 0.72f}, {1.1f, 0.85f}}),
                rgb(0x6fc7f2), 0.12f);
        });
    });
}

/// A knitted jumper.
void winterOriginal(Skin& skin) {
    const std::vector<std::string_view> star{"   # #   ", "   # #   ", "  ## ##  ",
                                             "#### ####", "    #    ", "#### ####",
                                             "  ## ##  ", "   # #   ", "   # #   "};
    const std::vector<std::string_view> deer{"     # # ", "      #  ", "      ###", "#     ## ",
                                             " ####### ", " ######  ", " #    #  ", " #    #  "};
    const auto row = [&](SkinPainter& view, Vec2 from, Vec2 step, float size) {
        // Fifteen figures are centred on `from`, a star in the middle with deer beside it. The
        // test against 0 also holds for negative `i`, where an odd number gives -1.
        for (int i = -7; i <= 7; ++i)
            view.upright(from + step * static_cast<float>(i), size,
                         [&](Painter& p) { sprite(p, i % 2 == 0 ? star : deer, kSnow); });
    };
    const Skin::Draw knit = [&](SkinPainter& view) {
        row(view, {0.04f, 0.64f}, {0.3f, 0}, 0.11f);
        // 126 cells of 0.035 make 4.41, enough to run from -2.2 to 2.21.
        for (const float y : {0.34f, 0.79f}) chequers(view.p, {-2.2f, y}, 126, 2, 0.035f, kSnow);
    };
    skin.base(rgb(0xbc1a26))
        .band(0, 0.32f, rgb(0x17593a))
        .flanks(knit)
        .ends(knit)
        .top([&](SkinPainter& top) {
            for (const float z : {kBoot, kRoof - 0.3f, kRoof + 0.3f, kBonnet}) {
                row(top, {z, 0}, {0, 0.38f}, 0.15f);
                // Two cells are 0.07 wide, so the borders lie 0.265 to 0.335 from the middle of
                // the row on both sides. The two roof rows are 0.265 + 0.335 = 0.6 apart, so their
                // facing borders land on the same spot and read as one.
                for (const float edge : {-0.335f, 0.265f})
                    chequers(top.p, {z + edge, -0.9f}, 2, 52, 0.035f, kSnow);
            }
        });
}

}  // namespace tamrin::livery
