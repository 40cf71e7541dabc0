#pragma once

#include "content/art/scenery/catalogue.h"
#include "content/sound/sounds.h"

namespace tamrin {

/// A trigger must be entered a physics step before the solid inside it is hit, at any speed.
inline constexpr float kTriggerMargin = 1;

/// A child that is drawn, solid, and has a trigger round it: add one of the knock-over components.
Object& addProp(Object& parent, const SceneryModel& model, Vec3 position, float heading);

/// A looping sound that is heard within `range` metres of the object.
AudioSource& addVoice(Object& object, Sound sound, float range);

}  // namespace tamrin
