#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "content/maps/kit/layout.h"
#include "content/maps/kit/raster.h"

namespace tamrin {

/// One standing thing.
struct Placement {
    Scenery kind;
    int variant = 0;
    Vec3 position{};
    float heading = 0;
    Vec3 scale{1};
    float slope = 0;       ///< a fence panel's rise per metre along its own x
    bool grounded = true;  ///< false for what floats or stands over water

    Mat4 matrix() const;
};

struct Yard {
    Plot plot;
    float height = 0;  ///< of the terrain under it
    Surface surface = Surface::Asphalt;
};

struct NamedPlace {
    std::string id, english, russian;
    Vec3 stop;  ///< on the ground at the end of a road, with 6 m clear all round
    Plot yard;  ///< its front faces the way out
};

/// What a square metre is used for. Where uses overlap, the later one here holds.
enum class LandUse : std::uint8_t { Free, Field, Garden, Clear, Water, Yard, Verge, Thing, Road };

/// The nearest body of water.
struct Shore {
    float distance = 1e4f;  ///< negative out in the water
    float level = 0;
    bool frozen = false;
};

/// Ground that is worn or dug, such as a path or a vegetable bed.
struct Patch {
    Plot plot;
    Surface surface;
};

/// A jump where it lies on its road.
struct Hump {
    Plot plot;
    float height;
};

/// A board with a place's name, where its drive leaves the road.
struct Signpost {
    int place;
    Vec3 position;
    float heading;
};

/// A board that points the ways out of the junction ahead.
struct Fingerpost {
    Vec3 position;
    float heading;
    int lines;
};

struct MapAssets;

/// Where something to collect lies, with a clear, straight way to it.
struct Hideout {
    Vec3 spot;     ///< on the ground
    Vec3 turnOff;  ///< the point of the road where that way begins
};

/// Where the fence and the wall behind it stand, outside a layout's corners.
inline constexpr float kEdgeMargin = 44;

/// Everything about a map, as plain data that needs no scene.
struct MapPlan {
    MapLayout layout;
    RoadNetwork roads;
    Raster<float> heights;  ///< of the terrain, in world y
    Raster<Shore> shores;   ///< on the same lattice
    Raster<LandUse> use;

    std::vector<Yard> yards;
    std::vector<NamedPlace> places;
    std::vector<Patch> patches;
    std::vector<Hump> humps;
    std::vector<Vec3> repairPoints;
    std::vector<Hideout> books, puzzlePieces;
    std::vector<Signpost> signposts;
    std::vector<Fingerpost> fingerposts;
    std::vector<Plot> parkedCars;

    std::vector<Placement> things;    ///< buildings, fences and props
    std::vector<Placement> plants;    ///< trees, bushes and rocks
    std::vector<Placement> roadside;  ///< street lamps, signs and bins: what a car may knock over
    /// What the layout asked for and could not have.
    std::vector<std::string> problems;
    /// The meshes, kept by `buildMap` for the next scene.
    mutable std::weak_ptr<const MapAssets> assets;

    /// The height of the terrain. Paved roads and yards lie `kPavingLift` above it.
    float groundHeight(Vec2 point) const { return heights.interpolated(point); }
    Vec3 ground(Vec2 point) const { return atHeight(point, groundHeight(point)); }
    Vec3 groundNormal(Vec2 point) const;
    /// Throws if there is none of that id.
    const NamedPlace& place(std::string_view id) const;
    /// Whether nothing in the plot is used for more than `most`.
    bool isFree(const Plot& plot, LandUse most = LandUse::Free) const;
    /// The nearest dry, gentle spot off the roads with nothing standing within `radius`.
    Vec3 freeSpotNear(Vec2 point, float radius) const;
};

/// Takes about a fifth of a second, so keep the result in a static.
MapPlan planMap(MapLayout layout);

}  // namespace tamrin
