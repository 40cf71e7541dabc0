#include "playtest/proving_ground.h"

namespace tamrin {
namespace {

constexpr float kSide = 8000;  // m

CarSetup setupFor(SceneId scene) {
    return scene == kDriftScene  ? CarSetup::Drift
           : scene == kDragScene ? CarSetup::Drag
                                 : CarSetup::Road;
}

void buildGround(const Trial& trial, Player& player) {
    const Quat tilt = euler(-degrees(std::atan(trial.slope)), 0, 0);
    Object& ground = Object::create("Ground");
    ground.setRotation(tilt);
    ground.add<BoxCollider>(Vec3{kSide, 10, kSide}, Vec3{0, -5, 0}).material = trial.ground;
    player = addPlayer({.setup = setupFor(trial.scene)});
    player.car->setRotation(tilt);
    if (trial.more) trial.more(player);
}

WorkbenchOptions withGround(WorkbenchOptions options, const Trial& trial, Player* player) {
    options.scenes.assign(kRallyScene + 1, [] {});
    options.scenes[trial.scene] = [trial, player] { buildGround(trial, *player); };
    return options;
}

}  // namespace

ProvingGround::ProvingGround(const Trial& trial, WorkbenchOptions options)
    : Workbench(withGround(std::move(options), trial, &player)) {
    skipFirstLaunch();
    shared.LOCATION_MANAGER.CURRENT_MAP = trial.map;
    shared.MENU_MANAGER.WEATHER = kSunny;
    shared.GAME_MANAGER.start__race_timer = 2 * kGoTime;
    shared.GAME_MANAGER.RR = 5000;
    if (trial.settings) trial.settings();
    loadScene(trial.scene);
    frames(1);
    if (trial.slope != 0) hold("handbrake");
    runFor(2.5f);
}

bool ProvingGround::accelerateTo(float kmh) {
    hold("gas");
    return runUntil([&] { return controller().speed >= kmh; }, 3600);
}

}  // namespace tamrin
