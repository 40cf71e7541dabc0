#pragma once

#include "content/screens/kit/slot.h"
#include "platform/scene/object.h"

namespace tamrin {

/// What lies over every scene: notices, adverts, and the games service's screens.
void addServiceOverlay();

/// The radio of a play scene: its button at that place on the HUD, and its window. It plays on
/// while the HUD is hidden.
void addRadio(Object& hud, kit::Slot buttonSlot);

/// The video network's wrapper, and the periodic advert with its countdown badge.
void addPlayAdverts(const Ref<Object>& nitroButton);

}  // namespace tamrin
