#pragma once

// Playing the levels of the five competitions.

#include "data/ladders.h"
#include "playtest/command.h"

namespace tamrin {

/// A pilot asks this in every frame, and stops when it says that the level is over. The question
/// also gets a level-up panel or an advert out of the way.
using LevelWatch = std::function<bool()>;

// Each drives a level once its intro is closed.
void pilotParking(Workbench& bench, int level, const LevelWatch& over);
void pilotRacing(Workbench& bench, int level, const LevelWatch& over);
void pilotDrift(Workbench& bench, int level, const LevelWatch& over);
void pilotDrag(Workbench& bench, int level, const LevelWatch& over);
void pilotRally(Workbench& bench, int level, const LevelWatch& over);

struct LevelResult {
    float result = 0;  ///< seconds, or points in drift
    int gold = 0;      ///< the limit for it
    int medal = 0;     ///< of this run: 1..3, or 0 for a failure
};

/// From the main menu and back to it, by touches. The level must be open.
LevelResult playLevel(Workbench& bench, Mode mode, int level);

// Its steps.

/// From the main menu to the level's intro.
void openLevel(Workbench& bench, Mode mode, int level);
/// From the intro to the result panel.
LevelResult driveLevel(Workbench& bench, Mode mode, int level);
/// From the result panel to the main menu.
void leaveLevel(Workbench& bench);

/// The win or the failure panel is up.
bool levelOver();
LevelResult resultOf(Mode mode);
/// If the level-up panel is open: picks an upgrade and closes it.
bool takeLevelUp(Workbench& bench);
/// Closes adverts and the menu's announcements until that control can be tapped, and taps it.
void tapThroughPopUps(Workbench& bench, const std::string& control);

/// On a fresh save, before the first frame: a finished first launch with the way to a level open.
void prepareSaveFor(Workbench& bench, Mode mode, int level);
/// On a fresh workbench: straight to a level's intro, without the menu. For pictures and checks.
void jumpToLevel(Workbench& bench, Mode mode, int level, LanguageCode language = kEnglish);

}  // namespace tamrin
