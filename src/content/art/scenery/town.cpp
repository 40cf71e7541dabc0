// Where townspeople live and shop.
#include "content/art/scenery/designs.h"
#include "content/art/scenery/parts.h"

namespace tamrin::scenery {

namespace {

unsigned pastel(const Mason& m) {
    return m.pick({0xffe2a0u, 0xf7c3b0u, 0xc4e4cfu, 0xc3dcf2u, 0xfff1d6u, 0xf2cf94u, 0xe3cde6u});
}

Coat sheetRoof(const Mason& m) {
    return {Strip::RoofSheets, m.pick({0x5f9470u, 0xb0553fu, 0x8b949cu, 0x86503fu, 0x587ea6u})};
}

// Wraps round after the trades of small shops, so larger boards such as the hospital's never turn
// up here: variant 9 gives Bread. The variant must not be negative.
Name trade(int variant) { return Name(variant % kShopTrades); }

/// A column of balconies that stands out from the wall at `z`.
void balconies(Mason& m, float x, float z, float eaves, unsigned tint) {
    // Centred half its depth in front of the wall, so the back lies flush with it. The 6 m are two
    // window bays.
    const Plan bay{6, 1.1f, x, z + 0.55f};
    // Starts one storey up, which leaves the ground floor free for doors.
    const float bottom = kFloorLevel + kStoreyHeight;
    m.walls(bay, bottom, eaves, {Strip::PanelBalconies}, {Strip::Panels, tint});
    m.box(bay.grown(0.06f), bottom - 0.15f, bottom, kConcrete);
    m.box(bay.grown(0.12f), eaves, eaves + 0.12f, kConcrete);
}

// Doors go on the front alone, while the balconies are built again after a half turn for the back.
// That turn also swaps left and right, so a list of bays should be symmetrical if both faces are
// to match.
void panelBlock(Mason& m, Plan plan, float floors, std::initializer_list<float> doors,
                std::initializer_list<float> bays) {
    const unsigned tint = m.pick({0xffffffu, 0xffe9c4u, 0xd6e6f5u, 0xf9d9c8u, 0xdcecd6u});
    // Only a deep block has windows in its ends: the tower with 18 m does, the long block with 12
    // m gets blank panels.
    const float eaves = storeys(m, plan, floors, {Strip::PanelWindows, tint},
                                {plan.depth > 12 ? Strip::PanelWindows : Strip::Panels, tint});
    flatRoof(m, plan, eaves,
             paint(m.pick({0x4f86b8u, 0xc2603fu, 0xe8e4dau, 0x9a5a48u, 0x5c9a6eu})));
    roofVents(m, plan, eaves);
    for (const float x : doors) entrance(m, x, plan.front(), Picture::SteelDoor);
    for (const float heading : {0.0f, 180.0f})
        m.at({}, heading, [&] {
            for (const float x : bays) balconies(m, x, plan.front(), eaves, tint);
        });
}

void parasolTable(Mason& m, float x, float z, unsigned colour) {
    m.post(x, z, 2.4f, 0.06f, kTrim);
    m.turned({x, 0.2f, z}, {{0, 0.7f}, {0.55f, 0.72f}, {0.55f, 0.78f}, {0, 0.78f}}, 8, kTrim);
    // The profile returns to the axis at both ends, which gives the parasol an underside as well
    // as a top.
    m.turned({x, 2.2f, z}, {{0, 0.1f}, {1.4f, 0}, {0, 0.65f}}, 8, paint(colour));
    for (const float side : {-0.95f, 0.95f}) m.box({0.4f, 0.4f, x + side, z}, 0.2f, 0.66f, kTimber);
}

}  // namespace

// Doors sit in the middle of 3 m bays and between the balconies, which reach 3 m to either side of
// their centres. The door at 13.5 has balconies up to 9 on one side and from 15 on the other.
void panelFlats(Mason& m) { panelBlock(m, {48, 12}, 5, {-13.5f, -1.5f, 13.5f}, {-18, -6, 6, 18}); }

void towerFlats(Mason& m) { panelBlock(m, {24, 18}, 9, {-1.5f}, {-6, 6}); }

void brickFlats(Mason& m) {
    const Plan plan{36, 12};
    const float eaves = storeys(m, plan, 4,
                                m.pick<Coat>({{Strip::RedBrickWindows},
                                              {Strip::PaleBrickWindows},
                                              {Strip::PaleBrickWindows, 0xffdf9e}}));
    cornice(m, plan, kFloorLevel + kStoreyHeight);
    hipRoof(m, plan, eaves, 3.2f, sheetRoof(m));
    for (const float x : {-10.5f, 10.5f}) {
        entrance(m, x, plan.front(), Picture::WoodenDoor);
        // The roof is still about 2.4 m above the eaves here, so a stack that starts at 2 m leaves
        // no gap beneath it.
        chimneyStack(m, x, 1.5f, eaves + 2, eaves + 4.4f);
        // Small gables at x = -5.25 and 5.25, halfway between the chimneys and the middle of the
        // roof.
        frontGableRoof(m, {2.2f, 3, x / 2, 3.4f}, eaves + 1.1f, 1.1f, sheetRoof(m), kTrim, 0.2f);
    }
}

void townHouse(Mason& m) {
    const Plan plan{18, 12};
    const Coat stucco{Strip::StuccoWindows, pastel(m)};
    // Two storeys are listed twice and so fill two of the three choices.
    const float eaves = storeys(m, plan, m.pick({2.0f, 3.0f, 2.0f}), stucco);
    cornice(m, plan, kFloorLevel + kStoreyHeight);
    hipRoof(m, plan, eaves, 2.8f, sheetRoof(m));
    // The gable's front is at 3.6 + 3 = 6.6, which is 0.6 m ahead of the wall, and its back runs
    // into the main roof. Its plaster takes the tint of the walls so that they read as one.
    frontGableRoof(m, {6, 6, 0, 3.6f}, eaves + 0.2f, 1.9f, sheetRoof(m),
                   {Strip::Plaster, stucco.tint}, 0.3f);
    entrance(m, -1.5f, plan.front(), Picture::WoodenDoor, sheetRoof(m));
    for (const float x : {-5.0f, 5.0f}) chimneyStack(m, x, -1.5f, eaves + 1, eaves + 3.8f);
}

void shop(Mason& m) {
    const Plan plan{12, 9};
    const Coat wall{Strip::Plaster, pastel(m)};
    // The walls get their height from 1.4 storeys, but the roof, awning and board below are set in
    // plain metres. They have to be changed together.
    storeys(m, plan, 1.4f, wall);
    // Shopfront, door and board lie 0.05, 0.07 and 0.1 m in front of the wall. Two of them at one
    // depth would flicker through each other.
    m.panel(0, plan.front() + 0.05f, 11.4f, 0.3f, 3.2f, {Strip::Shopfront});
    m.picture(Picture::GlassDoor, {-1.42f, 1.45f, plan.front() + 0.07f}, {2.4f, 2.7f});
    flatRoof(m, plan, 4.7f, kTrim);
    awning(m, 0, plan.front(), 11.4f, 3.45f,
           m.pick({0x3f9a55u, 0xc9772eu, 0x2e9c8fu, 0x2f6fb5u, 0xc8443au}));
    nameBoard(m, trade(m.variant()), {0, 4.35f, plan.front() + 0.1f}, 7);
    for (const float heading : {90.0f, 270.0f})
        m.at({}, heading, [&] { windowRow(m, Picture::PlainWindow, 2, 8, 6, 2.2f, {1.6f, 1.6f}); });
    m.at({}, 180, [&] { m.picture(Picture::SteelDoor, {2, 1.5f, plan.front()}, {1.8f, 2.4f}); });
}

void shopHouse(Mason& m) {
    const Plan plan{24, 12};
    const unsigned tint = pastel(m);
    const float ceiling = storeys(m, plan, 1, {Strip::Shopfront}, {Strip::StuccoArches, tint});
    // The floors above start on top of the 1.1 m band, not at the ceiling, so their windows still
    // get two whole storeys of 3 m.
    const float eaves = ceiling + 1.1f + 2 * kStoreyHeight;
    m.box(plan.grown(0.1f), ceiling, ceiling + 1.1f, kTrim);
    m.walls(plan, ceiling + 1.1f, eaves, {Strip::StuccoWindows, tint});
    hipRoof(m, plan, eaves, 3, sheetRoof(m));
    for (const int side : {-1, 1}) {
        const float x = 6.0f * float(side);
        // Two trades that follow each other, so the neighbours always differ: variant 3 gives
        // PostOffice and Barber, and variant 4 wraps round to Groceries and Bread.
        nameBoard(m, trade(m.variant() * 2 + (side + 1) / 2),
                  {x, ceiling + 0.55f, plan.front() + 0.1f}, 5.4f);
        // Half a bay to the left of the board, which puts the doors at -7.5 and 4.5, in the middle
        // of a 3 m bay.
        m.picture(Picture::GlassDoor, {x - 1.5f, 1.6f, plan.front()}, {2.6f, 3});
        chimneyStack(m, x, -1, eaves + 1.5f, eaves + 4.2f);
    }
}

void supermarket(Mason& m) {
    const Plan plan{30, 18};
    const float ceiling = storeys(m, plan, 1, {Strip::Shopfront}, {Strip::PaleBrick});
    const Coat band{Strip::Corrugated, m.pick({0xe8862fu, 0x3f9a55u, 0x3b78bdu})};
    m.box(plan.grown(0.5f), ceiling, ceiling + 2.6f, band);
    flatRoof(m, plan.grown(0.4f), ceiling + 2.3f, kTrim);
    roofVents(m, plan, ceiling + 2.3f);
    // The band stands out 0.5 m from the walls, and the board has to go out as far to sit on its
    // face.
    nameBoard(m, Name::Supermarket, {0, ceiling + 1.25f, plan.front() + 0.5f}, 11);
    for (const float x : {-1.5f, 1.5f})
        m.picture(Picture::GlassDoor, {x, 1.6f, plan.front()}, {3, 3.1f});
}

void kiosk(Mason& m) {
    const Plan plan{3, 2.6f};
    const Coat boards{Strip::Corrugated, m.pick({0x3b78bdu, 0xe9b83au, 0x3f9a55u})};
    m.walls(plan, -kFoundationDepth, 0.7f, boards);
    m.walls(plan, 0.7f, 2.5f, {Strip::Shopfront});
    m.box(plan.grown(0.25f), 2.5f, 3.1f, boards);
    nameBoard(m, m.pick({Name::Newspapers, Name::Bread, Name::Flowers}),
              {0, 2.8f, plan.front() + 0.2f}, 2.8f);
    m.solid(plan, 3);
}

void cafe(Mason& m) {
    // Set back to leave room for the terrace. The cafe runs from z = -6 to 1 and the terrace from
    // 1 to 6, so they meet without a gap and the whole fills 12 by 12 m round the origin.
    const Plan plan{12, 7, 0, -2.5f};
    const Coat boards{Strip::Siding, m.pick({0xf6dca8u, 0xbfe0e6u})};
    const float eaves = storeys(m, plan, 1, {Strip::Shopfront}, boards);
    hipRoof(m, plan, eaves, 2.2f, {Strip::RoofTiles, 0xc75b3c}, 0.7f);
    m.picture(Picture::GlassDoor, {-1.5f, 1.7f, plan.front()}, {2.4f, 2.9f});
    // Cafe is listed twice, which makes Canteen one choice in three.
    nameBoard(m, m.pick({Name::Cafe, Name::Cafe, Name::Canteen}),
              {0, eaves + 0.75f, plan.front() + 0.6f}, 5.5f);
    const Plan terrace{12, 5, 0, 3.5f};
    m.box(terrace, -kFoundationDepth, 0.2f, kWeatheredPlanks);
    // Taller than the 0.2 m floor, so that the terrace with its tables is an obstacle and not a
    // step.
    m.solid(terrace, 1);
    for (const float x : {-4.0f, 0.0f, 4.0f})
        parasolTable(m, x, 3.9f, x == 0 ? 0xf2c23e : 0xd8473a);
}

}  // namespace tamrin::scenery
