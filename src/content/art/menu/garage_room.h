#pragma once

#include "platform/scene/object.h"

namespace tamrin {

/// The lit workshop behind the menu, to be seen from -z. The car's place is the origin.
void addGarageRoom();
/// A disc for the car to stand on, whose top is at y = 0.
void addTurntable(Object& parent);
/// A glowing wall for the livery window, a metre high, facing -z.
void addStudioBackdrop(Object& parent);

}  // namespace tamrin
