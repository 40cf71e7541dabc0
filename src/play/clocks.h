#pragma once

// The level clocks. Each writes the Text on its own object.

#include "platform/scene/object.h"

namespace tamrin {

/// Counts up in parking, racing and rally, from the car's first movement.
class TIMER : public Component {
public:
    void onCreate() override;
    void onLateFrame() override;

private:
    bool timers = false;  ///< the car has moved off in the parking scene
};

/// Counts a drift level down from the car's first movement, and grades the score at zero.
class TIMER2 : public Component {
public:
    void onFirstFrame() override;
    void onLateFrame() override;

private:
    bool timers = false;  ///< the car has moved off
};

/// Counts up in drag, from the go.
class TIMER3 : public Component {
public:
    void onCreate() override;
    void onLateFrame() override;
};

/// Removes an object in drift free mode, and shows it in a level.
class TIMER_KILLER : public Component {
public:
    WIRE(Object, OBJK);

    void onCreate() override;
};

}  // namespace tamrin
