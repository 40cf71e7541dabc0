/*
 * Builds the rows of houses along a map's roads, lines roads with fences, poles and plants, and
 * runs a rail fence round the map's edge. Both roadside jobs turn a stretch of road and one of its
 * sides into a Roadside, which converts metres along the way into places and headings, and walk it
 * from start to end. A house has to pass tests of length, room and slope before it is placed. Its
 * garden or forecourt comes afterwards, in the plot's own coordinates, where the house is the
 * origin and y grows towards the road.
 */
#include <algorithm>

#include "content/maps/kit/planning.h"
#include "content/maps/kit/site.h"

namespace tamrin::planning {
namespace {

constexpr float kSearchStep = 3;  // metres along the road between tries
constexpr float kBackGarden = 17;

/// One side of the way between two points.
class Roadside {
public:
    Roadside(const MapPlan& plan, Vec2 from, Vec2 to, float sign)
        : roads_(plan.roads),
          line_(roads_.lineOf(roads_.route(from, to), Lane::Centre)),
          sign_(sign) {}

    float length() const { return line_.length(); }
    /// `offset` metres beyond the pavement or shoulder.
    Vec2 at(float along, float offset) const {
        // Looking ahead and behind keeps a side road's mouth from being taken for the road itself.
        const float width = std::max(widthAt(along - 6), widthAt(along + 6));
        return line_.beside(along, sign_ * (width + offset));
    }
    // The right of the way times the opposite sign: with sign 1 the heading points to the left of
    // travel, with sign -1 to the right.
    float facingRoad(float along) const {
        return headingOf(rightOf(line_.directionAt(along)) * -sign_);
    }
    // Bridges are recorded per link while the way may cross several links, so the point is first
    // traced back to its nearest link.
    bool onBridge(float along) const {
        const RoadPoint point = roads_.nearest(planOf(line_.at(along)));
        return roads_.links[point.link].onBridge(point.along);
    }
    float alongRoad(float along) const { return headingOf(line_.directionAt(along)); }

private:
    // Half the road's breadth, from the centre line out. `along` may fall below 0 or beyond the
    // length, as at() asks 6 m to either side.
    float widthAt(float along) const {
        return standardOf(roads_.links[size_t(roads_.nearest(planOf(line_.at(along))).link)].kind)
            .outerWidth();
    }

