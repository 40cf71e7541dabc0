#pragma once

// What all six play scenes share. A scene calls buildPlayScene() and then adds its world.

#include "content/screens/kit/kit.h"
#include "data/start_points.h"
#include "play/game_manager.h"

namespace tamrin {

class checkpoint_control;
class SpriteRenderer;

struct PlaySceneOptions {
    /// Where the car stands until a rule moves it. At ground level it neither drops nor rolls.
    StartPoint start{};
    std::vector<Vec3> trackside{};  ///< places to watch from, which add the trackside view
};

/// The handles that a scene wires its own parts to.
struct PlayScene {
    GAME_MANAGER& game;  ///< on "/GAME_MANAGMENT"; game.LAODING is the loading panel
    Object& car;         ///< the player car's root
    Object& camera;
    Object& hud;      ///< game.UI: hidden whenever a panel is up; more displays can go under it
    Object& panels;   ///< a canvas that is never hidden, for windows and messages
    Object& animals;  ///< put animals under it: the setting and the weather switch it
    SpriteRenderer& flash;  ///< over the whole view, for RouteSelector::FX
    /// Racing and rally only. Set its ALL_CHECKOINTS when the level's layout is built.
    checkpoint_control* gateCounter = nullptr;
};

/// Builds the controller, the car with its camera and HUD, the weather, the services, the driver's
/// experience and every panel, as sceneIndex() needs them: a competition gets its intro, limits,
/// start lights, clock, scoring and results, and free ride its failures and mini-game panels.
/// Free ride still has to set game.PUZZLE_IMG and game.PUZZLE_FOUND.
PlayScene buildPlayScene(const PlaySceneOptions& options = {});

/// Free ride: the message that opens a map's chapter, in place of the plain welcome.
void setChapterIntro(PlayScene& scene, MapCode map, kit::Sender sender, Words message);

}  // namespace tamrin
