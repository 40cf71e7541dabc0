/*
 * Describes the second free-ride map as lists of plan coordinates and has planMap() turn them into
 * one plan, made at the first call and kept. layout() gathers the lists from the functions above
 * it, and markHazards() then adds posts and signs, which need the finished roads, ground and
 * humps. The lists are tied together only by their numbers: jumps, fords, linings and houses
 * repeat the coordinates of the roads they belong to, so whoever moves a road has to go through
 * the other lists too.
 */
#include "content/maps/second/second_map.h"

#include "content/maps/kit/planning.h"
#include "data/blackboard.h"
#include "data/start_points.h"

namespace tamrin {
namespace {

using enum Scenery;
using enum RoadKind;

// The first road and the tunnel in layout() both use this point, so they move together. The road
// begins kTunnelLength to the west of it and keeps the same z as far as x = 2228.
constexpr float kTunnelX = 2177, kTunnelZ = 192.74f;  // puts the arrival in the eastbound lane

/// The waypoint that takes a road through a start point.
Waypoint start(size_t index, RoadKind kind = Dirt) {
    // The index is not checked. The roads use 0 to 11, each once, so the list needs at least
    // twelve points, and a change in its order sends the roads through different places.
    return through(startPoints(kSecondMap)[index], kind);
}

// The order counts: the traffic code adds the roads one by one in this order and sends its
// cruising car round the first loop that they close. Side roads begin on or near the line of
// another road, as the fourth does at {3310, 125}, a waypoint of the first.
std::vector<Road> roads() {
    return {
        // From the tunnel over the river to the hamlet.
        {Country,
         {{kTunnelX - kTunnelLength, kTunnelZ},
          straightTo({2228, kTunnelZ}),
          start(0, Country),
          {2450, 176},
          {2620, 215},
          {2770, 255},
          {2960, 248},
          {3140, 165},
          {3310, 125},
          {3480, 115},
          {3600, 100}}},
        // Right round the map, anticlockwise.
        {Dirt, {{3600, 100},  {3675, 120},  start(9),     {3705, 380},  {3665, 560},  {3680, 720},
                {3600, 860},  {3590, 950},  start(6),     {3725, 1045}, {3715, 1140}, {3665, 1230},
                {3650, 1370}, {3560, 1485}, start(5),     {3310, 1470}, {3200, 1498}, start(3),
                {2930, 1505}, {2790, 1550}, {2660, 1545}, {2510, 1565}, {2400, 1535}, start(2),
                {2290, 1300}, {2300, 1130}, {2255, 950},  {2290, 760},  {2255, 560},  {2310, 390},
                {2375, 270},  {2385, 178}}},
        // Three ways from south to north: west of the lake, through the middle, and past the
        // windmill.
        {Dirt,
         {{2600, 209},
          {2570, 380},
          start(1),
          {2600, 740},
          {2555, 900},
          {2562, 1120, 15.5f},
          {2580, 1280},
          {2530, 1410},
          {2510, 1565}}},
        {Dirt,
         {{3310, 125},
          start(10),
          {3318, 360},
          {3280, 520},
          {3285, 700},
          {3220, 850},
          start(7),
          {3205, 1100},
          {3228, 1240},
          {3250, 1380},
          start(4),
          {3208, 1615}}},
        {Dirt,
         {{2600, 740},
          {2690, 765},
          {2790, 770},
          {2900, 795},
          straightTo({3220, 850}),
          {3370, 880},
          {3440, 980},
          start(8),
          {3448, 1190},
          {3462, 1300},
          {3488, 1400},
          {3480, 1500}}},
        {Dirt, {{2975, 244}, {2985, 330}, {2965, 440}, start(11), {2975, 730}, {2965, 806}}},
        // The straights with jumps, and the causeway over the marsh.
        {Dirt, {{3285, 690}, {3340, 705}, straightTo({3620, 715}), {3680, 712}}},
        {Dirt, {{3290, 465}, {3350, 455}, straightTo({3630, 425}), {3698, 425}}},
        {Dirt, {{2262, 620}, {2320, 600}, straightTo({2540, 510}), {2588, 498}}},
        // Up to the viewpoints.
        {Trail, {{2574, 835}, {2480, 835}, {2395, 880}, {2375, 960}, {2425, 1010}}},
        {Trail, {{3030, 1506}, {3060, 1440}, {3050, 1385}, {2990, 1365}}},
        {Trail, {{2970, 400}, {3060, 420}, {3140, 490}, {3115, 565}}},
        // Down to the camp on the lake, and on to the middle road.
        {Trail, {{2900, 795}, {2905, 880}, {2965, 945}, {3060, 1010}, {3130, 1040}, {3200, 1040}}},
    };
}

// The first three hills stand exactly where the first three trails end, so a viewpoint and its
// trail have to be moved together. The quarry is made of overlapping entries: a negative height
// sinks its floor, and three hills beside it form the faces.
std::vector<Hill> hills() {
    return {// The viewpoints.
            {{2425, 1010}, 210, 21},
            {{2990, 1365}, 150, 11},
            {{3115, 565}, 170, 13},
            {{3570, 1100}, 120, 12},
            // The quarry's floor and faces.
            {{2470, 370}, 90, -3},
            {{2410, 385}, 55, 16},
            {{2455, 440}, 52, 15},
            {{2450, 300}, 50, 10},
            // Knolls that close the view from the roads.
            {{2420, 720}, 120, 10},
            {{3420, 800}, 70, 9},
            {{2290, 260}, 65, 12},
            {{2540, 275}, 60, 9},
            {{2660, 430}, 65, 10},
            {{2520, 650}, 65, 11},
            {{2205, 470}, 60, 13},
            {{2335, 830}, 55, 9},
            {{2215, 1120}, 70, 14},
            {{2490, 1290}, 70, 13},
            {{2440, 1620}, 70, 12},
            {{2860, 1470}, 60, 10},
            {{3130, 1430}, 60, 10},
            {{3310, 1545}, 65, 12},
            {{3570, 1410}, 60, 12},
            {{3280, 1090}, 60, 8},
            {{3520, 900}, 65, 11},
            {{3735, 640}, 60, 12},
            {{3230, 440}, 50, 8},
            {{2905, 640}, 55, 8},
            {{3560, 790}, 55, 9},
            {{3130, 905}, 55, 8}};
}

/// What lines the roads, and tells one stretch from another.
std::vector<Lining> linings() {
    // The flags and hay bales line the straight that has three jumps, at x = 3390, 3480 and 3570.
    // The fence and the haystacks that share the ends {3240, 853} and {3440, 990} keep to opposite
    // sides of one road.
    return {{{2240, 192}, {3590, 101}, Side::Right, PowerPole, 45, 3},
            {{2640, 221}, {2790, 257}, Side::Left, Poplar, 14, 4},
            {{3340, 122}, {3590, 101}, Side::Left, RailFence, 0, 5},
            {{3350, 705}, {3620, 715}, Side::Both, Flag, 30, 4},
            {{3355, 705}, {3620, 715}, Side::Both, HayBale, 22, 2.5f},
            {{3702, 215}, {3705, 380}, Side::Right, Poplar, 13, 4},
            {{2310, 1380}, {2380, 1520}, Side::Left, LogPile, 45, 3},
            {{2290, 1180}, {2295, 1330}, Side::Right, Stump, 17, 5},
            {{2975, 560}, {2972, 780}, Side::Both, Birch, 12, 3.5f},
            {{3283, 540}, {3284, 660}, Side::Right, RailFence, 0, 4},
            {{3240, 853}, {3440, 990}, Side::Left, RailFence, 0, 4},
            {{3240, 853}, {3440, 990}, Side::Right, Haystack, 48, 11},
            {{2575, 350}, {2598, 720}, Side::Right, Boulder, 57, 9},
            {{2900, 1510}, {2740, 1552}, Side::Both, Boulder, 43, 8},
            {{2270, 620}, {2560, 505}, Side::Right, RailFence, 0, 6},
            {{3250, 1390}, {3232, 1290}, Side::Both, Oak, 18, 5}};
}

/// Posts along both edges of each ford, and a warning before each jump.
void markHazards(MapPlan& plan) {
    constexpr float kFordEdge = 5, kWarning = 32, kVerge = 7;  // metres
    for (const float side : {-1.f, 1.f}) {
        for (const Ford& ford : plan.layout.fords) {
            // A ford is given as a rough point; the nearest place on a road gives the line that
            // the posts follow.
            const RoadPoint crossing = plan.roads.nearest(ford.at);
            // The offsets run from -18 to 18 in steps of 6, which makes seven posts on each side
            // and fourteen at a ford. The bound of 19 lets the last one in.
            for (int offset = -18; offset < 19; offset += 6)
                plan.things.push_back({DepthPost, 0,
                                       plan.ground(plan.roads.links[crossing.link].line.beside(
                                           crossing.along + float(offset), side * kFordEdge))});
        }
        // The side flips both coordinates, so the signs stand at (7, -32) and (-7, 32) from the
        // hump. Each direction of travel thus meets one 32 m before the hump, on the same hand,
        // and the headings differ by 180 degrees to match.
        for (const Hump& hump : plan.humps)
            planning::stand(plan,
                            {RoadSign, int(RoadSignFace::Bumps),
                             plan.ground(hump.plot.toWorld(side * Vec2{kVerge, -kWarning})),
                             hump.plot.heading + 90 + 90 * side},
                            LandUse::Verge);
    }
}

void addWater(MapLayout& map) {
    // All basins share one water level, so a river meets the lake without a step.
    const Basin valley{.level = kBackCountryWater, .depth = 2.8f, .valley = 115};
    // Mirror Lake is four reaches round an island; four wide bays, each centred out beyond one of
    // the island's corners, shave those corners, so that it is no square seen from the hills.
    // Then comes the marsh.
    const Basin lake{.level = kBackCountryWater, .depth = 4, .valley = 105},
        marsh{.level = kBackCountryWater, .depth = 2.2f, .valley = 110};
    constexpr Vec2 kBay{40, 40};
    // The sizes reach out from the centre both ways: the west reach ends at x = 2706 + 46 = 2752
    // and the east one begins at 2910 - 75 = 2835, which leaves the island between them. Widening
    // a reach eats into the island.
    map.lakes = {{{2706, 1120}, {46, 100}, lake}, {{2795, 1212}, {100, 42}, lake},
                 {{2910, 1135}, {75, 78}, lake},  {{2815, 1035}, {110, 40}, lake},
                 {{2731, 1052}, kBay, lake},      {{2731, 1190}, kBay, lake},
                 {{2857, 1188}, kBay, lake},      {{2868, 1056}, kBay, lake},
                 {{3510, 545}, {75, 48}, marsh},  {{3560, 575}, {45, 50}, marsh}};
    // Each river has one end inside a reach of the lake and the other beyond the map's bounds, so
    // that no end shows on land. The last one, for example, comes in from x = 3890, past the edge
    // at 3750, and stops at {2970, 1140} in the east reach.
    map.rivers = {
        {{{2630, 1790}, {2660, 1560}, {2735, 1400}, {2790, 1220}}, 20, valley},
        {{{2830, 1020},
          {2775, 880},
          {2790, 720},
          {2775, 530},
          {2845, 370},
          {2868, 190},
          {2825, 10},
          {2840, -140}},
         26,
         valley},
        {{{3890, 1280}, {3660, 1275}, {3420, 1290}, {3230, 1245}, {3090, 1185}, {2970, 1140}},
         14,
         valley},
    };
    // Each point is where a road's line meets a river's. Only the crossings listed here get depth
    // posts; the first road also crosses the second river, near x = 2860, and is not among them.
    map.fords = {{{2788, 770}}, {{2662, 1545}}, {{3228, 1245}}, {{3460, 1290}}};
}

void addRoughGoing(MapLayout& map) {
    // The jumps lie on the straightTo stretches, with z worked out from the ends of the straight.
    // Between {3340, 705} and {3620, 715}, x = 3390 gives 705 + 10 * 50 / 280 = 706.8, hence 707.
    // If a straight moves, these have to be worked out again.
    map.jumps = {{{3390, 707}, 0.9f}, {{3480, 710}, 1.2f}, {{3570, 713}, 1.0f},
                 {{3400, 450}, 0.9f}, {{3590, 429}, 1.0f}, {{2370, 580}, 1.0f},
                 {{2480, 535}, 1.1f}, {{3040, 819}, 0.9f}, {{3140, 836}, 1.0f}};
    map.mud = {{{3440, 445}, 14},  {{3475, 441}, 12},  {{3545, 434}, 15},  {{3630, 425}, 11},
               {{3525, 712}, 11},  {{2740, 768}, 12},  {{2835, 778}, 12},  {{2425, 557}, 12},
               {{3222, 1200}, 11}, {{3468, 1335}, 11}, {{2285, 1070}, 13}, {{3668, 600}, 13},
               {{2610, 1550}, 11}, {{3090, 828}, 11}};
}

void addGreenery(MapLayout& map) {
    // The first three woods cover the lake's island, the quarry and the first viewpoint, and the
    // one at {3510, 545} shares its centre with the marsh. They follow those places only if their
    // centres are changed as well.
    map.woods = {
        {{2795, 1125}, {50, 55}, {Pine, Birch}, 8},
        {{2430, 385}, {50, 85}, {Boulder, Boulder, Rock}, 13},
        {{2425, 1010}, {110, 110}, {Rock, Bush, Boulder, Pine}, 24},

        {{2380, 1400}, {230, 250}, {Spruce, Spruce, Pine}},
        {{3150, 1560}, {380, 130}, {Pine, Pine, Spruce}},
        {{3620, 1480}, {150, 170}, {Spruce, Birch}},
        {{2270, 760}, {130, 260}, {Birch, Birch, Spruce}},
        {{2690, 560}, {70, 190}, {Birch}},
        {{3060, 960}, {130, 100}, {Pine}, 12},
        {{3350, 1390}, {110, 80}, {Oak}, 15},
        {{3510, 545}, {150, 110}, {DeadTree, Birch, Bush, Bush}, 15},
        {{3620, 900}, {130, 130}, {Oak, Birch}},
        {{2400, 70}, {260, 70}, {Pine, Birch}},
        {{3330, 1075}, {70, 40}, {AppleTree}},
    };
    map.fields = {{{{3450, 280}, {190, 130}, 0}, Crop::Wheat},
                  {{{3180, 330}, {170, 110}, 10}, Crop::Sunflowers},
                  {{{3620, 270}, {100, 150}, 0}, Crop::Ploughed},
                  {{{3120, 700}, {190, 120}, -8}, Crop::Wheat},
                  {{{3330, 945}, {130, 70}, 10}, Crop::Meadow},
                  {{{2690, 110}, {150, 110}, -12}, Crop::Hay},
                  {{{3440, 45}, {220, 70}, 4}, Crop::Hay}};
    map.wildTrees = {Birch, Pine, Spruce, Oak};
    map.wildness = 0.47f;
}

MapLayout layout() {
    MapLayout map{};
    map.low = {2150, 0};
    map.high = {3750, 1650};
    map.seed = 21;
    map.dryness = 0.4f;
    map.baseHeight = 21.5f;
    map.roughness = 5.5f;
    map.hills = hills();
    map.roads = roads();
    // The arrival is added last, so the start points keep the indices that start() uses.
    for (const StartPoint& point : startPoints(kSecondMap)) map.starts.push_back(point);
    map.starts.push_back(kSecondMapArrival);
    map.tunnels = {{{kTunnelX, kTunnelZ}, 270}};
    map.places = secondPlaces();
    // Both rows of houses stop short of the junction at {3310, 125}: one ends at x = 3290, the
    // other begins at z = 150.
    map.frontages = {
        {{3010, 232},
         {3290, 128},
         Side::Both,
         {LogHouse, LogHouse, VillageHouse},
         7,
         20,
         PicketFence},
        {{3310, 150}, {3316, 330}, Side::Both, {LogHouse, VillageHouse, Cabin}, 7, 24, RailFence}};
    map.linings = linings();
    map.books = {{2330, 470},  {2360, 900}, {2610, 1330}, {3090, 1420},
                 {3690, 1380}, {3100, 985}, {3640, 560},  {2930, 350}};
    // These three fill separate fields, so their order is free.
    addWater(map);
    addRoughGoing(map);
    addGreenery(map);
    return map;
}

}  // namespace

const MapPlan& secondPlan() {
    // The traffic code caches its routes by the address of the plan, so this has to stay one
    // object that lives as long as the program and does not change once made.
    static const MapPlan plan = [] {
        MapPlan made = planMap(layout());
        markHazards(made);
        return made;
    }();
    return plan;
}

}  // namespace tamrin
