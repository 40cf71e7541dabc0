#pragma once

#include "platform/scene/object.h"

namespace tamrin {

enum class Aircraft { Airliner, Biplane, Helicopter, Balloon };

/// Makes `object` an aircraft that is centred on it and flies along +z, its propeller or rotor
/// turning.
void addAircraft(Object& object, Aircraft aircraft);

}  // namespace tamrin
