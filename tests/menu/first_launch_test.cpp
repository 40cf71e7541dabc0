/*
 * Checks the saved values that the first start of the menu leaves, and what later starts and the
 * two resets do to them. The expected rows are written out in full by firstLaunchValues and
 * compared with the whole Prefs table, so a key too many fails as surely as a missing one. The
 * other tests change a few keys and look at which of them survive.
 */
#include "menu/first_launch.h"

#include <sstream>

#include "data/ladders.h"
#include "platform/store/store.h"
#include "support/engine_test.h"

namespace tamrin {
namespace {

using FirstLaunch = EngineTest;

// Runs both migrations in the order the tests rely on and returns the flags of the second.
LaunchFlags startMenu() {
    migrateToRelease6();
    return migrateSavedState();
}

// Types count as well as values: 1.0f is a float row and 1 an int row.
Store::Rows firstLaunchValues() {
    Store::Rows rows{{"TILT", 2},
                     {"TEXTURE", 3},
                     {"DISTANCE", 2},
                     {"TERRAIN", 2},
                     {"RESOLUTION", 85},
                     {"RES_X", 1280},
                     {"RES_Y", 720},
                     {"MASTER_VOLUME", 1.0f},
                     {"ENGINE_VOLUME", 0.6f},
                     {"RADIO_VOLUME", 0.7f},
                     {"PROGRESS", 0.0f},
                     {"XP", 0.0f}};
    const auto each = [&](int value, const char* names) {
        std::istringstream words(names);
        for (std::string name; words >> name;) rows[name] = value;
    };
    // Numbers run from first to last inclusive, so ("PLACE", 1, 36, 0) fills PLACE1 to PLACE36.
    const auto family = [&](const std::string& prefix, int first, int last, int value) {
        for (int n = first; n <= last; ++n) rows[prefix + std::to_string(n)] = value;
    };
    each(1,
         "ABS TCS ESP HELP DEFORM HANDS VIBRATOR FPS GRASS TRAFFIC POLICE ANIMALS STORY "
         "PLAYER_LEVEL "
         "LAUNCH_FIRST_TIME PLAY_FIRST_RELEASE AUDIO_OUTPUT AUDIO_QUALITY");
    each(0,
         "CONTROL CONTROL_STYLE GEAR CAM BPAN FILTERING MOTION_BLUR BLOOM LANGUAGE MAP "
         "AFTER_LOADING "
         "COLOR RIMS STYLE OPEN_DRIFT OPEN_DRAG OPEN_PARK MAX_SPEED BRAKE STEER ENGINE "
         "_FIRST_1 _FIRST_2 _FIRST_111 _FIRST_112 _FIRST_1112");
    family("PLAY_FIRST_RELEASE", 3, 7, 1);
    const std::pair<const char*, int> cleared[] = {
        {"ZADANIE_", 15},   {"_ZADANIE_", 13},       {"__ZADANIE_", 11},
        {"BOOK", 25},       {"MAX_SPEED_TEST", 6},   {"MAX_SPEED_TEST_PREVIOUS", 6},
        {"PLACE", 36},      {"PLACE_RACE", 36},      {"DRIFT_PLACE", 36},
        {"DRAG_PLACE", 36}, {"RALLY_PLACE_RACE", 36}};
    for (const auto& [prefix, last] : cleared) family(prefix, 1, last, 0);
    for (const char* prefix : {"LEVEL", "RACE", "DRIFT", "DRAG", "RALLY_RACE"}) {
        family(prefix, 1, 36, 1);
        // Must follow the line above, which sets all 36 to 1 and would otherwise overwrite these
        // three zeros.
        for (const int open : {1, 13, 25}) family(prefix, open, open, 0);
    }
    return rows;
}

TEST_F(FirstLaunch, LeavesExactlyTheFirstLaunchValuesAndRunsOnce) {
    EXPECT_EQ(startMenu().FIRST_LAUNCH, 0);
    EXPECT_EQ(store().rows(Store::Table::Prefs), firstLaunchValues());
    // Values that differ from those of a first launch, so that a second run of it would show.
    keys::RESOLUTION.set(100);
    keys::PROGRESS.set(12);
    const Store::Rows played = store().rows(Store::Table::Prefs);
    EXPECT_EQ(startMenu().FIRST_LAUNCH, 1);
    EXPECT_EQ(store().rows(Store::Table::Prefs), played);
}

TEST_F(FirstLaunch, AnOlderInstallGetsOnlyTheMigrationThatItLacks) {
    startMenu();
    keys::RESOLUTION.set(100);
    keys::VIBRATOR.set(0);
    // Clearing this one mark makes its migration run again. RESOLUTION goes back to 85, while
    // VIBRATOR stays at 0 and not the 1 of a first launch, so the rest was not repeated.
    prefs::setInt("PLAY_FIRST_RELEASE5", 0);
    startMenu();
    EXPECT_EQ(keys::RESOLUTION.get(), 85);
    EXPECT_EQ(keys::VIBRATOR.get(), 0);
}

TEST_F(FirstLaunch, EachResetLeavesTheOthersKeysAlone) {
    // The 7 is a marker: a reset that writes any other value to the key counts as not keeping it.
    const auto keptAfter = [](void (*reset)(), const char* name) {
        prefs::setInt(name, 7);
        reset();
        return prefs::getInt(name) == 7;
    };
    // Three groups follow: keys that only resetSettings touches, keys that only resetProgress
    // touches, and keys that both must leave alone.
    for (const char* name : {"TEXTURE", "GEAR", "POLICE"})
        EXPECT_TRUE(!keptAfter(resetSettings, name) && keptAfter(resetProgress, name)) << name;
    for (const char* name :
         {"PP29", "BOOK25", "STYLE", "_ZADANIE_15", "DRAG_PLACE36", "_FIRST_2", "ENGINE"})
        EXPECT_TRUE(keptAfter(resetSettings, name) && !keptAfter(resetProgress, name)) << name;
    for (const char* name : {"LANGUAGE", "TRAFFIC", "COLOR", "CARCAS", "WINTER_PAZL"})
        EXPECT_TRUE(keptAfter(resetSettings, name) && keptAfter(resetProgress, name)) << name;
}

}  // namespace
}  // namespace tamrin
