/*
 * Lays out the summer map by hand and turns it into a plan once. layout fills a MapLayout with
 * terrain, water, woods and start points, takes roads, frontages, linings and fields from the
 * functions above it and the named places from summerPlaces, and summerPlan passes the result to
 * planMap. The pieces are tied together only by coordinates: roads meet where they list the same
 * point, and buildings, poles and rails name the stretch of road they belong to by its two ends. A
 * road that is moved therefore leaves behind whatever was typed beside it.
 */
#include "content/maps/summer/summer_map.h"

#include "data/blackboard.h"

namespace tamrin {
namespace {

using enum Scenery;
using enum RoadKind;

/// The start points that the roads are bent to, by their places in the summer table.
enum SummerStart {
    // These are indices into the table that startPoints returns for the summer map, so they must
    // follow its order. Names without a number count on from the one before: 2 is followed by 3, 4
    // and 5, and 7 by 8 to 11. Places 1 and 6 have no name here because no road is bent to them.
    // Inserting a row in the table shifts every number after it.
    kDachaStart = 0,
    kFarmStart = 2,
    kLakeStart,
    kForestStart,
    kSawmillStart,
    kRingStart = 7,
    kBendStart,
    kMillStart,
    kVillageStart,
    kMastStart
};

constexpr float kHighwayZ = 178.77f;  // puts the arrival in the westbound lane
// The tunnel and the road through it both use this value, so they stay in line. It is 160 east of
// the junction at x 1952, where that road leaves the ring, and 12 past the map's high corner at x
// 2100.
constexpr float kTunnelX = 2112;

// The town's grid.
constexpr float kWestStreet = 740, kSchoolStreet = 870, kMainStreet = 1000, kMarketStreet = 1130,
                kEastStreet = 1260;
// Streets are 130 apart in both directions. The outer four carry the town ring, and some of the
// inner ones run on past it to meet the country roads, as kBankStreet does to x 620 and
// kParkStreet to x 1400.
constexpr float kSouthStreet = 900, kBankStreet = 1030, kParkStreet = 1160, kNorthStreet = 1290;

// Gives the waypoint that takes a road past a start point, so the road follows if the table
// changes. The kind is fixed as Country, which fits the present callers: each road that uses this
// is a Country road.
Waypoint on(SummerStart start) { return through(startPoints(kSummerMap)[start], Country); }

// The loop closes by listing the same point first and last. That point is the middle of the south
// side, so the join falls on a straight and not in a corner.
Road townRing() {
    // Each corner is cut by this much on both streets: going east along the south side, the
    // straight ends at x 1260 - 45 = 1215 and the next one starts at y 900 + 45 = 945. The
    // frontages along the ring repeat these results as plain numbers (785, 1215, 945, 1245), so
    // change them along with it.
    constexpr float kBend = 45;
    return {Street,
            {{kMainStreet, kSouthStreet},
             straightTo({kEastStreet - kBend, kSouthStreet}),
             {kEastStreet, kSouthStreet + kBend},
             straightTo({kEastStreet, kNorthStreet - kBend}),
             {kEastStreet - kBend, kNorthStreet},
             straightTo({kWestStreet + kBend, kNorthStreet}),
             {kWestStreet, kNorthStreet - kBend},
             straightTo({kWestStreet, kSouthStreet + kBend}),
             {kWestStreet + kBend, kSouthStreet},
             straightTo({kMainStreet, kSouthStreet})}};
}

// Roads are joined by listing the same point. The highway starts at {1952, kHighwayZ} and ends at
// {1660, 1752}; the first country road passes through the one and ends at the other, and that
// closes the ring. Points such as {420, 985} and {1050, 1860} are shared between country roads in
// the same way, so a junction has to be moved in every road that lists it.
std::vector<Road> roads() {
    // A road has one kind for its whole length, so a route that changes kind is split in two at a
    // common point. The main street is a Street from y 760 to 1420, and separate Country roads
    // carry it on from those two ends.
    return {
        // The ring: three sides of highway, and the country road through Zarechye on the fourth.
        {Highway,
         {{1952, kHighwayZ, 22.4f},
          straightTo({430, kHighwayZ}),
          {170, 440},
          straightTo({170, 1460}),
          {430, 1722},
          straightTo({1660, 1752})}},
        {Country,
         {{1968, 30},
          on(kMastStart),
          {1952, kHighwayZ},
          on(kVillageStart),
          {1935, 800},
          {1985, 1030},
          {1998, 1200},
          on(kMillStart),
          {1902, 1410},
          {1925, 1530},
          {2025, 1640},
          {2030, 1745},
          on(kBendStart),
          on(kRingStart),
          {1720, 1753},
          straightTo({1660, 1752})}},
        {Country, {{1952, kHighwayZ}, straightTo({kTunnelX + kTunnelLength, kHighwayZ})}},
        // The town.
        townRing(),
        {Street, {{kMainStreet, 760}, {kMainStreet, 1095, 19.5f}, {kMainStreet, 1420}}},
        {Street, {{620, kBankStreet}, {kEastStreet, kBankStreet}}},
        {Street, {{kWestStreet, kParkStreet}, {1400, kParkStreet}}},
        {Street, {{kSchoolStreet, kSouthStreet}, {kSchoolStreet, kNorthStreet}}},
        {Street, {{kMarketStreet, kSouthStreet}, {kMarketStreet, kNorthStreet}}},
        // Out of town: south, north, west and east.
        {Country,
         {{kMainStreet, 760},
          straightTo({kMainStreet, 700}),
          {1030, 560},
          {1030, 380},
          {1000, 250},
          straightTo({1000, kHighwayZ})}},
        {Country,
         {{kMainStreet, 1420},
          straightTo({kMainStreet, 1470}),
          {1050, 1610},
          {1060, 1740},
          {1050, 1860}}},
        {Country,
         {{620, kBankStreet},
          straightTo({560, kBankStreet}),
          {420, 985},
          {260, 960},
          straightTo({170, 960})}},
        {Country,
         {{1400, kParkStreet},
          straightTo({1470, kParkStreet}),
          {1620, 1130},
          {1800, 1090},
          {1995, 1090}}},
        // Through Beryozovka, from the sawmill to the farm.
        {Country,
         {{130, 1858},
          on(kSawmillStart),
          {400, 1878},
          {620, 1895},
          {850, 1875},
          {1050, 1860},
          {1260, 1890},
          on(kFarmStart),
          {1540, 1962},
          {1620, 1930}}},
        // Round the dachas and along the lake.
        {Country,
         {{560, kHighwayZ},
          straightTo({560, 140}),
          {470, 70},
          {300, 48},
          {160, 52},
          on(kDachaStart),
          {78, 270},
          {62, 460},
          {85, 610},
          {170, 640},
          {300, 610},
          {450, 545},
          on(kLakeStart),
          {800, 590},
          {920, 640},
          {1007, 650}}},
        // South through the forest.
        {Country,
         {{330, 1872},
          {335, 1780},
          {352, 1690},
          on(kForestStart),
          {400, 1400},
          {375, 1200},
          {420, 985},
          {440, 800},
          {410, 660},
          {385, 572}}},
        // Field and forest tracks.
        {Dirt, {{1030, 330}, {1180, 320}, {1380, 345}, {1560, 450}, {1740, 500}, {1935, 480}}},
        {Dirt, {{1560, 450}, {1590, 320}, {1580, kHighwayZ}}},
        {Dirt, {{1005, 720}, {1150, 700}, {1330, 760}, {1440, 900}, {1480, 1040}, {1490, 1158}}},
        {Dirt, {{392, 1330}, {520, 1370}, {640, 1480}, {800, 1530}, {920, 1520}, {1020, 1535}}},
        {Dirt,
         {{1045, 1590}, {1200, 1570}, {1380, 1600}, {1560, 1620}, {1750, 1580}, {1912, 1495}}},
    };
}

// Each entry names a stretch of road by its ends, then the kinds of building to stand along it,
// and in some cases a fence. Streets inside the town stop 10 short of the ring's centre line, as
// with 910 to 1280 between streets at 900 and 1290. A stretch may cross from one road to the next:
// 580 to 720 on kBankStreet covers the end of the country road and the start of the street.
std::vector<Frontage> frontages() {
    const std::vector<Scenery> centre{ShopHouse, TownHouse, ShopHouse, Shop, TownHouse, Cafe};
    const std::vector<Scenery> oldTown{TownHouse, BrickFlats, TownHouse, ShopHouse, Shop};
    // A kind may be listed more than once, and PanelFlats takes two of the four places here.
    const std::vector<Scenery> estates{PanelFlats, PanelFlats, TowerFlats, BrickFlats};
    const std::vector<Scenery> village{VillageHouse, LogHouse, VillageHouse, Cottage};
    return {
        {{kMainStreet, 910}, {kMainStreet, 1280}, Side::Both, centre, 2, 3},
        {{750, kBankStreet}, {1250, kBankStreet}, Side::Both, centre, 2.5f, 4},
        {{750, kParkStreet}, {1250, kParkStreet}, Side::Both, oldTown, 6, 5},
        {{kSchoolStreet, 910}, {kSchoolStreet, 1280}, Side::Both, oldTown, 6, 6},
        {{kMarketStreet, 910}, {kMarketStreet, 1280}, Side::Both, oldTown, 6, 6},
        {{785, kSouthStreet}, {1215, kSouthStreet}, Side::Both, estates, 9, 10},
        {{785, kNorthStreet}, {1215, kNorthStreet}, Side::Both, estates, 9, 10},
        {{kWestStreet, 945}, {kWestStreet, 1245}, Side::Both, estates, 9, 10},
        {{kEastStreet, 945}, {kEastStreet, 1245}, Side::Both, estates, 9, 10},
        {{kMainStreet, 765},
         {kMainStreet, 880},
         Side::Both,
         {Cottage, VillageHouse},
         7,
         11,
         IronFence},
        {{kMainStreet, 1310},
         {kMainStreet, 1440},
         Side::Both,
         {Cottage, VillageHouse},
         7,
         11,
         PlankFence},
        {{580, kBankStreet},
         {720, kBankStreet},
         Side::Both,
         {Cottage, LogHouse},
         7,
         11,
         PlankFence},
        {{1290, kParkStreet},
         {1400, kParkStreet},
         Side::Both,
         {Warehouse, Garages, RepairShop},
         5,
         8},
        {{440, 1880}, {860, 1875}, Side::Both, village, 9, 14, PicketFence},
        {{1928, 640}, {1978, 1000}, Side::Both, village, 9, 14, PlankFence},
        {{440, 62}, {190, 48}, Side::Both, {Dacha, Dacha, LogHouse}, 8, 13, PicketFence},
    };
}

// Things that line the roads: trees, poles, lamps, boards, rails and bus stops. The two ends have
// an order, and the side is given along with it, so swapping the ends of an entry calls for a
// second look at its side. Guard rails carry 0 where the others carry a figure such as 16 for
// poplars or 230 for billboards.
std::vector<Lining> linings() {
    return {
        {{1800, kHighwayZ}, {1100, kHighwayZ}, Side::Left, Poplar, 16, 7},
        {{1900, kHighwayZ}, {450, kHighwayZ}, Side::Right, PowerPole, 48, 8},
        {{1850, kHighwayZ}, {600, kHighwayZ}, Side::Right, Billboard, 230, 7},
        {{440, kHighwayZ}, {170, 450}, Side::Left, GuardRail, 0, 0.3f},
        {{170, 1450}, {440, 1722}, Side::Left, GuardRail, 0, 0.3f},
        {{170, 480}, {170, 1420}, Side::Right, Billboard, 260, 7},
        {{500, 1724}, {1600, 1750}, Side::Right, PowerPole, 48, 8},
        {{1100, 1738}, {1600, 1750}, Side::Left, Birch, 13, 6},
        {{kMainStreet, 1450}, {1058, 1700}, Side::Both, Poplar, 14, 4},
        {{kMainStreet, 750}, {1028, 570}, Side::Both, Birch, 14, 4},
        {{1700, 1110}, {1970, 1090}, Side::Both, Poplar, 15, 4},
        {{560, kBankStreet}, {200, 960}, Side::Right, PowerPole, 42, 3},
        {{420, 1880}, {1500, 1960}, Side::Right, PowerPole, 42, 2.6f},
        {{1945, 260}, {1995, 1200}, Side::Left, PowerPole, 42, 2.6f},
        {{450, 1880}, {860, 1875}, Side::Left, StreetLamp, 46, 0.8f},
        {{1928, 640}, {1978, 1000}, Side::Right, StreetLamp, 46, 0.8f},
        {{440, 62}, {190, 48}, Side::Left, StreetLamp, 52, 0.8f},
        {{1530, 1154}, {1700, 1110}, Side::Both, GuardRail, 0, 0.3f},
        {{1034, 520}, {1032, 400}, Side::Both, GuardRail, 0, 0.3f},
        {{1500, kHighwayZ}, {200, 960}, Side::Right, BusStop, 700, 3.6f},
        {{600, 1726}, {1990, 1060}, Side::Right, BusStop, 650, 3.6f},
        {{2010, 1620}, {1990, 1775}, Side::Right, GuardRail, 0, 0.3f},
    };
}

// Positions and sizes are plain numbers and are not worked out from the roads. After moving a road
// or a track, check the fields beside it.
std::vector<Field> fields() {
    return {
        {{{1210, 255}, {300, 100}, 0}, Crop::Wheat},
        {{{1470, 268}, {170, 120}, 0}, Crop::Sunflowers},
        {{{1760, 340}, {260, 220}, 0}, Crop::Wheat},
        {{{1330, 95}, {380, 110}, 0}, Crop::Hay},
        {{{830, 98}, {260, 110}, 0}, Crop::Ploughed},
        {{{1830, 700}, {110, 260}, 0}, Crop::Sunflowers},
        {{{1830, 960}, {170, 180}, 8}, Crop::Ploughed},
        {{{1840, 1230}, {190, 190}, 0}, Crop::Wheat},
        {{{1240, 1660}, {280, 110}, 0}, Crop::Sunflowers},
        {{{1540, 1685}, {240, 80}, 0}, Crop::Hay},
        {{{1310, 1815}, {330, 90}, -4}, Crop::Wheat},
        {{{1250, 1470}, {300, 150}, 0}, Crop::Wheat},
        {{{295, 790}, {170, 240}, 0}, Crop::Hay},
        {{{600, 800}, {240, 220}, 5}, Crop::Wheat},
        {{{700, 1792}, {420, 80}, -1}, Crop::Hay},
        {{{1290, 650}, {140, 80}, 25}, Crop::Meadow},
        {{{860, 760}, {170, 130}, 0}, Crop::Meadow},
        {{{560, 1160}, {220, 170}, 0}, Crop::Ploughed},
    };
}

MapLayout layout() {
    // One basin serves both lakes and the river, so they share the water level of 11.4. The beach
    // in summer_places.cpp repeats that number for its pier and boats, and must be changed with
    // it.
    constexpr Basin kShallows{11.4f, 0.8f, 95};
    MapLayout map;
    map.high = {2100, 2000};
    map.seed = 21;
    map.baseHeight = 19;
    map.roughness = 4.2f;
    map.hills = {{{740, 1500}, 260, 15},  {{1760, 1330}, 150, 10}, {{1750, 60}, 170, 14},
                 {{290, 1200}, 110, 9},   {{1800, 1900}, 170, 16}, {{1350, 930}, 110, 7},
                 {{340, 360}, 120, 8},    {{2190, 180}, 100, 10},  {{1300, 330}, 130, 9},
                 {{560, 720}, 110, 7},    {{1480, 1830}, 100, 8},  {{50, 800}, 120, 10},
                 {{2070, 1350}, 110, 12}, {{1260, 1570}, 120, 6},  {{700, 270}, 90, 9}};
    map.lakes = {{{620, 425}, {150, 72}, kShallows}, {{1660, 1460}, {62, 48}, kShallows}};
    // The river joins the two lakes: it starts 100 east of the first one's centre and ends 10
    // south of the second one's. If a lake moves, the matching end of the river has to move too.
    map.rivers = {{{{720, 430},
                    {880, 478},
                    {1030, 465},
                    {1200, 455},
                    {1380, 530},
                    {1560, 700},
                    {1635, 930},
                    {1612, 1130},
                    {1600, 1300},
                    {1660, 1450}},
                   24,
                   kShallows}};
    map.roads = roads();
    map.starts.assign(startPoints(kSummerMap).begin(), startPoints(kSummerMap).end());
    // The arrival point goes in after the whole table, so the entries before it keep the indices
    // that SummerStart uses.
    map.starts.push_back(kSummerArrival);
    // Uses the same two constants as the road that runs through it, so the mouth stays on the
    // road.
    map.tunnels = {{{kTunnelX, kHighwayZ}, 90}};
    map.places = summerPlaces();
    map.frontages = frontages();
    map.linings = linings();
    map.fields = fields();
    // Each wood has its own list of trees, in which a kind may be repeated: Pine fills two of the
    // four places in the first.
    map.woods = {
        {{560, 1480}, {330, 190}, {Pine, Pine, Spruce, Birch}},
        {{290, 1230}, {110, 230}, {Spruce, Pine, Birch}},
        {{70, 1100}, {85, 480}, {Birch, Birch, Spruce}},
        {{340, 380}, {130, 150}, {Pine, Pine, Birch}},
        {{1830, 1900}, {220, 100}, {Oak, Birch}},
        {{1500, 1400}, {90, 150}, {Birch, Birch, Oak}},
        {{1720, 680}, {60, 150}, {Oak, Birch}},
        {{180, 1740}, {130, 90}, {Spruce, Pine}},
        {{1740, 70}, {170, 70}, {Pine, Pine, Birch}},
        {{840, 310}, {130, 80}, {Birch}},
    };
    map.wildTrees = {Oak, Birch, Birch, Pine};
    map.wildness = 0.3f;
    map.books = {{110, 380},  {700, 610},  {1290, 300}, {1760, 540},  {1400, 920},
                 {930, 1100}, {350, 1260}, {720, 1540}, {1330, 1860}, {1960, 1480}};
    return map;
}

}  // namespace

const MapPlan& summerPlan() {
    // The plan is built on the first call and kept until the program ends, so later calls cost
    // nothing and the returned reference stays valid. The language makes this first build happen
    // once even if several threads arrive together.
    static const MapPlan plan = planMap(layout());
    return plan;
}

}  // namespace tamrin
