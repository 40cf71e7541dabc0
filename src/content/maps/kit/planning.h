#pragma once

#include "content/maps/kit/plan.h"
#include "content/maps/kit/road_graph.h"
#include "platform/core/random.h"

// The steps of `planMap`, in their order, and what they share.
namespace tamrin::planning {

/// The land before anything is built: fills `heights` and `shores`.
void shapeLand(MapPlan& plan);
/// Gives a road its heights and bridges. It is level with the `earlier` roads and the yards where
/// it meets them.
void levelRoad(TracedRoad& road, const std::vector<Waypoint>& waypoints,
               const std::vector<TracedRoad>& earlier, const MapPlan& plan);
/// Cuts and fills the land to the roads and yards, and then lays the roads on it.
void moveEarth(MapPlan& plan);
void markLandUse(MapPlan& plan);
void furnishRoads(MapPlan& plan, Random& random);
void buildFrontages(MapPlan& plan, Random& random);
void lineRoads(MapPlan& plan, Random& random);
void fenceEdge(MapPlan& plan);
void hideCollectibles(MapPlan& plan);
void plantLand(MapPlan& plan, Random& random);
/// Fells the trees that stand in front of a signpost or a fingerpost, on either side of it.
void clearBoards(MapPlan& plan);

/// In front of a board, in its own metres: across it and out from it.
inline const Plot kBoardSight{{0, 7.5f}, {4.5f, 12}};
/// Plants at least this tall hide a board, metres.
inline constexpr float kLowestTree = 3;

/// Smooth noise in about -1..1, with features about `wavelength` metres across.
float undulation(Vec2 point, float wavelength, unsigned seed);
/// Metres outside the part of the map that is driven in; negative inside.
float beyondEdge(const MapLayout& layout, Vec2 point);
/// The ground that a tunnel's hill covers.
Plot plotOf(const Tunnel& tunnel);

/// The height of that hill, over the cutting that the road runs in.
float hillOver(const Tunnel& tunnel, const MapPlan& plan, Vec2 point);

void claim(MapPlan& plan, const Plot& plot, LandUse use);
Plot footprintOf(const Placement& placement, bool snowy);

int anyVariantOf(Scenery kind, Random& random);
/// Adds a thing to the plan if its ground is used for no more than `most`.
bool stand(MapPlan& plan, Placement placement, LandUse most);
/// Puts a thing down on the ground as it now lies.
void settle(const MapPlan& plan, Placement& thing);
/// Sets panels end to end along a line, where the ground is used for no more than `most`.
void standPanels(MapPlan& plan, Scenery panel, int variant, Vec2 from, Vec2 to, LandUse most);

/// Parking bays line the front of an asphalt yard, from either side of its drive.
inline constexpr float kBayWidth = 2.8f, kBayDepth = 5, kBesideDrive = 6;

/// -1 for the left and 1 for the right.
std::vector<float> signsOf(Side side);

}  // namespace tamrin::planning
