/*
 * Turns rough, hand-set points into exact hideouts that a car can reach. Each point is searched
 * outwards until a spot lies on free field, at the right distance from the nearest road, with a
 * clear and gentle way leading to it. Results keep the order of the points and are numbered on
 * from a first id. A point with no suitable spot ends the whole search with an exception.
 */
#include "content/collectibles/hideouts.h"

#include <span>
#include <stdexcept>

#include "data/keys.h"

namespace tamrin {

namespace {

// Metres.
constexpr float kNearestToRoad = 22, kFarthestFromRoad = 48;
constexpr float kWayWidth = 7, kRunOut = 7;
// Across the way, then along it.
constexpr Vec2 kTurningRoom{24, 20};
constexpr float kSearchRadius = 300;
// Rise per metre travelled, in the steepest direction.
constexpr float kSteepest = 0.16f;

// Roughly where each lies. The books are numbered on from map to map.
constexpr Vec2 kSummerBooks[] = {{110, 380},  {700, 610},  {1290, 300}, {1760, 540},  {1400, 920},
                                 {930, 1100}, {350, 1260}, {720, 1540}, {1330, 1860}, {1960, 1480}};
constexpr Vec2 kSecondBooks[] = {{2330, 470},  {2360, 900}, {2610, 1330}, {3090, 1420},
                                 {3690, 1380}, {3100, 985}, {3640, 560},  {2930, 350}};
constexpr Vec2 kWinterBooks[] = {{560, 2620},  {600, 3110},  {700, 3880}, {1190, 3300},
                                 {1590, 3580}, {1770, 3050}, {1520, 2700}};
// Guards only the total. Moving a book from one list to another also shifts the first numbers in
// firstBookOf.
static_assert(std::size(kSummerBooks) + std::size(kSecondBooks) + std::size(kWinterBooks) ==
              kBookCount);

// The position in this list is the piece's number, and so decides which part of the picture is
// found there.
constexpr Vec2 kPieces[kPuzzlePieceCount] = {
    {400, 2680},  {700, 2560},  {660, 2690},  {480, 2860},  {450, 3140},  {490, 3400},
    {520, 3610},  {420, 3730},  {860, 3965},  {700, 3710},  {720, 3400},  {880, 3200},
    {720, 3030},  {900, 2780},  {930, 2625},  {1090, 2815}, {1340, 2540}, {1690, 2640},
    {1560, 2770}, {1640, 2930}, {1765, 3260}, {1450, 3310}, {1420, 3510}, {1310, 3600},
    {1150, 3690}, {1200, 3910}, {1500, 3800}, {1830, 3790}, {1690, 3480}, {1120, 3400}};

// Samples the middle line every 2 m, comparing the ground there with points 2 m to the side and 2
// m ahead. The two rises form one slope vector, limited to 2 * 0.16 = 0.32 m: 0.2 and 0.2 give
// 0.28 and pass, 0.25 and 0.25 give 0.35 and fail.
bool isGentle(const MapPlan& plan, const Plot& way) {
    for (float along = -way.size.y / 2; along < way.size.y / 2; along += 2) {
        const auto height = [&](float x, float y) {
            return plan.groundHeight(way.toWorld({x, along + y}));
        };
        if (glm::length(Vec2{height(2, 0), height(0, 2)} - height(0, 0)) > 2 * kSteepest)
            return false;
    }
    return true;
}

// Rules out just the three uses named. Road has to pass, since the way and the turning room both
// begin on it.
bool isClear(const MapPlan& plan, const Plot& plot) {
    bool clear = true;
    plan.use.over(plot, 0, [&](Vec2, size_t i, float) {
        const LandUse use = plan.use.values[i];
        clear = clear && use != LandUse::Thing && use != LandUse::Water && use != LandUse::Garden;
    });
    return clear;
}

/// Whether a car can turn off the road, drive straight to the spot, and stop.
bool isReachable(const MapPlan& plan, Vec2 road, Vec2 spot) {
    // The caller has already checked the distance to the road, so the two points differ and the
    // direction is defined. For a spot 30 m away the way is 37 m long, run-out included.
    const Vec2 ahead = glm::normalize(spot - road), end = spot + ahead * kRunOut;
    const Plot way{(road + end) / 2.f, {kWayWidth, glm::distance(road, end)}, headingOf(ahead)};
    return isClear(plan, way) && isClear(plan, {road + ahead * 2.f, kTurningRoom, way.heading}) &&
           isGentle(plan, way);
}

/// The nearest suitable spot, found along a spiral.
Hideout hideoutNear(const MapPlan& plan, int id, Vec2 point) {
    constexpr float kGoldenAngle = 137.5f, kStep = 3;
    // The radius grows with the square root of n, which spreads the tries evenly over the area.
    // The first try is the point itself, number 100 lies 30 m out, and the search gives up at n =
    // 10000.
    for (float n = 0; std::sqrt(n) * kStep < kSearchRadius; ++n) {
        const Vec2 spot = point + directionOf(kGoldenAngle * n) * std::sqrt(n) * kStep;
        if (!plan.isFree({spot, Vec2{kWayWidth}}, LandUse::Field)) continue;
        const RoadPoint road = plan.roads.nearest(spot);
        const Vec3 turnOff = plan.roads.positionOf(road);
        if (road.distance > kNearestToRoad && road.distance < kFarthestFromRoad &&
            isReachable(plan, planOf(turnOff), spot))
            return {id, plan.ground(spot), turnOff};
    }
    throw std::runtime_error("no room to hide collectible " + std::to_string(id));
}

std::vector<Hideout> hideoutsNear(const MapPlan& plan, std::span<const Vec2> points,
                                  size_t firstId) {
    std::vector<Hideout> hideouts;
    // The size before the push is the point's position: with a first id of 11, the third point
    // gets 13.
    for (const Vec2 point : points)
        hideouts.push_back(hideoutNear(plan, int(firstId + hideouts.size()), point));
    return hideouts;
}

}  // namespace

std::vector<Hideout> bookHideouts(const MapPlan& plan, MapCode map) {
    // The first ids come to 1, 11 and 19, as in firstBookOf. A map that is neither of the two
    // tested gets the winter list.
    if (map == kSummerMap) return hideoutsNear(plan, kSummerBooks, 1);
    if (map == kSecondMap) return hideoutsNear(plan, kSecondBooks, 1 + std::size(kSummerBooks));
    return hideoutsNear(plan, kWinterBooks, 1 + std::size(kSummerBooks) + std::size(kSecondBooks));
}

std::vector<Hideout> puzzleHideouts(const MapPlan& plan) { return hideoutsNear(plan, kPieces, 0); }

}  // namespace tamrin
