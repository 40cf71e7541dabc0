#pragma once

#include "platform/render/material.h"
#include "platform/scene/object.h"

namespace tamrin {

/// On the player's car: splashes, the water-level warning and drowning, on the second map and in
/// the competitions.
class WATER_CONTROL : public Component {
public:
    // Heights of the car's origin, in metres.
    static constexpr float kSplashHeight = 11.5f;
    static constexpr float kWarningHeight = 10.3f;
    static constexpr float kDrowningHeight = 9.8f;

    // Each has a particle system; the first of each kind has the sound source too.
    WIRE(Object, WATER_FX1);
    WIRE(Object, WATER_FX2);
    WIRE(Object, WATER_FX3);
    WIRE(Object, WATER_FX4);
    WIRE(Object, DIRT_FX1);
    WIRE(Object, DIRT_FX2);
    WIRE(Object, DIRT_FX3);
    WIRE(Object, DIRT_FX4);
    WIRE(Object, WATER_LEVEL);  ///< the warning on the HUD

    void onCreate() override;
    void onLateFrame() override;

private:
    void splashWater(bool splashing);
    void splashDirt(bool splashing);
};

/// On a trigger: tells the game while the player's car is inside.
class DIRT_ZONE : public Component {
public:
    void onFirstFrame() override;
    void onTriggerStay(Collider& other) override;
    void onTriggerExit(Collider& other) override;
};

/// Gives its object's renderer the bright water in sunny weather and the dark one otherwise.
class water_changer : public Component {
public:
    MaterialPtr day, night;

    void onFirstFrame() override;
};

/// Scrolls its object's texture by one width a second.
class line : public Component {
public:
    float gg = 0;

    void onLateFrame() override;
};

}  // namespace tamrin
