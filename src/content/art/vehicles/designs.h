#pragma once

#include "content/art/coachwork/shell.h"
#include "content/art/coachwork/skin.h"
#include "content/art/vehicles/vehicles.h"

namespace tamrin {

struct VehicleDesign {
    BodyShape shape;
    void (*extras)(Shell&, const BodyShape&) = nullptr;  ///< racks, loads, light bars
    void (*livery)(Skin&) = nullptr;  ///< without one the body is white, to be tinted
    Color leftBeacon = kClear;
    Color rightBeacon = kClear;
};

const VehicleDesign& designOf(Vehicle vehicle);

/// The middle of the light bar on a roof.
Vec3 lightBarCentre(const BodyShape& shape);

/// The lorry's load reaches beyond its cab's shape.
inline constexpr float kLorryTail = -3.1f, kLorryHeight = 3.0f;

}  // namespace tamrin
