#pragma once

// The small components that complete the weather.

#include "platform/scene/object.h"

namespace tamrin {

/// Hides its group of lamps unless the weather calls for them.
class LIGHT_CONTROL : public Component {
public:
    void onCreate() override;
};

/// Shows the animals by their setting, and picks between the thin mist and the thick one.
class TUMAN_SNOW_CONTROL : public Component {
public:
    Ref<Object> ANIMALS;
    WIRE(Object, FOG);
    WIRE(Object, FOG_TUMAN);

    void onFirstFrame() override;
};

class SKYDOME : public Component {
public:
    WIRE(Object, CAMERA);

    void onLateFrame() override;
};

class cloud_control : public Component {
public:
    float rot = 0;  ///< yaw, degrees

    void onLateFrame() override;
};

/// A fire that is out in rain and fog.
class fire_control : public Component {
public:
    void onFirstFrame() override;
};

/// Shows a haze while the car is slow.
class HAZE_CONTROL : public Component {
public:
    WIRE(Object, HAZE);

    void onFrame() override;
};

}  // namespace tamrin
