// Working machines that stand idle. Each heads towards +z.
#include "content/art/scenery/designs.h"
#include "content/art/scenery/parts.h"

namespace tamrin::scenery {

namespace {

constexpr Coat kRubber = paint(0x26282c), kGlass = paint(0x6f9cbc);

// `track` is measured over the outer faces: 2.1 with a width of 0.42 puts a wheel between 0.63 and
// 1.05 from the middle. Tyres sink 0.04 into the ground, and the hub is 0.02 longer so that it
// shows outside the tyre.
void wheelPair(Mason& m, float z, float radius, float width, float track, Coat hub) {
    for (const float side : {-1.0f, 1.0f}) {
        const Vec3 inner{side * (track / 2 - width), radius - 0.04f, z},
            outer{side * track / 2, inner.y, z};
        m.roller(inner, outer, radius, 10, kRubber, kRubber);
        m.roller(inner, outer + kRight * side * 0.02f, radius * 0.55f, 8, hub, hub);
    }
}

void cab(Mason& m, Plan plan, float floor, float roof, Coat body) {
    const float sill = floor + 0.55f;
    m.box(plan, floor, sill, body);
    m.walls(plan.grown(-0.04f), sill, roof, kGlass);
    // One pillar at the same end of each side gives one at each of the four corners. The glass is
    // inset by 0.04, so the pillars stand proud of it.
    m.onEachSide(plan, [&](float width, float z) {
        m.beam({width / 2 - 0.04f, sill, z - 0.04f}, {width / 2 - 0.04f, roof, z - 0.04f}, 0.1f,
               body);
    });
    m.box(plan.grown(0.07f), roof, roof + 0.12f, kTrim);
}

}  // namespace

void tractor(Mason& m) {
    const Coat body = paint(m.pick({0x2f7fd0u, 0xd8472fu}));
    wheelPair(m, -0.95f, 0.8f, 0.42f, 2.1f, kSignalRed);
    wheelPair(m, 1.35f, 0.46f, 0.26f, 1.8f, kSignalRed);
    m.box({0.7f, 3.2f, 0, 0.2f}, 0.45f, 1.05f, kDarkSteel);
    m.box({0.85f, 1.9f, 0, 0.95f}, 1.05f, 1.65f, body);
    m.panel(0, 1.92f, 0.7f, 1.1f, 1.55f, {Strip::Corrugated, 0x5a6068});
    cab(m, {1.3f, 1.4f, 0, -0.7f}, 1.1f, 2.6f, body);
    // The mudguards' underside at 1.58 just clears the rear tyres, whose top is at 0.76 + 0.8 =
    // 1.56.
    m.box({2.1f, 1.3f, 0, -0.95f}, 1.58f, 1.66f, body);
    m.beam({0.3f, 1.65f, 1.3f}, {0.3f, 2.7f, 1.3f}, 0.09f, kDarkSteel);
    m.solid({2.1f, 3.7f}, 2.6f, 0);
}

void excavator(Mason& m) {
    const Coat body = paint(0xf2b21e);
    // The arm's parts are placed from these joints, so moving one keeps them connected. At x = 0.5
    // the boom passes beside the cab, whose near side is at -0.13.
    const Vec3 shoulder{0.5f, 1.7f, -0.6f}, elbow{0.5f, 4.9f, 2.2f}, wrist{0.5f, 1.2f, 3.7f};
    // The quarter turn lays the outline of the tracks along the machine's length.
    m.at({0, 0, -1.8f}, 90, [&] {
        for (const float side : {-1.15f, 1.15f})
            m.slab({{-1.7f, -0.1f},
                    {1.7f, -0.1f},
                    {2.1f, 0.4f},
                    {1.8f, 0.85f},
                    {-1.8f, 0.85f},
                    {-2.1f, 0.4f}},
                   side, 0.6f, kRubber);
    });
    m.box({1.7f, 1.7f, 0, -1.8f}, 0.3f, 1, kDarkSteel);
    m.box({2.7f, 3.4f, 0, -2.3f}, 1, 1.6f, body);
    m.box({2.7f, 1.7f, 0, -3.15f}, 1.6f, 2.3f, {Strip::Siding, body.tint});
    cab(m, {1.2f, 1.5f, -0.73f, -1.36f}, 1.3f, 3, body);
    m.beam(shoulder, elbow, 0.55f, body);
    m.roller(elbow - kRight * 0.36f, elbow + kRight * 0.36f, 0.42f, 8, body, kDarkSteel);
    m.beam(elbow, wrist, 0.4f, body);
    // The ram runs from below the shoulder to 65 percent of the way along the boom, about 3.78 m
    // up.
    m.beam(shoulder + kForward * 0.5f - kUp * 0.4f, glm::mix(shoulder, elbow, 0.65f), 0.14f,
           kSteel);
    // The bucket follows the wrist in x and z, but its heights count from the ground. It reaches
    // 1.3, so the wrist has to stay near 1.2.
    m.at({wrist.x, 0, wrist.z}, 90, [&] {
        m.slab({{0.9f, 0}, {-0.3f, 0}, {-0.6f, 0.6f}, {-0.3f, 1.3f}, {0.25f, 1.3f}}, 0, 1.2f,
               kDarkSteel);
    });
    // Body and bucket are blocked separately, which leaves the space under the boom free.
    m.solid({2.9f, 4.3f, 0, -1.9f}, 3, 0);
    m.solid({1.2f, 1.4f, wrist.x, wrist.z}, 1.3f, 0);
}

void hayCart(Mason& m) {
    const Plan bed{1.6f, 3};
    for (const float z : {-0.95f, 0.95f}) wheelPair(m, z, 0.48f, 0.12f, 1.95f, kTimber);
    m.box(bed, 0.6f, 1.15f, {Strip::Siding, 0xb08c5e});
    // The load starts at 0.78, just inside the cart's half width of 0.8, then bulges over the
    // sides to 0.95.
    m.slab({{-0.78f, 1.15f},
            {0.78f, 1.15f},
            {0.95f, 1.6f},
            {0.45f, 2.2f},
            {-0.45f, 2.2f},
            {-0.95f, 1.6f}},
           0, 2.8f, {Strip::Hay});
    // The shafts slope from the bed to the ground at z = 3.2, beyond the solid block.
    for (const float x : {-0.45f, 0.45f}) m.beam({x, 0.65f, 1.5f}, {x, 0, 3.2f}, 0.07f, kTimber);
    m.solid({1.9f, 3}, 2, 0);
}

}  // namespace tamrin::scenery
