#pragma once

#include "platform/scene/object.h"

namespace tamrin {

/// A creature that keeps walking, a little this way and that. Its object has a character
/// controller.
class Wander1 : public Component {
public:
    float speed = 5;                    ///< it covers 4.5 times this in metres a second
    float directionChangeInterval = 1;  ///< seconds, and also how fast it turns
    float maxHeadingChange = 30;        ///< degrees
    float heading = 0;                  ///< being turned to, 0..360

    void onCreate() override;
    void onEnable() override;
    void onDisable() override { stopRoutines(); }
    void onLateFrame() override;

    void NewHeadingRoutine();

private:
    Routine NewHeading();
};

/// Stops a roaming creature that comes into view far off, and starts one that comes into view near.
class dist_cow : public Component {
public:
    WIRE(Object, camera);
    WIRE(Wander1, PCScript2);

    void onVisible() override;
};

/// Crows are out only on a sunny day with the animals switched on.
class CRWOS : public Component {
public:
    void onCreate() override;
};

/// Flies a right-hand circle once a minute.
class bird : public Component {
public:
    static constexpr float kSpeed = 5;     ///< m/s
    static constexpr float kTurnRate = 6;  ///< degrees a second
    static constexpr float kRadius = kSpeed / radians(kTurnRate);

    void onLateFrame() override;
};

}  // namespace tamrin
