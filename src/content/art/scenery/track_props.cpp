// What marks out a course.
#include "content/art/scenery/designs.h"
#include "content/art/scenery/parts.h"

namespace tamrin::scenery {

void roadBarrier(Mason& m) {
    constexpr int kStripes = 5;
    // Five stripes of 0.4 m make the board 2 m long, the length of the solid at the end. The legs
    // and the solid are written out in metres and do not follow these values.
    constexpr float kStripe = 0.4f, kBoard = 0.14f, kLow = 0.72f, kHigh = 1.02f;  // metres
    for (const float x : {-0.85f, 0.85f})
        for (const float z : {-0.3f, 0.3f}) m.beam({x, 0, z}, {x, 1, 0}, 0.06f, kDarkSteel);
    // The stripes are painted on one board: where they meet inside it nothing would be seen.
    for (int i = 0; i < kStripes; ++i) {
        // Red at 0, 2 and 4, so both outer stripes are red and match the ends of the board.
        const Coat coat = i % 2 ? kTrim : kSignalRed;
        const float x = kStripe * float(i - 2);
        m.panel(x, kBoard / 2, kStripe, kLow, kHigh, coat);
        // The half turn changes the sign of x, so it is negated beforehand: the stripe at -0.8 is
        // placed at 0.8 and turns back to -0.8, behind its own front.
        m.at({}, 180, [&] { m.panel(-x, kBoard / 2, kStripe, kLow, kHigh, coat); });
        m.lid({kStripe, kBoard, x, 0}, kHigh, coat);
    }
    for (const float end : {90.0f, 270.0f})
        m.at({}, end, [&] { m.panel(0, kStripe * kStripes / 2, kBoard, kLow, kHigh, kSignalRed); });
    m.solid({2, 0.5f}, 1, 0);
}

void cone(Mason& m) {
    const Coat orange = paint(0xff6a1a);
    m.box({0.42f, 0.42f}, 0, 0.04f, paint(0xc84c10));
    // Three rings, as each call takes one coat. A ring starts with the radius and height at which
    // the one below ended, or a gap would open between the colours.
    m.turned({}, {{0.17f, 0.04f}, {0.115f, 0.32f}}, 7, orange);
    m.turned({}, {{0.115f, 0.32f}, {0.08f, 0.5f}}, 7, kTrim);
    m.turned({}, {{0.08f, 0.5f}, {0.025f, 0.74f}}, 7, orange);
    m.solid({0.34f, 0.34f}, 0.74f, 0);
}

namespace {

constexpr int kTyresInStack = 3;
constexpr float kTyreHeight = 0.3f;  // metres

Coat tyreCoat(const Mason& m, int tyre) {
    // The middle tyre is always dark, and its coat also serves for the hollow on top of the stack.
    return tyre == 1 ? paint(0x2c2e32) : m.pick({kSignalRed, kTrim, kGold});
}

// The profile bulges from 0.37 to 0.46 and back, so two tyres meet at the narrow radius and leave
// a groove between them. The number of sides is all that differs between the near and the plain
// stack.
void tyres(Mason& m, int sides) {
    for (int tyre = 0; tyre < kTyresInStack; ++tyre)
        m.turned({0, kTyreHeight * float(tyre), 0}, {{0.37f, 0}, {0.46f, 0.15f}, {0.37f, 0.3f}},
                 sides, tyreCoat(m, tyre));
    // Closes the top with a shallow dish: it starts on the rim of the last tyre, at 0.9 m, and
    // sinks to 0.78 in the middle.
    m.turned({}, {{0.37f, 0.9f}, {0, 0.78f}}, sides, tyreCoat(m, 1));
}

}  // namespace

// Of the three versions of the stack only this one declares a solid; the plainer ones just draw.
void tyreStack(Mason& m) {
    tyres(m, 7);
    m.solid({0.8f, 0.8f}, 0.9f, 0);
}

/// From afar the grooves between the tyres still show, but not a facet more or less.
void plainTyreStack(Mason& m) { tyres(m, 5); }

/// Further off a groove is narrower than a pixel: a straight band of five sides for each tyre.
void bandedTyreStack(Mason& m) {
    // A radius of 0.43 lies between the groove and the bulge of the full tyre, so the stack hardly
    // changes its width when the versions change over.
    for (int tyre = 0; tyre < kTyresInStack; ++tyre)
        m.turned({0, kTyreHeight * float(tyre), 0}, {{0.43f, 0}, {0.43f, kTyreHeight}}, 5,
                 tyreCoat(m, tyre));
    m.turned({}, {{0.43f, 0.9f}, {0, 0.84f}}, 5, tyreCoat(m, 1));
}

void chevron(Mason& m) {
    // Odd variants swap the left and right corners of the cut-out, which mirrors the arrow. The
    // posts are symmetrical and stay as they are.
    const float side = m.variant() % 2 ? -1.0f : 1.0f, w = 0.9f * side;
    for (const float x : {-0.65f, 0.65f}) m.post(x, -0.06f, 1.8f, 0.08f, kSteel);
    m.cutOut(Picture::Chevron, {w, 0.9f, 0}, {-w, 0.9f, 0}, {-w, 1.9f, 0}, {w, 1.9f, 0}, 0xffffff);
    m.solid({1.5f, 0.15f}, 1.9f, 0);
}

void gantry(Mason& m) {
    constexpr float kLeg = 8.45f;
    for (const float x : {-kLeg, kLeg}) {
        m.at({x, 0, 0}, 0, [&] { trestle(m, 0.7f, 0.7f, 0.6f, 7.6f, 6, paint(0xdfe4e8)); });
        m.box({1, 1, x, 0}, -kFoundationDepth, 0.7f, kSignalRed);
        // Each leg is solid by itself and the beam is not, which keeps the way through open: the
        // inner faces are at 8.45 - 0.45 = 8 m, so 16 m are clear.
        m.solid({0.9f, 0.9f, x, 0}, 7.6f);
    }
    m.box({2 * kLeg - 0.8f, 0.5f}, 5.5f, 7.6f, kDarkSteel);
    for (const float heading : {0.0f, 180.0f})
        m.at({}, heading, [&] {
            m.picture(Picture::Banner, {0, 6.55f, 0.25f}, {15.8f, 1.95f}, m.variant());
        });
}

void ramp(Mason& m) {
    constexpr float kHalf = 2.5f, kRun = 4, kRise = 1.6f;
    // Rises 1.6 m over a length of 8, or 1 in 5, towards positive z.
    m.face({-kHalf, 0, -kRun}, {kHalf, 0, -kRun}, {kHalf, kRise, kRun}, {-kHalf, kRise, kRun},
           {Strip::Siding, 0xd2a868});
    m.panel(0, kRun, 2 * kHalf, -0.5f, kRise, kWeatheredPlanks);
    // The side goes half a metre into the ground so that no light shows beneath it on uneven land.
    // The other side lists its corners in the opposite direction, as it has to face the other way.
    m.face({kHalf, -0.5f, -kRun}, {kHalf, -0.5f, kRun}, {kHalf, kRise, kRun}, {kHalf, 0, -kRun},
           kWeatheredPlanks);
    m.face({-kHalf, -0.5f, kRun}, {-kHalf, -0.5f, -kRun}, {-kHalf, 0, -kRun}, {-kHalf, kRise, kRun},
           kWeatheredPlanks);
    for (const float x : {-kHalf, kHalf}) m.beam({x, 0, -kRun}, {x, kRise, kRun}, 0.16f, kGold);
    // A slope in place of a solid box, so that cars drive up. It takes its ends from the same
    // values as the visible face and has to stay level with it.
    m.slope({0, 0, -kRun}, {0, kRise, kRun}, 2 * kHalf);
}

void tunnelPortal(Mason& m) {
    constexpr float kHalf = 6, kHeight = 7;
    for (const float side : {-1.0f, 1.0f}) {
        // Four metres wide and centred at 8, so a pier spans 6 to 10. That leaves 12 m between the
        // two and ends flush with the 20 m lintel.
        const Plan pier{4, 2, side * (kHalf + 2), 0};
        m.box(pier, -kFoundationDepth, kHeight, kPlinth);
        m.solid(pier, kHeight);
        // A triangle that cuts off the upper corner of the opening, from 2 m below the lintel to
        // 2.5 m in from the pier. It is drawn only and not part of the solid.
        m.slab({{side * kHalf, kHeight - 2},
                {side * kHalf, kHeight},
                {side * (kHalf - 2.5f), kHeight}},
               0, 2, kConcrete);
    }
    m.box({20, 2}, kHeight, kHeight + 3, kPlinth);
    cornice(m, {20, 2}, kHeight + 3, kConcrete);
}

}  // namespace tamrin::scenery
