// A town inside two ring roads, joined by spokes: enough junctions for 36 different routes.

#include "content/levels/racing/racing.h"
#include "content/maps/kit/site.h"

namespace tamrin {
namespace {

using enum Scenery;
using enum RoadKind;

// Roads, frontages and linings share these coordinates, so what meets at a street stays together
// when one changes. Plain numbers written to match do not follow, such as the avenue's ends at 300
// and 820, 70 m outside the ring.
constexpr float kHighwayZ = 80;
constexpr float kWest = 540, kAvenue = 740, kEast = 940;        // the town's streets, by x
constexpr float kSouth = 370, kHighStreet = 560, kNorth = 750;  // and by z

// The loop closes in the middle of its south side, so the seam falls on a straight. Each corner is
// a curve between points kBend short of it: at the south-east from (890, 370) to (940, 420).
Road townRing() {
    constexpr float kBend = 50;
    return {Street,
            {{kAvenue, kSouth},
             straightTo({kEast - kBend, kSouth}),
             {kEast, kSouth + kBend},
             straightTo({kEast, kNorth - kBend}),
             {kEast - kBend, kNorth},
             straightTo({kWest + kBend, kNorth}),
             {kWest, kNorth - kBend},
             straightTo({kWest, kSouth + kBend}),
             {kWest + kBend, kSouth},
             straightTo({kAvenue, kSouth})}};
}

// Roads that join repeat the same point: (315, 580) is in both the inner ring and the western
// spoke, and (760, 1100) in both the outer ring and the northern one. Move such a point in all of
// its roads. A few ends, such as (1388, 560), lie between two points of the ring instead, and
// depend on the shape of its curve. The outer ring itself is two roads, which meet at x 250 and
// 1270 on the highway's line, with straight pieces there so that the direction carries over.
std::vector<Road> roads() {
    return {
        // The outer ring.
        {Highway, {{250, kHighwayZ}, straightTo({1270, kHighwayZ})}},
        {Country,
         {{1270, kHighwayZ},
          straightTo({1310, kHighwayZ}),
          {1420, 170},
          {1440, 330},
          {1385, 500},
          {1395, 600},
          {1440, 740},
          {1410, 930},
          {1280, 1090},
          {1060, 1140},
          {880, 1085},
          {760, 1100},
          {600, 1150},
          {420, 1095},
          {220, 1090},
          {95, 950},
          {125, 720},
          {80, 560},
          {95, 400},
          {60, 250},
          {110, 120},
          {210, kHighwayZ},
          straightTo({250, kHighwayZ})}},
        // The town.
        townRing(),
        {Street, {{kAvenue, 300}, {kAvenue, 820}}},
        {Street, {{470, kHighStreet}, {1010, kHighStreet}}},
        // The winding inner ring, open to the south.
        {Country,
         {{400, kHighwayZ},
          straightTo({400, 130}),
          {375, 240},
          {285, 330},
          {325, 450},
          {315, 580},
          {365, 700},
          {300, 830},
          {400, 945},
          {580, 900},
          {760, 945},
          {920, 895},
          {1070, 960},
          {1190, 870},
          {1135, 700},
          {1190, 555},
          {1150, 410},
          {1065, 300},
          {1100, 180},
          {1095, 130},
          straightTo({1095, kHighwayZ})}},
        // Spokes.
        {Country,
         {{kAvenue, 300},
          straightTo({kAvenue, 275}),
          {700, 180},
          {695, 130},
          straightTo({695, kHighwayZ})}},
        {Country,
         {{kAvenue, 820}, straightTo({kAvenue, 850}), {760, 945}, {745, 1030}, {760, 1100}}},
        {Country,
         {{470, kHighStreet}, straightTo({440, kHighStreet}), {315, 580}, {200, 535}, {80, 560}}},
        {Country,
         {{1010, kHighStreet},
          straightTo({1050, kHighStreet}),
          {1190, 555},
          {1290, 590},
          {1388, 560}}},
        // Cross-country links.
        {Country, {{630, kSouth}, straightTo({630, 335}), {560, 265}, {470, 275}, {375, 240}}},
        {Country, {{kEast, 665}, straightTo({990, 665}), {1060, 705}, {1135, 700}}},
        {Country, {{1190, 870}, {1290, 850}, {1350, 890}, {1415, 915}}},
        {Country, {{300, 830}, {215, 835}, {165, 880}, {97, 890}}},
    };
}

// Positions here and in the next five builders count from the site, not from the map: (-26, 17)
// would be outside the map's low corner.
void paddock(Site& site) {
    site.behind(Hangar, -12);
    site.behind(Garages, 14);
    site.beside(ControlTower, Side::Right, 6);
    site.row(Flag, {-26, 17}, {26, 17}, 6);
    site.row(TyreStack, {-25, -8}, {-25, 2}, 6);
    // Two groups of cars, 5 m apart within each, with the middle left open between x -11 and 9.
    for (const float x : {-16.0f, -11.0f, 9.0f, 14.0f, 19.0f}) site.park({x, -8}, 0);
}

void fillingStation(Site& site) {
    site.put(FillingStation, {0, -17});
    site.beside(RepairShop, Side::Left, -2);
    site.put(Billboard, {27, 15}, 60);
}

void square(Site& site) {
    site.behind(TownHall);
    // The fountain and the monument mirror each other, leaving the middle in front of the hall
    // open.
    site.put(Fountain, {-13, 2});
    site.put(Monument, {13, 2});
    site.row(ParkLamp, {-20, 11}, {20, 11}, 4);
}

void churchyard(Site& site) {
    site.behind(Church);
    site.scatter(Birch, {0, -25}, 30, 12);
}

void farm(Site& site) {
    site.behind(Barn, -8);
    site.behind(Windmill, 10);
    site.row(Silo, {22, -8}, {22, 1}, 2);
    site.scatter(Haystack, {-36, -10}, 14, 5);
}

void works(Site& site) {
    site.behind(Works);
    site.beside(Chimney, Side::Left, -6);
    site.beside(FuelTank, Side::Right, -4);
}

// The ends follow the roads above. The avenue and the high street are built up to 5 m short of
// their ends, and the west and east streets from 420 to 700, just the straight between the ring's
// bends, so a new kBend calls for new numbers here.
std::vector<Frontage> frontages() {
    // A kind that is listed twice has a larger share of the row.
    const std::vector centre{ShopHouse, TownHouse, ShopHouse, Shop, TownHouse, Cafe};
    const std::vector estates{PanelFlats, BrickFlats, TowerFlats, BrickFlats};
    const std::vector village{VillageHouse, LogHouse, VillageHouse, Cottage};
    return {
        {{kAvenue, 305}, {kAvenue, 815}, Side::Both, centre, 2, 3},
        {{475, kHighStreet}, {1005, kHighStreet}, Side::Both, centre, 2, 3},
        {{570, kSouth + 5}, {910, kSouth + 5}, Side::Both, estates, 7, 9},
        {{570, kNorth - 5}, {910, kNorth - 5}, Side::Both, estates, 7, 9},
        {{kWest, 420}, {kWest, 700}, Side::Both, {BrickFlats, TownHouse, Shop}, 5, 7},
        {{kEast, 420}, {kEast, 700}, Side::Both, {BrickFlats, TownHouse, Supermarket}, 5, 7},
        {{580, 900}, {920, 895}, Side::Both, village, 9, 14, PicketFence},
        {{95, 400}, {120, 700}, Side::Both, village, 9, 16, PlankFence},
        {{1395, 600}, {1435, 800}, Side::Both, {Cottage, Cabin}, 9, 16, PicketFence},
        {{760, kHighwayZ}, {1050, kHighwayZ}, Side::Right, {Warehouse, Depot, Garages}, 10, 14},
    };
}

// Stretches with a single side run the same way as the outer ring, east along the highway and back
// by the north, so Right is away from the town and Left towards it. Swapping the two ends would
// swap the sides.
std::vector<Lining> linings() {
    return {{{270, kHighwayZ}, {1260, kHighwayZ}, Side::Left, Billboard, 140, 6},
            {{270, kHighwayZ}, {740, kHighwayZ}, Side::Right, Poplar, 16, 6},
            {{1310, kHighwayZ}, {1440, 330}, Side::Right, GuardRail, 0, 0.6f},
            {{60, 250}, {210, kHighwayZ}, Side::Right, GuardRail, 0, 0.6f},
            {{1280, 1090}, {800, 1090}, Side::Right, PowerPole, 45, 5},
            {{1020, kHighStreet}, {1170, 555}, Side::Both, Poplar, 14, 5},
            {{kAvenue, 280}, {695, 120}, Side::Both, Birch, 14, 5},
            {{460, kHighStreet}, {330, 580}, Side::Both, Oak, 18, 6}};
}

MapLayout layout() {
    MapLayout map{};
    // The bounds leave 50 m beyond the outermost road points at x 60, x 1440 and z 1150; a road
    // moved outwards needs them moved too.
    map.low = {10, 10};
    map.high = {1490, 1200};
    map.seed = 33;
    map.baseHeight = 22;
    map.roughness = 3;
    map.hills = {
        {{260, 1000}, 230, 12}, {{1290, 990}, 200, 10}, {{190, 300}, 150, 9}, {{1290, 710}, 90, 9}};
    // The lake and the river share one basin, so their water stands at the same level, 5 m under
    // the base height.
    const Basin water{.level = 17, .depth = 2.5f, .valley = 45};
    map.lakes = {{{1275, 350}, {62, 105}, water}};
    // The last point is far beyond the map's low edge, so the river runs out of the map instead of
    // ending in it.
    map.rivers = {{{{1260, 290}, {1200, 180}, {1190, 40}, {1210, -140}}, 16, water}};
    map.roads = roads();
    using enum Surface;
    // The builders are stored here as functions, not called, so each has to take a Site& and
    // nothing else.
    map.places = {{"", "", "", {540, 130}, {56, 30}, Asphalt, paddock},
                  {"", "", "", {880, 125}, {38, 28}, Asphalt, fillingStation},
                  {"", "", "", {650, 585}, {44, 26}, Paving, square},
                  {"", "", "", {850, 1055}, {20, 18}, Paving, churchyard},
                  {"", "", "", {500, 1075}, {34, 24}, Dirt, farm},
                  {"", "", "", {1020, 250}, {50, 24}, Asphalt, works}};
    map.frontages = frontages();
    map.linings = linings();
    map.fields = {{{{640, 1030}, {170, 130}, 0}, Crop::Wheat},
                  {{{1030, 1045}, {200, 90}, 0}, Crop::Sunflowers},
                  {{{440, 760}, {110, 220}, 0}, Crop::Wheat},
                  {{{850, 240}, {170, 130}, 0}, Crop::Ploughed},
                  {{{210, 690}, {140, 220}, 0}, Crop::Hay},
                  {{{1050, 810}, {140, 150}, 0}, Crop::Meadow},
                  {{{430, 420}, {130, 190}, 0}, Crop::Sunflowers}};
    // The first three woods lie on or near hills listed above, and should move with them. The last
    // two fill the north-east and south-west blocks of the town; the square has the north-west
    // one.
    map.woods = {{{250, 1000}, {210, 170}, {Pine, Pine, Spruce}},
                 {{1300, 980}, {170, 190}, {Birch, Birch, Oak}},
                 {{210, 260}, {170, 160}, {Birch, Pine}},
                 {{1370, 250}, {90, 150}, {Oak, Birch}, 13},
                 {{840, 660}, {55, 50}, {Oak, Birch}, 13},
                 {{640, 460}, {55, 50}, {Birch, Poplar}, 13}};
    return map;
}

}  // namespace

// Planned once, on the first call; later calls return the same plan, so callers may keep the
// reference.
const MapPlan& racingPlan() {
    static const MapPlan plan = planMap(layout());
    return plan;
}

}  // namespace tamrin
