#pragma once

namespace tamrin {

/// Runs the release-6 migration. True if it ran now, which calls for the welcome window.
bool migrateToRelease6();

/// What the menu's start-up needs to know about this launch.
struct LaunchFlags {
    int FIRST_LAUNCH = 0;  ///< 0 on a fresh install
    int FIRST_GAME = 0;    ///< 1: a play scene has run, and the rate window has not been shown
};

/// Writes the first-launch defaults and runs the other migrations, each once per install.
LaunchFlags migrateSavedState();

// What the two reset buttons write. Neither flushes, touches a window or quits.
void resetSettings();
void resetProgress();

/// Puts the five ladders, the books, the upgrades and the progress back to a fresh install's.
void CHECK_ALL_ID();

}  // namespace tamrin
