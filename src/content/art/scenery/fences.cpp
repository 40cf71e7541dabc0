// Panels that run along x and are set end to end.
#include "content/art/scenery/designs.h"
#include "content/art/scenery/parts.h"

namespace tamrin::scenery {

namespace {

// Builds single lengths of fence, hedge and barrier, centred on the origin along x, so that copies
// set one length apart join up. cutOutRun and taperedBarrier do the work for the designs that
// repeat a picture or a block, and the others place their own parts. Each adds one plain box as
// its collider. Fences with an end post have it at the left only, because the next panel's post
// closes the right end.
constexpr float kFooting = -0.5f;

/// `count` copies of a cut-out, side by side.
void cutOutRun(Mason& m, Picture picture, float length, int count, float height, unsigned tint) {
    const float step = length / float(count);
    for (int i = 0; i < count; ++i) {
        const float left = step * float(i) - length / 2, right = left + step;
        // Each copy is stretched over its step, so length, height and count have to change
        // together to keep the picture's proportions.
        m.cutOut(picture, {left, -0.1f, 0}, {right, -0.1f, 0}, {right, height, 0},
                 {left, height, 0}, tint);
    }
    m.solid({length, 0.15f}, height, 0);
}

/// A block with a wide foot, in lengths that take the two coats in turn.
void taperedBarrier(Mason& m, float length, int blocks, Coat first, Coat second) {
    const float step = length / float(blocks);
    // A slab's outline lies across x and its thickness along z, so the quarter turn makes the
    // blocks follow the panel. The collider is added outside the turned frame and keeps its length
    // on x.
    m.at({}, 90, [&] {
        for (int i = 0; i < blocks; ++i)
            m.slab({{-0.32f, -0.3f},
                    {0.32f, -0.3f},
                    {0.32f, 0.2f},
                    {0.13f, 0.9f},
                    {-0.13f, 0.9f},
                    {-0.32f, 0.2f}},
                   step * (float(i) + 0.5f) - length / 2, step, i % 2 ? second : first);
    });
    m.solid({length, 0.6f}, 0.9f, 0);
}

}  // namespace

void picketFence(Mason& m) {
    cutOutRun(m, Picture::Pickets, 3, 2, 1.2f,
              m.pick({0xf4f2ecu, 0x6aae7cu, 0x6aa6d6u, 0xc9a878u}));
}

void ironFence(Mason& m) {
    cutOutRun(m, Picture::Railings, 3, 2, 1.7f, 0x30363c);
    // The pillar covers x = -1.5..-1.2, flush with the panel's left end.
    m.box({0.3f, 0.3f, -1.35f, 0}, kFooting, 1.9f, {Strip::RedBrick});
}

void plankFence(Mason& m) {
    const Plan plan{3, 0.08f};
    m.box(plan, kFooting, 1.8f, {Strip::Planks, m.pick({0xb09674u, 0x6f9c76u, 0xa86c4cu})});
    m.post(-1.41f, 0, 1.95f, 0.17f, kTimber);
    m.solid(plan.grown(0.04f), 1.8f, 0);
}

void railFence(Mason& m) {
    m.post(-1.42f, 0, 1.3f, 0.15f, kTimber);
    for (const float y : {0.5f, 1.05f}) m.beam({-1.5f, y, 0}, {1.5f, y, 0}, 0.1f, paint(0xb08c5e));
    m.solid({3, 0.15f}, 1.2f, 0);
}

void concreteFence(Mason& m) {
    m.box({4, 0.16f}, kFooting, 2.3f, {Strip::Panels, 0xe4e2dc});
    m.box({0.3f, 0.3f, -1.85f, 0}, kFooting, 2.45f, kConcrete);
    m.solid({4, 0.3f}, 2.3f, 0);
}

void hedge(Mason& m) {
    // Turned for the same reason as the barriers: the outline is the hedge's cross-section, and
    // the 3 is its length.
    m.at({}, 90, [&] {
        m.slab({{-0.45f, kFooting},
                {0.45f, kFooting},
                {0.52f, 0.85f},
                {0.3f, 1.2f},
                {-0.3f, 1.2f},
                {-0.52f, 0.85f}},
               0, 3, {Strip::Leaves, 0x68a848});
    });
    m.solid({3, 0.9f}, 1.2f, 0);
}

void guardRail(Mason& m) {
    m.post(0, 0, 0.7f, 0.11f, kSteel);
    m.box({4, 0.16f}, 0.42f, 0.78f, {Strip::Siding, 0xdfe4e8});
    m.solid({4, 0.3f}, 0.9f, 0);
}

void concreteBarrier(Mason& m) {
    if (m.variant() % 2)
        taperedBarrier(m, 3, 4, {Strip::Concrete, 0xf2c23e}, {Strip::Concrete, 0x3a4048});
    else taperedBarrier(m, 3, 1, kConcrete, kConcrete);
}

void raceBarrier(Mason& m) { taperedBarrier(m, 4, 2, kSignalRed, kTrim); }

void sponsorBoard(Mason& m) {
    const Plan plan{6, 0.16f};
    m.box(plan, kFooting, 1.25f, kTrim);
    // The half turn puts the same poster on the back.
    for (const float heading : {0.0f, 180.0f})
        m.at({}, heading, [&] {
            m.picture(Picture::Sponsor, {0, 0.66f, plan.front()}, {5.85f, 1.1f}, m.variant());
        });
    m.solid({6, 0.3f}, 1.25f, 0);
}

}  // namespace tamrin::scenery
