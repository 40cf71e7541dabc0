// Works, stores and the buildings that serve cars.
#include <cmath>

#include "content/art/scenery/designs.h"
#include "content/art/scenery/parts.h"

namespace tamrin::scenery {

namespace {

constexpr Coat kZincRoof{Strip::Corrugated, 0xa3adb5};

void gates(Mason& m, std::initializer_list<float> places, float z, Vec2 size, unsigned tint) {
    // The centre is 0.1 lower than half the height, so a gate of 5 m runs from -0.1 to 4.9 and
    // leaves no slit at the foot.
    for (const float x : places)
        m.picture(Picture::RollerGate, {x, size.y / 2 - 0.1f, z}, size, 0, tint);
}

/// Red and white rings, as on anything tall enough to trouble an aircraft.
Coat warningBand(int band) { return {Strip::Concrete, band % 2 ? 0xf4f2ecu : 0xd8473au}; }

// The post ends at `canopy`, so the caller must pass the height of the roof's underside. The block
// reaches the same height and covers post and pump together.
void pumpIsland(Mason& m, float x, float z, float canopy) {
    m.box({3.6f, 1.0f, x, z}, -0.5f, 0.18f, kConcrete);
    m.post(x + 1.2f, z, canopy, 0.35f, kTrim);
    const Plan pump{0.95f, 0.5f, x - 0.4f, z};
    m.box(pump, 0.18f, 1.95f, kSignalRed);
    // Turning about the pump's own centre puts the same picture on its front and back.
    for (const float heading : {0.0f, 180.0f})
        m.at({pump.x, 0, z}, heading, [&] {
            m.picture(Picture::Pump, {0, 1.07f, 0.23f}, {0.9f, 1.7f});
        });
    m.solid({3.6f, 1.0f, x, z}, canopy);
}

}  // namespace

// The lower storey is plain brick and the tall windows start at the height that `storeys` returns.
// The roof, glazing and teeth are all measured from `eaves`, 4 m above that.
void works(Mason& m) {
    constexpr float kTooth = 6;
    const Plan plan{48, 24};
    const float ceiling = storeys(m, plan, 1.7f, {Strip::RedBrick});
    const float eaves = ceiling + 4;
    m.walls(plan, ceiling, eaves, {Strip::FactoryWindows});
    cornice(m, plan, ceiling, kConcrete);
    // Teeth are centred from x = -21 to 21 in steps of 6, which makes 8 and fills the 48 m front
    // exactly. A new width needs a new start and limit.
    for (int tooth = 0; - 21 + kTooth * float(tooth) < 24; ++tooth) {
        m.at({-21 + kTooth * float(tooth), 0, 0}, 90, [&] {
            // After the quarter turn a tooth's width runs along the building's depth, so the plan
            // is given as depth by tooth. The glazing stands 0.05 outside the tooth's edge and
            // stops at 2.5, just under the roof's rise of 2.6.
            leanRoof(m, {plan.depth, kTooth}, eaves, 2.6f, kZincRoof, {Strip::RedBrick});
            m.panel(0, kTooth / 2 + 0.05f, plan.depth, eaves + 0.2f, eaves + 2.5f,
                    {Strip::RibbonWindows});
        });
    }
    gates(m, {-16, 16}, plan.front(), {6, 5}, 0x6f9fc4);
    entrance(m, 0, plan.front(), Picture::SteelDoor);
    nameBoard(m, m.pick({Name::Works, Name::BoilerHouse}), {0, 4.5f, plan.front() + 0.1f}, 9);
}

void chimney(Mason& m) {
    constexpr float kShaft = 21, kBand = 3;
    m.turned({}, {{2.1f, -kFoundationDepth}, {1.45f, kShaft}}, 10, {Strip::RedBrick});
    // A band begins with the radius at which the last ended: band 1 starts at 1.45 - 0.07 = 1.38.
    // Five bands of 3 m end at 21 + 15 = 36 with radius 1.1, which is where the cap starts, so
    // these numbers change together.
    for (int band = 0; band < 5; ++band) {
        const float radius = 1.45f - 0.07f * float(band);
        m.turned({0, kShaft + kBand * float(band), 0}, {{radius, 0}, {radius - 0.07f, kBand}}, 10,
                 warningBand(band));
    }
    m.turned({0, 36, 0}, {{1.1f, -0.2f}, {1.3f, 0}, {1.3f, 0.3f}, {0, 0.3f}}, 10, kDarkSteel);
    m.solid({3.4f, 3.4f}, kShaft);
}

void warehouse(Mason& m) {
    const Plan plan{24, 18};
    const Coat sheets{Strip::Corrugated, m.pick({0x7fa6c6u, 0xd8cfb4u, 0x8fb08cu, 0xc98466u})};
    const float eaves = storeys(m, plan, 2, sheets);
    frontGableRoof(m, plan, eaves, 3, kZincRoof, sheets);
    gates(m, {-6, 6}, plan.front(), {5.5f, 4.8f}, 0xe8e8e4);
    m.picture(Picture::SteelDoor, {0, 1.2f, plan.front()}, {1.7f, 2.4f});
    nameBoard(m, Name::Warehouse, {0, 6.4f, plan.front()}, 7);
    // Seen after a quarter turn, the end wall is 12 m ahead, half the plan's 24. A row of 17 m
    // stays within the depth of 18.
    for (const float heading : {90.0f, 270.0f})
        m.at({}, heading, [&] {
            windowRow(m, Picture::PlainWindow, 5, 17, 12, 4.8f, {2.2f, 1.4f});
        });
}

void hangar(Mason& m) {
    constexpr int kRibs = 8;
    constexpr float kRadius = 8, kHalf = 15;
    const Coat skin{Strip::Corrugated, m.pick({0xc4ccd2u, 0x8fa382u})};
    // Ribs trace half an ellipse from x = 8 over the top to x = -8. Its height is 0.9 of the
    // radius: i = 4 stands 7.2 m above the floor, and i = 2 is at x = 5.66, 5.09 m up.
    const auto rib = [](int i, float z) {
        const float angle = kPi * float(i) / kRibs;
        return Vec3{kRadius * std::cos(angle), kFloorLevel + 0.9f * kRadius * std::sin(angle), z};
    };
    m.walls({2 * kRadius, 2 * kHalf}, -kFoundationDepth, kFloorLevel, kPlinth);
    // A pass draws the half of the roof with x above zero and the front end; the half turn
    // supplies the other half and the back. This needs an even number of ribs, so that one lies on
    // the ridge.
    for (const float heading : {0.0f, 180.0f}) {
        m.at({}, heading, [&] {
            for (int i = 0; i < kRibs / 2; ++i) {
                m.face(rib(i, -kHalf), rib(i, kHalf), rib(i + 1, kHalf), rib(i + 1, -kHalf), skin);
                // The end wall is filled in strips between a rib and its mirror image. For i = 3
                // these are ribs 3, 5, 4 and 4, so the top strip closes to a triangle.
                m.face(rib(i, kHalf), rib(kRibs - i, kHalf), rib(kRibs - i - 1, kHalf),
                       rib(i + 1, kHalf), {Strip::Corrugated, 0x6f8fae});
            }
            gates(m, {0}, kHalf, {7, 5.2f}, 0xe8e8e4);
        });
    }
    // The block is a little narrower and lower than the shell, because the sides curve inwards.
    m.solid({2 * kRadius - 0.6f, 2 * kHalf}, 6);
}

void garages(Mason& m) {
    const Plan plan{24, 6};
    const Coat brick{m.pick({Strip::PaleBrick, Strip::RedBrick})};
    m.walls(plan, -kFoundationDepth, 2.9f, brick);
    // The doors stand 0.05 in front of the brick so that the two surfaces don't coincide, and
    // start just below ground to hide the lower edge.
    m.panel(0, plan.front() + 0.05f, plan.width, -0.05f, 2.9f, {Strip::GarageDoors});
    leanRoof(m, plan, 2.9f, 0.35f, {Strip::Tar}, brick);
    m.solid(plan, 3);
}

void fillingStation(Mason& m) {
    constexpr float kCanopy = 4.8f;
    // The shop's front is at z = -3 and the canopy's back edge at -1, which leaves 2 m between
    // them.
    const Plan shop{12, 7, 0, -6.5f}, roof{20, 11, 0, 4.5f};
    const float ceiling = storeys(m, shop, 1, {Strip::Shopfront}, {Strip::Plaster});
    m.box(shop.grown(0.3f), ceiling, ceiling + 0.9f, kSignalRed);
    m.picture(Picture::GlassDoor, {-1.5f, 1.6f, shop.front()}, {2.4f, 3});
    m.box(roof, kCanopy, kCanopy + 0.3f, kTrim);
    m.box(roof.grown(0.1f), kCanopy + 0.3f, kCanopy + 1.2f, kSignalRed);
    // The width isn't needed here, because a board of 5.6 m fits the canopy's short side of 11 m
    // as well as the long one.
    m.onEachSide(roof, [&](float, float z) {
        nameBoard(m, Name::Petrol, {0, kCanopy + 0.7f, z}, 5.6f);
    });
    // The canopy has no supports of its own: the posts of the two islands carry it, so both take
    // the same height.
    for (const float x : {-5.5f, 5.5f}) pumpIsland(m, x, 1.2f, kCanopy);
    m.lampAt({0, kCanopy - 0.1f, roof.z});
}

void repairShop(Mason& m) {
    const Plan plan{18, 10};
    const float eaves = storeys(m, plan, 1.7f, {Strip::PaleBrick});
    flatRoof(m, plan, eaves, paint(0xe8862f));
    roofVents(m, plan, eaves);
    // Openings share one front and must not overlap: the gates cover x from -7.8 to 2.8, the door
    // 3.75 to 5.65 and the window 6.35 to 8.25, within a half width of 9.
    gates(m, {0.5f, -5.5f}, plan.front(), {4.6f, 4}, 0x5b92cc);
    m.picture(Picture::GlassDoor, {4.7f, 1.3f, plan.front()}, {1.9f, 2.5f});
    m.picture(Picture::PlainWindow, {7.3f, 2, plan.front()}, {1.9f, 1.6f});
    nameBoard(m, Name::Repairs, {0, 5, plan.front() + 0.1f}, 8);
}

void depot(Mason& m) {
    // The hall spans x from -18 to 9 and the office 9 to 18, so they touch, and both fronts lie at
    // z = 9.
    const Plan hall{27, 18, -4.5f, 0}, office{9, 12, 13.5f, 3};
    const Coat brick{Strip::RedBrick};
    const float eaves = storeys(m, hall, 2, brick, {Strip::FactoryWindows});
    // Three gables of 9 m, centred 9 m apart, cover the hall's 27 m without a gap.
    for (const float x : {-13.5f, -4.5f, 4.5f}) {
        frontGableRoof(m, {9, 18, x, 0}, eaves, 2.4f, kZincRoof, brick, 0.15f);
        gates(m, {x}, hall.front(), {5.6f, 5}, 0x5c9a6e);
    }
    nameBoard(m, Name::Depot, {hall.x, 6.1f, hall.front() + 0.1f}, 7.5f);
    // `storeys` builds the office walls first and hands their height to the roof.
    flatRoof(m, office, storeys(m, office, 2, {Strip::PaleBrickWindows}));
    entrance(m, office.x, office.front(), Picture::SteelDoor);
}

void sawmill(Mason& m) {
    // The mill fills the right half and the left is an open shed, but one roof covers `whole`.
    // Posts carry it where there are no walls.
    const Plan whole{24, 12}, mill{12, 12, 6, 0};
    const Coat boards{Strip::Planks, 0xc79a62};
    const float eaves = storeys(m, mill, 1.4f, boards);
    gableRoof(m, whole, eaves, 3, {Strip::Slate, 0xb8bcb8}, boards, 0.7f);
    m.picture(Picture::BarnGate, {6, 1.6f, mill.front()}, {4.4f, 3.2f});
    nameBoard(m, Name::Sawmill, {6, 3.75f, mill.front()}, 5);
    for (const float x : {-11.8f, -6.0f})
        for (const float z : {-5.8f, 5.8f}) m.post(x, z, eaves, 0.3f, kTimber);
    m.box({11, 1.6f, -5.5f, 1.5f}, -0.5f, 0.8f, kDarkSteel);
    // The log's axis is at 1.2 with radius 0.42, so it rests on the bench top at 0.8, sunk in by
    // 0.02.
    m.roller({-10, 1.2f, 1.5f}, {-2, 1.2f, 1.5f}, 0.42f, 7, paint(0x6e4c30), paint(0xe6c58e));
    // A thin disc in line with the log's axis. It reaches from x = -2.35 to -0.45, so it bites
    // 0.35 m into the log's end at -2.
    m.roller({-1.4f, 1.2f, 1.48f}, {-1.4f, 1.2f, 1.52f}, 0.95f, 12, kSteel, paint(0xd5dade));
    m.box({8, 2.4f, -6, -3}, -0.5f, 1.7f, {Strip::Siding, 0xf0cf94});
    // The shed looks open but is blocked up to the eaves, with its bench and stack inside.
    m.solid({12, 12, -6, 0}, eaves);
    // The pipe starts at the eaves, hidden under the roof, and rises 7 m, well past the ridge at
    // 3.
    m.turned({9, eaves, -2}, {{0.35f, 0}, {0.35f, 7}}, 6, kDarkSteel);
}

void silo(Mason& m) {
    m.turned({}, {{3, -kFoundationDepth}, {3, 12}}, 12, {Strip::Siding, 0xd0d6da});
    // The roof starts at 3.15, slightly wider than the wall's 3, so its edge covers the joint.
    m.turned({0, 12, 0}, {{3.15f, 0}, {0.5f, 1.9f}, {0.5f, 2.4f}, {0, 2.5f}}, 12,
             {Strip::RoofSheets, 0xb0553f});
    m.cutOut(Picture::Lattice, {0.3f, 0, 3.1f}, {-0.3f, 0, 3.1f}, {-0.3f, 12, 3.1f},
             {0.3f, 12, 3.1f}, kDarkSteel.tint);
    m.solid({5.2f, 5.2f}, 12);
}

void fuelTank(Mason& m) {
    // The rings are stacked by hand: 4.5 + 1 + 1.5 = 7, where the lid begins. Each base must equal
    // the top of the ring below.
    m.turned({}, {{5, -kFoundationDepth}, {5, 4.5f}}, 14, {Strip::Panels});
    m.turned({0, 4.5f, 0}, {{5, 0}, {5, 1}}, 14, kSignalRed);
    m.turned({0, 5.5f, 0}, {{5, 0}, {5, 1.5f}}, 14, kTrim);
    m.turned({0, 7, 0}, {{5, 0}, {0, 0.9f}}, 14, {Strip::RoofSheets, 0xc4ccd2});
    m.beam({1, -0.5f, 5.2f}, {1, 7.4f, 5.1f}, 0.25f, kSteel);
    m.solid({8.6f, 8.6f}, 7);
}

void waterTower(Mason& m) {
    // The shaft flares to 2.9 at 12.6 m to meet the tank, which has the same radius and the same 8
    // sides.
    m.turned({}, {{2.3f, -kFoundationDepth}, {1.9f, 11.5f}, {2.9f, 12.6f}}, 8, {Strip::RedBrick});
    m.turned({0, 12.6f, 0}, {{2.9f, 0}, {2.9f, 4}}, 8, {Strip::Planks, 0x7fa88c});
    // Starting at the axis adds a flat underside, which shows where the roof overhangs the tank by
    // 0.5.
    m.turned({0, 16.6f, 0}, {{0, 0}, {3.4f, 0}, {0, 2.4f}}, 8, {Strip::RoofSheets, 0xb0553f});
    // The porch gives the door a flat face at z = 2.0 + 0.4 = 2.4, in front of the round shaft.
    m.box({1.7f, 0.8f, 0, 2.0f}, -kFoundationDepth, 2.5f, kConcrete);
    m.picture(Picture::WoodenDoor, {0, 1.15f, 2.4f}, {1.4f, 2.2f});
    m.solid({4, 4}, 12);
}

void radioMast(Mason& m) {
    constexpr int kSections = 5;
    constexpr float kSection = 7.5f;
    for (int i = 0; i < kSections; ++i) {
        // A section loses 0.85 in width, so its top of 5 - 0.85 = 4.15 is the foot of the next.
        // The first starts 1 m below ground and the last ends at 36.5, which hides the foot of the
        // aerial at 36.
        const float width = 5 - 0.85f * float(i), bottom = kSection * float(i) - 1;
        trestle(m, width, width - 0.85f, bottom, bottom + kSection, 2 + i / 2,
                paint(warningBand(i).tint));
    }
    m.beam({0, 36, 0}, {0, 42, 0}, 0.16f, kTrim);
    m.roller({0, 29, 0.8f}, {0, 29, 1.3f}, 1, 10, kSteel, kTrim);
    m.roller({-1.1f, 24, 0}, {-1.6f, 24, 0}, 0.8f, 10, kSteel, kTrim);
    // The block is 8 m high, far short of the mast's top.
    m.solid({4.8f, 4.8f}, 8);
}

}  // namespace tamrin::scenery
