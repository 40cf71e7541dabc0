#pragma once

// Light that shows where to drive.

#include "content/art/scenery/catalogue.h"

namespace tamrin {

/// Draws a ring of light that stands on the object and fades upwards.
MeshRenderer& addLightColumn(Object& object, float radius, float height, Color colour);

struct FloatingSign {
    std::string title;
    std::string note;  ///< a smaller line under it; may be empty
    Color colour;
};

/// A plate that hangs `above` the object and always faces the camera.
void addFloatingSign(Object& object, float above, const FloatingSign& sign);

/// A model that turns and bobs above the object, in a column of light.
void addHoveringModel(Object& object, Scenery model, Color light);
void addHoveringModel(Object& object, const SceneryModel& model, Color light);

}  // namespace tamrin
