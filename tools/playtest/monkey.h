#pragma once

#include <set>

#include "platform/core/random.h"
#include "playtest/workbench.h"

namespace tamrin {

/// Fills the save with values out of range, of the wrong type and not finite.
void writeWildSave(Random& random);

/// Plays at random, and watches for what must never happen.
class Monkey {
public:
    Monkey(Workbench& bench, std::uint64_t seed) : bench_(bench), random_(seed) {}

    /// Throws std::runtime_error at a fault.
    void play(long frames);
    const std::set<int>& scenesSeen() const { return scenes_; }

private:
    void act();
    void run(int frames, float frameSeconds = Engine::kFrameAt60);
    void tapAnyControl();
    void swipe();
    void holdKeys();
    void resize();
    void checkCar() const;
    void findWayToMainMenu();
    void setOff();

    Workbench& bench_;
    Random random_;
    std::set<int> scenes_;
    long played_ = 0;
};

}  // namespace tamrin
