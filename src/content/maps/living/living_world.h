#pragma once

#include "content/maps/kit/plan.h"
#include "content/scenes/play_scene.h"

namespace tamrin {

/// Everything on a map that moves or can be moved, all derived from its plan: traffic, police,
/// animals, people, aircraft, and the plan's `roadside` things as props to knock over.
void addLivingWorld(Object& world, const PlayScene& scene, const MapPlan& plan, MapCode map);

// Its parts.
void addTraffic(Object& world, const MapPlan& plan, Object& player);
void addTrafficLights(Object& world, const MapPlan& plan);
void addPolice(Object& world, const PlayScene& scene, const MapPlan& plan, int posts);
void addAnimals(Object& parent, const PlayScene& scene, const MapPlan& plan, MapCode map);
void addRoadsideProps(Object& world, const MapPlan& plan);
void addBystanders(Object& world, const MapPlan& plan);
void addAircraftAndTurbines(Object& world, const MapPlan& plan, MapCode map);

}  // namespace tamrin
