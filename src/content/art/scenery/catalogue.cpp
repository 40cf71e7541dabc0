#include "content/art/scenery/catalogue.h"

#include <array>
#include <map>
#include <mutex>
#include <variant>

#include "content/art/scenery/designs.h"
#include "content/art/scenery/gardener.h"
#include "platform/physics/collider.h"

namespace tamrin {

namespace {

using Built = void (*)(scenery::Mason&);
using Grown = void (*)(scenery::Gardener&);

struct Design {
    Scenery kind;
    std::variant<Built, Grown> make;
    // The number that `sceneryVariants` reports, counted from 0; specials take the numbers after
    // these. The cafe, with 2 and 1, has the ordinary variants 0 and 1 and the special 2.
    int variants = 1;
    int specials = 0;  ///< further variants, which are made only when asked for by number
    /// Plainer models for the distance, each taking over from twice as far as the one before.
    std::array<Built, 2> standIns{};
};

/// Metres from the camera to the edge of the batch's cell. From there a prop that many share
/// spans some 30 pixels, and the facets that the first stand-in leaves out a pixel or two.
constexpr float kStandInFrom = 30;

/// A model and its stand-ins, which point at one another and so stay together.
using Models = std::array<SceneryModel, 3>;

constexpr Design kDesigns[] = {
    {Scenery::PanelFlats, scenery::panelFlats, 5},
    {Scenery::BrickFlats, scenery::brickFlats, 6},
    {Scenery::TowerFlats, scenery::towerFlats, 5},
    {Scenery::TownHouse, scenery::townHouse, 7},
    {Scenery::Shop, scenery::shop, 8},
    {Scenery::ShopHouse, scenery::shopHouse, 7},
    {Scenery::Supermarket, scenery::supermarket, 3},
    {Scenery::Kiosk, scenery::kiosk, 3},
    {Scenery::Cafe, scenery::cafe, 2, 1},
    {Scenery::Hospital, scenery::hospital},
    {Scenery::Bank, scenery::bank},
    {Scenery::PoliceStation, scenery::policeStation},
    {Scenery::TownHall, scenery::townHall},
    {Scenery::Church, scenery::church, 3},
    {Scenery::School, scenery::school},
    {Scenery::Club, scenery::club, 2},
    {Scenery::Works, scenery::works, 1, 1},
    {Scenery::Chimney, scenery::chimney},
    {Scenery::Warehouse, scenery::warehouse, 4},
    {Scenery::Hangar, scenery::hangar, 2},
    {Scenery::Garages, scenery::garages, 2},
    {Scenery::FillingStation, scenery::fillingStation},
    {Scenery::RepairShop, scenery::repairShop},
    {Scenery::Depot, scenery::depot},
    {Scenery::Sawmill, scenery::sawmill},
    {Scenery::Silo, scenery::silo},
    {Scenery::FuelTank, scenery::fuelTank},
    {Scenery::WaterTower, scenery::waterTower},
    {Scenery::RadioMast, scenery::radioMast},
    {Scenery::VillageHouse, scenery::villageHouse, 7},
    {Scenery::LogHouse, scenery::logHouse, 4},
    {Scenery::Cottage, scenery::cottage, 3},
    {Scenery::Cabin, scenery::cabin, 3},
    {Scenery::Dacha, scenery::dacha, 4},
    {Scenery::Shed, scenery::shed, 3},
    {Scenery::Barn, scenery::barn, 3},
    {Scenery::Chapel, scenery::chapel},
    {Scenery::Windmill, scenery::windmill},
    {Scenery::Ruin, scenery::ruin},
    {Scenery::LookoutTower, scenery::lookoutTower},
    {Scenery::Gazebo, scenery::gazebo, 2},
    {Scenery::Well, scenery::well},
    {Scenery::Tent, scenery::tent, 5},
    {Scenery::SiteHut, scenery::siteHut, 3},
    {Scenery::BusStop, scenery::busStop, 3},
    {Scenery::PolicePost, scenery::policePost},
    {Scenery::Grandstand, scenery::grandstand, 3},
    {Scenery::ControlTower, scenery::controlTower, 1, 1},
    {Scenery::Birch, scenery::birch, 3},
    {Scenery::Oak, scenery::oak, 3},
    {Scenery::Poplar, scenery::poplar, 2},
    {Scenery::Pine, scenery::pine, 3},
    {Scenery::Spruce, scenery::spruce, 3},
    {Scenery::AppleTree, scenery::appleTree, 2},
    {Scenery::DeadTree, scenery::deadTree, 2},
    {Scenery::Bush, scenery::bush, 3},
    {Scenery::Reeds, scenery::reeds},
    {Scenery::GrassTuft, scenery::grassTuft},
    {Scenery::Flowers, scenery::flowers, 3},
    {Scenery::Stump, scenery::stump},
    {Scenery::Rock, scenery::rock, 3},
    {Scenery::Boulder, scenery::boulder, 3},
    {Scenery::StreetLamp, scenery::streetLamp},
    {Scenery::ParkLamp, scenery::parkLamp},
    {Scenery::Floodlight, scenery::floodlight},
    {Scenery::RoadSign, scenery::roadSign, 16},
    {Scenery::TrafficLight, scenery::trafficLight},
    {Scenery::PowerPole, scenery::powerPole},
    {Scenery::Billboard, scenery::billboard, 8},
    {Scenery::Bench, scenery::bench, 3},
    {Scenery::Bin, scenery::bin, 2},
    {Scenery::Dumpster, scenery::dumpster, 3},
    {Scenery::FlowerBed, scenery::flowerBed, 3},
    {Scenery::Swing, scenery::swing},
    {Scenery::Flag, scenery::flag, 5},
    {Scenery::Monument, scenery::monument},
    {Scenery::Fountain, scenery::fountain},
    {Scenery::PicketFence, scenery::picketFence, 4},
    {Scenery::PlankFence, scenery::plankFence, 3},
    {Scenery::RailFence, scenery::railFence},
    {Scenery::ConcreteFence, scenery::concreteFence},
    {Scenery::IronFence, scenery::ironFence},
    {Scenery::Hedge, scenery::hedge},
    {Scenery::GuardRail, scenery::guardRail},
    {Scenery::ConcreteBarrier, scenery::concreteBarrier, 2},
    {Scenery::RaceBarrier, scenery::raceBarrier},
    {Scenery::SponsorBoard, scenery::sponsorBoard, 8},
    {Scenery::RoadBarrier, scenery::roadBarrier},
    {Scenery::Cone, scenery::cone},
    {Scenery::TyreStack,
     scenery::tyreStack,
     3,
     0,
     {scenery::plainTyreStack, scenery::bandedTyreStack}},
    {Scenery::Chevron, scenery::chevron, 2},
    {Scenery::Gantry, scenery::gantry, 6},
    {Scenery::Ramp, scenery::ramp},
    {Scenery::Container, scenery::container, 5},
    {Scenery::Crate, scenery::crate},
    {Scenery::Barrel, scenery::barrel, 4},
    {Scenery::Pallets, scenery::pallets, 3},
    {Scenery::HayBale, scenery::hayBale},
    {Scenery::Haystack, scenery::haystack},
    {Scenery::LogPile, scenery::logPile},
    {Scenery::Woodpile, scenery::woodpile},
    {Scenery::Campfire, scenery::campfire},
    {Scenery::PicnicTable, scenery::picnicTable},
    {Scenery::Beehive, scenery::beehive, 4},
    {Scenery::Snowman, scenery::snowman},
    {Scenery::FestiveTree, scenery::festiveTree},
    {Scenery::Pier, scenery::pier},
    {Scenery::Boat, scenery::boat, 3},
    {Scenery::TunnelPortal, scenery::tunnelPortal},
    {Scenery::Tractor, scenery::tractor, 2},
    {Scenery::Excavator, scenery::excavator},
    {Scenery::HayCart, scenery::hayCart},
    {Scenery::GravelHeap, scenery::gravelHeap},
    {Scenery::DepthPost, scenery::depthPost},
    {Scenery::Garland, scenery::garland},
    {Scenery::RepairPickup, scenery::repairPickup},
    {Scenery::Book, scenery::book},
    {Scenery::PuzzlePiece, scenery::puzzlePiece},
};

constexpr bool listedInOrder() {
    for (size_t i = 0; i < std::size(kDesigns); ++i)
        if (kDesigns[i].kind != Scenery(i)) return false;
    return true;
}
// The loop looks only at rows that exist, so a table that stops too early would pass it; the size
// check catches that. It names the last kind, so a kind added at the end has to be named here
// instead.
static_assert(listedInOrder() && std::size(kDesigns) == size_t(Scenery::PuzzlePiece) + 1);

SceneryModel build(Built make, const Design& design, int variant, bool snowy) {
    scenery::Mason mason(variant, snowy);
    make(mason);
    return mason.finish(isBuilding(design.kind));
}

void make(const Design& design, int variant, bool snowy, Models& models) {
    if (const Grown* grow = std::get_if<Grown>(&design.make)) {
        scenery::Gardener gardener(variant, snowy);
        (*grow)(gardener);
        models[0] = gardener.finish();
        return;
    }
    models[0] = build(std::get<Built>(design.make), design, variant, snowy);
    float from = kStandInFrom;
    for (std::size_t i = 0; i < design.standIns.size() && design.standIns[i]; ++i, from *= 2) {
        // A model is assigned whole before its own link is set on the next turn; the other way
        // round, the assignment would overwrite the link. The links are addresses inside `models`,
        // so the filled array must not be copied or moved.
        models[i + 1] = build(design.standIns[i], design, variant, snowy);
        models[i].standIn = &models[i + 1];
        models[i].standInFrom = from;
    }
}

}  // namespace

int sceneryVariants(Scenery kind) { return kDesigns[size_t(kind)].variants; }

const SceneryModel& sceneryModel(Scenery kind, int variant, bool snowy) {
    static std::mutex mutex;
    static std::map<std::tuple<Scenery, int, bool>, Models> models;
    const Design& design = kDesigns[size_t(kind)];
    // The remainder is taken first and its sign dropped afterwards, so any number will do: for the
    // cafe 5 % 3 gives 2, and -4 % 3 gives -1 and then 1. It happens before the lookup so that
    // equivalent numbers share one entry.
    variant = std::abs(variant % (design.variants + design.specials));
    // Held during the building too, so another thread cannot get an entry that is still being
    // filled. A maker must not call `sceneryModel` itself, as this mutex is not recursive.
    const std::scoped_lock lock(mutex);
    const auto [entry, isNew] = models.try_emplace({kind, variant, snowy});
    if (isNew) make(design, variant, snowy, entry->second);
    return entry->second[0];
}

void addToBatch(StaticBatch& batch, const SceneryModel& model, const Mat4& transform,
                const BatchOptions& options) {
    BatchOptions near = options;
    if (model.standIn && model.standInFrom < options.drawDistance) {
        near.drawDistance = std::max(model.standInFrom, options.drawFrom);
        BatchOptions far = options;
        far.drawFrom = near.drawDistance;
        addToBatch(batch, *model.standIn, transform, far);
    }
    for (const SceneryModel::Part& part : model.parts)
        batch.add(part.mesh, part.material, transform, near);
}

void addRenderers(Object& object, const SceneryModel& model) {
    for (const SceneryModel::Part& part : model.parts)
        object.add<MeshRenderer>(part.mesh, part.material);
}

void addColliders(Object& object, const SceneryModel& model) {
    for (const SceneryModel::Box& box : model.colliders) {
        // The collider is given only a size and a centre, so a turned box needs a child object to
        // carry its rotation. The child then sits at the centre, and the collider needs no offset.
        if (box.rotation == kNoRotation) object.add<BoxCollider>(box.size, box.centre);
        else object.addChild("collider", box.centre, box.rotation).add<BoxCollider>(box.size);
    }
}

Object& addScenery(Object& parent, const SceneryModel& model, Vec3 localPosition, float heading) {
    Object& object = parent.addChild("scenery", localPosition, yaw(heading));
    addRenderers(object, model);
    addColliders(object, model);
    return object;
}

// Counts downwards: lens 0 is at a height of 3.8, lens 1 at 3.4 and lens 2 at 3.0.
Vec3 trafficLens(int index) { return {0, 3.8f - 0.4f * float(index), 0.18f}; }

}  // namespace tamrin
