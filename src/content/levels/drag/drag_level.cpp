// What changes from one drag level to the next.

#include "content/art/car/paints.h"
#include "content/cars/ai_car.h"
#include "content/levels/drag/strip.h"
#include "data/garage.h"
#include "data/ladders.h"
#include "data/tags.h"

namespace tamrin::drag_strip {
namespace {

using enum Scenery;

/// The engine and the top speed of the first and the last opponent; the others lie between.
constexpr float kFirstTorque = 2000, kLastTorque = 3400;
constexpr float kFirstTopSpeed = 130, kLastTopSpeed = 200;

/// Each tier is run somewhere else: among farms, on an industrial estate, and in the city.
const std::vector<Scenery> kBackdrops[] = {
    {Barn, Silo, Cottage, VillageHouse, Windmill, Haystack, WaterTower, Billboard},
    {Warehouse, Hangar, FuelTank, Chimney, Depot, Works, RadioMast, Billboard},
    {TowerFlats, PanelFlats, BrickFlats, ShopHouse, TownHouse, Supermarket, Billboard},
};

void addOpponent(Venue& venue, int level) {
    Object& car = venue.root.addChild("opponent", kRivalStart.position);
    // Every paint but white, and then every livery.
    const TexturePtr skin =
        level < kPaintCount ? carPaint(level) : carLivery(level - kPaintCount + 1);
    const AiCar rival = addRivalCar(car, AIDriver::Kind::Drag, skin);
    const float rank = float(level - 1) / (kLevelCount - 1);
    rival.controller.engineTorque = lerp(kFirstTorque, kLastTorque, rank);
    rival.controller.maxspeed = lerp(kFirstTopSpeed, kLastTopSpeed, rank);
    // It looks out for nothing but other cars: in its narrow lane the walls would make it weave.
    rival.driver.obstacleLayers = 1u << kAiCarLayer;

    const Vec3 farEnd = onVenue({-kLaneOffset, kLength + 1000});
    rival.driver.waypointsContainer = addRoute(venue.root, std::span{&farEnd, 1});
    addBrakeZone(venue.root, onVenue({0, kLength + 180}), 0, {20, 8, 300}, 0.1f);
}

void addBackdrop(Venue& venue, int level) {
    const auto& kinds = kBackdrops[(level - 1) / kLevelsPerTier];
    for (const float side : {-1.f, 1.f}) {
        for (float z = -30; z < kLength + 500;) {
            const Scenery kind = venue.random.pick(kinds);
            const Vec3 size = sceneryModel(kind).size;
            venue.show(kind, {side * (26 + size.z / 2), z + size.x / 2}, side > 0 ? 270 : 90);
            z += size.x + venue.random.real(6, 30);
        }
    }
}

}  // namespace

void buildLevel(Object& root, int level) {
    Venue venue(root, level);
    addOpponent(venue, level);
    addBackdrop(venue, level);
}

}  // namespace tamrin::drag_strip
