// Village houses, farm buildings and what stands in the woods.
#include <cmath>

#include "content/art/scenery/designs.h"
#include "content/art/scenery/parts.h"

namespace tamrin::scenery {

namespace {

// Builds houses, farm buildings and woodland structures out of the Mason's walls, slabs, beams and
// pictures. Houses first raise their walls with storeys and hang the roof, chimney and gable
// windows on the eaves height it returns; villageHouse and logHouse only choose coats and leave
// the building to izba. Designs that do not use storeys call solid for their colliders themselves,
// the ruin through brokenWall, so a new one of that sort needs such a call. Details are often
// written once for the front and repeated by onEachSide, or by a turned frame from at.
constexpr Coat kSlateRoof{Strip::Slate, 0xc2c6c2};
constexpr Coat kShingles{Strip::RoofTiles, 0x9a8468};
constexpr Vec2 kCarvedWindow{1.75f, 2.1f};

// The u suffixes make pick return an unsigned; a plain hexadecimal literal here would be an int,
// which braces refuse to narrow into the tint.
Coat logWall(const Mason& m) { return {Strip::Logs, m.pick({0xc8975cu, 0x9c7650u, 0xb08a62u})}; }

void cornerPosts(Mason& m, Plan plan, float eaves, Coat coat) {
    m.onEachSide(plan, [&](float width, float z) {
        m.beam({width / 2, 0.4f, z}, {width / 2, eaves, z}, 0.3f, coat);
    });
}

/// The village house: three carved windows to the street, a gable over them and a porch at the
/// side.
void izba(Mason& m, Coat wall, Coat gable, Coat roof, Coat corners) {
    // The house covers x = -2.5..4.5 and the porch x = -4.7..-2.5, so they share the wall line at
    // -2.5. The house is off centre to keep the pair roughly centred on the origin.
    const Plan house{7, 9, 1, 0}, porch{2.2f, 4.4f, -3.6f, -1};
    const float eaves = storeys(m, house, 1, wall);
    frontGableRoof(m, house, eaves, 2.9f, roof, gable, 0.6f);
    cornerPosts(m, house, eaves, corners);
    cornice(m, house.grown(-0.1f), eaves - 0.1f);
    m.onEachSide(house, [&](float width, float z) {
        // Sides 7 wide are the gable ends and get three windows and a small one in the gable; the
        // 9 wide flanks get two. The test tells them apart only while the house is deeper than it
        // is wide.
        const bool gableEnd = width < house.depth;
        windowRow(m, Picture::CarvedWindow, gableEnd ? 3 : 2, width - 0.6f, z, 2, kCarvedWindow);
        if (gableEnd) m.picture(Picture::CarvedWindow, {0, eaves + 1.15f, z}, kCarvedWindow * 0.7f);
    });
    const float porchEaves = storeys(m, porch, 0.75f, gable);
    // In the turned frame the porch's depth lies along x, hence the swapped width and depth. The
    // frame is already centred on the porch, so the plan passed in has no offset.
    m.at({porch.x, 0, porch.z}, 90, [&] {
        leanRoof(m, {porch.depth, porch.width}, porchEaves, 0.6f, roof, gable);
    });
    m.picture(Picture::WoodenDoor, {porch.x, 1.5f, porch.front()}, {1.4f, 2.1f});
    m.box({1.6f, 0.9f, porch.x, porch.front() + 0.45f}, -kFoundationDepth, 0.3f, kWeatheredPlanks);
    // The stack starts inside the roof, whose surface is about 2.1 above the eaves here, a metre
    // from the ridge, and ends 0.8 above the ridge at eaves + 2.9.
    chimneyStack(m, 2, -1, eaves + 1.5f, eaves + 3.7f);
}

/// A wall along x with empty windows, of which some bays have fallen.
void brokenWall(Mason& m, float width, float z) {
    constexpr float kThickness = 0.6f;
    const Coat brick{Strip::RedBrick, 0xe8e0d4}, plaster{Strip::Concrete, 0xf0dca8};
    const float middle = z - kThickness / 2;
    // Height of the broken top at the left edge of the current bay. Each bay's right height is
    // handed on to the next at the end of the loop, so the tops meet without a jump.
    float left = m.random().real(4.6f, 7);
    // Stopping a metre short of the end keeps rounding from adding a bay beyond it. The outlines
    // are 3 wide, so they need a kBayWidth of 3: a wall of 12 has bays at x = -6, -3, 0 and 3.
    for (int bay = 0; - width / 2 + kBayWidth * float(bay) < width / 2 - 1; ++bay) {
        const float x = -width / 2 + kBayWidth * float(bay);
        const float right = m.random().real(4.4f, 7.2f);
        m.box({kBayWidth, kThickness + 0.1f, x + 1.5f, middle}, -kFoundationDepth, 1.2f, kPlinth);
        if (m.random().oneIn(4)) {
            // A fallen bay, one in four on average: the top sinks to 1.5 in the middle but still
            // meets both neighbours at their shared heights.
            m.slab({{x, 1.2f},
                    {x + 3, 1.2f},
                    {x + 3, right},
                    {x + 2.4f, 2.6f},
                    {x + 1.3f, 1.5f},
                    {x + 0.5f, 3},
                    {x, left}},
                   middle, kThickness, brick);
        } else {
            // The window is a notch in the lower edge of the outline, closed below by the plinth,
            // so no hole has to be cut. Its arch peaks at 3.85; the random tops start at 4.4 and
            // 4.5, which keeps some wall above it. Lower limits would let the outline cross
            // itself.
            m.slab({{x, 1.2f},
                    {x + 0.8f, 1.2f},
                    {x + 0.8f, 3.3f},
                    {x + 1.15f, 3.85f},
                    {x + 1.85f, 3.85f},
                    {x + 2.2f, 3.3f},
                    {x + 2.2f, 1.2f},
                    {x + 3, 1.2f},
                    {x + 3, right},
                    {x + 1.7f, m.random().real(4.5f, 6.5f)},
                    {x, left}},
                   middle, kThickness, m.random().oneIn(2) ? plaster : brick);
        }
        left = right;
    }
    // One box for the whole wall, so fallen bays and windows block the way as well.
    m.solid({width, kThickness, 0, middle}, 4);
}

}  // namespace

void villageHouse(Mason& m) {
    const unsigned tint =
        m.pick({0x62a878u, 0x62a0d4u, 0xeec658u, 0xc46a50u, 0x66bdb6u, 0xd9a46cu, 0x9a8fcfu});
    // The type is spelled out because nested braces give the compiler nothing to deduce it from.
    const Coat roof =
        m.pick<Coat>({{Strip::RoofSheets, 0xb5503c}, kSlateRoof, {Strip::RoofSheets, 0x5c9470}});
    izba(m, {Strip::Siding, tint}, {Strip::Planks, tint}, roof, kTrim);
}

void logHouse(Mason& m) {
    const Coat gable{Strip::Planks, m.pick({0xdcb77eu, 0x6fa6c8u, 0x7fae80u, 0xb89a74u})};
    izba(m, logWall(m), gable, m.pick<Coat>({kSlateRoof, {Strip::RoofSheets, 0x96503c}}),
         paint(0x6e4c30));
}

void cottage(Mason& m) {
    const Plan plan{9, 9};
    const bool red = m.variant() % 2 == 0;
    const Coat roof{Strip::RoofTiles, m.pick({0x5f8a68u, 0xc75b3cu, 0x7a5648u})};
    const float eaves =
        storeys(m, plan, 2, {red ? Strip::RedBrickWindows : Strip::PaleBrickWindows});
    frontGableRoof(m, plan, eaves, 3.2f, roof, {Strip::Siding, 0xfff0d0}, 0.6f);
    m.picture(Picture::PlainWindow, {0, eaves + 1.2f, plan.front()}, {1.3f, 1.3f});
    entrance(m, 3, plan.front(), Picture::WoodenDoor, roof);
    chimneyStack(m, -2, -1, eaves + 1, eaves + 3.6f);
}

void cabin(Mason& m) {
    const Plan room{6, 5, 0, -1};
    const float eaves = storeys(m, room, 0.8f, logWall(m));
    // The roof is 2 deeper than the room and covers the porch too: the room ends at z = 1.5, and
    // the deck, the roof and their posts carry on to about 3.5.
    frontGableRoof(m, {6, 7}, eaves, 2.2f, kShingles, kWeatheredPlanks, 0.5f);
    cornerPosts(m, room, eaves, paint(0x6e4c30));
    m.box({6, 2, 0, 2.5f}, -kFoundationDepth, 0.35f, kWeatheredPlanks);
    m.solid({6, 2, 0, 2.5f}, eaves);
    for (const float x : {-2.8f, 2.8f}) m.post(x, 3.3f, eaves, 0.2f, kTimber);
    m.picture(Picture::WoodenDoor, {1.3f, 1.45f, room.front()}, {1.3f, 2.1f});
    m.onEachSide(room, [&](float, float z) {
        // Off centre so that on the front, where the door covers x = 0.65..1.95, the window at
        // -1.7..-0.5 stays clear of it.
        m.picture(Picture::PlainWindow, {-1.1f, 1.8f, z}, {1.2f, 1.1f});
    });
    chimneyStack(m, -1.2f, -2, eaves + 0.8f, eaves + 2.7f);
}

/// A summer house on a garden plot: one room of painted boards under a steep roof, a loft window
/// in the gable and a glazed veranda across the front.
void dacha(Mason& m) {
    const Plan room{6, 4.2f, 0, -0.9f}, veranda{6, 2.2f, 0, 2.3f};
    const Coat boards{Strip::Siding, m.pick({0x7eaed0u, 0x9cc47eu, 0xeccf78u, 0xd8a080u})};
    const Coat roof =
        m.pick<Coat>({{Strip::RoofSheets, 0x5c9470}, {Strip::RoofSheets, 0xb5503c}, kSlateRoof});
    const float eaves = storeys(m, room, 0.85f, boards);
    frontGableRoof(m, room, eaves, 2.6f, roof, boards, 0.5f);
    cornerPosts(m, room, eaves, kTrim);
    m.onEachSide(room, [&](float width, float z) {
        // The 4.2 wide flanks get a window at room height; the 6 wide front and back get the loft
        // window in the gable instead.
        if (width < room.width) m.picture(Picture::PlainWindow, {0, 1.9f, z}, {1.1f, 1.1f});
        else m.picture(Picture::PlainWindow, {0, eaves + 0.9f, z}, {0.8f, 0.8f});
    });

    const float porchEaves = storeys(m, veranda, 0.6f, kTrim);
    // The half turn makes this roof slope the opposite way to the shed's, which is drawn unturned.
    m.at({veranda.x, 0, veranda.z}, 180, [&] {
        leanRoof(m, {veranda.width, veranda.depth}, porchEaves, 0.5f, roof, boards);
    });
    // Two centimetres outside the white walls, or the two surfaces would share a plane and
    // flicker. The windows and door use the same 0.02, and the panes start at 1.275, just above
    // these boards.
    m.walls(veranda.grown(0.02f), kFloorLevel, 1.2f, boards);
    // Shifts the row to x = -2.2..1.2, which leaves the right of the front for the door at
    // 1.65..2.55.
    m.at({-0.5f, 0, 0}, 0, [&] {
        windowRow(m, Picture::PlainWindow, 3, 3.4f, veranda.front() + 0.02f, 1.65f, {0.95f, 0.75f});
    });
    m.picture(Picture::WoodenDoor, {2.1f, 1.35f, veranda.front() + 0.02f}, {0.9f, 1.8f});
    m.box({1.1f, 0.6f, 2.1f, veranda.front() + 0.3f}, -kFoundationDepth, 0.28f, kWeatheredPlanks);
    chimneyStack(m, 1.3f, -2.2f, eaves + 0.8f, eaves + 2.5f);
}

void shed(Mason& m) {
    const Plan plan{3, 4};
    const Coat boards{Strip::Planks, m.pick({0xa8906fu, 0x7f9c80u, 0xb07a58u})};
    m.walls(plan, -kFoundationDepth, 2.1f, boards);
    leanRoof(m, plan, 2.1f, 0.6f, kSlateRoof, boards);
    m.picture(Picture::BarnGate, {0, 1.05f, plan.front()}, {1.9f, 2.1f});
    m.solid(plan, 2.4f);
}

void barn(Mason& m) {
    const Plan plan{12, 18};
    const Coat boards{Strip::Planks, m.pick({0xb5583fu, 0xa8906fu, 0xc79a62u})};
    const float eaves = storeys(m, plan, 1.3f, boards);
    frontGableRoof(m, plan, eaves, 4.4f, kSlateRoof, boards, 0.7f);
    cornerPosts(m, plan, eaves, kTrim);
    m.onEachSide(plan, [&](float width, float z) {
        // Only the 18 long flanks pass this test; the gable ends fall through to the gates.
        if (width > plan.width)
            return windowRow(m, Picture::PlainWindow, 5, width, z, 2.7f, {1.3f, 1});
        m.picture(Picture::BarnGate, {0, 1.95f, z}, {5, 4});
        m.picture(Picture::BarnGate, {0, eaves + 1.6f, z}, {1.8f, 1.7f});
    });
}

void chapel(Mason& m) {
    const Plan nave{6, 6, 0, -1.5f}, porch{4, 3, 0, 3};
    const float eaves = storeys(m, nave, 1.5f, logWall(m));
    hipRoof(m, nave, eaves, 5.5f, kShingles);
    onionDome(m, {0, eaves + 4.5f, nave.z}, 1.1f, kWeatheredPlanks, paint(0x4f9a86));
    m.onEachSide(nave, [&](float width, float z) {
        windowRow(m, Picture::CarvedWindow, 2, width, z, 2.9f, {1.4f, 1.9f});
    });
    frontGableRoof(m, porch, storeys(m, porch, 0.8f, logWall(m)), 1.8f, kShingles,
                   kWeatheredPlanks);
    m.picture(Picture::WoodenDoor, {0, 1.5f, porch.front()}, {1.6f, 2.3f});
}

void windmill(Mason& m) {
    const Vec3 hub{0, 10.4f, 3.3f};
    m.turned({}, {{3.6f, -kFoundationDepth}, {3.4f, 1}}, 8, kPlinth);
    m.turned({0, 1, 0}, {{3.3f, 0}, {2, 9}}, 8, kWeatheredPlanks);
    m.turned({0, 10, 0}, {{0, 0}, {2.5f, 0}, {1.8f, 1.5f}, {0, 2.7f}}, 8,
             {Strip::RoofTiles, 0xa5503c});
    m.box({1.8f, 1, 0, 3}, -kFoundationDepth, 2.6f, kWeatheredPlanks);
    m.picture(Picture::WoodenDoor, {0, 1.25f, 3.5f}, {1.4f, 2.2f});
    m.beam({0, hub.y, 1}, hub + Vec3{0, 0, 0.3f}, 0.45f, kTimber);
    for (int sail = 0; sail < 4; ++sail) {
        const float angle = radians(35.0f + 90.0f * float(sail));
        // across is out turned by a quarter and scaled to the sail's width of 1.7. The sails run
        // from 1.4 to 7.2 from the hub, and the lowest tip is 10.4 - 5.9 = 4.5 above the ground,
        // clear of the door.
        const Vec3 out{std::cos(angle), std::sin(angle), 0}, across = Vec3{-out.y, out.x, 0} * 1.7f;
        const Vec3 root = hub + out * 1.4f, tip = hub + out * 7.2f;
        m.beam(hub, tip, 0.2f, kTimber);
        m.face(root, tip, tip + across, root + across, {Strip::Planks, 0xfff2d8});
        // The same corners in the opposite order, so the sail shows from behind too.
        m.face(tip, root, root + across, tip + across, {Strip::Planks, 0xfff2d8});
    }
    m.solid({6, 6}, 10);
}

void ruin(Mason& m) {
    const Plan plan{12, 18};
    // The 2 centimetres move each wall's outer face past the ends of its neighbours, which would
    // otherwise lie in the same plane at the corners.
    m.onEachSide(plan, [&](float width, float z) { brokenWall(m, width, z + 0.02f); });
    m.beam({-5.5f, 4, 2}, {3, 0, 3}, 0.35f, kTimber);
    m.beam({5.5f, 3.5f, -4}, {-2, 0, -2}, 0.35f, kTimber);
    m.turned({1, -0.4f, -4}, {{3, 0}, {1.4f, 1.3f}, {0, 1.6f}}, 6, {Strip::Stone, 0xb58a74});
}

void lookoutTower(Mason& m) {
    constexpr float kDeck = 11;
    const Plan deck{4.4f, 4.4f};
    trestle(m, 5, 3.2f, -1, kDeck, 3, kTimber);
    m.box(deck, kDeck, kDeck + 0.2f, kWeatheredPlanks);
    balustrade(m, deck, kDeck + 0.2f, 0xb08a5c);
    m.onEachSide(deck, [&](float, float) {
        m.beam({2, kDeck, 2}, {2, kDeck + 2.7f, 2}, 0.16f, kTimber);
    });
    hipRoof(m, deck, kDeck + 2.7f, 1.7f, {Strip::RoofSheets, 0xb5503c});
    m.solid({4.8f, 4.8f}, kDeck);
}

void gazebo(Mason& m) {
    const Plan plan{4.4f, 4.4f};
    m.box(plan.grown(0.2f), -kFoundationDepth, 0.3f, kWeatheredPlanks);
    balustrade(m, plan, 0.3f, kTrim.tint);
    // z serves as both x and z, which puts a post on each corner only because the plan is square.
    m.onEachSide(plan, [&](float, float z) { m.post(z, z, 2.8f, 0.2f, kTrim); });
    hipRoof(m, plan, 2.8f, 1.6f, {Strip::RoofSheets, m.pick({0x4f9a86u, 0xb5503cu})});
    m.solid(plan, 2.8f);
}

void well(Mason& m) {
    const Plan shaft{1.5f, 1.5f};
    m.walls(shaft, -0.6f, 0.9f, logWall(m));
    // A dark sheet just below the rim stands in for the depth of the shaft.
    m.lid(shaft, 0.85f, paint(0x1c2630));
    for (const float x : {-0.72f, 0.72f}) m.post(x, 0, 2.1f, 0.14f, kTimber);
    m.roller({-0.7f, 1.45f, 0}, {0.95f, 1.45f, 0}, 0.12f, 6, kTimber, kDarkSteel);
    gableRoof(m, shaft, 2.05f, 0.65f, kShingles, kWeatheredPlanks, 0.25f);
    m.solid(shaft, 2);
}

void tent(Mason& m) {
    const unsigned cloth = m.pick({0xf08a2eu, 0x3d8fd1u, 0x6fa24au, 0xeec63eu, 0xd8473au});
    // Each pass builds one slope and one end; the half turn supplies the other two.
    for (const float heading : {0.0f, 180.0f}) {
        m.at({}, heading, [&] {
            const Vec3 peak{0, 1.9f, 1.9f}, flap{0, 1.5f, 1.93f};
            m.face({1.75f, -0.3f, -1.9f}, {1.75f, -0.3f, 1.9f}, peak, {0, 1.9f, -1.9f},
                   paint(cloth));
            // Giving the peak twice folds the four corners into a triangle. The dark flap does the
            // same, 0.03 further out so that it shows in front of the cloth.
            m.face({1.75f, -0.3f, 1.9f}, {-1.75f, -0.3f, 1.9f}, peak, peak,
                   {Strip::Plaster, cloth});
            m.face({0.6f, -0.3f, 1.93f}, {-0.6f, -0.3f, 1.93f}, flap, flap, paint(0x2c2a28));
            m.beam(peak, {0, -0.1f, 3.1f}, 0.03f, kTrim);
        });
    }
    // Narrower than the cloth, which is 3.5 wide at its foot.
    m.solid({2.4f, 3.6f}, 1.5f);
}

void siteHut(Mason& m) {
    const Plan plan{6, 2.6f};
    const Coat sheets{Strip::Corrugated, m.pick({0x4f86b8u, 0x6f9a62u, 0xe0a23cu})};
    m.walls(plan.grown(-0.3f), -kFoundationDepth, 0.3f, kDarkSteel);
    m.box(plan, 0.3f, 2.6f, sheets);
    gableRoof(m, plan, 2.6f, 0.35f, {Strip::RoofSheets, 0x9aa3aa}, sheets, 0.15f);
    m.picture(Picture::SteelDoor, {1.9f, 1.35f, plan.front()}, {1.3f, 2});
    for (const float x : {-1.9f, -0.1f})
        m.picture(Picture::PlainWindow, {x, 1.7f, plan.front()}, {1.1f, 1});
    m.turned({-2, 2.6f, -0.5f}, {{0.1f, 0}, {0.1f, 1.3f}}, 5, kDarkSteel);
    m.solid(plan, 2.6f);
}

}  // namespace tamrin::scenery
