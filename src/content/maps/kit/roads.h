#pragma once

#include <optional>
#include <vector>

#include "content/maps/kit/shapes.h"

namespace tamrin {

enum class RoadKind {
    Highway,  ///< two lanes each way
    Street,   ///< kerbs, pavements and lamps
    Country,  ///< a centre line and gravel shoulders
    Drive,    ///< narrow, paved and unmarked: what leads to a yard
    Dirt,     ///< bare ground, with the grip of sand
    Snow,     ///< a ploughed road, with the grip of asphalt
    Trail,    ///< ruts in grass or snow, with the grip of either
};

/// What all roads of one kind share. Lengths are metres.
struct RoadStandard {
    float halfWidth;     ///< from the centre line to the edge of the carriageway
    float side;          ///< the pavement or shoulder beyond that
    float laneOffset;    ///< from the centre line to the middle of the right-hand lane
    float cornerRadius;  ///< of the edge at junctions
    float smoothing;     ///< bumps in the land shorter than this are cut and filled
    float cruiseKmh;     ///< a brisk, safe pace on the straight
    bool paved;
    bool kerbs;

    float outerWidth() const { return halfWidth + side; }
};
const RoadStandard& standardOf(RoadKind kind);

/// Paved surfaces lie this far above the terrain.
inline constexpr float kPavingLift = 0.06f;

/// A point that a road or river passes through.
struct Waypoint {
    Waypoint(float x, float z) : at(x, z) {}
    Waypoint(float x, float z, float pinnedHeight) : at(x, z), height(pinnedHeight) {}
    Waypoint(Vec2 point) : at(point) {}

    Vec2 at;
    std::optional<float> height;   ///< of the road; the land around rises or sinks to meet it
    std::optional<float> heading;  ///< of the road here; either way along it
    bool straight = false;         ///< the stretch that arrives here is dead straight
};
Waypoint straightTo(Waypoint point);

/// A smooth road through its points. One that ends on its first point is a closed loop. Junctions
/// are made wherever roads cross, and where one ends within 12 m of another. Keep them 30 m apart
/// and no sharper than 40 degrees. Where roads meet, the one listed first sets the height.
struct Road {
    RoadKind kind;
    std::vector<Waypoint> points;
};

/// The smooth line through the points, at height 0.
Polyline traceSpline(const std::vector<Waypoint>& points);

/// A stretch of road from one junction to the next.
struct RoadLink {
    struct Span {
        float from, to;
    };

    RoadKind kind{};
    int road = 0;  ///< which road it is a part of; drives to yards come after the layout's roads
    int from = 0, to = 0;  ///< junctions
    Polyline line;         ///< the centre line, on the surface
    Span open{};           ///< the part outside the junctions and yards at its ends
    std::vector<Span> bridges;

    bool onBridge(float along) const;
};

/// Where links end: a crossing, a fork, a change of kind or a dead end.
struct Junction {
    struct Arm {
        int link;
        bool leaves;     ///< the link starts here
        Vec2 direction;  ///< away from the junction
        float setback;   ///< metres from the centre to where the arm's own surface begins
    };

    Vec3 position{};
    std::vector<Arm> arms;  ///< clockwise
};

/// A point on a link.
struct RoadPoint {
    int link = 0;
    float along = 0;
    float distance = 0;  ///< from the point that was asked about
};

/// A drive along part of one link; backwards when `to` is less than `from`.
struct RouteLeg {
    int link;
    float from, to;
};
using Route = std::vector<RouteLeg>;

enum class Lane { Centre, Right };

struct RoadNetwork {
    std::vector<RoadLink> links;
    std::vector<Junction> junctions;

    float totalLength() const;
    RoadPoint nearest(Vec2 point) const;
    Vec3 positionOf(RoadPoint point) const { return links[point.link].line.at(point.along); }

    /// The quickest way between the road points nearest to the two; empty if there is none. With a
    /// `facing`, setting off the other way counts as `turnRoundSeconds` more.
    Route route(Vec2 from, Vec2 to, std::optional<Vec2> facing = {},
                float turnRoundSeconds = 15) const;
    /// The way through all the points in order, without turning round where that can be helped.
    /// Choose points between junctions, and repeat the first one for a circuit.
    Route routeThrough(const std::vector<Vec2>& points) const;
    /// The line that a car takes along a route, rounded at junctions, with a point about every 3 m.
    Polyline lineOf(const Route& route, Lane lane) const;
};

}  // namespace tamrin
