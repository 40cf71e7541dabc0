// Things to drive into, about a metre and a half across so that they are seen from the road.
#include <cmath>

#include "content/art/scenery/designs.h"

namespace tamrin::scenery {

namespace {

// Adds nine points, both ends among them. The angles may also run downwards, which walks the arc
// clockwise, so the order of the two angles sets the direction of the outline.
void addArc(std::vector<Vec2>& outline, Vec2 centre, float radius, float fromDegrees,
            float toDegrees) {
    constexpr int kSteps = 8;
    for (int i = 0; i <= kSteps; ++i) {
        const float angle = radians(glm::mix(fromDegrees, toDegrees, float(i) / kSteps));
        outline.push_back(centre + radius * Vec2{std::cos(angle), std::sin(angle)});
    }
}

}  // namespace

/// A spanner.
void repairPickup(Mason& m) {
    std::vector<Vec2> outline;
    for (const float end : {1.0f, -1.0f}) {
        std::vector<Vec2> head;
        addArc(head, {0, 0.65f}, 0.38f, -70, 65);
        // The floor of the jaw. The arcs leave off at 65 and resume at 115 degrees, where x is
        // about 0.16 on either side, so the walls of the gap drop straight down.
        head.insert(head.end(), {{0.16f, 0.62f}, {-0.16f, 0.62f}});
        addArc(head, {0, 0.65f}, 0.38f, 115, 250);
        // Turns the head 30 degrees clockwise, 0.87 and 0.5 being the cosine and sine. An end of
        // -1 adds a half turn and not a mirror image, so both halves run the same way round and
        // join into one outline.
        for (const Vec2 point : head)
            outline.push_back(
                end * Vec2{0.87f * point.x + 0.5f * point.y, 0.87f * point.y - 0.5f * point.x});
    }
    m.slab(outline, 0, 0.16f, paint(0x4ee07a));
}

void book(Mason& m) {
    m.box({1.02f, 0.24f, -0.02f, 0}, -0.68f, 0.68f, paint(0xfff6dc));
    m.box({0.06f, 0.34f, 0.54f, 0}, -0.73f, 0.73f, paint(0xa02420));
    for (const float heading : {0.0f, 180.0f}) {
        m.at({}, heading, [&] {
            m.box({1.14f, 0.05f, 0, 0.145f}, -0.73f, 0.73f, paint(0xc22e2a));
            m.picture(Picture::BookCover, {0, 0, 0.14f}, {1.14f, 1.46f});
        });
    }
}

void puzzlePiece(Mason& m) {
    constexpr float kHalf = 0.55f, kKnob = 0.23f, kReach = 0.17f;
    std::vector<Vec2> outline{{kHalf, -kHalf}};
    // 0.23 * cos 138 is about -0.17, which cancels the reach: the arc starts and stops on the edge
    // of the square. A change to the knob or the reach needs a new angle.
    addArc(outline, {kHalf + kReach, 0}, kKnob, -138, 138);
    outline.emplace_back(kHalf, kHalf);
    addArc(outline, {0, kHalf + kReach}, kKnob, -48, 228);
    outline.emplace_back(-kHalf, kHalf);
    // A hollow: the centre lies inside the edge and the angles run backwards, so the arc cuts into
    // the piece.
    addArc(outline, {kReach - kHalf, 0}, kKnob, 138, -138);
    outline.emplace_back(-kHalf, -kHalf);
    addArc(outline, {0, kReach - kHalf}, kKnob, 228, -48);
    m.slab(outline, 0, 0.2f, paint(0xff8a1e));
}

}  // namespace tamrin::scenery
