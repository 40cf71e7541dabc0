#pragma once

// What makes a model a car: its body, wheels and engine.

#include "content/art/vehicles/vehicles.h"
#include "vehicle/car_controller.h"

namespace tamrin {

/// Lets rivals look out for the player's car without seeing the scenery.
inline constexpr int kPlayerLayer = 9;

/// What the tyres know a collider by. One without a material is asphalt.
struct GroundPhysics {
    PhysicMaterialPtr asphalt, grass, sand, ice;
};
const GroundPhysics& groundPhysics();

enum class CarSetup {
    Road,   ///< the player's car in free ride, parking, racing and rally
    Drift,  ///< rear-heavy drive, and rear tyres whose grip rises with the slide
    Drag,   ///< five close gears for the strip
    Rival,  ///< for AI drivers: four-wheel drive, and gears that pull at any speed
};

VehicleSize tamrinSize();

/// Gives the object a body, one box collider, four wheels that move those models, and a controller
/// that is set up but has no sounds, lamps or driver.
VHCCarControllerV2& addRunningGear(Object& object, CarSetup setup, const VehicleSize& size,
                                   const std::array<Object*, 4>& wheelModels);

/// The mesh that all cars' skid marks are laid in. A scene needs one.
void addSkidMarks();

}  // namespace tamrin
