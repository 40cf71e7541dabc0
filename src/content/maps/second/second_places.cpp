/*
 * Builds the table of named places for the second map and holds the functions that furnish them.
 * secondPlaces pairs each place's id, two names, position, size and ground surface with one of the
 * functions above it, and only stores that function without running it. Whoever later calls the
 * function hands it a Site, and it puts buildings, rows, scattered scenery and fences there in
 * coordinates local to the yard, so a place can be moved in the table without touching its
 * function. The functions keep no state between them and do not call one another, so each can be
 * changed alone.
 */
#include "content/maps/kit/site.h"
#include "content/maps/second/second_map.h"

namespace tamrin {
namespace {

using enum Scenery;

void lastPetrol(Site& site) {
    site.put(FillingStation, {0, -17});
    site.beside(RepairShop, Side::Left, -2);
    site.put(Kiosk, {21, 0}, -90);
    site.put(Billboard, {27, 17}, 60, 4);
    site.row(Barrel, {15, -16}, {19, -16}, 4);
    // A row takes its first point, its last point and a count, so a count of 2 gives just one lamp
    // at each end, at x -17 and 17.
    site.row(StreetLamp, {-17, 12}, {17, 12}, 2, 180);
    site.repairPoint({-13, -2});
}

void hamletGreen(Site& site) {
    site.behind(Shop, -5, 0);
    site.behind(WaterTower, 12);
    site.beside(BusStop, Side::Right, 3);
    site.put(Well, {-12, 4});
    site.row(Bench, {-13, -6}, {-13, -2}, 2, 90);
    site.row(ParkLamp, {-13, 9}, {13, 9}, 2);
    site.put(Swing, {-21, -4}, 90);
    site.scatter(Birch, {0, -30}, 14, 6);
}

void farm(Site& site) {
    site.behind(Barn, -9, 0);
    site.behind(Barn, 8, 1);
    site.beside(LogHouse, Side::Left, 2);
    site.put(Tractor, {-12, -8}, 30);
    site.put(HayCart, {14, 6}, -20);
    site.row(Silo, {23, -8}, {23, 1}, 2);
    site.row(HayBale, {9, -10}, {16, -10}, 4);
    // These haystacks lie mostly outside the fence: centred on x 42 with a radius of 14 they fall
    // between 28 and 56, while the fence below stops at x 30.
    site.scatter(Haystack, {42, -14}, 14, 5);
    site.enclose(RailFence, {-33, -39}, {30, 15});
}

void windmillHill(Site& site) {
    site.behind(Windmill);
    site.beside(Shed, Side::Left);
    site.row(Pallets, {8, -8}, {8, -3}, 3);
    site.put(HayCart, {-7, -7}, 40);
    // Both scatters are centred on the yard and reach past its size of 22 by 22 in the table, with
    // radii of 42 and 30, so they dress the hill as well as the yard.
    site.scatter(Haystack, {0, 0}, 42, 7);
    site.scatter(Flowers, {0, 0}, 30, 60);
}

void camp(Site& site) {
    site.put(Campfire, {0, -11});
    for (int i = 0; i < 7; ++i) {
        // Seven tents stand on half a ring of radius 15 round {0, -8}, at bearings 90, 120 and so
        // on to 270, which leaves the other half open. Adding 180 turns each tent back towards the
        // centre: the middle one, i = 3, stands at bearing 180 and is turned by 360. The last
        // argument gives each tent a different number, 0 to 6.
        const float bearing = 90 + 30 * float(i);
        site.put(Tent, Vec2{0, -8} + directionOf(bearing) * 15.f, bearing + 180, i);
    }
    site.row(PicnicTable, {-11, 3}, {11, 3}, 2, 90);
    site.row(Flag, {-6, 12}, {6, 12}, 2);
    site.put(Woodpile, {17, 3}, 90);
    site.put(Gazebo, {-21, 5});
    site.repairPoint({8, 8});
}

void fishingPier(Site& site) {
    // Deck height is worked out from the map's water level, 11.1 + 0.9 = 12.0, so the pier follows
    // if the water is raised or lowered.
    constexpr float kDeck = kBackCountryWater + 0.9f;
    for (const float y : {-27.f, -41.f}) site.putAtHeight(Pier, {0, y}, kDeck);
    // The boats afloat need the water's height given outright. The one further down that uses
    // plain put, at {9, -8}, is a boat ashore in the yard.
    site.putAtHeight(Boat, {3, -42}, kBackCountryWater, 8);
    site.putAtHeight(Boat, {-3, -39}, kBackCountryWater, 175);
    site.putAtHeight(Boat, {19, -52}, kBackCountryWater, 60);
    site.beside(Cabin, Side::Left);
    site.beside(Shed, Side::Right, 3);
    site.put(Boat, {9, -8}, 20);
    site.row(Crate, {-9, -9}, {-6, -9}, 2);
    site.put(ParkLamp, {-3, -11});
}

void lookout(Site& site) {
    site.behind(LookoutTower);
    site.row(Bench, {-8, -7}, {8, -7}, 2, 180);
    site.put(PicnicTable, {12, 2}, 90);
    site.put(Flag, {-11, 2});
    site.scatter(Rock, {0, 0}, 32, 12);
    // An open line of four points, so it makes three sides and leaves the side at y 8 free. The
    // enclose call used elsewhere takes two opposite corners instead.
    site.fence(RailFence, {{-15, 8}, {-15, -18}, {15, -18}, {15, 8}});
}

void chapelHill(Site& site) {
    site.behind(Chapel);
    site.put(Well, {-9, -5});
    site.put(Bench, {9, -3}, -90);
    site.scatter(Flowers, {0, -8}, 24, 50);
    site.row(Birch, {-14, -18}, {14, -18}, 2);
    site.enclose(PicketFence, {-18, -24}, {18, 11});
}

void lodge(Site& site) {
    site.behind(LogHouse);
    site.beside(Cabin, Side::Both);
    site.put(Woodpile, {9, -14});
    site.put(Campfire, {-12, -16}, 90);
    site.put(ParkLamp, {8, 8});
    site.enclose(PlankFence, {-22, -25}, {22, 12});
}

void loggingCamp(Site& site) {
    site.behind(Sawmill);
    site.beside(SiteHut, Side::Right, 4);
    site.row(LogPile, {-20, -8}, {-20, 8}, 4);
    site.row(Pallets, {12, -9}, {12, -3}, 3);
    site.put(Tractor, {-11, -8}, 20, 1);
    // The stumps spread 55 from the centre, well past the fence, whose corners are {-27, -30} and
    // {24, 15}, so the felled ground goes on outside the camp.
    site.scatter(Stump, {0, 0}, 55, 40);
    site.enclose(RailFence, {-27, -30}, {24, 15});
    site.repairPoint({-10, 6});
}

void quarry(Site& site) {
    site.put(GravelHeap, {8, -21});
    site.put(GravelHeap, {-11, -23}, 100);
    site.put(Excavator, {-9, -11}, 140);
    site.beside(SiteHut, Side::Left, 9);
    site.row(Container, {21, -4}, {21, 6}, 3);
    site.put(Floodlight, {19, -13}, -45);
    site.scatter(Barrel, {-14, 2}, 2.5f, 5);
    // The two dirt patches lie beyond the yard of 34 by 30, and each has its own scatter of
    // boulders near its middle: {0, -42} goes with {0, -50}, and {-42, -14} with {-46, -14}. Move
    // a patch and its boulders together.
    site.patch(Surface::Dirt, {0, -42}, {64, 54});
    site.patch(Surface::Dirt, {-42, -14}, {44, 56});
    site.scatter(Boulder, {0, -50}, 22, 12);
    site.scatter(Boulder, {-46, -14}, 22, 10);
    site.scatter(Rock, {-20, -20}, 38, 40);
}

void oldManor(Site& site) {
    site.put(Ruin, {0, -20}, 90);
    site.put(Ruin, {-22, -12});
    site.put(Gazebo, {20, -6});
    site.row(DeadTree, {-14, 14}, {14, 14}, 2);
    site.scatter(Bush, {0, -12}, 30, 16);
    site.enclose(IronFence, {-33, -33}, {30, 18});
}

void apiary(Site& site) {
    site.behind(VillageHouse, 0, 2);
    // Three rows of six make 18 hives. The last row stands at x 24, which leaves 6 to the fence at
    // x 30.
    for (const float x : {14.f, 19.f, 24.f}) site.row(Beehive, {x, -14}, {x, 6}, 6, -90);
    site.scatter(AppleTree, {-22, -8}, 11, 6);
    site.scatter(Flowers, {10, -4}, 26, 70);
    site.enclose(PicketFence, {-33, -24}, {30, 12});
}

void marsh(Site& site) {
    site.beside(LookoutTower, Side::Left, -4);
    site.put(Boat, {7, -7}, 70);
    // The fourth argument is a plain number whose meaning depends on the kind of scenery. For a
    // road sign it is the face, hence the conversion to int.
    site.put(RoadSign, {7, 7}, 0, int(RoadSignFace::Danger));
    site.scatter(Reeds, {0, -26}, 30, 90);
    site.scatter(DeadTree, {0, -10}, 40, 8);
}

void oldFord(Site& site) {
    site.behind(Gazebo);
    site.put(PicnicTable, {10, -3}, 90);
    site.put(Campfire, {-12, -4});
    site.put(RoadSign, {8, 9}, 90, int(RoadSignFace::Danger));
    site.scatter(Rock, {0, -6}, 26, 8);
}

void weatherStation(Site& site) {
    site.behind(RadioMast, -5);
    site.behind(ControlTower, 7, 1);
    site.beside(SiteHut, Side::Right);
    site.row(Barrel, {-9, -2}, {-9, 2}, 3);
    site.enclose(IronFence, {-15, -21}, {18, 12});
}

void humps(Site& site) {
    site.behind(Grandstand);
    site.beside(Kiosk, Side::Right, -3);
    site.row(Tent, {-21, -7}, {-21, 4}, 3, 90);
    // The tyres and the sponsor boards come in pairs mirrored about x = 0, and the tyres leave the
    // middle open from x -8 to 8. A change to one row needs the same change, with the signs of x
    // swapped, in its partner.
    site.row(TyreStack, {-15, 10}, {-8, 10}, 7);
    site.row(TyreStack, {8, 10}, {15, 10}, 7);
    site.row(SponsorBoard, {-36, 15}, {-22, 15}, 3);
    site.row(SponsorBoard, {22, 15}, {36, 15}, 3);
    site.repairPoint({11, 3});
}

void giantStones(Site& site) {
    // The ring has nine places 40 degrees apart, and the loop fills eight of them, at bearings 40
    // to 320. Starting from 1 leaves out bearing 0, which makes the way in. At radius 19
    // neighbouring stones stand about 13 apart and the gap is about 24.
    for (int i = 1; i < 9; ++i)
        site.tryPut(Boulder, directionOf(40 * float(i)) * 19.f, 40 * float(i), 1);
    site.scatter(Rock, {0, 0}, 36, 14);
    site.scatter(Flowers, {0, 0}, 28, 30);
}

}  // namespace

std::vector<Place> secondPlaces() {
    using enum Surface;
    // Positions are in the map's coordinates, unlike the offsets used inside the functions. The
    // pier's entry alone carries two more values after its function; the rest leave them out.
    return {
        {"petrol", "Last Petrol", "Последняя заправка", {2490, 148}, {38, 28}, Asphalt, lastPetrol},
        {"hamlet", "Zaluzhye", "Залужье", {3150, 190}, {30, 22}, Dirt, hamletGreen},
        {"farm", "Dawn Farm", "Ферма «Заря»", {3460, 160}, {36, 26}, Dirt, farm},
        {"windmill",
         "Windmill Hill",
         "Мельничный холм",
         {3115, 565},
         {22, 22},
         Grass,
         windmillHill},
        {"camp", "Lakeside Camp", "Лагерь у озера", {2945, 978}, {26, 26}, Grass, camp},
        {"pier",
         "Fishermen's Pier",
         "Рыбацкий причал",
         {2636, 1120},
         {24, 24},
         Dirt,
         fishingPier,
         270,
         12.1f},
        {"lookout", "Eagle Hill", "Орлиная гора", {2425, 1010}, {20, 20}, Dirt, lookout},
        {"chapel", "Chapel Hill", "Часовня", {2990, 1365}, {22, 20}, Grass, chapelHill},
        {"lodge", "Hunters' Lodge", "Охотничья заимка", {3208, 1615}, {22, 22}, Dirt, lodge},
        {"logging", "Logging Camp", "Делянка", {2425, 1495}, {30, 26}, Dirt, loggingCamp},
        {"quarry", "Stone Quarry", "Каменоломня", {2480, 370}, {34, 30}, Dirt, quarry},
        {"manor", "Old Manor", "Старая усадьба", {3350, 1405}, {24, 24}, Grass, oldManor},
        {"apiary", "The Apiary", "Пасека", {3385, 1030}, {20, 20}, Grass, apiary},
        {"marsh", "Crane Marsh", "Журавлиное болото", {3510, 468}, {18, 18}, Dirt, marsh},
        {"ford", "Old Ford", "Старый брод", {2700, 792}, {18, 18}, Grass, oldFord},
        {"station",
         "Weather Station",
         "Метеостанция",
         {3570, 1085},
         {22, 20},
         Dirt,
         weatherStation},
        {"humps", "Devil's Humps", "Чёртовы горки", {3435, 736}, {32, 22}, Dirt, humps},
        {"stones", "Giants' Stones", "Камни великанов", {2370, 1250}, {20, 20}, Grass, giantStones},
    };
}

}  // namespace tamrin
