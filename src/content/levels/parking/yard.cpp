// The yard that is fitted round a course, and the town round the yard.

#include <span>

#include "content/levels/parking/parking_level.h"

namespace tamrin::parking {
namespace {

constexpr float kMargin = 10;  // metres between a course and the kerb
constexpr float kLeastWidth = 46;
constexpr float kPavement = 3.5f;
constexpr float kBayWidth = 2.8f, kBayDepth = 5.2f;

/// One edge of the yard, walked with the yard on the right.
struct Side {
    // The heading runs along the edge, so outwards is to the left and a negative value lies inside
    // the yard: at(10, -3) is 10 m on and 3 m in.
    Pose start;
    float length;

    /// Facing into the yard.
    Pose at(float along, float outwards) const { return start.moved(along, -outwards).turned(90); }
};

// Clockwise from the least corner, each side starting where the one before ends. That keeps the
// yard on the right, which Side::at relies on.
std::array<Side, 4> sidesOf(Area yard) {
    const Vec2 size = yard.size();
    return {{{{yard.min, 0}, size.y},
             {{{yard.min.x, yard.max.y}, 90}, size.x},
             {{yard.max, 180}, size.y},
             {{{yard.max.x, yard.min.y}, 270}, size.x}}};
}

// Rows of two sides must not meet in a corner. A row reaches 5.4 m into the yard, and the first
// bay of the next side begins at 8.2 - 1.4 = 6.8 m, which leaves 1.4 m between them.
void addBays(Venue& venue, const Side& side) {
    // The bays step by summing their width, and what stands in them comes from the venue's one
    // random stream: counting the steps instead could round a side to a bay more or less and move
    // all that the venue lays after it.
    // NOLINTNEXTLINE(clang-analyzer-security.FloatLoopCounter)
    for (float along = kBayDepth + 3; along < side.length - kBayDepth - 3; along += kBayWidth) {
        const Pose bay = side.at(along, -kBayDepth / 2 - 0.2f);
        venue.outline(bay.at, {kBayWidth, kBayDepth}, bay.heading, 0.1f);
        if (!venue.random.oneIn(5)) continue;
        // Only half turns are added, so the box of the hazard fits the car whichever way it faces.
        venue.car(bay.at, bay.heading + 180 * venue.random.integer(0, 2));
        addHazard(venue, bay, sizeOf(Prop::Car));
    }
}

void addPavement(Venue& venue, const Side& side) {
    venue.smear({side.at(0, 0).at, side.at(side.length, 0).at}, 2.4f, 0.25f);
    // Running past both ends by the pavement's width makes the walls of neighbouring sides meet at
    // the corner.
    venue.wall(venue.random.oneIn(2) ? Scenery::Hedge : Scenery::IronFence,
               {side.at(-kPavement, kPavement).at, side.at(side.length + kPavement, kPavement).at});
    constexpr float kFirst = 4, kPitch = 11;  // metres
    // A 46 m side gets places at 4, 15, 26 and 37 m: a lamp, a bench, a lamp and a sign.
    for (int index = 0; kFirst + kPitch * float(index) < side.length; ++index) {
        const float along = kFirst + kPitch * float(index);
        const Pose kerbside = side.at(along, 0.9f), back = side.at(along, kPavement - 1);
        if (index % 2 == 0) venue.put(Scenery::StreetLamp, kerbside.at, kerbside.heading);
        else if (index % 4 == 1) venue.put(Scenery::Bench, back.at, back.heading);
        else
            venue.put(Scenery::RoadSign, kerbside.at, kerbside.heading, int(RoadSignFace::Parking));
        if (!venue.random.oneIn(4)) venue.tree(side.at(along + 4, kPavement + 2.5f).at);
    }
}

// Lines a side with buildings whose fronts stand setBack metres from the yard. The row starts
// before the corner and may run past the far one, since the line is longer further out: with 11 m
// and a 46 m side it goes from -7 to at most 55.
void addBuildings(Venue& venue, const Side& side, std::span<const Scenery> kinds, float setBack) {
    for (float along = 4 - setBack; along < side.length;) {
        const Scenery kind = venue.random.pick(kinds);
        const int variant = venue.random.integer(0, 60);
        // Measured on the same variant that is shown, as the width decides the step.
        const Vec3 size = sceneryModel(kind, variant).size;
        // A building too wide for the rest gives way to a tree. The next pass picks again and may
        // find a narrower one; both branches move on, so the loop ends.
        if (along + size.x > side.length + setBack - 2) {
            venue.tree(side.at(along + 3, setBack + 4).at);
            along += 7;
            continue;
        }
        const Pose plot = side.at(along + size.x / 2, setBack + size.z / 2);
        venue.show(kind, plot.at, plot.heading, variant);
        along += size.x + venue.random.real(2, 6);
    }
}

void addPlanter(Venue& venue, Vec2 at) {
    constexpr float kRadius = 2.6f;
    std::vector<Vec2> edge = arcPoints(at, kRadius, 0, 360, 1.3f);
    // A full circle ends where it began, so the repeated last point is dropped.
    edge.pop_back();
    venue.island(edge);
    if (venue.random.oneIn(3)) venue.show(Scenery::ParkLamp, at);
    else venue.show(Scenery::Birch, at);
    venue.show(Scenery::Bush, at + directionOf(venue.random.real(0, 360)) * 1.3f);
    // A square box stands in for the round island: 4.42 m wide against 5.2 m across.
    addHazard(venue, {at}, {1.7f * kRadius, 1, 1.7f * kRadius});
}

void addStore(Venue& venue, Vec2 at) {
    venue.show(Scenery::Container, at + Vec2{0, 1.3f});
    venue.show(Scenery::Pallets, at + Vec2{-1.9f, -1.2f}, 8);
    venue.show(Scenery::Crate, at + Vec2{0.1f, -1.1f}, -14);
    venue.show(Scenery::Barrel, at + Vec2{1.9f, -0.9f});
    // One box covers the whole group, so the car cannot drive in between its pieces.
    addHazard(venue, {at + Vec2{0, 0.3f}}, {6, 2.6f, 4.4f});
}

void addParkedPair(Venue& venue, Vec2 at) {
    for (const float side : {-0.5f, 0.5f}) {
        const Vec2 bay = at + Vec2{side * kBayWidth, 0};
        venue.outline(bay, {kBayWidth, kBayDepth}, 0, 0.1f);
        venue.car(bay, 180.f * venue.random.integer(0, 2));
        addHazard(venue, {bay}, sizeOf(Prop::Car));
    }
}

void fillFreeGround(Venue& venue, Area free, const Course& course, const Layout& layout) {
    constexpr float kGrid = 12.5f, kRoom = 5.5f;
    // Only the middle of a filler is tested, so kRoom has to cover its size too: a parked pair is
    // 5.6 by 5.2 m, and its corners are 3.8 m out. A lane's half width is added to that.
    const auto isFree = [&](Vec2 at) {
        return std::ranges::none_of(layout.obstacles,
                                    [&](const Obstacle& obstacle) {
                                        return obstacle.footprint().distanceTo(at) < kRoom;
                                    }) &&
               std::ranges::none_of(course.path, [&](const PathPoint& point) {
                   return glm::distance(point.pose.at, at) < kRoom + point.halfWidth;
               });
    };
    // The repeats are weights: a planter comes up three times in five.
    constexpr std::array kFillers{addPlanter, addPlanter, addPlanter, addParkedPair, addStore};
    // At least one cell, so the division below is never by zero. A 34 m side gives two cells and
    // three spots, at 0, 17 and 34 m.
    const Vec2 cells = glm::max(glm::floor(free.size() / kGrid), Vec2{1});
    for (int z = 0; float(z) <= cells.y; ++z) {
        for (int x = 0; float(x) <= cells.x; ++x) {
            const Vec2 at = free.min + free.size() * Vec2{float(x), float(z)} / cells;
            // The random draws happen only for free spots, so a moved obstacle can change the
            // fillers that follow.
            if (isFree(at) && !venue.random.oneIn(4)) venue.random.pick(kFillers)(venue, at);
        }
    }
}

}  // namespace

Area yardFor(const Layout& layout) {
    Area used;
    for (const Obstacle& obstacle : layout.obstacles)
        used = {glm::min(used.min, obstacle.pose.at), glm::max(used.max, obstacle.pose.at)};
    // The larger of 10 m and half of what is missing to 46: a course 20 m wide gets 13 on each
    // side, one of 60 gets 10.
    const Vec2 margin = glm::max(Vec2{kMargin}, (kLeastWidth - used.size()) / 2.f);
    // The chase camera needs more room behind the start.
    return {used.min - margin - Vec2{0, 3}, used.max + margin};
}

void dressYard(Venue& venue, const Course& course, const Layout& layout) {
    using enum Scenery;
    constexpr Scenery kStreet[] = {TownHouse, TownHouse, ShopHouse,  ShopHouse,   Shop,
                                   Cafe,      Garages,   BrickFlats, Supermarket, RepairShop};
    constexpr Scenery kSkyline[] = {PanelFlats, TowerFlats, TowerFlats, BrickFlats};

    const Area yard = yardFor(layout);
    venue.ground(yard, kPavement);
    venue.wear(yard);
    for (const Side& side : sidesOf(yard)) {
        addBays(venue, side);
        addPavement(venue, side);
        addBuildings(venue, side, kStreet, 11);
        addBuildings(venue, side, kSkyline, 40);
    }
    venue.woods(yard, 62, 80, 70);
    // Shrinking the yard by 12 m on each side keeps the fillers' middles well clear of the bays
    // along the kerb.
    fillFreeGround(venue, grown(yard, -kMargin - 2), course, layout);
}

}  // namespace tamrin::parking
