#pragma once

#include <span>

#include "platform/scene/object.h"

namespace tamrin {

/// Cycles its three lamps, or blinks yellow at night. No driver reads it.
class TrafficLight : public Component {
public:
    /// The lamps that are lit, and for how many seconds.
    struct Phase {
        unsigned lamps;
        float seconds;
    };
    using Cycle = std::span<const Phase>;

    WIRE(Object, Red);
    WIRE(Object, Yellow);
    WIRE(Object, Green);

    void onCreate() override;
    void onFirstFrame() override;

protected:
    // Pos_2 runs by day; the other day cycles are for a light that chooses differently.
    static const Cycle Pos_1, Pos_2, Pos_3, Pos_4, Pos_5_NIGHT;

    /// Asked at the start, and again at the end of each cycle.
    virtual Cycle choose() const;

private:
    Routine run();

    Ref<Object> N;  ///< shown at night
};

}  // namespace tamrin
