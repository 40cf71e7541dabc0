#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "content/art/scenery/catalogue.h"
#include "content/maps/kit/roads.h"
#include "data/start_points.h"

// A map as it is laid out by hand. `planMap` fills it in and `buildMap` puts the result in a scene.
// Lengths are metres, points are (x, z) and headings are degrees clockwise from north.
namespace tamrin {

class Site;

/// A rounded rise, or a hollow if its height is negative.
struct Hill {
    Vec2 at;
    float radius, height;
};

/// How a body of water sits in the land.
struct Basin {
    float level;  ///< the height of the surface
    float depth = 2.5f;
    float valley = 50;    ///< how far from the shore the land is back at its own height
    bool frozen = false;  ///< level ice that is driven on
};

/// Roads cross water on a bridge, or through it where there is a `Ford`.
struct River {
    std::vector<Waypoint> points;
    float width;
    Basin basin;
};

/// An ellipse whose shore wanders by a few metres.
struct Lake {
    Vec2 at, radii;
    Basin basin;
};

/// Stands within 60 m of a road's crossing.
struct Ford {
    Vec2 at;
    float depth = 0.35f;
};

/// An earth hump across the nearest road, which can be jumped from either side.
struct Jump {
    Vec2 at;
    float height = 1.1f;
};

/// A wet patch that soils the car.
struct Mud {
    Vec2 at;
    float radius = 12;
};

enum class Crop { Wheat, Sunflowers, Ploughed, Hay, Meadow };

struct Field {
    Plot plot;
    Crop crop;
};

/// An ellipse with a ragged edge. Name a species twice to make it twice as common.
struct Wood {
    Vec2 at, radii;
    std::vector<Scenery> species;
    float spacing = 10;
};

enum class Side { Left, Right, Both };

/// Buildings that face the road, along the way from one point to the other, wherever there is room.
struct Frontage {
    Vec2 from, to;
    Side side;
    std::vector<Scenery> designs;
    float setback = 6;  ///< from the outer edge of the pavement or shoulder to the front wall
    float gap = 8;      ///< between neighbours
    std::optional<Scenery> garden = {};  ///< a fence: each house gets a garden inside it
};

/// An avenue, a line of poles or a guard rail along the way from one point to the other.
struct Lining {
    Vec2 from, to;
    Side side;
    Scenery thing;
    float spacing = 0;  ///< 0 sets panels end to end
    float offset = 2;   ///< from the outer edge of the pavement or shoulder
};

enum class Surface { Asphalt, Paving, Dirt, Grass };

/// A level yard with a drive to the nearest road. With a name, it is somewhere to steer by and to
/// be sent to.
struct Place {
    std::string id;  ///< "hospital"; empty for a yard that is only scenery
    std::string english, russian;
    Vec2 at;    ///< the middle of the yard, where a car stops
    Vec2 size;  ///< across and towards the road
    Surface surface = Surface::Asphalt;
    std::function<void(Site&)> dress = {};
    std::optional<float> heading =
        {};  ///< which way the front faces; by default, straight at the nearest road
    std::optional<float> height = {};
};

/// How far the ground is pinned below a start.
inline constexpr float kStartDrop = 0.8f;
/// The waypoint that puts a start in the right-hand lane of a road of that kind.
Waypoint through(const StartPoint& start, RoadKind kind);

/// The mouth of a tunnel on the map's edge. Lead a road straight in, and end it `kTunnelLength`
/// inside.
struct Tunnel {
    Vec2 mouth;
    float heading;  ///< into the hill
};
inline constexpr float kTunnelLength = 70, kTunnelHalfWidth = 6, kTunnelHeight = 7;

struct MapLayout {
    Vec2 low{}, high{};  ///< the corners of the part that is driven in; hills and a fence close it
                         ///< off outside
    unsigned seed = 1;
    bool snowy = false;
    float dryness = 0;         ///< -1..1: turns the grass from deep green towards straw
    float terrainOriginY = 0;  ///< no ground lies below it
    float baseHeight = 20;
    float roughness = 4;  ///< how far the land rolls above and below that
    std::vector<Hill> hills;

    std::vector<River> rivers;
    std::vector<Lake> lakes;
    std::vector<Ford> fords;

    std::vector<Road> roads;
    /// The ground is pinned just under each and kept clear for 30 m ahead; one that is not on a
    /// road or in a yard gets a yard of its own.
    std::vector<StartPoint> starts;
    std::vector<Tunnel> tunnels;
    std::vector<Jump> jumps;
    std::vector<Mud> mud;

    std::vector<Place> places;
    std::vector<Frontage> frontages;
    std::vector<Lining> linings;
    std::vector<Plot> clearings;  ///< kept free of trees and buildings
    /// Roughly where collectibles lie. Each gets a spot off the road, and a glade to reach it by.
    std::vector<Vec2> books, puzzlePieces;
    std::vector<Field> fields;
    std::vector<Wood> woods;
    /// What grows in copses on the open land, and thickly on the hills round the edge.
    std::vector<Scenery> wildTrees{Scenery::Birch, Scenery::Oak, Scenery::Pine};
    float wildness = 0.25f;  ///< 0..1: about how much of the open land is copse
};

}  // namespace tamrin
