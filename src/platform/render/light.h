#pragma once

#include "platform/core/color.h"
#include "platform/scene/object.h"

namespace tamrin {

/// Shines along its object's forward axis. The brightest sun, and the few other lights nearest the
/// camera, are drawn.
class Light : public Component {
public:
    enum class Kind { Sun, Spot, Point };

    explicit Light(Kind lightKind = Kind::Point) : kind(lightKind) {}

    Kind kind;
    Color color;
    float intensity = 1;
    float range = 10;      ///< metres
    float spotAngle = 60;  ///< the whole cone, degrees
    /// Metres across of the halo drawn at the lamp itself, as bright as the intensity; 0 for none.
    /// A light of range 0 is only that halo, which is cheap.
    float glowSize = 0;

    void onEnable() override;
    void onDisable() override;
};

}  // namespace tamrin
