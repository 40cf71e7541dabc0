#pragma once

#include "playtest/workbench.h"

namespace tamrin {

/// A circle to slide round, and how the ground wants to be handled.
struct DriftCircle {
    Vec2 centre{0};
    float radius = 25;   ///< m
    int turn = -1;       ///< 1 to the right, -1 to the left
    float slide = 20;    ///< degrees between the nose and the way the car goes, when on the circle
    float topKmh = 999;  ///< it lifts off above this, which tightens the circle
    float gain = 0.06f;  ///< of the arrow, for each degree of slide that is missing
    float lead = 0.35f;  ///< seconds that the slide is looked ahead
};

/// Holds a drift by the gas pedal and taps on the arrows. It slides more when it runs wide of the
/// circle and less when it is inside. The car should come on to the circle along it.
class DriftDriver {
public:
    DriftDriver(Workbench& bench, DriftCircle circle) : bench_(bench), circle_(circle) {}

    /// Runs frames until `until` holds or the time is up, and then lifts its fingers.
    void drive(float mostSeconds, const std::function<bool()>& until = {});
    /// Places the fingers for the next frame.
    void step();

private:
    void press(const char* control, bool down);

    Workbench& bench_;
    DriftCircle circle_;
    float lastSlide_ = 0, slideRate_ = 0;
    int frame_ = 0;
    float tap_ = 0;  ///< the share of this beat for which an arrow is held; positive into the turn
};

}  // namespace tamrin
