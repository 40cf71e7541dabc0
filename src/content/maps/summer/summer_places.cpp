/*
 * Furnishes the named places of the summer map and lists them in the table that layout in
 * summer_map.cpp reads. Each entry of summerPlaces stores a function, which is given a Site when
 * it is called and fills the yard in local coordinates. Two helpers, atCorners and flank, work
 * from the yard's edge and so follow its size, while the other offsets are fixed numbers. Changing
 * a size in the table therefore moves the lamps and benches set by the helpers but not the fences
 * and single objects.
 */
#include "content/maps/kit/site.h"
#include "content/maps/summer/summer_map.h"

namespace tamrin {
namespace {

using enum Scenery;

/// One in each corner of the yard.
void atCorners(Site& site, Scenery kind, float inset = 1.5f) {
    // Each sign pair picks a corner, and multiplying it by the edge less the inset gives the
    // point: with an edge of {20, 16} and the usual 1.5, the corners are at 18.5 and 14.5 either
    // way. The two corners with positive y are turned by 180, the other two by 0.
    for (const Vec2 corner : {Vec2{-1, -1}, Vec2{1, -1}, Vec2{-1, 1}, Vec2{1, 1}})
        site.tryPut(kind, corner * (site.edge() - inset), corner.y > 0 ? 180.f : 0.f);
}

/// A row down both sides of the yard, facing it; `out` is metres beyond its edge.
void flank(Site& site, Scenery kind, int count, float out) {
    // Rows stop 5 short of the yard's ends, which keeps them clear of the corners. The yard's edge
    // must be more than 5 in y, or the two ends of the row change places.
    const float reach = site.edge().y - 5;
    for (const float hand : {-1.f, 1.f}) {
        // A negative `out` brings the row inside the yard and a positive one sets it outside. With
        // an edge of 20, -1 gives x -19 and 19, and 4 gives -24 and 24.
        const float x = hand * (site.edge().x + out);
        // The left row is turned by 90 and the right one by -90, so the two face each other across
        // the yard.
        site.row(kind, {x, -reach}, {x, reach}, count, -90 * hand);
    }
}

void square(Site& site) {
    site.behind(TownHall);
    site.put(Monument, {0, -15});
    site.put(Fountain, {-19, 2});
    site.put(Fountain, {19, 2});
    site.row(Flag, {-14, -23}, {-6, -23}, 3);
    site.row(Flag, {6, -23}, {14, -23}, 3);
    atCorners(site, ParkLamp);
    // The three pairs of rows share the sides of the square by standing at different depths:
    // flower beds 5 inside the edge, benches 1.5 inside and spruces 3.5 outside. Keep the
    // distances apart when changing one.
    flank(site, Bench, 5, -1.5f);
    flank(site, FlowerBed, 4, -5);
    flank(site, Spruce, 5, 3.5f);
    site.row(ParkLamp, {-12, 22}, {12, 22}, 2);
}

void hospital(Site& site) {
    site.behind(Hospital);
    flank(site, Bench, 2, -1);
    atCorners(site, ParkLamp);
    flank(site, Birch, 3, 4);
    // The fence has fixed corners, but the birches stand 4 outside the yard's edge. If the yard is
    // widened in the table, the trees move towards the fence, so widen both.
    site.enclose(IronFence, {-29, -36}, {29, 13});
}

void bank(Site& site) {
    site.behind(Bank);
    atCorners(site, ParkLamp);
    flank(site, FlowerBed, 2, -2);
    flank(site, Spruce, 2, 3);
}

void police(Site& site) {
    site.behind(PoliceStation);
    site.beside(Garages, Side::Left, -2);
    site.put(Flag, {13, -9});
    site.put(Floodlight, {15, 9}, 225);
    site.row(ConcreteBarrier, {7, 10}, {12, 10}, 2);
    site.enclose(IronFence, {-25, -30}, {19, 13});
}

void market(Site& site) {
    site.behind(Supermarket);
    flank(site, Kiosk, 4, -2.5f);
    site.scatter(Crate, {-16, -12}, 3, 4);
    site.put(Pallets, {17, -13});
    // The lamps stand closer to the corners than the usual 1.5, while the kiosks along the sides
    // are 2.5 inside the edge.
    atCorners(site, ParkLamp, 0.8f);
}

void school(Site& site) {
    site.behind(School);
    site.put(Flag, {-8, -8});
    site.put(Swing, {-22, 0}, 90);
    flank(site, Bench, 2, -1);
    site.scatter(Birch, {22, 0}, 8, 4);
    site.enclose(IronFence, {-29, -34}, {29, 11});
}

void park(Site& site) {
    site.behind(Club);
    site.put(Gazebo, {-28, -6}, 90);
    site.put(Fountain, {27, -4});
    atCorners(site, ParkLamp);
    flank(site, Bench, 3, -1);
    site.scatter(FlowerBed, {-26, 5}, 7, 3);
    // The oaks reach 42 from {0, -22}, a little past the hedge, which stands at x -40 and 40 and
    // ends at y 13.
    site.scatter(Oak, {0, -22}, 42, 14);
    site.enclose(Hedge, {-40, -46}, {40, 13});
}

void garages(Site& site) {
    site.behind(Garages);
    // Two offsets along the yard, each on both sides, give four blocks. With the one behind there
    // are five round the yard.
    for (const float y : {-12.5f, 12.5f}) site.beside(Garages, Side::Both, y);
    site.scatter(Barrel, {-10, -22}, 2.5f, 3);
    site.put(TyreStack, {10, -22});
    site.put(Floodlight, {11, 23}, 200);
    site.park({-9.5f, -12}, -90);
    site.park({9.5f, 11}, 80);
}

void workshop(Site& site) {
    site.behind(RepairShop);
    site.beside(Container, Side::Left);
    site.row(TyreStack, {12, -8}, {12, -2}, 4);
    site.scatter(Barrel, {-11, -8}, 2, 3);
    site.put(Floodlight, {-13, 9}, 135);
    site.repairPoint({3, -7});
    site.enclose(ConcreteFence, {-22, -25}, {18, 13});
}

void fillingStation(Site& site) {
    site.put(FillingStation, {0, -17.5f});
    // The yard itself is asphalt in the table, and this carries the same surface on round the
    // station behind it.
    site.patch(Surface::Asphalt, {0, -22}, {34, 11});
    site.beside(Cafe, Side::Right, -4);
    site.put(FuelTank, {-26, -26});
    site.put(Billboard, {-27, 17}, -60);
    site.row(Flag, {11, 19.5f}, {21, 19.5f}, 3);
    atCorners(site, Floodlight);
    site.repairPoint({-15, -2});
}

void works(Site& site) {
    site.behind(Works);
    site.beside(Warehouse, Side::Left);
    site.beside(Hangar, Side::Right, -6);
    site.row(Chimney, {-12, -50}, {12, -50}, 2);
    site.row(FuelTank, {36, -36}, {50, -36}, 2);
    site.put(WaterTower, {-40, -34});
    site.row(Container, {-24, -12}, {-15, -12}, 4);
    site.scatter(Pallets, {20, -11}, 5, 6);
    site.scatter(Barrel, {-24, 0}, 3, 6);
    atCorners(site, Floodlight);
    // The fence is wider on the right, 64 against 52, because the fuel tanks stand out to x 50 on
    // that side. It goes back to y -58 to take in the chimneys at -50.
    site.enclose(ConcreteFence, {-52, -58}, {64, 21});
}

void warehouses(Site& site) {
    site.behind(Depot);
    site.beside(Warehouse, Side::Both);
    site.scatter(Crate, {-15, -12}, 5, 7);
    site.row(Container, {12, -12}, {20, -12}, 3);
    atCorners(site, Floodlight);
    site.enclose(ConcreteFence, {-46, -42}, {46, 21});
}

void beach(Site& site) {
    // The lake's level, the same number as in kShallows in summer_map.cpp. The pier's deck is
    // worked out from it, 11.4 + 0.7 = 12.1, and the boats sit right at it.
    constexpr float kWater = 11.4f;
    site.patch(Surface::Dirt, {0, -18}, {70, 22});
    site.beside(Cafe, Side::Right, 2);
    site.put(Gazebo, {-24, -4}, 90);
    site.row(PicnicTable, {-12, -11}, {12, -11}, 4, 90);
    site.put(Kiosk, {-12, 5}, 90);
    site.put(Swing, {20, -17});
    site.scatter(Tent, {-34, -8}, 7, 3);
    site.scatter(Pine, {0, 0}, 48, 14);
    site.put(Flag, {-14, -22});
    site.putAtHeight(Pier, {-18, -33}, kWater + 0.7f);
    site.putAtHeight(Boat, {-13.5f, -36}, kWater, 10);
    site.putAtHeight(Boat, {-23, -37}, kWater, -15);
}

void church(Site& site) {
    site.behind(Church);
    // With a radius of 22 round {0, -22} the birches keep to x -22 to 22 and y -44 to 0, which
    // just fits inside the fence below.
    site.scatter(Birch, {0, -22}, 22, 9);
    flank(site, FlowerBed, 2, -1.5f);
    site.enclose(IronFence, {-23, -44}, {23, 11});
}

void villageShop(Site& site) {
    site.behind(Shop, 0, 0);
    site.put(BusStop, {-9, 2}, 90);
    site.put(Well, {9, 0});
    site.put(WaterTower, {8, -28});
    site.put(ParkLamp, {9, -7});
}

void dachas(Site& site) {
    site.behind(Gazebo, -5);
    site.put(Kiosk, {7, -7});
    site.put(Swing, {-9, 2}, 90);
    site.row(Beehive, {2, -16}, {10, -16}, 4);
    site.scatter(AppleTree, {0, -22}, 12, 7);
}

void villageChapel(Site& site) {
    site.behind(Chapel, -5);
    site.beside(Shop, Side::Right);
    site.put(Well, {-9, 4});
    site.put(Bench, {4, -8});
    site.put(ParkLamp, {-10, -7});
    site.repairPoint({7, 4});
}

// The second map has a function of the same name. Both are in unnamed namespaces, so each belongs
// to its own source file and they do not clash.
void farm(Site& site) {
    site.behind(Barn, -9);
    site.behind(Barn, 9);
    site.beside(LogHouse, Side::Left, 4);
    site.row(Silo, {27, -14}, {27, 2}, 3);
    site.scatter(HayBale, {-13, -9}, 5, 6);
    site.scatter(Haystack, {-32, -24}, 9, 4);
    // Large enough to hold the haystacks as well: they reach x -41 and y -33, inside the corner at
    // {-44, -42}.
    site.enclose(RailFence, {-44, -42}, {34, 19});
}

void sawmill(Site& site) {
    site.behind(Sawmill);
    flank(site, LogPile, 3, 1);
    site.put(SiteHut, {-10, 13}, 180);
    site.scatter(Stump, {0, -10}, 42, 14);
    site.scatter(Pallets, {11, -11}, 4, 3);
}

void ruin(Site& site) {
    site.behind(Ruin);
    site.put(Campfire, {9, -5});
    site.scatter(Barrel, {-9, -7}, 3, 4);
    site.scatter(Crate, {10, 5}, 3, 3);
    site.scatter(DeadTree, {0, -10}, 26, 5);
    site.scatter(Rock, {0, -14}, 18, 7);
}

void windmill(Site& site) {
    site.behind(Windmill);
    site.beside(Shed, Side::Left);
    site.scatter(Haystack, {18, -8}, 9, 4);
    // The row runs at a slant: each of the five hives stands 2.5 further along and 1 further back
    // than the one before.
    site.row(Beehive, {-20, -14}, {-10, -18}, 5);
}

void mast(Site& site) {
    site.behind(RadioMast);
    site.beside(SiteHut, Side::Right);
    site.enclose(IronFence, {-14, -20}, {17, 12});
}

void roadsideCafe(Site& site) {
    site.behind(Cafe, -8);
    site.behind(RepairShop, 11);
    site.row(PicnicTable, {-24, -6}, {-24, 6}, 3);
    site.put(Billboard, {17, 10}, 60);
    atCorners(site, ParkLamp);
    // The repair point has the same x, 11, as the repair shop behind it, so the two should be
    // moved together.
    site.repairPoint({11, -7});
}

void policePost(Site& site) {
    site.behind(PolicePost);
    site.put(Floodlight, {-11, -7}, 20);
    // This row runs along y, so the barriers are turned by 90; at the police station the row runs
    // along x and they are left unturned.
    site.row(ConcreteBarrier, {11, -5}, {11, 4}, 3, 90);
    site.put(Flag, {5, -10});
}

}  // namespace

std::vector<Place> summerPlaces() {
    using enum Surface;
    // Most of the town's places stand in the middle of a block: x 805 is half-way between streets
    // at 740 and 870, and 935, 1065 and 1195 follow in steps of 130. The street constants are
    // private to summer_map.cpp, so these numbers have to be changed by hand if the grid moves.
    // The farm, the sawmill and the mast have the very coordinates at which a country road starts
    // or ends, and moving one of them means moving that end of the road.
    return {
        {"square", "Town Hall Square", "Ратушная площадь", {1035, 1095}, {64, 52}, Paving, square},
        {"hospital", "Hospital", "Больница", {805, 1183}, {40, 22}, Asphalt, hospital},
        {"bank", "Bank", "Банк", {935, 1049}, {26, 20}, Paving, bank},
        {"police", "Police station", "Отделение полиции", {1195, 1007}, {32, 22}, Asphalt, police},
        {"market", "Market", "Рынок", {1195, 1185}, {44, 32}, Asphalt, market},
        {"school", "School", "Школа", {805, 1009}, {30, 18}, Asphalt, school},
        {"park", "House of Culture", "Дом культуры", {935, 1183}, {32, 22}, Paving, park},
        {"church", "Church", "Церковь", {1065, 1009}, {22, 18}, Paving, church},
        {"garages", "Lock-up garages", "Гаражи", {700, 1095}, {26, 52}, Asphalt, garages},
        {"workshop", "Workshop", "Автомастерская", {1065, 877}, {30, 22}, Asphalt, workshop},
        {"works", "Motor works", "Автозавод", {1430, 1192}, {56, 36}, Asphalt, works},
        {"warehouses", "Warehouses", "Склады", {1298, 1065}, {48, 36}, Asphalt, warehouses},
        {"filling_station",
         "Filling station",
         "Заправка",
         {900, 212},
         {46, 34},
         Asphalt,
         fillingStation},
        {"beach", "Beach", "Пляж", {560, 516}, {30, 20}, Dirt, beach},
        {"beryozovka", "Beryozovka", "Берёзовка", {640, 1914}, {24, 18}, Dirt, villageShop},
        {"zarechye", "Zarechye", "Заречье", {1960, 820}, {24, 20}, Dirt, villageChapel},
        {"farm", "Farm", "Ферма", {1620, 1930}, {40, 32}, Dirt, farm},
        {"sawmill", "Sawmill", "Лесопилка", {130, 1858}, {34, 32}, Dirt, sawmill},
        {"ruin", "Old manor", "Старая усадьба", {672, 1560}, {26, 22}, Dirt, ruin},
        {"windmill", "Windmill", "Мельница", {1850, 1375}, {20, 18}, Dirt, windmill},
        {"mast", "Radio mast", "Радиовышка", {1968, 30}, {20, 20}, Asphalt, mast},
        {"cafe", "Roadside cafe", "Придорожное кафе", {900, 1705}, {42, 24}, Asphalt, roadsideCafe},
        {"police_post",
         "Traffic police post",
         "Пост ДПС",
         {193, 1060},
         {26, 18},
         Asphalt,
         policePost},
        {"dachas", "Dachas", "Дачи", {320, 69}, {22, 18}, Dirt, dachas},
    };
}

}  // namespace tamrin
