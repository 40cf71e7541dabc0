#pragma once

#include "platform/scene/object.h"

namespace tamrin {

/// Darkens the solid ground under its object, whatever the light, so that a vehicle is seen to
/// stand on it.
class ContactShadow : public Component {
public:
    explicit ContactShadow(Vec2 footprint) : size(footprint) {}

    Vec2 size;  ///< metres: wide, long

    void onEnable() override;
    void onDisable() override;
};

}  // namespace tamrin
