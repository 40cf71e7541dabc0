#pragma once

// Staying near a bandit fills the bandit bar, and a full bar ends the ride.

#include "platform/scene/object.h"

namespace tamrin {

/// On a bandits' car, beside its car controller.
class BANDIT_AI : public Component {
public:
    WIRE(Object, BANDIT_UI_);  ///< the bar's panel
    WIRE(Object, CAR);         ///< the player's
    WIRE(Object, END_UI);      ///< while it is shown, the bandits stand on their brakes
    WIRE(Object, ZAD_UI);      ///< once it is shown, they are gone
    float DIST = 0;            ///< metres to the player

    void onEnable() override { measure(); }
    void onFrame() override;

private:
    void measure();
};

/// A bandit on foot. He leaves it to his step to show the bar.
class BANDIT_AI1 : public Component {
public:
    float DIST = 0;  ///< metres to the camera

    void onEnable() override { measure(); }
    void onFrame() override;

private:
    void measure();
};

/// On the bar's Image.
class BANDIT_UI : public Component {
public:
    void onEnable() override;
    void onLateFrame() override;
};

}  // namespace tamrin
