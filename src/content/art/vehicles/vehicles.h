#pragma once

#include <array>
#include <span>

#include "platform/render/mesh_renderer.h"

namespace tamrin {

/// Everything on the roads but the player's own car, at about 1,200 triangles each. The origin is
/// on the road, midway between the axles; +z is forward.
enum class Vehicle {
    Saloon,
    Hatchback,
    Estate,
    OffRoader,
    Van,
    Lorry,
    Tamrin,
    Police,
    Bandit,
    Ambulance
};

/// Those that take any colour. The others have a livery and ignore the colour given.
inline constexpr std::array kPrivateVehicles{Vehicle::Saloon, Vehicle::Hatchback,
                                             Vehicle::Estate, Vehicle::OffRoader,
                                             Vehicle::Van,    Vehicle::Lorry};
/// Those of them that fit a parking bay, under 4.5 m by 1.8 m.
inline constexpr std::array kSmallVehicles{Vehicle::Saloon, Vehicle::Hatchback, Vehicle::Estate,
                                           Vehicle::OffRoader};

std::span<const Color> vehicleColors();

/// Skins for the van, to be shown untinted: the post, a bakery, ice cream and a plumber.
const std::vector<TexturePtr>& vanLiveries();

/// Seconds for which each half of a light bar is lit.
inline constexpr float kBeaconPeriod = 0.22f;

struct VehicleSize {
    Vec3 centre;  ///< of the box round the body, from the sills up and without the mirrors
    Vec3 size;
    float wheelRadius;
    std::array<Vec3, 4> wheels;  ///< front left, front right, rear left, rear right
};
VehicleSize vehicleSize(Vehicle vehicle);

struct VehicleModel {
    Object* chassis = nullptr;        ///< everything but the wheels
    MeshRenderer* body = nullptr;     ///< its material's colour is the paint
    std::array<Object*, 4> wheels{};  ///< each rolls about its own x
    // These three are hidden, and get their lamps when they are first shown.
    Object* brakeLights = nullptr;
    Object* hazardLights = nullptr;   ///< blink while shown
    Object* runningLights = nullptr;  ///< head and tail lamps for the night
    Object* beacons = nullptr;        ///< police and ambulance only; hidden; flash while shown
};

/// A vehicle that can drive.
VehicleModel addVehicle(Object& parent, Vehicle vehicle, Color paint = kWhite);

/// A vehicle that stands, wheels and all, in two meshes that suit a `StaticBatch`: give the paint
/// as the batch's tint for `body`, where `takesPaint`.
struct ParkedVehicle {
    MeshPtr body;
    MaterialPtr bodyMaterial;
    MeshPtr trim;
    MaterialPtr trimMaterial;
    bool takesPaint;
};
ParkedVehicle parkedVehicle(Vehicle vehicle);
/// The same as a child of `parent`, without a collider. Its wheels are null.
VehicleModel addParkedVehicle(Object& parent, Vehicle vehicle, Color paint = kWhite);

}  // namespace tamrin
