// What stands along streets and in squares.
#include <cmath>

#include "content/art/scenery/designs.h"
#include "content/art/scenery/parts.h"

namespace tamrin::scenery {

namespace {

constexpr Coat kGranite{Strip::Concrete, 0xa8867c};
constexpr Coat kBronze = paint(0x5f8f7c);
constexpr Coat kWater = paint(0x58b0dc);

// The base lies 0.6 m below ground so that no gap shows on uneven footing, and the top narrows to
// 0.65 of the radius. It is drawn about the current origin, so a caller that wants it elsewhere
// wraps the call in `m.at`.
void pole(Mason& m, float radius, float height, Coat coat) {
    m.turned({}, {{radius, -0.6f}, {radius * 0.65f, height}}, 5, coat);
    m.solid({2 * radius, 2 * radius}, height, 0);
}

/// Glass on all sides and underneath, which shines at night.
void lantern(Mason& m, Plan plan, float bottom, float top) {
    // Panes stand 4 cm inside the plan's sides, so a housing or cap drawn to about the same plan
    // overhangs the glass.
    m.onEachSide(plan, [&](float width, float z) {
        m.picture(Picture::LampGlass, {0, (bottom + top) / 2, z - 0.04f}, {width, top - bottom});
    });
    const float left = plan.x - plan.width / 2, right = left + plan.width,
                back = plan.front() - plan.depth;
    m.cutOut(Picture::LampGlass, {left, bottom, back}, {right, bottom, back},
             {right, bottom, plan.front()}, {left, bottom, plan.front()}, 0xffffff);
    m.lampAt({plan.x, bottom, plan.z});
}

}  // namespace

// The parts overlap at the joints: the arm starts inside the pole's top, its second length begins
// just before the first ends, and the tip at 7.9 m ends within the housing. The lantern's top and
// the housing's underside share 7.84 m, so move them together.
void streetLamp(Mason& m) {
    pole(m, 0.13f, 7, kSteel);
    m.beam({0, 6.9f, 0}, {0, 7.7f, 0.7f}, 0.1f, kSteel);
    m.beam({0, 7.68f, 0.66f}, {0, 7.9f, 1.8f}, 0.09f, kSteel);
    m.box({0.4f, 0.95f, 0, 2.1f}, 7.84f, 8, kSteel);
    lantern(m, {0.32f, 0.75f, 0, 2.15f}, 7.72f, 7.84f);
}

void parkLamp(Mason& m) {
    pole(m, 0.09f, 3.4f, kDarkSteel);
    m.turned({}, {{0.2f, -0.4f}, {0.17f, 0.6f}, {0.06f, 0.8f}}, 5, kDarkSteel);
    lantern(m, {0.36f, 0.36f}, 3.4f, 3.9f);
    // The profile starts at the axis to close the cap's underside before it rises to a point. Its
    // radius of 0.38 covers the lantern's corners, which lie 0.18 * 1.414 = 0.25 from the axis.
    m.turned({0, 3.9f, 0}, {{0, 0}, {0.38f, 0}, {0, 0.32f}}, 6, kDarkSteel);
}

/// Six lamps in two rows on a crossbar, each in a housing of its own, so that the bank reads as
/// lamps from behind too and not as a blank board.
void floodlight(Mason& m) {
    constexpr float kCrossbar = 13.2f;  // metres up
    pole(m, 0.26f, kCrossbar, kSteel);
    m.beam({-1.65f, kCrossbar, 0.1f}, {1.65f, kCrossbar, 0.1f}, 0.14f, kSteel);
    for (int i = 0; i < 6; ++i) {
        // The index gives column and row: i = 4 has 4 % 3 - 1 = 0, so it is the middle lamp of the
        // upper row. Housings reach 0.4 m above and below y, which leaves 13.1 to 13.3 free for
        // the crossbar at 13.2.
        const float x = 1.1f * float(i % 3 - 1), y = i < 3 ? 12.7f : 13.7f;
        m.box({0.9f, 0.3f, x, 0.25f}, y - 0.4f, y + 0.4f, kDarkSteel);
        m.picture(Picture::LampGlass, {x, y, 0.4f}, {0.85f, 0.7f});
    }
    // One light source stands for the whole bank, set in front of the glass at z = 0.4.
    m.lampAt({0, kCrossbar, 0.6f});
}

void roadSign(Mason& m) {
    static constexpr Vec3 kCentre{0, 2.55f, 0.03f};
    pole(m, 0.05f, 2.8f, kSteel);
    m.picture(Picture::RoadSign, kCentre, {0.95f, 0.95f}, m.variant());
    // The back repeats the picture with the same variant in a near-black tint, so that the two
    // sides belong to the same sign.
    m.at({0, 0, 0.09f}, 180, [&] {
        m.picture(Picture::RoadSign, {0, kCentre.y, 0}, {0.95f, 0.95f}, m.variant(), 0x181a1c);
    });
}

void trafficLight(Mason& m) {
    pole(m, 0.09f, 3, kSteel);
    m.box({0.48f, 0.3f}, 2.75f, 4.05f, paint(0x22262c));
    for (int lens = 0; lens < 3; ++lens) {
        // Indexed by the same number as `trafficLens`, so the two orders must agree.
        constexpr unsigned kUnlit[] = {0x5a1814, 0x5a4612, 0x124a26};
        const Vec3 at = trafficLens(lens);
        m.roller(at - Vec3{0, 0, 0.03f}, at - Vec3{0, 0, 0.01f}, 0.15f, 8, kDarkSteel,
                 paint(kUnlit[lens]));
        // The visor's underside is 0.16 above the lens's centre, just clear of its 0.15 radius.
        m.box({0.36f, 0.2f, 0, 0.25f}, at.y + 0.16f, at.y + 0.18f, paint(0x22262c));
    }
}

void powerPole(Mason& m) {
    pole(m, 0.16f, 8.5f, paint(0x7a6248));
    m.beam({-1.1f, 7.7f, 0}, {1.1f, 7.7f, 0}, 0.13f, paint(0x5a4836));
    // Two insulators stand on the crossarm and the third on the pole's tip, so these heights
    // follow 7.7 and 8.5 above.
    for (const Vec3 at : {Vec3{-0.95f, 7.75f, 0}, Vec3{0.95f, 7.75f, 0}, Vec3{0, 8.5f, 0}})
        m.turned(at, {{0.08f, 0}, {0, 0.32f}}, 4, kTrim);
}

void garland(Mason& m) {
    constexpr int kLengths = 8;
    constexpr float kHalf = 8, kHeight = 7, kSag = 1.1f;
    // A parabola stands in for the hanging cord. The ends have across = -1 and 1, hence no sag; i
    // = 4 hangs lowest at 7 - 1.1 = 5.9 m, and i = 2 is at 7 - 1.1 * 0.75 = 6.175 m.
    const auto point = [](int i) {
        const float across = 2 * float(i) / kLengths - 1;
        return Vec3{kHalf * across, kHeight - kSag * (1 - across * across), 0};
    };
    for (const float x : {-kHalf, kHalf})
        m.at({x, 0, 0}, 0, [&] { pole(m, 0.1f, kHeight, kDarkSteel); });
    // Eight lengths use nine points, and neighbours share one, so the cord has no breaks.
    for (int i = 0; i < kLengths; ++i) fairyLights(m, point(i), point(i + 1));
}

void depthPost(Mason& m) {
    // Four bands of 0.6 m run from -0.8 to 1.6, each starting where the one below ends. Even bands
    // take the trim colour, odd ones the red.
    for (int band = 0; band < 4; ++band)
        m.turned({0, 0.6f * float(band) - 0.8f, 0}, {{0.09f, 0}, {0.09f, 0.6f}}, 5,
                 band % 2 ? kSignalRed : kTrim);
}

void billboard(Mason& m) {
    for (const float x : {-2.0f, 2.0f}) m.post(x, 0, 2.4f, 0.2f, kDarkSteel);
    m.box({6.2f, 0.22f}, 2.2f, 5.4f, kDarkSteel);
    for (const int side : {0, 1})
        m.at({}, 180.0f * float(side), [&] {
            // 0.11 is half the board's depth, which puts the poster on its face. The offset of 3
            // asks for another picture on the back: variant 1 gives 1 and 4.
            m.picture(Picture::Poster, {0, 3.8f, 0.11f}, {6, 3}, m.variant() + 3 * side);
        });
    // The block spans the legs and not the full 6.2 m board, whose ends overhang it.
    m.solid({4.3f, 0.3f}, 5.4f, 0);
}

void bench(Mason& m) {
    const Coat slats = paint(m.pick({0xb9793fu, 0x4f9462u, 0x4a82b8u}));
    for (const float x : {-0.75f, 0.75f}) {
        m.box({0.08f, 0.45f, x, 0}, -0.2f, 0.42f, kDarkSteel);
        m.post(x, -0.27f, 0.9f, 0.07f, kDarkSteel);
    }
    m.box({1.9f, 0.5f}, 0.42f, 0.48f, slats);
    m.box({1.9f, 0.05f, 0, -0.22f}, 0.6f, 0.92f, slats);
    m.solid({1.9f, 0.55f}, 0.9f, 0);
}

void bin(Mason& m) {
    m.turned({}, {{0.2f, -0.1f}, {0.3f, 0.8f}, {0.25f, 0.8f}}, 7,
             paint(m.pick({0x4a8a5cu, 0x7a828au})));
    // A dark funnel dips from just under the rim to 0.7 m, so the bin looks open without an inner
    // wall.
    m.turned({}, {{0.26f, 0.79f}, {0, 0.7f}}, 7, paint(0x1c2024));
    m.solid({0.5f, 0.5f}, 0.8f, 0);
}

void dumpster(Mason& m) {
    const Plan plan{1.8f, 1.1f};
    m.walls(plan, 0, 1.15f, {Strip::Corrugated, m.pick({0x4a8a5cu, 0x4a78a8u, 0xc9772eu})});
    m.box(plan.grown(0.05f), 1.15f, 1.27f, kDarkSteel);
    m.solid(plan, 1.25f, 0);
}

void flowerBed(Mason& m) {
    m.turned({}, {{2, -0.5f}, {2, 0.3f}}, 10, kTrim);
    m.turned({}, {{2, 0.3f}, {1.8f, 0.3f}}, 10, kTrim);
    m.turned({}, {{1.8f, 0.28f}, {0, 0.55f}}, 10, {Strip::Concrete, 0x4f8a3c});
    // Flowers follow a sunflower spiral: 2.4 radians is about the golden angle, and the square
    // root keeps the density even. The last, i = 15, reaches 0.4 * sqrt(15.3) = 1.56, inside the
    // soil's 1.8. Height falls with reach to follow the mound, so a change to its slope needs a
    // change here.
    for (int i = 0; i < (m.snowy() ? 0 : 16); ++i) {
        const float angle = 2.4f * float(i), reach = 0.4f * std::sqrt(float(i) + 0.3f);
        m.turned({reach * std::cos(angle), 0.5f - 0.13f * reach, reach * std::sin(angle)},
                 {{0.1f, 0}, {0.27f, 0.16f}, {0, 0.28f}}, 4,
                 paint(i < 5 ? 0xf7d23e : m.pick({0xe0443cu, 0xb862c8u, 0xf08ab0u})));
    }
    m.solid({3.2f, 3.2f}, 0.4f);
}

void swing(Mason& m) {
    // Legs start at z = -1 and 1 and meet at z = 0 under the top bar, which makes an A at either
    // end.
    for (const float x : {-1.5f, 1.5f})
        for (const float z : {-1.0f, 1.0f})
            m.beam({x, -0.3f, z}, {x, 2.5f, 0}, 0.1f, paint(0x3d8fd1));
    m.beam({-1.6f, 2.5f, 0}, {1.6f, 2.5f, 0}, 0.11f, kGold);
    for (const float x : {-0.7f, 0.7f}) {
        m.box({0.6f, 0.28f, x, 0}, 0.55f, 0.6f, kSignalRed);
        for (const float side : {-0.27f, 0.27f})
            m.beam({x + side, 0.6f, 0}, {x + side, 2.5f, 0}, 0.03f, kDarkSteel);
    }
    m.solid({3.1f, 1.6f}, 2.5f, 0);
}

void flag(Mason& m) {
    flagPole(m, {0, -0.5f, 0}, 7, m.pick({0xd8372du, 0xf2c23eu, 0x2f6fc4u, 0x3f9a55u, 0xee7f22u}));
    m.solid({0.15f, 0.15f}, 6, 0);
}

/// A cogwheel held up on an obelisk: the town's tribute to its works.
void monument(Mason& m) {
    constexpr int kTeeth = 10;
    const Vec3 hub{0, 10, 0};
    m.box({7, 7}, -kFoundationDepth, 0.35f, kConcrete);
    m.box({5, 5}, 0.35f, 0.8f, kConcrete);
    m.box({2.8f, 2.8f}, 0.8f, 3, kGranite);
    m.picture(Picture::BookCover, {0, 1.9f, 1.4f}, {1.5f, 1.5f});
    // The tip ends at 3 + 6 = 9 m, inside the cogwheel, whose lowest teeth reach down to about
    // 8.25. This is what carries the wheel.
    m.at({}, 45, [&] { m.turned({0, 3, 0}, {{1.3f, 0}, {0.5f, 5.7f}, {0, 6}}, 4, kTrim); });
    std::vector<Vec2> cog;
    cog.reserve(std::size_t{4} * kTeeth);
    // A tooth takes four corners, two on the outer radius and two on the inner, at steps of 90 /
    // 10 = 9 degrees. The first has its crest at 0 and 9, its gap at 18 and 27, and the next
    // starts at 36. Forty corners close the circle.
    for (int corner = 0; corner < 4 * kTeeth; ++corner)
        cog.push_back(Vec2{0, hub.y} + directionOf(90.0f * float(corner) / kTeeth) *
                                           (corner % 4 < 2 ? 1.75f : 1.35f));
    m.slab(cog, 0, 0.4f, kGold);
    m.roller(hub - kForward * 0.25f, hub + kForward * 0.25f, 0.65f, 10, kSignalRed, kSignalRed);
    m.solid({7, 7}, 0.8f);
    m.solid({2.8f, 2.8f}, 9);
}

void fountain(Mason& m) {
    m.turned({}, {{4, -kFoundationDepth}, {4, 0.6f}}, 12, kGranite);
    m.turned({}, {{4, 0.6f}, {3.55f, 0.6f}, {3.5f, 0.3f}}, 12, kTrim);
    // The water is wider than the basin at this height, about 3.52, so its edge is hidden in the
    // wall and no gap shows.
    m.turned({}, {{3.6f, 0.42f}, {0, 0.42f}}, 12, kWater);
    // One profile from foot to top makes stem, bowl and upper cup. It begins at 0.4, just under
    // the water at 0.42.
    m.turned({},
             {{0.7f, 0.4f},
              {0.35f, 1.5f},
              {1.7f, 2},
              {0.3f, 1.95f},
              {0.2f, 2.9f},
              {0.8f, 3.2f},
              {0, 3.2f}},
             8, kBronze);
    for (int jet = 0; jet < (m.snowy() ? 0 : 6); ++jet) {
        m.at({}, 60.0f * float(jet), [&] {
            // The arc leaves the top of the cup, passes the 1.7 m bowl at a distance of 2.2 and
            // ends just below the water. Snow turns the jets off but leaves the basin as it is.
            const Vec3 arc[] = {
                {0, 3.2f, 0}, {0, 4.3f, 0.6f}, {0, 4.1f, 1.4f}, {0, 2.7f, 2.2f}, {0, 0.4f, 2.7f}};
            for (int i = 0; i < 4; ++i) m.beam(arc[i], arc[i + 1], 0.08f, paint(0xd6f0ff));
        });
    }
    m.solid({6.8f, 6.8f}, 1);
}

}  // namespace tamrin::scenery
