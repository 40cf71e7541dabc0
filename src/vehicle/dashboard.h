#pragma once

// The instruments, on the HUD and in the cabin.

#include "platform/render/animation.h"

namespace tamrin {

class Image;
class Text;

/// What the player's car shows. It sits on an object that is never hidden.
class VHCDashboardInputs : public Component {
public:
    // The needles turn clockwise from their rest.
    static constexpr float kDegreesPerRpm = 1.0f / 50;
    static constexpr float kDegreesPerKmh = 2.22f;
    static constexpr float kTopKmh = 125;  ///< the speed needle stops here

    Ref<Object> RPMNeedle, KMHNeedle;
    float RPM = 0;
    float KMH = 0;
    float Gear = 0;  ///< 0 is first gear; -1 while rolling backwards
    bool NGear = false;
    bool ABS = false, ESP = false, Park = false, Headlights = false;
};

/// Writes the inputs on the same object into texts and lamps, all of them optional.
class VHCUIDashboardDisplay : public Component {
public:
    Ref<Text> RPMLabel, KMHLabel, GearLabel;
    Ref<Image> ABS, ESP, Park, Headlights;
    /// What the HUD shows only with that way of steering.
    Ref<Object> INDICATORS_ARROWS, INDICATORS_WHEEL, INDICATORS_NAKLON;

    void onFirstFrame() override;
    void onEnable() override;

private:
    Routine display();
    void show(const VHCDashboardInputs& inputs);
};

/// The cabin's speedometer needle.
class DASH : public Component {
public:
    float speed_rot = -100;

    void onLateFrame() override;
};

/// The cabin's rev-counter needle.
class DASH1 : public Component {
public:
    float speed_rot = -100;

    void onLateFrame() override;
};

/// Keeps its object from turning with the steering wheel.
class WHEEL_STEERING : public Component {
public:
    void onLateFrame() override;
};

/// Paces an animation by the car's speed.
class UPD_ANIM : public Component {
public:
    WIRE(Animator, ANIM);

    void onFrame() override;
};

}  // namespace tamrin
