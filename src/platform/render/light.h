#pragma once

#include "platform/render/texture.h"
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

/// Any number of fixed lamps, such as a map's street lights. Each lights the ground and whatever
/// stands below it, at almost no cost.
class LampField : public Component {
public:
    struct Lamp {
        Vec3 position{0};  ///< of the bulb, world
        Color color = rgb(0xffd9a0);
        float radius = 13;      ///< metres: its pool of light
        float glowSize = 2.5f;  ///< metres across of its halo
    };

    std::vector<Lamp> lamps;

    void onEnable() override;
    void onDisable() override;
};

/// Thin clouds, endlessly far away, that turn with their object.
class CloudLayer : public Component {
public:
    TexturePtr texture;  ///< its alpha, seen from below
    Color color;

    void onEnable() override;
    void onDisable() override;
};

}  // namespace tamrin
