// Public buildings.
#include "content/art/scenery/designs.h"
#include "content/art/scenery/parts.h"

namespace tamrin::scenery {

namespace {

// Builds public buildings by adding walls, roofs, pictures and boards to the Mason that is passed
// in. The usual path runs from the ground up: storeys or classicalHall raises the walls of a Plan
// and returns their top, and roofs, name boards and flags are set out from that height, so a
// change to the floors moves what stands above them. A Plan gives width, depth and the x and z of
// its centre, and front() is its edge towards +z. Designs of several blocks choose those centres
// so that the blocks touch.
constexpr Coat kCopperRoof{Strip::RoofSheets, 0x55997a};
constexpr Coat kLimewash{Strip::Plaster, 0xfffcf4};
constexpr unsigned kPoliceBlue = 0x2a56a8;

/// Arches below, windows above, under a hipped roof. Gives the height of the eaves.
float classicalHall(Mason& m, Plan plan, float upperFloors, unsigned tint, Coat roof) {
    // The upper walls start wherever storeys says the arcade ends, so the 1.3 can change without
    // leaving a gap. The cornice at the same height covers the seam between the two wall strips.
    const float ceiling = storeys(m, plan, 1.3f, {Strip::StuccoArches, tint});
    const float eaves = ceiling + upperFloors * kStoreyHeight;
    m.walls(plan, ceiling, eaves, {Strip::StuccoWindows, tint});
    cornice(m, plan, ceiling);
    hipRoof(m, plan, eaves, 3, roof);
    return eaves;
}

// onEachSide calls back in a frame turned to each side in turn, with that side's width and its
// distance from the plan's centre, so one row written for the front serves all round.
void archesAllRound(Mason& m, Plan plan, int count, float height, Vec2 size) {
    m.onEachSide(plan, [&](float width, float z) {
        windowRow(m, Picture::ArchedWindow, count, width, z, height, size);
    });
}

/// Rows of seats that rise towards the back, with people on them.
void terraces(Mason& m, Plan plan, int rows) {
    const float step = plan.depth / float(rows);
    for (int row = 0; row < rows; ++row) {
        // With the grandstand's depth of 9 and six rows the step is 1.5: row 5 has its front edge
        // at 4.5 - 7.5 = -3 and its floor at 1.2 + 4.25 = 5.45.
        const float front = plan.front() - float(row) * step, floor = 1.2f + 0.85f * float(row);
        m.box({plan.width, step, 0, front - step / 2}, -kFoundationDepth, floor, kConcrete);
        const float w = plan.width / 2 - 0.3f;
        // One flat picture per row, leaning back. Its top stops 0.05 in front of the next step's
        // riser, so the two do not cut into each other.
        m.face({w, floor, front - 0.3f}, {-w, floor, front - 0.3f},
               {-w, floor + 1.1f, front - step + 0.05f}, {w, floor + 1.1f, front - step + 0.05f},
               {Strip::Crowd});
    }
}

/// Closes each end of the terraces, so that the steps do not show as bare concrete from aside.
void terraceEnds(Mason& m, Plan plan, float backHeight, Coat coat) {
    constexpr float kClear = 0.06f;  // metres outside the steps' own ends, which would flicker
    const float front = plan.front(), back = plan.front() - plan.depth,
                half = plan.width / 2 + kClear;
    for (const float x : {plan.x - half, plan.x + half}) {
        // The sloping top edge must stay above every step. With a backHeight of 6.7 and six rows
        // it is at 1.35 + 5.35 * 5 / 6 = 5.81 over the front edge of the last step, whose floor is
        // at 5.45.
        const Vec3 lowFront{x, -kFoundationDepth, front}, lowBack{x, -kFoundationDepth, back},
            highFront{x, 1.35f, front}, highBack{x, backHeight, back};
        // Both sides: the inner one shows above the steps from the front.
        m.face(lowFront, lowBack, highBack, highFront, coat);
        m.face(lowBack, lowFront, highFront, highBack, coat);
    }
}

}  // namespace

void hospital(Mason& m) {
    const Plan ward{42, 12, 0, -3}, lobby{12, 6, 0, 6};
    const float eaves = storeys(m, ward, 4, {Strip::RibbonWindows, 0xf2fbff}, {Strip::Panels});
    flatRoof(m, ward, eaves, paint(0x5fb4b0));
    roofVents(m, ward, eaves);
    const float ceiling = storeys(m, lobby, 1, {Strip::RibbonWindows});
    m.box(lobby.grown(0.6f), ceiling, ceiling + 1.5f, kTrim);
    nameBoard(m, Name::Hospital, {0, ceiling + 0.75f, lobby.front() + 0.6f}, 7);
    m.picture(Picture::GlassDoor, {0, 1.6f, lobby.front()}, {3.4f, 3.1f});
    // The ward's front is at -3 + 6 = 3, so this slab, 1 deep, reaches from z = 3 to 4. The
    // first-aid sign hangs on that outer face, hence its ward.front() + 1; change the two
    // together.
    m.box({6, 1, 0, ward.front() + 0.5f}, ceiling, eaves + 2, paint(0x5fb4b0));
    m.picture(Picture::FirstAid, {0, eaves - 1.2f, ward.front() + 1}, {4.2f, 4.2f});
}

void bank(Mason& m) {
    // The hall is set back by 1.5 to leave room for the portico: it ends at z = 4.5, and the board
    // 3 further out is at 7.5, which is half of the whole depth of 15.
    const Plan plan{18, 12, 0, -1.5f};
    const Coat roof{Strip::RoofSheets, 0x66717c};
    const float eaves = classicalHall(m, plan, 1, 0xcfe3d2, roof);
    portico(m, plan.front(), 4, eaves, roof);
    nameBoard(m, Name::Bank, {0, eaves - 0.4f, plan.front() + 3}, 5.4f);
}

void policeStation(Mason& m) {
    const Plan plan{24, 12};
    const float eaves = storeys(m, plan, 2, {Strip::PaleBrickWindows});
    cornice(m, plan, kFloorLevel + kStoreyHeight, paint(kPoliceBlue));
    hipRoof(m, plan, eaves, 2.4f, {Strip::RoofSheets, 0x4673b8});
    entrance(m, -1.5f, plan.front(), Picture::SteelDoor, paint(kPoliceBlue));
    nameBoard(m, Name::Police, {-1.5f, 3.85f, plan.front() + 1.2f}, 6);
    // The mast starts below the roof's surface, which is about 2 above the eaves at this point, so
    // that no gap shows at its foot.
    m.beam({7, eaves + 1, 0}, {7, eaves + 9, 0}, 0.1f, kSteel);
    flagPole(m, {-1.5f, eaves + 2, 0}, 4, kPoliceBlue);
}

void townHall(Mason& m) {
    const Plan plan{36, 15, 0, -1.5f}, tower{5, 5, 0, -1.5f};
    const unsigned ochre = 0xffdb8a;
    const float eaves = classicalHall(m, plan, 2, ochre, kCopperRoof);
    portico(m, plan.front(), 6, eaves, kCopperRoof);
    nameBoard(m, Name::TownHall, {0, eaves - 0.4f, plan.front() + 3}, 6.5f);
    const float top = eaves + 9;
    // These walls start inside the main roof. That roof rises 3 over a half depth of 7.5, so at
    // the tower's face, 2.5 from the middle, it is about 2 above the eaves, and the lowest metre
    // of the tower is hidden.
    m.walls(tower, eaves + 1, top, {Strip::Plaster, ochre});
    cornice(m, tower, top - 4.2f);
    m.onEachSide(tower, [&](float, float z) {
        // The clock covers top - 3.7 to top - 0.5, which keeps it clear of the cornice at top -
        // 4.2.
        m.picture(Picture::Clock, {0, top - 2.1f, z}, {3.2f, 3.2f});
    });
    hipRoof(m, tower, top, 5, kCopperRoof, 0.35f);
    // A short, stout staff right on the spire: a long thin one vanishes from the square, and
    // the flag seems to float.
    flagPole(m, {0, top + 4.9f, tower.z}, 1.8f, 0xd8372d, 0.22f);
}

void church(Mason& m) {
    // From back to front the blocks cover z = -11..1, 1..7 and 7..13. Moving or resizing one means
    // shifting the others, or a gap opens.
    const Plan nave{12, 12, 0, -5}, aisle{8, 6, 0, 4}, belfry{6, 6, 0, 10};
    const Coat dome = m.pick({kGold, paint(0x2f6fc4), paint(0x2f9468)});
    const float eaves = storeys(m, nave, 3.2f, kLimewash);
    archesAllRound(m, nave, 3, 3.4f, {1.7f, 3});
    archesAllRound(m, nave, 3, 7.8f, {1.4f, 2.4f});
    cornice(m, nave, 5.8f);
    hipRoof(m, nave, eaves, 2.2f, kCopperRoof);
    onionDome(m, {0, eaves + 1.4f, nave.z}, 2.7f, kLimewash, kGold);
    m.onEachSide(nave, [&](float, float) {
        // One dome at a corner becomes four through the quarter turns. This relies on the nave
        // being square.
        onionDome(m, {3.9f, eaves + 0.5f, 3.9f}, 1.25f, kLimewash, dome);
    });
    // The aisle's walls are built while the arguments are worked out: storeys adds them and
    // returns the eaves for the roof.
    frontGableRoof(m, aisle, storeys(m, aisle, 1.6f, kLimewash), 2, kCopperRoof, kLimewash);
    archesAllRound(m, aisle, 2, 3, {1.4f, 2.4f});
    const float bells = storeys(m, belfry, 4.8f, kLimewash);
    for (const float height : {7.6f, 12.6f}) {
        // Each arch is 3.3 tall about its height, so its foot is 1.65 below; the cornice at 2.4
        // below runs clear under it, like a sill.
        cornice(m, belfry, height - 2.4f);
        archesAllRound(m, belfry, 1, height, {2, 3.3f});
    }
    hipRoof(m, belfry, bells, 6.5f, kCopperRoof, 0.3f);
    onionDome(m, {0, bells + 5.4f, belfry.z}, 0.9f, kLimewash, kGold);
    m.picture(Picture::WoodenDoor, {0, 1.8f, belfry.front()}, {2.4f, 3.2f});
}

void school(Mason& m) {
    const Plan main{24, 12, 0, -3};
    const Coat roof{Strip::RoofSheets, 0x8a4a3a};
    hipRoof(m, main.grown(0.01f), storeys(m, main, 3, {Strip::RedBrickWindows}), 2.6f, roof);
    for (const float x : {-16.5f, 16.5f}) {
        // 16.5 less half the wing's width is 12, the half width of the main block, so the wings
        // meet its ends.
        const Plan wing{9, 18, x, 0};
        frontGableRoof(m, wing, storeys(m, wing, 2, {Strip::RedBrickWindows}), 2.6f, roof,
                       kLimewash);
    }
    entrance(m, -1.5f, main.front(), Picture::WoodenDoor);
    nameBoard(m, Name::School, {-1.5f, 3.8f, main.front() + 1.2f}, 5.5f);
    // The foot is a metre below the ground, in the yard between the wings.
    flagPole(m, {4, -1, 7}, 9, 0x2f6fc4);
}

void club(Mason& m) {
    const Plan plan{24, 18, 0, -1.5f};
    const Coat roof{Strip::RoofSheets, 0xa5503c};
    const float eaves = classicalHall(m, plan, 1, m.pick({0xf5b9a6u, 0xb5d8f0u}), roof);
    portico(m, plan.front(), 6, eaves, roof);
    nameBoard(m, Name::Club, {0, eaves - 0.35f, plan.front() + 3}, 6.5f);
}

void busStop(Mason& m) {
    const Coat wall{Strip::Plaster, m.pick({0x7fc0d8u, 0xf2c86au, 0x9ccf94u})};
    const Plan back{5.6f, 0.2f, 0, -0.9f};
    m.box(back, -kFoundationDepth, 2.5f, wall);
    m.picture(Picture::Poster, {0, 1.6f, back.front()}, {2.6f, 1.3f}, m.variant());
    for (const float x : {-2.7f, 2.7f})
        m.box({0.2f, 1.5f, x, -0.05f}, -kFoundationDepth, 2.5f, wall);
    leanRoof(m, {5.6f, 2}, 2.5f, 0.35f, {Strip::Corrugated, 0xc8503f}, kTrim);
    m.box({4.6f, 0.45f, 0, -0.55f}, 0.42f, 0.5f, kTimber);
    m.picture(Picture::RoadSign, {2.2f, 3.2f, 1.3f}, {0.7f, 0.7f}, int(RoadSignFace::BusStop));
    // Covers z = -1..0.7, the back wall and both side walls together, so the space under the roof
    // is solid too.
    m.solid({5.6f, 1.7f, 0, -0.15f}, 2.6f);
}

void policePost(Mason& m) {
    const Plan foot{3.6f, 3.6f}, cabin{5, 5};
    const float floor = storeys(m, foot, 0.8f, {Strip::PaleBrick});
    m.picture(Picture::SteelDoor, {0, 1.25f, foot.front()}, {1.6f, 2.2f});
    m.box(cabin.grown(0.08f), floor, floor + 0.9f, paint(kPoliceBlue));
    // The walls start behind the blue band, which stands 0.08 further out and hides their lower
    // edge.
    m.walls(cabin, floor + 0.3f, floor + 3, {Strip::RibbonWindows});
    hipRoof(m, cabin, floor + 3, 0.9f, {Strip::RoofSheets, 0x4673b8});
    m.onEachSide(cabin, [&](float, float z) {
        nameBoard(m, Name::TrafficPolice, {0, floor + 0.45f, z}, 3.8f);
    });
}

void grandstand(Mason& m) {
    const Plan plan{24, 9};
    const unsigned colour = m.pick({0x2f6fc4u, 0xd8473au, 0xe9b83au});
    terraces(m, plan, 6);
    terraceEnds(m, plan, 6.7f, {Strip::Corrugated, 0xd9dde0});
    m.box({24, 0.2f, 0, -4.6f}, -kFoundationDepth, 8.6f, {Strip::Corrugated, 0xd9dde0});
    for (const float x : {-11.8f, -4.0f, 4.0f, 11.8f}) m.post(x, 2.9f, 9.6f, 0.2f, kTrim);
    leanRoof(m, plan, 8.6f, 1.2f, {Strip::Corrugated, colour}, paint(colour));
    for (int board = 0; board < 4; ++board)
        m.picture(Picture::Sponsor, {6.0f * float(board) - 9, 0.62f, plan.front()}, {5.8f, 1.05f},
                  m.variant() + board);
    // A single box stands in for the steps, so the collider does not follow their slope.
    m.solid(plan, 6);
}

void controlTower(Mason& m) {
    const Plan shaft{4, 4}, cabin{6, 6};
    const float floor = storeys(m, shaft, 2, {Strip::Corrugated, 0xe9ecee});
    m.picture(Picture::SteelDoor, {0, 1.3f, shaft.front()}, {1.6f, 2.3f});
    m.box(cabin.grown(0.1f), floor, floor + 1, kSignalRed);
    m.walls(cabin, floor + 0.3f, floor + 3.2f, {Strip::RibbonWindows});
    m.box(cabin.grown(0.5f), floor + 3.2f, floor + 3.5f, kSignalRed);
    m.onEachSide(cabin, [&](float, float z) {
        nameBoard(m, m.pick({Name::Judges, Name::Weather}), {0, floor + 0.5f, z}, 4.6f);
    });
    flagPole(m, {0, floor + 3.5f, 0}, 3, 0xf2c23e);
}

}  // namespace tamrin::scenery
