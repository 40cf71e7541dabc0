// What lies about in yards, fields and on the shore.
#include <cmath>

#include "content/art/scenery/designs.h"
#include "content/art/scenery/parts.h"

namespace tamrin::scenery {

namespace {

constexpr Coat kBark{Strip::Concrete, 0x7a5638};
constexpr Coat kCutWood = paint(0xe6c58e);

// The middle points lie on the circle, since 0.8 and 0.6 squared add up to 1. The profile starts
// and ends on the axis, so the ball is closed.
void ball(Mason& m, Vec3 centre, float r, int sides, Coat coat) {
    m.turned(centre, {{0, -r}, {0.8f * r, -0.6f * r}, {r, 0}, {0.8f * r, 0.6f * r}, {0, r}}, sides,
             coat);
}

}  // namespace

void container(Mason& m) {
    const Plan plan{6, 2.4f};
    const unsigned tint = m.pick({0xc8503cu, 0x3b78bdu, 0x4f9462u, 0xe8a030u, 0xc4ccd2u});
    m.box(plan, -0.2f, 2.5f, {Strip::Corrugated, tint});
    // A lid 3 cm wider than the box that starts 5 cm below its top, which hides the edge of the
    // corrugated sheet.
    m.box(plan.grown(0.03f), 2.45f, 2.6f, paint(tint));
    m.onEachSide(plan, [&](float width, float z) {
        // One post at one end of each side, which comes to one at each of the four corners.
        m.post(width / 2 - 0.05f, z - 0.05f, 2.5f, 0.18f, paint(tint));
    });
    m.solid(plan, 2.6f, 0);
}

void crate(Mason& m) {
    const Plan plan{1.1f, 1.1f};
    m.onEachSide(plan, [&](float width, float z) {
        // There is no box behind the pictures: the four of them are the sides. Taking off the lift
        // brings them back in line with the edge of the lid.
        m.picture(Picture::CrateSide, {0, 0.55f, z - kPictureLift}, {width, 1.1f});
    });
    m.lid(plan, 1.1f, {Strip::Planks, 0xe2bc7e});
    m.solid(plan, 1.1f, 0);
}

void barrel(Mason& m) {
    const Coat drum = paint(m.pick({0x3b78bdu, 0xc8503cu, 0x4f9462u, 0xe8b030u}));
    m.turned({}, {{0.32f, 0}, {0.32f, 0.34f}}, 8, drum);
    m.turned({}, {{0.32f, 0.34f}, {0.32f, 0.6f}}, 8, kTrim);
    m.turned({}, {{0.32f, 0.6f}, {0.32f, 0.94f}}, 8, drum);
    // The lid sinks by 2 cm towards the middle, so the rim catches the light.
    m.turned({}, {{0.32f, 0.94f}, {0, 0.92f}}, 8, drum);
    m.solid({0.6f, 0.6f}, 0.94f, 0);
}

void pallets(Mason& m) {
    const Plan plan{1.3f, 1.1f};
    // Dark, and 5 cm in from the edge of the planks, so that it reads as the shadow beneath the
    // pallet.
    m.walls(plan.grown(-0.05f), -0.1f, 0.14f, paint(0x4a3826));
    m.box(plan, 0.14f, 0.2f, {Strip::Planks, 0xe2bc7e});
    m.box(plan.grown(-0.08f), 0.2f, 1.2f,
          m.pick<Coat>({{Strip::RedBrick}, {Strip::Siding, 0xf0cf94}, {Strip::Stone, 0xe8dcc0}}));
    m.solid(plan, 1.2f, 0);
}

void hayBale(Mason& m) {
    // The axis is at 0.7 m and the radius is 0.78, so the bale is sunk 8 cm into the ground and
    // shows no gap under its ten flat sides.
    m.roller({-0.65f, 0.7f, 0}, {0.65f, 0.7f, 0}, 0.78f, 10, {Strip::Hay}, {Strip::Hay, 0xe0d0b0});
    m.solid({1.3f, 1.4f}, 1.45f, 0);
}

void haystack(Mason& m) {
    m.turned({}, {{1.8f, -0.5f}, {2.1f, 0.9f}, {1.7f, 2.2f}, {0.8f, 3.2f}, {0, 3.6f}}, 9,
             {Strip::Hay});
    m.post(0, 0, 4.4f, 0.09f, kTimber);
    // Narrower than the foot of the stack, which is 4.2 m across at its widest, so the loose edge
    // gives way before one hits anything.
    m.solid({3.2f, 3.2f}, 3);
}

void gravelHeap(Mason& m) {
    const Coat gravel{Strip::Concrete, 0xc8b498};
    m.turned({}, {{6, -0.8f}, {4.2f, 0.9f}, {0.9f, 4}, {0, 4.2f}}, 9, gravel);
    // A lower heap to one side breaks the regular outline. Both reach 0.8 m below the ground,
    // which covers uneven land.
    m.turned({2.6f, 0, 1.8f}, {{3.4f, -0.8f}, {0.5f, 2.3f}, {0, 2.4f}}, 7, gravel);
    m.solid({6.5f, 6.5f}, 3);
}

void logPile(Mason& m) {
    constexpr float kRadius = 0.36f;
    for (int layer = 0; layer < 3; ++layer) {
        // Four, three and two logs from the bottom up.
        for (int i = 0; i < 4 - layer; ++i) {
            // The lowest axis is at 0.8 of a radius, so the logs sink in a little. Layers are 1.7
            // radii apart, slightly less than the 1.73 at which round logs would just touch, which
            // closes the gaps between six-sided ones.
            const float y = kRadius * (0.8f + 1.7f * float(layer)),
                        z = kRadius * float(2 * i + layer - 3);
            // Moves a log along its axis, so that the ends do not line up like a wall.
            const float shift = m.random().real(-0.3f, 0.3f);
            m.roller({shift - 3, y, z}, {shift + 3, y, z}, kRadius, 6, kBark, kCutWood);
        }
    }
    m.solid({6, 2.8f}, 1.8f, 0);
}

void woodpile(Mason& m) {
    const Plan plan{3, 0.8f};
    m.walls(plan, -0.4f, 1.5f, {Strip::Logs, 0xa07c50});
    for (const float heading : {0.0f, 180.0f})
        m.at({}, heading, [&] {
            // Serves for more than windows: two pictures 1.5 m wide cover the whole 3 m of the
            // front with log ends.
            windowRow(m, Picture::LogEnds, 2, 3, plan.front(), 0.75f, {1.5f, 1.5f});
        });
    leanRoof(m, plan, 1.5f, 0.2f, {Strip::Slate, 0xc2c6c2}, kWeatheredPlanks);
    m.solid(plan, 1.6f, 0);
}

void campfire(Mason& m) {
    m.turned({}, {{0.85f, -0.1f}, {0.75f, 0.2f}, {0.55f, 0.05f}}, 8, kPlinth);
    m.turned({}, {{0.6f, 0.06f}, {0, 0.1f}}, 8, paint(0x26221e));
    // Five sticks a fifth of a turn apart. Each leans in from 0.48 m and ends 5 cm beyond the
    // centre, so the tips cross at the top.
    for (int stick = 0; stick < 5; ++stick)
        m.at({}, 72.0f * float(stick), [&] {
            m.beam({0, 0.05f, 0.48f}, {0, 0.6f, -0.05f}, 0.1f, paint(0x5a3c24));
        });
    // Logs to sit on, 2 m from the fire on either side and sunk 7 cm into the ground.
    for (const float z : {-2.0f, 2.0f})
        m.roller({-1.1f, 0.17f, z}, {1.1f, 0.17f, z}, 0.24f, 6, kBark, kCutWood);
}

void picnicTable(Mason& m) {
    const Coat boards{Strip::Siding, 0xd2a868};
    m.box({2, 0.8f}, 0.72f, 0.78f, boards);
    for (const float z : {-0.75f, 0.75f}) {
        m.box({2, 0.28f, 0, z}, 0.42f, 0.47f, boards);
        for (const float x : {-0.75f, 0.75f})
            m.beam({x, -0.2f, z * 1.2f}, {x, 0.72f, z * 0.3f}, 0.09f, kTimber);
    }
    m.solid({2, 1.7f}, 0.8f, 0);
}

void beehive(Mason& m) {
    const Plan plan{0.65f, 0.65f};
    m.post(0, 0, 0.35f, 0.3f, kTimber);
    m.box(plan, 0.3f, 1, {Strip::Siding, m.pick({0xf2c23eu, 0x62a0d4u, 0x7cbc7cu, 0xf4f2ecu})});
    // The entrance, 1 cm in front of the box so that the two surfaces do not flicker.
    m.panel(0, plan.front() + 0.01f, 0.3f, 0.4f, 0.46f, kDarkSteel);
    m.box(plan.grown(0.08f), 1, 1.1f, kSteel);
    m.solid(plan, 1.1f, 0);
}

void snowman(Mason& m) {
    // Pairs of centre height and radius. The balls overlap, as the lowest reaches up to 1.07 m and
    // the next starts at 0.85, and the lowest is sunk 17 cm into the snow.
    for (const Vec2 snowball : {Vec2{0.45f, 0.62f}, Vec2{1.3f, 0.45f}, Vec2{1.92f, 0.31f}})
        ball(m, {0, snowball.x, 0}, snowball.y, 8, {Strip::Snow});
    // The brim sits 0.2 m above the centre of the head, where the head is still about 0.24 m in
    // radius, so 0.25 just covers it.
    m.turned({0, 2.12f, 0}, {{0.25f, 0}, {0.17f, 0.36f}, {0, 0.36f}}, 7, kSignalRed);
    m.turned({0, 1.62f, 0}, {{0.33f, 0}, {0.28f, 0.13f}}, 8, paint(0x2f6fc4));
    m.beam({0, 1.92f, 0.25f}, {0, 1.9f, 0.6f}, 0.06f, paint(0xff7a1a));
    for (const float side : {-1.0f, 1.0f}) {
        m.beam({0.35f * side, 1.4f, 0}, {1.05f * side, 1.8f, 0}, 0.04f, kTimber);
        m.box({0.06f, 0.06f, 0.11f * side, 0.25f}, 1.99f, 2.05f, kDarkSteel);
    }
    m.solid({1, 1}, 2.2f, 0);
}

void festiveTree(Mason& m) {
    constexpr float kHeight = 11, kRadius = 3.4f;
    m.turned({}, {{1.6f, -0.5f}, {1.6f, 1.1f}}, 8, {Strip::Planks, 0xd8473a});
    constexpr int kTiers = 6;  // 1.5 m apart, from 1 m up
    for (int tier = 0; tier < kTiers; ++tier) {
        const float y = 1 + 1.5f * float(tier);
        // Dividing by the height plus one keeps some width at the top: the radius goes from about
        // 3.1 m at the lowest tier to 1 m at the last. That tier starts at 8.5 m and ends at 11,
        // the height of the tree.
        const float radius = kRadius * (1 - y / (kHeight + 1));
        m.turned({0, y, 0}, {{0, 0.2f}, {radius, 0}, {radius * 0.25f, 2.5f}}, 9,
                 {Strip::Leaves, 0x348050});
        // Nine hooks, 40 degrees apart on the rim of the tier. Odd and even ones differ by 0.3 m
        // in height, so the strings of lights zigzag.
        const auto hook = [&](int i) {
            return atHeight(directionOf(40.0f * float(i) + 20) * radius,
                            y + (i % 2 ? 0.75f : 0.45f));
        };
        for (int i = 0; i < 9; ++i) fairyLights(m, hook(i), hook(i + 1));
    }
    std::vector<Vec2> star;
    // Ten points, 36 degrees apart, with tips and notches by turns. Sine goes with x and cosine
    // with y, so the first tip points straight up, to 12.5 m.
    for (int i = 0; i < 10; ++i) {
        const float angle = radians(36.0f * float(i));
        star.push_back(Vec2{0, kHeight + 0.6f} +
                       (i % 2 ? 0.36f : 0.9f) * Vec2{std::sin(angle), std::cos(angle)});
    }
    m.slab(star, 0, 0.2f, kGold);
    m.solid({3, 3}, kHeight);
    m.lampAt({0, 4, 0});
}

void pier(Mason& m) {
    const Plan deck{3, 14};
    m.box(deck, -0.2f, 0, {Strip::Siding, 0xb89868});
    for (int post = 0; post < 5; ++post)  // 3.25 m apart along the deck
        for (const float x : {-1.5f, 1.5f})
            m.turned({x, 0, -6.5f + 3.25f * float(post)}, {{0.14f, -4}, {0.14f, 0.55f}, {0, 0.58f}},
                     5, kBark);
    // The top of the solid is level with the planks at 0, so one can drive onto the pier. The
    // posts that stick up along the edges are not solid.
    m.solid(deck, 0, -0.4f);
}

void boat(Mason& m) {
    const Coat hull{Strip::Siding, m.pick({0x3d8fd1u, 0xd8573fu, 0x5aa46cu})},
        inside{Strip::Siding, 0xe2c898};
    // The upper edge of one side, from the stern to the bow. The last point has x = 0, so the two
    // sides meet there without a face to close them.
    constexpr Vec3 kGunwale[] = {
        {0.55f, 0.45f, -2}, {0.75f, 0.42f, -0.6f}, {0.62f, 0.47f, 1}, {0, 0.62f, 2.2f}};
    const auto mirrored = [](Vec3 p) { return Vec3{-p.x, p.y, p.z}; };
    // The matching point on the bottom edge, drawn in towards the middle and 0.1 m below zero.
    // Deriving it from the upper edge keeps neighbouring planks joined when the outline is
    // changed.
    const auto bilge = [](Vec3 p) { return Vec3{p.x * 0.7f, -0.1f, p.z * 0.88f}; };
    // Two faces with their corners in opposite orders, one seen from outside and one from inside,
    // each with its own coat.
    const auto planking = [&](Vec3 aft, Vec3 fore) {
        m.face(bilge(aft), bilge(fore), fore, aft, hull);
        m.face(bilge(fore), bilge(aft), aft, fore, inside);
    };
    for (int i = 0; i < 3; ++i) {
        const Vec3 aft = kGunwale[i], fore = kGunwale[i + 1], floor{0, 0.22f, 0};
        planking(aft, fore);
        // Mirroring turns the order of the corners round, so aft and fore change places to keep
        // the hull colour on the outside.
        planking(mirrored(fore), mirrored(aft));
        // The floor spans both sides at the outline of the bottom edge, lifted by 0.22 to a height
        // of 0.12 m.
        m.face(mirrored(bilge(aft)) + floor, bilge(aft) + floor, bilge(fore) + floor,
               mirrored(bilge(fore)) + floor, kWeatheredPlanks);
    }
    // The flat stern, from one rear corner across to the other. The bow needs none.
    planking(mirrored(kGunwale[0]), kGunwale[0]);
    for (const float z : {-1.2f, 0.3f}) m.box({1.24f, 0.3f, 0, z}, 0.3f, 0.35f, kTimber);
    m.solid({1.3f, 4}, 0.5f, 0);
}

}  // namespace tamrin::scenery
