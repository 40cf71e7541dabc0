// Walls with windows in them.
#include "content/art/kit/noise.h"
#include "content/art/scenery/brushwork.h"

namespace tamrin::scenery {

namespace {

constexpr float kBay = kBayWidth * 100;

struct Opening {
    Vec2 topLeft, size;
    int panes;
};

struct Facade {
    Strip wall;
    Opening opening;
    unsigned litBays;  // a bit for each bay whose lamp is on at night
    void (*trim)(Painter&, const Opening&, int bay);
};

Color shade(float alpha) { return rgb(0x101820, alpha); }

unsigned brightColour(int seed) {
    constexpr unsigned kColours[] = {0xe0a63a, 0x4f8fc4, 0xcf5a44, 0x5aa46c,
                                     0xe8dcc0, 0x8a6fb0, 0x3fa7a0};
    return kColours[size_t(seed) % std::size(kColours)];
}

void sill(Painter& p, const Opening& o, int /*bay*/) {
    const Vec2 foot = o.topLeft + Vec2{-10, o.size.y};
    p.rect(foot, {o.size.x + 20, 9}, rgb(0xfafaf6));
    // The fade is measured from the top of the sill, so just below it the shadow starts at 26/35
    // of its strength, about 0.26.
    p.rect(foot + Vec2{0, 9}, {o.size.x + 20, 26},
           Brush::linear(foot, foot + Vec2{0, 35}, shade(0.35f), shade(0)));
}

void lintel(Painter& p, const Opening& o, int bay) {
    p.rect(o.topLeft - Vec2{14, 20}, {o.size.x + 28, 20}, rgb(0xe6e1d6));
    sill(p, o, bay);
}

void architrave(Painter& p, const Opening& o, int bay) {
    p.stroke(Path::rect(o.topLeft - 9.f, o.size + 18.f), rgb(0xffffff), 18, LineEnd::Square);
    p.rect(o.topLeft - Vec2{24, 24}, {o.size.x + 48, 7}, shade(0.25f));
    p.rect(o.topLeft - Vec2{30, 38}, {o.size.x + 60, 14}, rgb(0xffffff));
    sill(p, o, bay);
}

void arch(Painter& p, const Opening& o, int bay) {
    for (int y = 36; y < 300; y += 38) {
        // Courses are scored only beside the opening. Its left margin also serves as the width on
        // the right, so the opening has to be centred in the bay: 85 + 130 + 85 = 300.
        p.rect({0, float(y)}, {o.topLeft.x, 3}, shade(0.16f));
        p.rect({o.topLeft.x + o.size.x, float(y)}, {o.topLeft.x, 3}, shade(0.16f));
    }
    const Vec2 centre = o.topLeft + Vec2{o.size.x / 2, 0};
    // Angles 180 to 360 give the upper half, as y runs downwards. The outer radius is 79 and that
    // of the glass 58, which leaves a white band 21 wide.
    p.fill(Path().arc(centre, o.size.x / 2 + 14, 180, 360).close(), rgb(0xffffff));
    p.fill(Path().arc(centre, o.size.x / 2 - 7, 180, 360).close(), rgb(0x5d84a6));
    sill(p, o, bay);
}

void parapet(Painter& p, const Opening& /*opening*/, int bay) {
    p.rect({6, 182}, {288, 106}, rgb(bay % 2 ? 0xe9e6dc : brightColour(bay / 2)));
    for (int x = 16; x < 294; x += 18) p.rect({float(x), 182}, {4, 106}, shade(0.13f));
    p.rect({0, 174}, {300, 10}, rgb(0xfafaf6));
}

void shopDisplay(Painter& p, const Opening& o, int bay) {
    for (int shelf = 0; shelf < 2; ++shelf) {
        const float y = 178 + 52 * float(shelf);
        for (int item = 0; item < 7; ++item) {
            const float height = 16 + 22 * hashNoise(item, shelf + 2 * bay);
            p.rect({o.topLeft.x + 16 + 33 * float(item), y - height}, {22, height},
                   rgb(brightColour(item * 3 + shelf + bay), 0.8f), 3);
        }
        p.rect({o.topLeft.x + 8, y}, {o.size.x - 16, 4}, rgb(0xe8e4da, 0.8f));
    }
    p.rect({0, 256}, {300, 44}, rgb(0x70747a));
}

void spandrel(Painter& p, const Opening& /*opening*/, int /*bay*/) {
    p.rect({0, 212}, {300, 8}, shade(0.25f));
}

void smallPanes(Painter& p, const Opening& o, int bay) {
    constexpr float kPitch = 42;  // px between the bars
    const float top = o.topLeft.y + 88, bottom = o.topLeft.y + o.size.y - 10;
    // With the opening in the table the bars fall at 128, 170 and 212; the next, at 254, would
    // pass the limit of 245.
    for (int bar = 0; top + kPitch * float(bar) < bottom; ++bar)
        p.rect({o.topLeft.x, top + kPitch * float(bar)}, {o.size.x, 5}, rgb(0xdadfe0));
    lintel(p, o, bay);
}

void garageDoor(Painter& p, const Opening& o, int bay) {
    constexpr unsigned kPaints[] = {0x4d8a62, 0xa3503c, 0x4a78a8, 0x8c9296};
    p.rect(o.topLeft - 5.f, o.size + 10.f, rgb(0x34383c));
    // There is one paint for each bay, so bay has to stay below 4. The door hides the window that
    // paintFacade has already painted in the opening.
    p.rect(o.topLeft, o.size, rgb(kPaints[bay]));
    p.rect({o.topLeft.x, 240}, {o.size.x, 60},
           Brush::linear({0, 240}, {0, 300}, rgb(0x70401c, 0), rgb(0x70401c, 0.5f)));
    p.rect({148, o.topLeft.y}, {4, o.size.y}, shade(0.7f));
    p.rect({134, 180}, {32, 9}, shade(0.8f));
    for (const float y : {105.f, 250.f})
        for (const float x : {o.topLeft.x, o.topLeft.x + o.size.x - 44})
            p.rect({x, y}, {44, 7}, shade(0.55f));
    p.text(std::to_string(17 + bay * 4), {210, 135}, {.size = 36}, rgb(0xf4f2ec));
}

const Facade& facadeOf(Strip strip) {
    static const Facade kFacades[] = {
        {Strip::Panels, {{65, 62}, {170, 145}, 3}, 0b1001, sill},
        {Strip::Plaster, {{14, 26}, {272, 150}, 4}, 0b0100, parapet},
        {Strip::RedBrick, {{80, 62}, {140, 155}, 2}, 0b0101, lintel},
        {Strip::PaleBrick, {{72, 62}, {156, 150}, 3}, 0b0011, lintel},
        {Strip::Plaster, {{92, 72}, {116, 160}, 2}, 0b1010, architrave},
        {Strip::Plaster, {{85, 105}, {130, 140}, 2}, 0b0110, arch},
        {Strip::Plaster, {{20, 34}, {260, 222}, 1}, 0b1111, shopDisplay},
        {Strip::Plaster, {{0, 62}, {300, 150}, 3}, 0b1101, spandrel},
        {Strip::RedBrick, {{45, 40}, {210, 215}, 4}, 0b0111, smallPanes},
        {Strip::PaleBrick, {{26, 72}, {248, 228}, 0}, 0, garageDoor},
    };
    // The value of the strip is the index, so the entries have to stay in the order of the
    // enumeration, and a strip without an entry must not come here.
    return kFacades[size_t(strip)];
}

void glazingBars(Painter& p, Vec2 topLeft, Vec2 size, int panes, Color frame) {
    const float bar = glm::min(size.x, size.y) * 0.05f;
    p.stroke(Path::rect(topLeft + bar / 2, size - bar), frame, bar * 1.2f, LineEnd::Square);
    // Runs panes - 1 times, so 0 or 1 gives no upright. In a width of 170, 3 panes put the bars at
    // about 56.7 and 113.3.
    for (int i = 1; i < panes; ++i)
        p.rect(topLeft + Vec2{size.x * float(i) / float(panes) - bar / 2, 0}, {bar, size.y}, frame);
    p.rect(topLeft + Vec2{0, size.y * 0.26f}, {size.x, bar * 0.8f}, frame);
}

void curtains(Painter& p, Vec2 topLeft, Vec2 size, Color cloth) {
    for (const float side : {0.f, 1.f}) {
        const auto at = [&](float x, float y) {
            // For side 1 the x is mirrored: 0.3 becomes 0.7, so one outline serves both curtains.
            return topLeft + size * Vec2{glm::abs(side - x), y};
        };
        p.polygon({at(0, 0), at(0.3f, 0), at(0.13f, 0.65f), at(0.16f, 1), at(0, 1)}, cloth);
    }
}

}  // namespace

void paintWindow(Painter& p, Vec2 topLeft, Vec2 size, int panes, Color frame, int seed) {
    const auto at = [&](float x, float y) { return topLeft + size * Vec2{x, y}; };
    // Painted from back to front: glass, curtains, reflection, bars, and last a shadow along the
    // top that falls on all of them.
    p.rect(topLeft, size, Brush::linear(topLeft, at(0, 1), rgb(0x7fa9cc), rgb(0x2c435c)));
    // Curtains hang only behind 2 or 3 panes, which leaves the single sheet of a shop window
    // clear. A seed that 3 divides goes without.
    if (panes > 1 && panes < 4 && seed % 3 != 0)
        curtains(p, topLeft, size, rgb(seed % 2 ? 0xf0ead8 : 0xe6c890, 0.6f));
    p.polygon({at(0.45f, 0), at(0.72f, 0), at(0.3f, 1), at(0.03f, 1)}, rgb(0xffffff, 0.11f));
    glazingBars(p, topLeft, size, panes, frame);
    p.rect(topLeft, size * Vec2{1, 0.07f}, shade(0.4f));
}

void paintLitWindow(Painter& p, Vec2 topLeft, Vec2 size, int panes, int seed) {
    p.rect(topLeft, size, rgb(seed % 3 == 2 ? 0xe8dcb0 : 0xf5bc62));
    // Unlike by day, the seed does not matter for the curtains, and 4 panes have them too.
    if (panes > 1) curtains(p, topLeft, size, rgb(0x8a3c10, 0.45f));
    glazingBars(p, topLeft, size, panes, rgb(0x180c04));
}

void paintFacade(Painter& p, Strip strip, Pass pass) {
    const Facade& facade = facadeOf(strip);
    const Opening& o = facade.opening;
    if (pass == Pass::Day) paintCladding(p, facade.wall);
    for (int bay = 0; bay < kBaysPerStrip; ++bay) {
        // Undoes the shift at the end of each bay. Without it the shifts would add up, and bay 2
        // would land three bays along.
        const auto scope = p.scope();
        p.translate({kBay * float(bay), 0});
        if (pass == Pass::Day) {
            paintWindow(p, o.topLeft, o.size, o.panes, rgb(0xf6f6f2), bay + int(strip));
            facade.trim(p, o, bay);
        } else if (facade.litBays >> bay & 1) {
            // Uses the same opening as by day, so that the light falls on the window. Unlit bays
            // and the wall are not painted in this pass.
            paintLitWindow(p, o.topLeft, o.size, o.panes, bay + int(strip));
            // Multiplied over the lit glass, the goods stay visible as darker shapes against the
            // lamp.
            if (strip == Strip::Shopfront) facade.trim(p.mixing(Mixing::Multiply), o, bay);
        }
    }
}

}  // namespace tamrin::scenery
