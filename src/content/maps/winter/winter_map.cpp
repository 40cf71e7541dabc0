/*
 * Describes the winter map as data and turns it into the one plan that the rest of the winter code
 * shares. layout() gathers roads, settlement, collectibles, places and woods; winterMap() plans
 * it, dresses the courses and street, then takes out the two buildings that burn. This happens
 * once, on the first call of winterPlan(), buildingsThatBurn() or rallyLoop(), and later calls
 * return references to the same objects. Code that runs during that first build must not call any
 * of the three, because the map it would ask for is still being made.
 */
#include "content/maps/winter/winter_map.h"

#include "content/maps/winter/venues.h"
#include "data/blackboard.h"
#include "data/start_points.h"

namespace tamrin {
namespace {

using enum Scenery;
using enum RoadKind;

/// The waypoint that takes a road through a start point.
Waypoint start(size_t index, RoadKind kind = Snow) {
    // The index is a position in startPoints(kWinterMap). Reordering that list would therefore
    // bend the roads below to other places.
    return through(startPoints(kWinterMap)[index], kind);
}

// The same waypoint opens and closes the list, which makes the road a loop beginning at the
// rally's start. The points are traced three times: for the clearings, for the dressing and for
// rallyLoop(). A change here moves all of them together, but the distances along the loop in
// dressRallyLoop() and kRallyFinishAlong are fixed and need checking by hand.
Road rallyRoad() {
    const Waypoint line = through(kRallyGameStart, Trail);
    return {Trail,
            {line,
             straightTo({1230, 2619.5f}),
             {1310, 2632},
             {1375, 2665},
             {1372, 2725},
             {1310, 2735},
             {1255, 2695},
             {1190, 2682},
             {1130, 2715},
             {1070, 2715},
             {1048, 2668},
             {1070, 2626},
             line}};
}

// Start points 0 to 23 each appear on one of these roads, so a car set down at one is on a road;
// 18 appears twice because it closes the ring. Side roads begin and end at or near points of the
// roads they join, so moving a junction means editing both lists.
std::vector<Road> roads() {
    return {
        // The ring road, anticlockwise from the rally ground.
        {Snow, {start(18),    {1400, 2578}, {1560, 2560}, {1655, 2620}, start(2),     {1690, 2900},
                {1735, 3100}, {1730, 3330}, {1770, 3560}, {1805, 3750}, {1795, 3855}, start(0),
                {1520, 3900}, {1300, 3885}, {1080, 3860}, start(12),    {720, 3775},  {660, 3680},
                {650, 3560},  {680, 3410},  {750, 3305},  start(14),    {852, 3150},  {818, 3050},
                start(15),    {748, 2860},  start(16),    {810, 2690},  {910, 2665},  start(19),
                {1075, 2574}, {1160, 2560}, start(18)}},
        // The settlement's main street, and the roads north from it.
        {Snow,
         {{1708, 2980},
          start(1),
          {1500, 2945},
          start(3),
          {1310, 2915},
          {1228, 2955},
          start(4),
          {1138, 3090},
          start(5),
          {960, 3118},
          {847, 3120}}},
        {Snow,
         {{1645, 2985},
          {1632, 3045},
          {1555, 3112},
          start(7),
          {1410, 3310},
          start(10),
          {1292, 3510},
          {1280, 3620},
          start(9),
          {1255, 3880}}},
        {Snow,
         {{1505, 2947},
          {1478, 3020},
          start(6),
          {1305, 3135},
          {1230, 3230},
          {1180, 3370},
          start(11),
          {1085, 3545},
          {1110, 3640},
          {1120, 3750},
          {1105, 3863}}},
        {Snow,
         {{1305, 3135},
          {1295, 3060},
          {1305, 2916},
          {1272, 2850},
          start(17),
          {1140, 2768},
          {1060, 2785},
          {950, 2795},
          {850, 2835},
          {747, 2850}}},
        {Snow, {{1440, 3055}, {1510, 3155}}},
        rallyRoad(),
        {Trail, {{1170, 2561}, {1170, 2619}}},
        // Forest tracks.
        {Trail, {{822, 2683},      {770, 2620}, {660, 2595}, {520, 2590},      {435, 2640},
                 start(20, Trail), {520, 2850}, {480, 3050}, {520, 3250},      {450, 3420},
                 {420, 3570},      {385, 3700}, {400, 3762}, start(21, Trail), {550, 3800},
                 start(22, Trail), {760, 3930}, {900, 3935}, {985, 3900},      {1000, 3848}}},
        {Trail, {{650, 3582}, start(13, Trail), {421, 3568}}},
        {Trail, {{481, 3060}, {650, 3085}, {813, 3038}}},
        {Trail,
         {{1742, 3420},
          {1640, 3462},
          start(23, Trail),
          {1475, 3505},
          {1425, 3470},
          {1380, 3466},
          start(8, Trail),
          {1338, 3565},
          {1345, 3640},
          {1320, 3675},
          {1276, 3680}}},
        {Trail, {{1610, 3476}, {1615, 3560}, {1570, 3670}, {1480, 3770}, {1450, 3897}}},
        {Trail, {{1490, 2567}, {1480, 2690}, {1530, 2790}, {1610, 2830}, {1678, 2828}}},
        {Trail, {{735, 2612}, {700, 2690}, {630, 2745}}},
        // Down to the lake.
        {Trail, {{900, 3831}, {900, 3782}}},
    };
}

// The pairs of points pick out stretches of the streets laid in roads(), from near one waypoint to
// near another. If a street moves there, its pairs here have to follow, and so does the route in
// hangGarlands().
void addSettlement(MapLayout& map) {
    // Four of the frontages share this list. Log and village houses are entered twice and the
    // cottage once, a mix of two to two to one.
    const std::vector<Scenery> cottages{LogHouse, VillageHouse, LogHouse, VillageHouse, Cottage};
    map.frontages = {
        {{1620, 2985},
         {1320, 2915},
         Side::Both,
         {TownHouse, Shop, BrickFlats, ShopHouse, TownHouse},
         5,
         7},
        {{1495, 2975}, {1315, 3128}, Side::Both, {BrickFlats, TownHouse, PanelFlats}, 7, 8},
        {{1290, 2920}, {900, 3118}, Side::Both, cottages, 7, 15, PicketFence},
        {{1302, 3120}, {1240, 2820}, Side::Both, cottages, 7, 16, PlankFence},
        {{1635, 3035}, {1410, 3310}, Side::Both, cottages, 7, 18, PicketFence},
        {{1295, 3145}, {1200, 3310}, Side::Both, cottages, 7, 18, PlankFence},
        {{790, 2990}, {750, 2880}, Side::Both, {LogHouse, Cabin, Barn}, 8, 14, RailFence},
    };
    map.linings = {{{1640, 2985}, {1320, 2915}, Side::Both, Birch, 21, 2.5f},
                   {{1695, 2900}, {1730, 3330}, Side::Left, Poplar, 15, 5},
                   {{1740, 3440}, {1800, 3720}, Side::Left, RailFence, 0, 7},
                   {{1600, 3898}, {1120, 3865}, Side::Right, Haystack, 70, 14},
                   {{1600, 3898}, {1120, 3865}, Side::Right, RailFence, 0, 6},
                   {{480, 2770}, {490, 3120}, Side::Right, LogPile, 95, 5},
                   {{1600, 3600}, {1460, 3850}, Side::Right, LogPile, 110, 5},
                   {{830, 2680}, {1060, 2585}, Side::Right, Billboard, 110, 6},
                   {{1130, 2768}, {770, 2848}, Side::Left, PowerPole, 45, 3},
                   {{690, 3390}, {830, 3240}, Side::Right, Boulder, 37, 9},
                   {{1285, 3540}, {1260, 3830}, Side::Left, Birch, 13, 4},
                   {{1690, 2980}, {900, 3118}, Side::Right, StreetLamp, 38, 0.6f},
                   {{1498, 2965}, {1230, 3230}, Side::Right, StreetLamp, 38, 0.6f},
                   {{1640, 3010}, {1410, 3310}, Side::Left, StreetLamp, 42, 0.6f},
                   {{1700, 2940}, {1795, 3700}, Side::Right, PowerPole, 45, 3},
                   {{1140, 3420}, {1105, 3620}, Side::Left, GuardRail, 0, 0.8f}};
}

void addCollectibles(MapLayout& map) {
    // These are plan positions without heights. They all have to lie between map.low and map.high,
    // as the roads and places do.
    map.books = {{560, 2620},  {600, 3110},  {700, 3880}, {1190, 3300},
                 {1590, 3580}, {1770, 3050}, {1520, 2700}};
    map.puzzlePieces = {{400, 2680},  {700, 2560},  {660, 2690},  {480, 2860},  {450, 3140},
                        {490, 3400},  {520, 3610},  {420, 3730},  {860, 3965},  {700, 3710},
                        {720, 3400},  {880, 3200},  {720, 3030},  {900, 2780},  {930, 2625},
                        {1090, 2815}, {1340, 2540}, {1690, 2640}, {1560, 2770}, {1640, 2930},
                        {1765, 3260}, {1450, 3310}, {1420, 3510}, {1310, 3600}, {1150, 3690},
                        {1200, 3910}, {1500, 3800}, {1830, 3790}, {1690, 3480}, {1120, 3400}};
}

MapLayout layout() {
    MapLayout map{};
    // The two corners make the map 1500 m by 1600 m.
    map.low = {350, 2400};
    map.high = {1850, 4000};
    map.seed = 33;
    map.snowy = true;
    map.terrainOriginY = -9.1f;
    map.baseHeight = 21;
    map.roughness = 3.5f;
    map.hills = {{{630, 2745}, 150, 12},  {{620, 3250}, 130, 16}, {{1560, 3320}, 110, 10},
                 {{1680, 3660}, 110, 14}, {{980, 3280}, 120, 12}, {{980, 2950}, 120, 9},
                 {{1300, 2440}, 130, 12}};
    // The second lake overlaps the first and uses the same basin, so the two join in one sheet of
    // ice at one level. With half-lengths of 96 and 100 they cover 3409 to 3601 and 3555 to 3755,
    // which takes in the whole of iceLoop().
    map.lakes = {kIceLake, {{895, 3655}, {54, 100}, kIceLake.basin}};
    map.roads = roads();
    // The ordinary starts go first and keep the indexes they have in startPoints(kWinterMap); the
    // rally's start follows as the last entry.
    for (const StartPoint& point : startPoints(kWinterMap)) map.starts.push_back(point);
    map.starts.push_back(kRallyGameStart);
    map.places = winterPlaces();
    addSettlement(map);
    addCollectibles(map);
    // The line is traced from the waypoints because rallyLoop() needs ground heights from the
    // plan, and the plan is made from this layout.
    map.clearings = rallyClearings(traceSpline(rallyRoad().points));
    // Keeps the way open between the yard of "lake", centred at {900, 3782}, and the end of the
    // ice near 3755.
    map.clearings.push_back({{900, 3755}, {36, 40}, 0});
    map.woods = {{{620, 3250}, {70, 70}, {Boulder, Rock, Pine}, 17},
                 {{1050, 3480}, {35, 110}, {Boulder, Rock, Pine}, 16},
                 {{885, 3560}, {175, 215}, {Spruce, Spruce, Birch}},
                 {{1210, 2675}, {230, 100}, {Spruce, Pine, Spruce}},
                 {{540, 3150}, {230, 620}, {Spruce, Spruce, Spruce, Pine}},
                 {{1560, 3690}, {290, 270}, {Spruce, Spruce, Pine}},
                 {{620, 3860}, {300, 150}, {Spruce}},
                 {{1570, 2700}, {170, 170}, {Pine, Spruce}},
                 {{980, 2940}, {170, 130}, {Birch, Birch, Spruce}},
                 {{1010, 3280}, {170, 100}, {Pine, Spruce}},
                 {{1100, 2460}, {620, 75}, {Spruce}},
                 {{1200, 3680}, {70, 190}, {Birch, Spruce}}};
    map.wildTrees = {Spruce, Spruce, Pine, Birch};
    map.wildness = 0.5f;
    return map;
}

// The plan and the buildings taken out of it are kept together, since each is only right with the
// other: a building in `burning` is one that `plan` no longer has.
struct WinterMap {
    MapPlan plan;
    std::array<Placement, 2> burning{};
};

/// Takes the building of that design nearest to a place out of the plan.
Placement takeBuilding(MapPlan& plan, std::string_view place, Scenery kind) {
    // False sorts before true, so the pair puts the wanted kind first and distance second: a
    // warehouse 40 m away, {false, 40}, beats a crate 2 m away, {true, 2}. Distance matters for
    // the mansion, whose TownHouse design also stands along the settlement's streets. The plan
    // must hold a building of that kind, or the nearest thing of another kind is taken.
    const Vec3 stop = plan.place(place).stop;
    const auto building = std::ranges::min_element(plan.things, {}, [&](const Placement& thing) {
        return std::pair{thing.kind != kind, glm::distance(thing.position, stop)};
    });
    // Copied before the erase, which invalidates the iterator and moves later things down.
    const Placement taken = *building;
    plan.things.erase(building);
    return taken;
}

const WinterMap& winterMap() {
    static const WinterMap map = [] {
        WinterMap made{planMap(layout())};
        // Calling rallyLoop() here would come back to winterMap() while this static is still being
        // initialised, which C++ does not allow; hence the separate trace.
        dressRallyLoop(made.plan, traceSpline(rallyRoad().points));
        dressIceLake(made.plan);
        hangGarlands(made.plan);
        // Braces evaluate from left to right, so index 0 is the warehouse and 1 the mansion.
        // addWinterAttractions() relies on that order to give each its rule.
        made.burning = {takeBuilding(made.plan, "warehouse", Warehouse),
                        takeBuilding(made.plan, "mansion", TownHouse)};
        return made;
    }();
    return map;
}

}  // namespace

const MapPlan& winterPlan() { return winterMap().plan; }

const std::array<Placement, 2>& buildingsThatBurn() { return winterMap().burning; }

const Polyline& rallyLoop() {
    static const Polyline loop = [] {
        Polyline line = traceSpline(rallyRoad().points);
        // The spline is laid on the finished ground point by point. The first call therefore
        // builds the whole map if nothing has asked for it yet.
        for (size_t i = 0; i < line.size(); ++i)
            line.setHeight(i, winterPlan().groundHeight(planOf(line.points()[i])));
        return line;
    }();
    return loop;
}

}  // namespace tamrin
