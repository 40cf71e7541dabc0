/*
 * Puts together the walls, roofs and fittings of buildings from the Mason's boxes, faces and
 * pictures. Nothing is kept between calls: all output goes into the Mason passed in. A building
 * normally starts with storeys, whose result is the eaves height that the roofs take. Parts are
 * laid out facing +z, and the roofs use turned frames to repeat or redirect a slope. The corner
 * order of a face decides which way it looks, so surfaces seen from both sides are drawn twice,
 * with the order reversed.
 */
#include "content/art/scenery/parts.h"

#include <algorithm>

namespace tamrin::scenery {

namespace {

constexpr float kFascia = 0.16f;  // the thickness of a roof's edge

/// A roof plane that falls to +z, with its underside and edges.
void roofSlope(Mason& m, float width, float lowZ, float lowY, float highZ, float highY, Coat roof) {
    const float w = width / 2;
    const Vec3 lift{0, kFascia, 0};
    // a and b are the low edge, c and d the high one.
    const Vec3 a{w, lowY, lowZ}, b{-w, lowY, lowZ}, c{-w, highY, highZ}, d{w, highY, highZ};
    m.face(a + lift, b + lift, c + lift, d + lift, roof);
    // The same corners the other way round, so that this face looks down.
    m.face(b, a, d, c, paint(0x9a8f80));
    // Trim closes the low edge and the two ends. The high edge gets none; in gableRoof the other
    // slope meets it there.
    m.face(a, b, b + lift, a + lift, kTrim);
    m.face(b, c, c + lift, b + lift, kTrim);
    m.face(d, a, a + lift, d + lift, kTrim);
}

}  // namespace

float storeys(Mason& m, Plan plan, float count, Coat frontAndBack, Coat ends) {
    // The count may be fractional, for instance 1.5 for a house with a half storey under the roof.
    const float eaves = kFloorLevel + count * kStoreyHeight;
    // Starts below the ground, so that no gap shows where the ground dips.
    m.walls(plan, -kFoundationDepth, kFloorLevel, kPlinth);
    m.walls(plan, kFloorLevel, eaves, frontAndBack, ends);
    // The collider stops at the eaves, and the roof functions add none of their own.
    m.solid(plan, eaves);
    return eaves;
}

float storeys(Mason& m, Plan plan, float count, Coat coat) {
    return storeys(m, plan, count, coat, coat);
}

void cornice(Mason& m, Plan plan, float height, Coat coat) {
    m.box(plan.grown(0.18f), height - 0.14f, height + 0.14f, coat);
}

void flatRoof(Mason& m, Plan plan, float eaves, Coat parapet) {
    m.walls(plan.grown(0.12f), eaves, eaves + 0.55f, parapet);
    // The tar lies level with the top of the parapet, not at the eaves. roofVents starts its boxes
    // at eaves + 0.5, so they sink 0.05 into it.
    m.lid(plan.grown(0.12f), eaves + 0.55f, {Strip::Tar});
}

void gableRoof(Mason& m, Plan plan, float eaves, float rise, Coat roof, Coat gable,
               float overhang) {
    const float run = plan.depth / 2;
    const float end = plan.width / 2;
    // Each pass builds one slope and the gable at one end; the half turn supplies the other two.
    for (const float heading : {0.0f, 180.0f}) {
        m.at({plan.x, 0, plan.z}, heading, [&] {
            // The low edge drops as it goes out, so that the plane still passes through the top of
            // the wall. With a depth of 8, a rise of 2 and an overhang of 0.45 it ends 0.225 below
            // the eaves. The depth must not be zero.
            roofSlope(m, plan.width + 2 * overhang, run + overhang, eaves - overhang * rise / run,
                      0, eaves + rise, roof);
            const Vec3 peak{end, eaves + rise, 0};
            // The peak given twice turns the four-cornered face into a triangle.
            m.face({end, eaves, -run}, {end, eaves, run}, peak, peak, gable);
        });
    }
}

void frontGableRoof(Mason& m, Plan plan, float eaves, float rise, Coat roof, Coat gable,
                    float overhang) {
    m.at({plan.x, 0, plan.z}, 90, [&] {
        // Width and depth change places because of the quarter turn. The inner plan carries no
        // position, since m.at has already moved to the centre.
        gableRoof(m, {plan.depth, plan.width}, eaves, rise, roof, gable, overhang);
    });
}

void hipRoof(Mason& m, Plan plan, float eaves, float rise, Coat roof, float overhang) {
    const Plan edge = plan.grown(overhang);
    // Half the shorter side, so that the slopes meet over the middle. All four have the same
    // pitch.
    const float run = std::min(edge.width, edge.depth) / 2;
    const float low = eaves + kFascia;
    m.box(edge, eaves, low, kTrim);
    m.onEachSide(edge, [&](float width, float z) {
        const float w = width / 2;
        // The top corners move in by `run`. On an edge of 10 x 6 the long sides end in a ridge
        // from -2 to 2, and the short sides come to a point at its ends. On a square all four meet
        // in one point.
        m.face({w, low, z}, {-w, low, z}, {run - w, low + rise, z - run},
               {w - run, low + rise, z - run}, roof);
    });
}

void leanRoof(Mason& m, Plan plan, float eaves, float rise, Coat roof, Coat wall) {
    constexpr float kOverhang = 0.3f;
    // Here the slope climbs over the whole depth, so the overhang's drop is measured against that
    // and not half of it.
    const float w = plan.width / 2, d = plan.depth / 2, drop = kOverhang * rise / plan.depth;
    // roofSlope falls to +z; the half turn sends it to the back.
    m.at({plan.x, 0, plan.z}, 180, [&] {
        roofSlope(m, plan.width + 2 * kOverhang, d + kOverhang, eaves - drop, -d - kOverhang,
                  eaves + rise + drop, roof);
        // The walls from storeys end at the eaves. These faces close what is left under the slope:
        // a strip along the front and a triangle at each side.
        const Vec3 left{-w, eaves + rise, -d}, right{w, eaves + rise, -d};
        m.face({-w, eaves, -d}, {w, eaves, -d}, right, left, wall);
        m.face({w, eaves, -d}, {w, eaves, d}, right, right, wall);
        m.face({-w, eaves, d}, {-w, eaves, -d}, left, left, wall);
    });
}

void chimneyStack(Mason& m, float x, float z, float bottom, float top) {
    m.walls({0.65f, 0.65f, x, z}, bottom, top, {Strip::RedBrick});
    m.box({0.8f, 0.8f, x, z}, top, top + 0.12f, kConcrete);
}

void roofVents(Mason& m, Plan plan, float eaves) {
    // One for each full 14 of width, but at least one: a width of 30 gives two, at 7.5 either side
    // of the centre.
    const int count = std::max(1, int(plan.width / 14));
    for (int i = 0; i < count; ++i) {
        const float x = plan.x + plan.width * ((float(i) + 0.5f) / float(count) - 0.5f);
        m.box({2.4f, 1.8f, x, plan.z}, eaves + 0.5f, eaves + 1.9f, kConcrete);
        m.beam({x + 2.5f, eaves, plan.z}, {x + 2.5f, eaves + 3.6f, plan.z}, 0.07f, kDarkSteel);
        m.beam({x + 1.8f, eaves + 3.2f, plan.z}, {x + 3.2f, eaves + 3.2f, plan.z}, 0.06f,
               kDarkSteel);
    }
}

void onionDome(Mason& m, Vec3 base, float radius, Coat drum, Coat dome) {
    const float r = radius;
    // Profiles are pairs of radius and height in multiples of the radius. The dome starts at 0.7,
    // the drum's own radius, so the two join without a ledge.
    m.turned(base, {{0.7f * r, 0}, {0.7f * r, 1.5f * r}}, 8, drum);
    m.turned(base + Vec3{0, 1.5f * r, 0},
             {{0.7f * r, 0},
              {r, 0.4f * r},
              {r, 0.85f * r},
              {0.66f * r, 1.35f * r},
              {0.2f * r, 1.8f * r},
              {0, 2.4f * r}},
             10, dome);
    // The dome ends at 1.5 + 2.4 = 3.9 radii. The cross starts at 3.7, inside it, so that no gap
    // shows.
    const Vec3 tip = base + Vec3{0, 3.7f * r, 0};
    m.beam(tip, tip + Vec3{0, 1.3f * r, 0}, 0.09f * r, kGold);
    m.beam(tip + Vec3{-0.35f * r, 0.9f * r, 0}, tip + Vec3{0.35f * r, 0.9f * r, 0}, 0.09f * r,
           kGold);
}

void entrance(Mason& m, float x, float z, Picture door, Coat canopy) {
    m.box({2.9f, 0.3f, x, z + 0.15f}, -kFoundationDepth, 3.0f, kConcrete);
    // Hung on the front of the surround, 0.3 out from the wall. Its foot is at 1.5 - 1.25 = 0.25,
    // just above the step's 0.22.
    m.picture(door, {x, 1.5f, z + 0.3f}, {2.0f, 2.5f});
    m.box({3.2f, 1.6f, x, z + 0.8f}, 3.0f, 3.2f, canopy);
    m.box({3.0f, 1.3f, x, z + 0.65f}, -kFoundationDepth, 0.22f, kConcrete);
}

void portico(Mason& m, float z, int columns, float height, Coat roof) {
    constexpr float kSpacing = 2.8f;
    // Reaches from the wall to 3 in front of it, with 0.7 beyond the outer columns. Four columns
    // make it 9.8 wide.
    const Plan porch{float(columns - 1) * kSpacing + 1.4f, 3, 0, z + 1.5f};
    m.box(porch.grown(0.8f), -kFoundationDepth, 0.25f, kConcrete);
    m.box(porch.grown(0.3f), 0.25f, kFloorLevel, kConcrete);
    // One collider for the whole porch, so there is no way in between the columns.
    m.solid(porch.grown(0.3f), height);
    for (int i = 0; i < columns; ++i) {
        const float x = (float(i) - float(columns - 1) / 2) * kSpacing;
        // Heights count from the floor, so the capitals end at 0.5 + height - 1.4 = height - 0.9,
        // right under the beam. The height has to be over 1.7 for the shaft to have any length.
        m.turned({x, kFloorLevel, z + 2.3f},
                 {{0.44f, 0}, {0.34f, height - 1.7f}, {0.52f, height - 1.4f}}, 8, kTrim);
    }
    m.box(porch, height - 0.9f, height, kTrim);
    // The roof's front is flush with the porch, and it runs 4 back behind the wall line to meet
    // the building.
    frontGableRoof(m, {porch.width, 7, 0, z - 0.5f}, height, porch.width * 0.16f, roof, kTrim,
                   0.3f);
    m.picture(Picture::WoodenDoor, {0, 1.9f, z}, {2.4f, 2.8f});
}

void nameBoard(Mason& m, Name name, Vec3 centre, float width) {
    // Keeps the 256 x 48 shape that paintBoard paints on; any other ratio would stretch the
    // letters.
    const float height = width * 3 / 16;
    m.box({width + 0.1f, 0.2f, centre.x, centre.z + 0.1f}, centre.y - height / 2 - 0.05f,
          centre.y + height / 2 + 0.05f, kDarkSteel);
    m.picture(Picture::NameBoard, centre + Vec3{0, 0, 0.2f}, {width, height}, int(name));
}

void awning(Mason& m, float x, float z, float width, float height, unsigned colour) {
    // The lowest bit makes the number odd, so both end stripes are coloured, and it is at least 1
    // for the division below. A width of 4 gives 4, then 5 stripes of 0.8.
    const int stripes = int(width / 0.9f) | 1;
    const float step = width / float(stripes), low = height - 0.55f, out = z + 1.3f;
    for (int i = 0; i < stripes; ++i) {
        const float left = x + width / 2 - float(i) * step, right = left - step;
        const Coat cloth = i % 2 ? kTrim : paint(colour);
        m.face({left, low, out}, {right, low, out}, {right, height, z}, {left, height, z}, cloth);
        m.panel(left - step / 2, out, step, low - 0.22f, low, cloth);
    }
    const float w = width / 2;
    // The underside, in one piece: the corners run the other way from those of the stripes.
    m.face({x - w, low, out}, {x + w, low, out}, {x + w, height, z}, {x - w, height, z},
           paint(colour));
}

void windowRow(Mason& m, Picture window, int count, float width, float z, float height, Vec2 size) {
    // Each window takes the middle of an equal share of the wall: three on a width of 9 stand at
    // -3, 0 and 3.
    for (int i = 0; i < count; ++i)
        m.picture(window, {width * ((float(i) + 0.5f) / float(count) - 0.5f), height, z}, size);
}

void trestle(Mason& m, float footWidth, float topWidth, float bottom, float top, int tiers,
             Coat coat) {
    // A point on the leg at the +z corner, where `share` goes from 0 at the foot to 1 at the top.
    // With widths of 4 and 2, half way up is 1.5 from the axis.
    const auto corner = [&](float side, float share) {
        const float half = glm::mix(footWidth, topWidth, share) / 2;
        return Vec3{side * half, glm::mix(bottom, top, share), half};
    };
    // Only the four turns are wanted, so the plan is empty and its measures are ignored. Each turn
    // adds one leg and the bracing of one side.
    m.onEachSide({}, [&](float, float) {
        m.beam(corner(1, 0), corner(1, 1), 0.24f, coat);
        for (int tier = 0; tier < tiers; ++tier) {
            // A tier's top share equals the next one's bottom share, so the panels join without
            // gaps.
            const float low = float(tier) / float(tiers), high = float(tier + 1) / float(tiers);
            m.cutOut(Picture::Lattice, corner(1, low), corner(-1, low), corner(-1, high),
                     corner(1, high), coat.tint);
        }
    });
}

void balustrade(Mason& m, Plan plan, float floor, unsigned tint) {
    m.onEachSide(plan, [&](float width, float z) {
        const float w = width / 2, top = floor + 1.05f;
        m.cutOut(Picture::Railings, {w, floor, z}, {-w, floor, z}, {-w, top, z}, {w, top, z}, tint);
    });
}

void fairyLights(Mason& m, Vec3 from, Vec3 to) {
    const Vec3 drop{0, -0.5f, 0};
    m.cutOut(Picture::FairyLights, from + drop, to + drop, to, from, 0xffffff);
}

void flagPole(Mason& m, Vec3 foot, float height, unsigned colour, float thickness) {
    constexpr int kFolds = 3;
    const Vec3 top = foot + Vec3{0, height, 0}, drop{0, -1.1f, 0};
    m.beam(foot, top, thickness, kTrim);
    // Points along the flag's upper edge. Point 0 is the top of the pole, so the cloth stays
    // attached; the odd points swing out by 0.2 to make the folds.
    const auto hem = [&](int fold) {
        return top + Vec3{0.62f * float(fold), -0.07f * float(fold), fold % 2 ? 0.2f : 0};
    };
    for (int i = 0; i < kFolds; ++i) {
        m.face(hem(i) + drop, hem(i + 1) + drop, hem(i + 1), hem(i), paint(colour));
        // The same fold seen from behind.
        m.face(hem(i + 1) + drop, hem(i) + drop, hem(i), hem(i + 1), paint(colour));
    }
}

}  // namespace tamrin::scenery
