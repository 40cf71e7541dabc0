#pragma once

// Everything that stands on the ground in a map or a level: buildings, trees, street furniture and
// props.

#include <optional>
#include <vector>

#include "platform/render/static_batch.h"

namespace tamrin {

/// A design. Sizes are about width (x) by depth (z) in metres; `SceneryModel::size` has the exact
/// ones.
enum class Scenery {
    // Town
    PanelFlats,     // 48 x 12, five storeys
    BrickFlats,     // 36 x 12, four storeys under a hipped roof
    TowerFlats,     // 24 x 18, nine storeys
    TownHouse,      // 18 x 12, two or three storeys of pastel stucco
    Shop,           // 12 x 9; the variant picks the trade
    ShopHouse,      // 24 x 12, shops under two storeys of flats
    Supermarket,    // 30 x 18
    Kiosk,          // 3 x 3
    Cafe,           // 12 x 12 with its terrace
    Hospital,       // 42 x 18
    Bank,           // 18 x 15
    PoliceStation,  // 24 x 14
    TownHall,       // 36 x 18, portico and clock tower
    Church,         // 12 x 26
    School,         // 42 x 18
    Club,           // 24 x 21, a house of culture
    // Industry
    Works,           // 48 x 24 under a saw-tooth roof
    Chimney,         // 4 x 4, 36 high
    Warehouse,       // 24 x 18
    Hangar,          // 16 x 30, arched
    Garages,         // 24 x 6, a row of eight
    FillingStation,  // 24 x 20; cars drive along x under the canopy at z = 2..9
    RepairShop,      // 18 x 10
    Depot,           // 36 x 18
    Sawmill,         // 24 x 12
    Silo,            // 6 x 6
    FuelTank,        // 10 x 10
    WaterTower,      // 5 x 5
    RadioMast,       // 5 x 5, 40 high
    // Country
    VillageHouse,  // 9 x 9, painted boards and carved window frames
    LogHouse,      // 9 x 9
    Cottage,       // 9 x 9, brick, two storeys
    Cabin,         // 6 x 7
    Dacha,         // 7 x 8, a summer house of boards with a glazed veranda
    Shed,          // 3 x 4
    Barn,          // 12 x 18
    Chapel,        // 6 x 9, wooden
    Windmill,      // 7 x 7
    Ruin,          // 12 x 18, roofless brick walls
    LookoutTower,  // 5 x 5
    Gazebo,        // 5 x 5
    Well,          // 2 x 2
    Tent,          // 3 x 4
    SiteHut,       // 6 x 3, a workers' cabin on skids
    BusStop,       // 6 x 2
    PolicePost,    // 5 x 5
    Grandstand,    // 24 x 9, with spectators
    ControlTower,  // 6 x 6

    // Plants and stones. Each is a single part, so it can be a terrain's `PlantKind`. The variant
    // picks the shape and shade.
    Birch,
    Oak,
    Poplar,
    Pine,
    Spruce,
    AppleTree,
    DeadTree,
    Bush,
    Reeds,
    GrassTuft,
    Flowers,
    Stump,
    Rock,     // about 2 across
    Boulder,  // about 7 across

    // Street furniture
    StreetLamp,  // the arm reaches out to +z
    ParkLamp,
    Floodlight,    // shines to +z
    RoadSign,      // the variant is a `RoadSignFace`
    TrafficLight,  // the lenses are unlit; see `trafficLens`
    PowerPole,     // the wires would run along z
    Billboard,     // 6 wide; the variant picks the poster
    Bench,
    Bin,
    Dumpster,
    FlowerBed,
    Swing,
    Flag,
    Monument,
    Fountain,
    // Panels that run along x, `size.x` long, to be set end to end
    PicketFence,
    PlankFence,
    RailFence,
    ConcreteFence,
    IronFence,
    Hedge,
    GuardRail,
    ConcreteBarrier,  // plain, or striped for odd variants
    RaceBarrier,      // red and white
    SponsorBoard,
    // Props
    RoadBarrier,  // a striped trestle
    Cone,
    TyreStack,
    Chevron,  // points to the left of a driver who faces it; to the right for odd variants
    Gantry,   // 16 between its legs; the variant is a `GantryBanner`
    Ramp,     // 5 x 8, rises 1.6 towards +z
    Container,
    Crate,
    Barrel,
    Pallets,
    HayBale,
    Haystack,
    LogPile,
    Woodpile,
    Campfire,
    PicnicTable,
    Beehive,
    Snowman,
    FestiveTree,
    Pier,  // 3 x 14, the deck at y = 0
    Boat,
    TunnelPortal,  // the opening is 12 wide and 7 high
    Tractor,
    Excavator,
    HayCart,
    GravelHeap,  // 12 across
    DepthPost,   // marks the edge of a ford
    Garland,     // coloured lamps strung between two poles 16 apart
    // Things to pick up, centred on their origin
    RepairPickup,
    Book,
    PuzzlePiece,
};

constexpr bool isBuilding(Scenery kind) { return kind < Scenery::Birch; }
constexpr bool isPlant(Scenery kind) { return kind >= Scenery::Birch && kind <= Scenery::Boulder; }

enum class RoadSignFace {
    Limit40,
    Limit60,
    Limit90,
    GiveWay,
    Stop,
    NoEntry,
    MainRoad,
    Crossing,
    Parking,
    BusStop,
    Fuel,
    Repairs,
    Danger,
    Bends,
    Bumps,
    Slippery
};
enum class GantryBanner { Start, Finish, Tamrin, Drift, Rally, Welcome };

/// A design's geometry. Its origin is on the ground in the middle of its footprint, its front faces
/// +z, and foundations go on below the ground. All models share three materials, so they batch
/// well.
struct SceneryModel {
    struct Part {
        MeshPtr mesh;
        MaterialPtr material;
    };
    struct Box {
        Vec3 centre{0};
        Vec3 size{1};
        Quat rotation = kNoRotation;
    };

    std::vector<Part> parts;
    Vec3 size{0};  ///< the footprint (of the foot alone, for what stands on a pole) and the height
    std::vector<Box> colliders;  ///< none for what a car drives through
    float trunkRadius = 0;       ///< above 0 for trees
    std::optional<Vec3> lamp;    ///< where its light comes from
    /// A plainer model of the same thing, drawn in this one's place from `standInFrom` metres on,
    /// where the finer shapes would cover no more than a pixel or two.
    const SceneryModel* standIn = nullptr;
    float standInFrom = 0;
};

/// How many different looks a design has. Variants wrap round, so any number will do.
int sceneryVariants(Scenery kind);
/// Made at the first call, which takes well under a millisecond, and kept for good.
const SceneryModel& sceneryModel(Scenery kind, int variant = 0, bool snowy = false);

/// Draws the model as part of a batch, and its stand-in, if it has one, beyond its range. It adds
/// no colliders.
void addToBatch(StaticBatch& batch, const SceneryModel& model, const Mat4& transform,
                const BatchOptions& options = {});
/// Gives the object a renderer for each part. A building's first one is its walls and roof.
void addRenderers(Object& object, const SceneryModel& model);
/// Gives the object the model's colliders; a turned one goes on a child.
void addColliders(Object& object, const SceneryModel& model);
/// A new child that is drawn and solid.
Object& addScenery(Object& parent, const SceneryModel& model, Vec3 localPosition,
                   float heading = 0);

/// Takes the place of the material of a building's first part after a fire.
MaterialPtr burntMaterial();
/// The middle of a traffic light's red (0), amber (1) or green (2) lens, which is 0.3 across and
/// looks to +z.
Vec3 trafficLens(int index);

}  // namespace tamrin
