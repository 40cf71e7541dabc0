// Doors, windows and other small pictures, each on 128 x 128.
#include <cmath>

#include "content/art/kit/noise.h"
#include "content/art/scenery/brushwork.h"

namespace tamrin::scenery {

namespace {

constexpr Vec2 kMiddle{64, 64};
constexpr unsigned kChalk = 0xfbfaf4, kSoot = 0x24282e;

Color dark(float alpha) { return rgb(0x14100c, alpha); }

void carvedWindow(Painter& p) {
    // The shutters reach 2 under the frame that is painted next, from 27 to 101, so no gap shows
    // between them.
    for (const float x : {3.f, 99.f}) {
        p.rect({x, 36}, {26, 70}, rgb(kChalk)).rect({x + 4, 40}, {18, 62}, rgb(0x3f7fb8));
        p.fill(Path::star({x + 13, 71}, 13, 5, 4), rgb(kChalk));
    }
    p.rect({27, 28}, {74, 84}, rgb(kChalk));
    p.polygon({{16, 30}, {20, 21}, {64, 3}, {108, 21}, {112, 30}}, rgb(kChalk));
    for (int column = 32; column < 100; column += 16) {
        const auto x = float(column);
        p.circle({x, 114}, 8, rgb(kChalk))
            .circle({x, 115}, 2.5f, rgb(0x3f7fb8))
            .circle({x, 24}, 2.5f, rgb(0x3f7fb8));
    }
    paintWindow(p, {34, 36}, {60, 70}, 2, rgb(kChalk), 1);
}

void archedWindow(Painter& p) {
    // One outline serves frame and glass: an inset of 14 brings it in from 8 to 22 at the sides
    // and from 3 to 12.8 at the top.
    const auto arch = [](float inset) {
        return Path::rect({8 + inset, 48}, {112 - 2 * inset, 77 - inset / 2})
            .add(Path::ellipse({64, 48}, {56 - inset, 45 - inset * 0.7f}));
    };
    p.fill(arch(0), rgb(0xe4ddcc));
    p.fill(arch(14), Brush::linear({0, 10}, {0, 120}, rgb(0x6590b6), rgb(0x24364c)));
    p.rect({61, 10}, {6, 110}, rgb(kChalk))
        .rect({20, 48}, {88, 4}, rgb(kChalk))
        .rect({20, 84}, {88, 3}, rgb(kChalk));
}

void doubleDoor(Painter& p, unsigned frame, unsigned leaf, bool glazed) {
    p.fill(rgb(frame)).rect({9, 7}, {110, 121}, rgb(leaf)).rect({63, 7}, {2, 121}, dark(0.7f));
    for (const float x : {17.f, 73.f}) {
        if (glazed) {
            paintWindow(p, {x - 4, 12}, {46, 102}, 1, rgb(frame), 0);
            continue;
        }
        p.rect({x, 16}, {38, 52}, dark(0.2f), 2).rect({x, 78}, {38, 40}, dark(0.2f), 2);
    }
    // Comes last so that the glass does not cover the handles, which stand at equal distances from
    // the gap.
    p.rect({55, 64}, {4, 16}, rgb(0xe8d8a0)).rect({69, 64}, {4, 16}, rgb(0xe8d8a0));
}

void rollerGate(Painter& p) {
    p.fill(rgb(0x50555c)).rect({5, 6}, {118, 122}, rgb(0xf4f4f4));
    for (int y = 6; y < 128; y += 11) p.rect({5, float(y)}, {118, 2}, dark(0.25f));
    for (int x = 15; x < 110; x += 26) p.rect({float(x), 42}, {20, 12}, rgb(0x2c435c), 2);
}

/// Planks inside a frame, with a cross brace.
void bracedPlanks(Painter& p, unsigned planks, unsigned frame) {
    p.fill(rgb(planks));
    for (int i = 0; i < 8; ++i)
        p.rect({16 * i, 0}, {16, 128}, dark(0.18f * hashNoise(i, 3)))
            .rect({16 * i, 0}, {1.5f, 128}, dark(0.5f));
    // One line draws both diagonals; on its way from one to the other it goes over the right side
    // of the frame again.
    const Path braces = Path::rect({6, 6}, {116, 116})
                            .add(Path::polyline({{6, 6}, {122, 122}, {122, 6}, {6, 122}}));
    // The darker line is 3 wider, which leaves an edge of 1.5 on each side of the brace.
    p.stroke(braces, dark(0.4f), 14).stroke(braces, rgb(frame), 11);
}

void clockFace(Painter& p) {
    p.circle(kMiddle, 61, rgb(kSoot)).circle(kMiddle, 54, rgb(kChalk));
    for (int hour = 0; hour < 12; ++hour) {
        const float angle = radians(30.f * float(hour));
        // Hour 0 lies at the bottom, as y runs downwards, but since all twelve marks are alike the
        // ring comes out the same.
        const Vec2 out{std::sin(angle), std::cos(angle)};
        p.line(kMiddle + out * 42.f, kMiddle + out * 49.f, rgb(kSoot), 4);
    }
    // One line through the middle makes both hands, the short one on the left, and shows about ten
    // past ten.
    p.stroke(Path::polyline({{42, 50}, kMiddle, {97, 42}}), rgb(kSoot), 6);
}

void logEnds(Painter& p) {
    p.fill(rgb(0x33241a));
    for (int i = 0; i < 42; ++i) {
        const int row = i / 6, column = i % 6;  // every other row sits half a log along
        // Logs are 25.6 apart, so 5 fill the width, and in the unshifted rows the first and the
        // sixth are cut by the edges. Rows only 22 apart let the logs nest: neighbours in the next
        // row are about 25.5 away, just more than two radii of 12.6.
        const Vec2 at{25.6f * (float(column) + 0.5f * float(row % 2)), 22 * float(row)};
        const Color wood = mix(rgb(0xecd09a), rgb(0xc49a60), hashNoise(i, 0));
        p.circle(at, 12.6f, rgb(0x6e4c30))
            .circle(at, 10.6f, wood)
            .stroke(Path::circle(at, 5), dark(0.2f), 1.5f);
    }
}

void pump(Painter& p) {
    p.fill(rgb(0xd8372d))
        .rect({10, 6}, {108, 58}, rgb(kChalk), 5)
        .rect({22, 14}, {84, 24}, rgb(kSoot), 3);
    p.text("42.0", {64, 26}, {.size = 22}, rgb(0x9df0a0))
        .text("АИ-92", {64, 51}, {.size = 18}, rgb(kSoot));
    // The hose ends at (62, 80), inside the nozzle that is painted over it.
    p.stroke(Path::curve({{96, 72}, {104, 104}, {80, 116}, {62, 80}}), rgb(kSoot), 6)
        .rect({50, 72}, {24, 12}, rgb(kSoot), 3);
}

void chevron(Painter& p) {
    p.fill(rgb(0xd8372d));
    for (const float x : {12.f, 62.f})
        p.polygon({{x, 64}, {x + 32, 10}, {x + 56, 10}, {x + 24, 64}, {x + 56, 118}, {x + 32, 118}},
                  rgb(kChalk));
}

void pickets(Painter& p) {
    p.rect({0, 40}, {128, 10}, rgb(0xc8c8c8)).rect({0, 96}, {128, 10}, rgb(0xc8c8c8));
    // The ground between the pickets stays unpainted. A pitch of 16 would put a ninth picket at
    // 131, which is where the next tile has its first, at 3.
    for (int left = 3; left < 128; left += 16) {
        const auto x = float(left);
        p.polygon({{x, 128}, {x, 16}, {x + 5.5f, 3}, {x + 11, 16}, {x + 11, 128}}, rgb(0xffffff));
    }
}

void railings(Painter& p) {
    p.rect({0, 0}, {128, 12}, rgb(0xffffff)).rect({0, 108}, {128, 9}, rgb(0xffffff));
    constexpr int kBars = 10;  // 12.8 px apart, a tenth of the tile
    // The last bar stands at 119.2 and the first of the next tile at 132, so the spacing holds
    // across the seam.
    for (int bar = 0; bar < kBars; ++bar)
        p.rect({4 + 12.8f * float(bar), 0}, {5, 128}, rgb(0xffffff));
}

void fairyLights(Painter& p) {
    constexpr unsigned kBulbs[] = {0xff4838, 0xffd838, 0x48a8ff, 0x58e870};
    p.rect({0, 30}, {128, 9}, rgb(0x20301c));
    // Bulbs at 16, 48, 80 and 112 leave half a step at either edge, so that the chain runs on
    // evenly from tile to tile.
    for (int i = 0; i < 4; ++i) p.ellipse({16 + 32 * i, 72}, {11, 38}, rgb(kBulbs[i]));
}

void bookCover(Painter& p) {
    const Color gold = rgb(0xffd860);
    p.fill(rgb(0xc22e2a)).stroke(Path::rect({10, 8}, {108, 112}, 4), gold, 3);
    p.icon(0xe531, {64, 52}, 64, gold).text("ТАМРИН", {64, 98}, {.size = 21}, gold);
}

}  // namespace

void paintFitting(Painter& p, Picture picture) {
    switch (picture) {
        case Picture::CarvedWindow: return carvedWindow(p);
        case Picture::PlainWindow:
            // The fill comes first and hands the painter on to the window, whose chalk border is 7
            // wide. Seed 2 gives it curtains.
            return paintWindow(p.fill(rgb(kChalk)), {7, 7}, {114, 114}, 2, rgb(kChalk), 2);
        case Picture::ArchedWindow: return archedWindow(p);
        case Picture::WoodenDoor: return doubleDoor(p, 0xe8e0cc, 0x8a552e, false);
        case Picture::SteelDoor: return doubleDoor(p, 0x484e56, 0x5f7486, false);
        case Picture::GlassDoor: return doubleDoor(p, 0xd8dce0, 0xb4bac0, true);
        case Picture::RollerGate: return rollerGate(p);
        case Picture::BarnGate: return bracedPlanks(p, 0x7a5638, 0xe0d4bc);
        case Picture::CrateSide: return bracedPlanks(p, 0xc89c5e, 0xe2bc7e);
        case Picture::Clock: return clockFace(p);
        case Picture::FirstAid:
            p.circle(kMiddle, 61, rgb(0x2f9f6a))
                .rect({50, 22}, {28, 84}, rgb(kChalk))
                .rect({22, 50}, {84, 28}, rgb(kChalk));
            break;
        case Picture::LogEnds: return logEnds(p);
        case Picture::Pump: return pump(p);
        case Picture::Chevron: return chevron(p);
        case Picture::Lattice:
            // Drawn in one go: top, one diagonal, left side, the other diagonal, right side. The
            // sides lie on the very edge, so half of their width is cut off and two tiles side by
            // side make one full post.
            p.stroke(Path::polyline({{0, 4}, {128, 4}, {0, 128}, {0, 4}, {128, 128}, {128, 4}}),
                     rgb(0xffffff), 8);
            break;
        case Picture::FairyLights: return fairyLights(p);
        case Picture::Pickets: return pickets(p);
        case Picture::Railings: return railings(p);
        case Picture::BookCover: return bookCover(p);
        default: p.fill(rgb(0xfff4d6));
    }
}

}  // namespace tamrin::scenery
