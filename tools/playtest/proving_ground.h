#pragma once

#include "content/cars/player_car.h"
#include "data/blackboard.h"
#include "playtest/workbench.h"

namespace tamrin {

struct Trial {
    SceneId scene = kFreeRideScene;  ///< whose rules the car follows; it also picks the set-up
    MapCode map = kSummerMap;
    PhysicMaterialPtr ground{};
    float slope = 0;                      ///< rise for each metre northwards
    std::function<void()> settings{};     ///< writes saved keys over those of a first launch
    std::function<void(Player&)> more{};  ///< adds to the scene
};

/// The player's car with its camera and HUD, alone on an endless plane. It starts at the origin
/// facing north, with the engine running and the lights out.
class ProvingGround : public Workbench {
public:
    explicit ProvingGround(const Trial& trial = {}, WorkbenchOptions options = {});

    VHCCarControllerV2& controller() const { return *player.controller; }
    Vec3 position() const { return player.car->position(); }
    void runFor(float duration) { frames(static_cast<int>(std::lround(duration * 60))); }
    /// Holds the gas until the car does that speed, and keeps holding it. False after a minute.
    bool accelerateTo(float kmh);

    Player player;
};

}  // namespace tamrin
