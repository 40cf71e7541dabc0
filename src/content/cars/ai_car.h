#pragma once

#include <span>

#include "content/cars/running_gear.h"
#include "vehicle/ai_driver.h"

namespace tamrin {

/// Its pace is set by the controller's `maxspeed` (130 km/h) and `engineTorque` (2500, which gives
/// 100 km/h in about 9 s), and by the driver's `limitSpeed`.
struct AiCar {
    VHCCarControllerV2& controller;
    AIDriver& driver;
    VehicleModel model;  ///< of a rival, only the chassis, body and wheels
};

// Each fills an object whose origin is on the road. The engine runs, and the car stands on its
// brakes until its driver sets off. Call them while a scene or a template is being built.

/// An opponent in a Tamrin of that paint or livery.
AiCar addRivalCar(Object& object, AIDriver::Kind kind, const TexturePtr& skin);
/// A police car, a bandit or any other vehicle.
AiCar addAiVehicle(Object& object, AIDriver::Kind kind, Vehicle vehicle, Color paint = kWhite);

/// A route through the points, as a child of `parent`. Drivers start again after the last one.
VHCAIWaypointsContainer& addRoute(Object& parent, std::span<const Vec3> points);
/// A route for a chaser, which ends wherever the quarry is.
VHCAIWaypointsContainer& addChaseRoute(Object& parent, Ref<Object> quarry);
VHCAIBrakeZone& addBrakeZone(Object& parent, Vec3 centre, float heading, Vec3 size,
                             float targetKmh);

}  // namespace tamrin