    // Has to stay declared before line_, which is built from it. The plan must outlive the
    // Roadside.
    const RoadNetwork& roads_;
    Polyline line_;
    float sign_;
};

void dressGarden(Site& site, Scenery fence, Vec2 house, const Frontage& row, Random& random) {
    // The fence stops 1 m short of the middle of the gap. For houses 10 m wide with a gap of 8,
    // side is 8 and the centres are 18 m apart, which leaves 2 m between neighbours' fences.
    const float side = house.x / 2 + row.gap / 2 - 1, front = house.y / 2 + row.setback - 2.8f;
    // `hand` mirrors the garden: the dug patch lies on one side, the shed and the apple tree
    // behind the house on the other.
    const float back = -house.y / 2 - kBackGarden, hand = random.oneIn(2) ? 1.f : -1.f;
    site.enclose(fence, {-side, back}, {side, front});
    site.patch(Surface::Dirt, {0, house.y / 2 + row.setback / 2}, {2, row.setback});
    site.patch(Surface::Dirt, {hand * side * 0.4f, back + 7}, {side * 0.8f, 9});
    site.tryPut(Scenery::Shed, {-hand * (side - 3), back + 3.5f});
    site.tryPut(random.pick(std::array{Scenery::Woodpile, Scenery::Well, Scenery::Haystack,
                                       Scenery::Beehive}),
                {hand * (side - 2.5f), -house.y / 2 - 2.5f}, 90);
    site.tryPut(Scenery::AppleTree, {-hand * (side - 3.5f), back + 11});
    site.tryPut(random.pick(std::array{Scenery::AppleTree, Scenery::Birch, Scenery::Bush}),
                {hand * (side - 2), front - 2});
    site.tryPut(Scenery::Bush, {-hand * (side - 2), front - 1.8f});
    if (random.oneIn(2)) site.tryPut(Scenery::Bench, {3, front + 1.2f});
}

void dressForecourt(Site& site, Vec2 house, const Frontage& row, Random& random) {
    constexpr float kRoomForGreen = 6, kRoomForCars = 9, kBlockOfFlats = 30;
    const bool green = row.setback >= kRoomForGreen;
    site.patch(Surface::Paving, {0, house.y / 2 + row.setback / 2},
               {green ? 3.5f : house.x, row.setback + 0.6f});
    if (row.setback >= kRoomForCars && house.x >= kBlockOfFlats) {
        // The bays run from 3 m right of the middle to 1 m short of the house's end. A house of 40
        // m gets asphalt from 3 to 19 m and cars at 5, 7.9, 10.8, 13.7 and 16.6 m, each place
        // being filled by its own draw.
        const Vec2 bays{house.x / 4 + 1, house.y / 2 + row.setback - 2.6f};
        site.patch(Surface::Asphalt, bays, {house.x / 2 - 4, 5.6f});
        constexpr float kFirst = 5, kBayWidth = 2.9f;  // metres
        for (int bay = 0; kFirst + kBayWidth * float(bay) < house.x / 2 - 2; ++bay)
            if (random.oneIn(3)) site.park({kFirst + kBayWidth * float(bay), bays.y}, 180);
    }
    if (green) {
        const float y = house.y / 2 + row.setback - 2.2f;
        const Scenery tree =
            random.pick(std::array{Scenery::Birch, Scenery::Poplar, Scenery::Birch, Scenery::Oak});
        for (const float hand : {-1.f, 1.f}) {
            // At a setback of 9 m or more, trees keep to the left, because the right is where bays
            // go.
            if (hand < 0 || row.setback < kRoomForCars)
                site.row(tree, {hand * 7, y}, {hand * house.x / 2, y}, int(house.x / 15));
            site.row(Scenery::Bush, {hand * 4, house.y / 2 + 1.8f},
                     {hand * (house.x / 2 - 2), house.y / 2 + 1.8f}, int(house.x / 12));
        }
        site.tryPut(Scenery::Bench, {3, y - 0.5f}, -90);
        site.tryPut(Scenery::FlowerBed, {-4, y});
    }
    // Buildings under 30 m end here, without the yard that has the swing and the dumpsters.
    if (house.x < kBlockOfFlats)
        return site.scatter(random.oneIn(2) ? Scenery::Oak : Scenery::Poplar, {0, -house.y / 2 - 9},
                            5, 1);
    const float yard = -house.y / 2 - 10;
    site.scatter(Scenery::Birch, {0, yard - 6}, house.x / 2, 4);
    site.tryPut(Scenery::Swing, {-6, yard});
    site.tryPut(Scenery::Bench, {1, yard - 2});
    site.row(Scenery::Dumpster, {house.x / 2 - 6, yard + 4}, {house.x / 2 - 3, yard + 4}, 2, 180);
}

/// Whether a house there can be level with its doorstep without being dug in.
bool isGentle(const MapPlan& plan, const Plot& plot) {
    constexpr float kMostAlongFront = 1, kMostToBack = 2.6f;  // metres of rise or fall
    // The strip reaches 7 m to either side of the back wall and 6 m beyond each end. Only if it is
    // free may the back corners differ from the doorstep by up to 2.6 m; otherwise the limit is 1
    // m, as along the front.
    const bool canBeDug =
        plan.isFree({plot.toWorld({0, -plot.size.y / 2}), {plot.size.x + 12, 14}, plot.heading},
                    LandUse::Clear);
    // Takes a corner as -1 or 1 on each axis, with y = 1 at the front. Rise and fall count alike.
    const auto riseTo = [&](float x, float y) {
        return std::abs(plan.groundHeight(plot.toWorld(plot.size * Vec2(x, y) / 2.f)) -
                        plan.groundHeight(plot.toWorld({0, plot.size.y / 2})));
    };
    return std::max(riseTo(-1, 1), riseTo(1, 1)) < kMostAlongFront &&
           std::max(riseTo(-1, -1), riseTo(1, -1)) < (canBeDug ? kMostToBack : kMostAlongFront);
}

/// Builds the house with its left wall at `along` and returns its width, or 0 if there is no room.
float tryHouse(MapPlan& plan, const Roadside& side, float along, const Frontage& row,
               Placement house, Random& random) {
    // `house` is a copy, so the position and heading set below never reach the caller's design,
    // which can be tried again further on.
    const Vec2 size = footprintOf(house, plan.layout.snowy).size;
    const float middle = along + size.x / 2;
    if (along + size.x > side.length()) return 0;
    const Plot plot{side.at(middle, row.setback + size.y / 2), size, side.facingRoad(middle)};
    // With a garden, the tested ground runs from the front wall to 17 m behind the back wall and
    // is exactly as wide as the fence. Without one, it is the house and 1 m at each end.
    const Plot grounds = row.garden ? Plot{plot.toWorld({0, -kBackGarden / 2}),
                                           size + Vec2(row.gap - 2, kBackGarden), plot.heading}
                                    : Plot{plot.centre, size + Vec2(2, 0), plot.heading};
    if (!plan.isFree(grounds, row.garden ? LandUse::Field : LandUse::Garden)) return 0;
    if (!isGentle(plan, plot)) return 0;
    house.position = plan.ground(plot.centre);
    house.heading = plot.heading;
    // Dressing has to wait until the house stands, or a refused house would leave its fence and
    // shed behind.
    if (!stand(plan, house, LandUse::Garden)) return 0;
    Site site(plan, plot, random);
    if (row.garden) dressGarden(site, *row.garden, size, row, random);
    else dressForecourt(site, size, row, random);
    return size.x;
}

void buildRow(MapPlan& plan, const Roadside& side, const Frontage& row, Random& random) {
    constexpr int kPatience = 5;  // tries before a design gives way to another that may fit
    Placement house{};
    int tries = 0;
    for (float along = 0; along < side.length();) {
        // A design is drawn on the first try, after every fifth failure in a row and after each
        // success, which resets the count. If a house ends a try at 20 m, the next design is tried
        // at 20, 23, 26, 29 and 32 m, and another takes over at 35.
        if (tries++ % kPatience == 0) {
            house.kind = random.pick(row.designs);
            house.variant = anyVariantOf(house.kind, random);
        }
        const float width = tryHouse(plan, side, along, row, house, random);
        along += width > 0 ? width + row.gap : kSearchStep;
        if (width > 0) tries = 0;
    }
}

void lineSide(MapPlan& plan, const Roadside& side, const Lining& lining, Random& random) {
    // Zero spacing means an unbroken fence, whose step is the width of one panel. The step has to
    // be above zero or the loop below would not end.
    const float step = lining.spacing > 0 ? lining.spacing
                                          : sceneryModel(lining.thing, 0, plan.layout.snowy).size.x;
    // A last step that doesn't fit whole is dropped: at 30 m spacing, a road of 100 m gets things
    // at 0, 30 and 60 m but not at 90.
    for (float along = 0; along + step <= side.length(); along += step) {
        if (side.onBridge(along) || side.onBridge(along + std::min(step, 5.f))) continue;
        const Vec2 at = side.at(along, lining.offset);
        if (lining.spacing == 0) {
            const Vec2 next = side.at(along + step, lining.offset);
            // Panels face the road, which lies to the left of the way they are set.
            const bool forwards = turnBetween(next - at, directionOf(side.facingRoad(along))) < 0;
            standPanels(plan, lining.thing, 0, forwards ? at : next, forwards ? next : at,
                        LandUse::Verge);
            continue;
        }
        Placement thing{lining.thing, anyVariantOf(lining.thing, random), plan.ground(at),
                        side.facingRoad(along)};
        if (lining.thing == Scenery::PowerPole) thing.heading = side.alongRoad(along);
        if (lining.thing == Scenery::Billboard) thing.heading -= 70;
        if (isPlant(lining.thing)) {
            thing.heading = random.real(0.f, 360.f);
            thing.scale = Vec3(random.real(0.85f, 1.15f));
        }
        // The result is not used: where a thing can't stand, the walk simply goes on to the next
        // place.
        stand(plan, thing, thing.kind == Scenery::StreetLamp ? LandUse::Verge : LandUse::Garden);
    }
}

}  // namespace

void buildFrontages(MapPlan& plan, Random& random) {
    for (const Frontage& row : plan.layout.frontages)
        for (const float sign : signsOf(row.side))
            buildRow(plan, {plan, row.from, row.to, sign}, row, random);
}

void lineRoads(MapPlan& plan, Random& random) {
    for (const Lining& lining : plan.layout.linings)
        for (const float sign : signsOf(lining.side))
            lineSide(plan, {plan, lining.from, lining.to, sign}, lining, random);
}

void fenceEdge(MapPlan& plan) {
    const Vec2 low = plan.layout.low - kEdgeMargin, high = plan.layout.high + kEdgeMargin;
    // The first corner is repeated to close the ring. Going round in one direction keeps the map
    // on the same hand of all four sides.
    const Vec2 corners[]{low, {high.x, low.y}, high, {low.x, high.y}, low};
    for (int n = 0; n < 4; ++n)
        standPanels(plan, Scenery::RailFence, 0, corners[n], corners[n + 1], LandUse::Clear);
}

}  // namespace tamrin::planning
