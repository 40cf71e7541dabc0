/*
 * Lays out the named places of the winter map, one function to a place, and lists them in
 * winterPlaces(). Each function gets a Site and works in the yard's own coordinates: the origin is
 * the middle, negative second values lead to the back, where the main building goes, and positive
 * ones to the front. The table ties a function to its key, names, position, size and surface.
 * layout() asks for the table while the plan is still being made, so nothing here may call
 * winterPlan().
 */
#include "content/maps/kit/site.h"
#include "content/maps/winter/winter_map.h"

namespace tamrin {
namespace {

using enum Scenery;

void square(Site& site) {
    site.behind(Club, 0, 1);
    site.put(FestiveTree, {-13, -5});
    site.row(Snowman, {10, -11}, {17, -5}, 3, -30);
    site.row(Kiosk, {24.5f, -8}, {24.5f, 4}, 3, -90);
    site.row(Bench, {-21, -10}, {-21, 8}, 4, 90);
    site.row(ParkLamp, {-20, 15}, {20, 15}, 4);
    site.row(ParkLamp, {-20, -15}, {20, -15}, 2);
    site.row(Spruce, {-27, -14}, {-27, 12}, 4);
}

void depot(Site& site) {
    site.behind(Depot);
    // The hangar on the left is why the fence below reaches out to -56 on that side but only to 40
    // on the other, where the containers and the tank stand.
    site.beside(Hangar, Side::Left, 0, 0);
    site.row(Container, {27, -12}, {27, 4}, 4);
    site.row(Tractor, {7, -13}, {11, -13}, 2);
    site.put(FuelTank, {32, -26});
    site.row(Floodlight, {-19, 14}, {19, 14}, 2, 180);
    site.scatter(Barrel, {17, -11}, 3, 6);
    site.enclose(ConcreteFence, {-56, -40}, {40, 20});
    site.repairPoint({-15, -9});
}

// Two things are added to this yard from elsewhere: the drift arch at {0, -24} and the game's
// zone, 5 m round {12, -2}. Keep 7 to 17 across and -7 to 3 deep free of scenery, or the car
// cannot stop in the zone.
void iceLake(Site& site) {
    site.beside(SiteHut, Side::Left, 4);
    site.beside(Kiosk, Side::Right, 6);
    site.put(Grandstand, {-38, -12}, 180);
    site.put(ControlTower, {30, -10}, 180);
    site.row(Flag, {-34, 12}, {-24, 12}, 3);
    site.row(Flag, {28, 12}, {38, 12}, 3);
    site.row(Floodlight, {-20, -13}, {20, -13}, 2, 180);
    site.put(Snowman, {24, 12});
}

// The repair shop and the café share the back edge, shifted to -8 and 12 so that they stand side
// by side. The rally's zone is 5 m round {12, -2} here too; the tyre stacks at 21 stay 4 m outside
// it.
void rallyGround(Site& site) {
    site.behind(RepairShop, -8);
    site.behind(Cafe, 12);
    site.row(Tent, {-25, -8}, {-25, 6}, 3, 90);
    site.row(TyreStack, {21, -8}, {21, 4}, 8);
    site.row(Flag, {-36, 13}, {-24, 13}, 3);
    site.row(Flag, {26, 13}, {38, 13}, 3);
    site.put(Floodlight, {23, 10}, -120);
    site.repairPoint({-14, -8});
}

void petrol(Site& site) {
    site.put(FillingStation, {0, -17});
    site.put(FuelTank, {24, -22});
    site.put(Billboard, {-27, 15}, -50, 6);
    site.row(StreetLamp, {-17, 12}, {17, 12}, 2, 180);
    site.put(Dumpster, {-16, -12});
    // Repair points are given to four places: the depot, the rally ground, this one and the
    // forester's hut.
    site.repairPoint({13, 4});
}

void warehouse(Site& site) {
    // winterMap() looks for the Warehouse nearest to this place's stop and takes it out of the
    // plan to burn. The kind has to stay, while the hut, containers and fence remain ordinary
    // things of the plan.
    site.behind(Warehouse, 0, 3);
    site.beside(SiteHut, Side::Right, 7);
    site.row(Container, {-22, -10}, {-22, 6}, 4);
    site.scatter(Crate, {13, -9}, 4, 7);
    site.scatter(Barrel, {-13, -10}, 3, 5);
    site.put(Floodlight, {20, -12}, -45);
    site.enclose(ConcreteFence, {-28, -38}, {26, 17});
}

void mansion(Site& site) {
    // This is the town house that burns. It is found by its kind and its nearness to the stop, so
    // no other TownHouse should stand closer.
    site.behind(TownHouse, 0, 1);
    site.beside(Cabin, Side::Left, 2);
    site.put(Gazebo, {21, -6});
    site.put(Fountain, {21, 6});
    site.row(ParkLamp, {-10, 11}, {10, 11}, 2);
    site.row(ParkLamp, {-12, -11}, {12, -11}, 2);
    site.row(Spruce, {-17, -22}, {17, -22}, 2);
    site.enclose(IronFence, {-27, -33}, {30, 15});
}

void sawmill(Site& site) {
    site.behind(Sawmill);
    site.beside(SiteHut, Side::Left, 5);
    site.row(LogPile, {21, -9}, {21, 9}, 5);
    site.row(Pallets, {-12, -9}, {-12, -3}, 3);
    site.put(Floodlight, {-17, -11}, 45);
    site.put(Tractor, {11, -8}, -30, 1);
    // The stumps reach 52 m from the middle of the yard, well beyond the fence, so the felled
    // ground surrounds the mill.
    site.scatter(Stump, {0, 0}, 52, 30);
    site.enclose(RailFence, {-24, -30}, {27, 15});
}

void forestersHut(Site& site) {
    site.behind(LogHouse);
    site.beside(Shed, Side::Right, -2);
    site.row(Woodpile, {-12, -5}, {-12, 0}, 2, 90);
    site.put(Well, {12, 5});
    site.put(Snowman, {-8, 7}, 30);
    site.put(ParkLamp, {7, -8});
    site.enclose(RailFence, {-18, -24}, {18, 12});
    site.repairPoint({-6, -6});
}

void police(Site& site) {
    site.behind(PoliceStation);
    site.row(ConcreteBarrier, {-13, -5}, {-13, 4}, 3, 90);
    site.row(ParkLamp, {-11, 8}, {11, 8}, 2);
    site.enclose(IronFence, {-17, -27}, {17, 11});
}

void hospital(Site& site) {
    site.behind(Hospital);
    site.row(Bench, {-15, -4}, {-15, 4}, 2, 90);
    site.row(ParkLamp, {-14, 9}, {14, 9}, 2);
    site.row(Birch, {21, -6}, {21, 8}, 3);
    // The front of a fence lies a little beyond the yard: here 22 / 2 = 11 is the yard's edge and
    // 12 the fence. The back goes much deeper, to -36, because the building stands behind the
    // yard. A larger yard in the table needs its fence moved as well.
    site.enclose(IronFence, {-27, -36}, {27, 12});
}

void church(Site& site) {
    site.behind(Church, 0, 1);
    site.row(ParkLamp, {-8, -8}, {8, -8}, 2);
    // The birches run from -34 to 2 on both sides, so they flank the church behind the yard as
    // well as the yard itself, 5 m inside the fence.
    site.row(Birch, {-16, -34}, {-16, 2}, 4);
    site.row(Birch, {16, -34}, {16, 2}, 4);
    site.enclose(IronFence, {-21, -42}, {21, 12});
}

void boilerHouse(Site& site) {
    site.behind(Works, 0, 1);
    site.row(Chimney, {31, -30}, {31, -18}, 2);
    site.put(WaterTower, {-24, 2});
    site.put(FuelTank, {27, 0});
    site.put(Excavator, {13, -7}, -60);
    site.put(Floodlight, {-16, -10}, 45);
    // Wider on the right, 38 against 32, to take in the chimneys at 31.
    site.enclose(ConcreteFence, {-32, -42}, {38, 16});
}

void bluff(Site& site) {
    site.behind(LookoutTower, 5);
    site.behind(Gazebo, -6);
    site.row(Bench, {-9, -2}, {-9, 3}, 2, 90);
    site.put(ParkLamp, {8, 6});
    site.scatter(Rock, {0, 0}, 28, 8);
}

void garages(Site& site) {
    // One block at the back and one on each side form a court that stays open at the front, so
    // there is no fence.
    site.behind(Garages);
    site.beside(Garages, Side::Both, 2);
    site.row(TyreStack, {10, -12}, {12, -12}, 2);
    site.put(Dumpster, {-11, -12});
    site.put(StreetLamp, {11, 14}, -90);
}

// The table puts the mast at {630, 2745}, which is also the centre of the first hill in layout()
// and the end of a trail in roads(). Move the three together.
void mast(Site& site) {
    site.behind(RadioMast);
    site.beside(SiteHut, Side::Left);
    site.row(Barrel, {9, -4}, {9, 0}, 3);
    site.enclose(IronFence, {-18, -21}, {15, 12});
}

void roadhouse(Site& site) {
    site.behind(Cafe, 0, 2);
    // The two rows of cabins face each other across the yard, turned 90 and -90.
    site.row(Cabin, {-20, -8}, {-20, 4}, 2, 90);
    site.row(Cabin, {20, -8}, {20, 4}, 2, -90);
    site.row(ParkLamp, {-12, 9}, {12, 9}, 2);
    site.put(Billboard, {24, 18}, 60, 7);
    site.put(Snowman, {9, -9});
    site.put(HayCart, {-10, -8}, 60);
}

void school(Site& site) {
    site.behind(School);
    site.row(Swing, {-20, -4}, {-20, 4}, 2, 90);
    site.scatter(Snowman, {20, 0}, 6, 4);
    site.row(ParkLamp, {-12, 8}, {12, 8}, 2);
    site.enclose(PicketFence, {-27, -33}, {27, 12});
}

void hunters(Site& site) {
    site.behind(Cabin);
    site.row(Tent, {-13, -4}, {-13, 3}, 2, 90);
    site.put(Campfire, {12, -1}, 90);
    site.put(Woodpile, {8, -12});
    // The boulders are spread 34 m round a point behind the yard's middle, so they ring the whole
    // camp, which has no fence.
    site.scatter(Boulder, {0, -10}, 34, 5);
}

}  // namespace

// The first string of a row is the key that other code looks up. miniGameZone() needs "lake" and
// "rally", dressIceLake() needs "lake", and winterMap() needs "warehouse" and "mansion", so these
// must keep their spelling; the two names after it are English and Russian.
std::vector<Place> winterPlaces() {
    using enum Surface;
    return {
        {"square", "Snegiri Square", "Площадь Снегирей", {1385, 2950}, {44, 34}, Paving, square},
        {"depot", "Motor Depot", "Автобаза", {1685, 3215}, {44, 32}, Asphalt, depot},
        {"lake", "Ice Lake", "Ледяное озеро", {900, 3782}, {42, 30}, Grass, iceLake, 0, 11.3f},
        {"rally", "Rally Ground", "Раллийная трасса", {1130, 2528}, {44, 30}, Grass, rallyGround},
        {"petrol", "North Petrol", "Заправка «Север»", {1555, 2592}, {38, 28}, Asphalt, petrol},
        {"warehouse", "Old Warehouse", "Старый склад", {1640, 3850}, {34, 28}, Asphalt, warehouse},
        {"mansion", "Forest Mansion", "Лесной особняк", {1478, 3700}, {28, 26}, Paving, mansion},
        {"sawmill", "Sawmill", "Лесопилка", {560, 2905}, {30, 26}, Grass, sawmill},
        {"forester", "Forester's Hut", "Дом лесника", {480, 3815}, {20, 20}, Grass, forestersHut},
        {"police", "Police Station", "Отделение полиции", {1270, 3035}, {28, 20}, Asphalt, police},
        {"hospital",
         "District Hospital",
         "Районная больница",
         {1010, 3148},
         {32, 22},
         Asphalt,
         hospital},
        {"church", "Winter Church", "Зимняя церковь", {1172, 3265}, {22, 20}, Paving, church},
        {"boiler", "Boiler House", "Котельная", {1600, 2865}, {36, 26}, Asphalt, boilerHouse},
        {"bluff", "Windy Bluff", "Ветреный утёс", {1135, 3490}, {20, 18}, Grass, bluff},
        {"garages", "The Garages", "Гаражи", {1400, 2868}, {26, 30}, Asphalt, garages},
        {"mast", "Radio Mast", "Радиовышка", {630, 2745}, {20, 20}, Grass, mast},
        {"roadhouse",
         "Blizzard Roadhouse",
         "Трактир «Метель»",
         {1790, 3500},
         {28, 22},
         Asphalt,
         roadhouse},
        {"school", "School", "Школа", {1345, 3150}, {28, 20}, Asphalt, school},
        {"hunters", "Hunters' Camp", "Стоянка охотников", {465, 3270}, {18, 18}, Grass, hunters},
    };
}

}  // namespace tamrin
