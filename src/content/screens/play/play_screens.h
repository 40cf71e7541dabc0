#pragma once

// The panels and displays of the play scenes. Each builder wires what it makes to its rule.
// `panels` is a canvas that is never hidden; `hud` is hidden whenever a panel is up.

#include <optional>

#include "content/screens/kit/kit.h"
#include "data/ladders.h"

namespace tamrin {

class checkpoint_control;
class GAME_MANAGER;
class SpriteRenderer;

void addPhoneMenu(GAME_MANAGER& game, Object& panels);
void addLevelIntro(GAME_MANAGER& game, Object& panels, Mode mode);
void addChapterIntro(GAME_MANAGER& game, Object& panels, MapCode map, kit::Sender sender,
                     Words message);
void addLevelResults(GAME_MANAGER& game, Object& panels, Mode mode);
void addRideFailures(GAME_MANAGER& game, Object& panels);
void addExperience(Object& hud, Object& panels);
void addMiniGames(GAME_MANAGER& game, Object& hud, Object& panels);

void addHudButtons(GAME_MANAGER& game, Object& hud);
void addDamageBar(GAME_MANAGER& game, Object& hud);
void addStartLights(GAME_MANAGER& game, Object& hud);
/// The clock of a level that is won on time.
void addLevelClock(GAME_MANAGER& game, Object& hud, Mode mode);
checkpoint_control& addGateCounter(Object& hud);
void addDriftDisplay(GAME_MANAGER& game, Object& hud, SpriteRenderer& flash);
void addShiftLight(Object& hud, Image& shiftUpFace);

/// A glow round the edges of the view, on an object of its own. It starts clear.
SpriteRenderer& addFlash(std::string name);

}  // namespace tamrin
