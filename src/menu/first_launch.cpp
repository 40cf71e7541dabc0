/*
 * Brings the saved state up to date at start-up and writes the values behind the two reset
 * buttons. migrateSavedState() fills in the first-launch defaults, then runs one-time migrations,
 * each guarded by a saved marker. The small helpers are shared between these paths, so changing a
 * default in one can alter both a new install and a reset. Later steps may overwrite earlier ones,
 * so their order matters.
 */
#include "menu/first_launch.h"

#include <initializer_list>

#include "data/ladders.h"
#include "platform/device/device.h"

namespace tamrin {
namespace {

using namespace keys;

// Release 3 is marked under PLAY_FIRST_RELEASE3, a different key from the plain PLAY_FIRST_RELEASE
// that guards migrateToFirstRelease().
constexpr KeyFamily kRelease{"PLAY_FIRST_RELEASE"};
constexpr int kDefaultResolution = 85;
constexpr int kDefaultTilt = 2;

void setAll(std::initializer_list<IntKey> group, int value) {
    for (const IntKey& key : group) key.set(value);
}

void clear(const KeyFamily& family, int first, int last) {
    for (int n = first; n <= last; ++n) family[n].set(0);
}

/// True once per install.
bool takeRelease(int number) {
    if (kRelease[number].get() != 0) return false;
    // The marker is set before the caller does its work, so the next call returns false.
    kRelease[number].set(1);
    return true;
}

void resetVolumes() {
    MASTER_VOLUME.set(1.0f);
    ENGINE_VOLUME.set(0.6f);
    RADIO_VOLUME.set(0.7f);
}

void resetDriver() {
    setAll({MAX_SPEED, BRAKE, STEER, ENGINE}, 0);
    XP.set(0);
    // Levels count from 1 but an absent key reads as 0, so the starting level has to be written.
    PLAYER_LEVEL.set(1);
    PROGRESS.set(0);
}

void resetVibrationAndFiltering() {
    VIBRATOR.set(1);
    FILTERING.set(0);
}

/// The keys run past the missions that the chapters have, and stored saves hold them all.
void resetStory(int lastSecondMapKey) {
    clear(ZADANIE, 1, 15);
    clear(ZADANIE2, 1, lastSecondMapKey);
    clear(ZADANIE3, 1, 11);
}

void unseedLadders() {
    for (const Ladder& ladder : kLadders) ladder.seeded.set(0);
}

void writeDefaults() {
    const glm::ivec2 screen = device::screenSize();
    RES_X.set(shared.MENU_MANAGER.RES_X_ORI = screen.x);
    RES_Y.set(shared.MENU_MANAGER.RES_Y_ORI = screen.y);
    resetVibrationAndFiltering();
    resetDriver();
    resetStory(13);
    resetSettings();
    setAll({COLOR, RIMS, BPAN}, 0);
    setAll({TRAFFIC, LAUNCH_FIRST_TIME}, 1);
}

void migrateToFirstRelease() {
    CHECK_ALL_ID();
    resetVibrationAndFiltering();
    resetVolumes();
    unseedLadders();
    LANGUAGE.set(kEnglish);
    TILT.set(kDefaultTilt);
    setAll({PLAY_FIRST_RELEASE, AUDIO_OUTPUT, AUDIO_QUALITY}, 1);
}

}  // namespace

bool migrateToRelease6() { return takeRelease(6); }

LaunchFlags migrateSavedState() {
    // Read before writeDefaults() sets LAUNCH_FIRST_TIME to 1; otherwise a fresh install would not
    // be recognised.
    LaunchFlags flags{LAUNCH_FIRST_TIME.get(), PLAY_FIRST_TIME.get()};
    if (flags.FIRST_LAUNCH == 0) writeDefaults();
    if (takeRelease(7)) CONTROL_STYLE.set(0);
    if (takeRelease(5)) {
        RESOLUTION.set(kDefaultResolution);
        FPS.set(1);
    }
    if (takeRelease(4)) resetVibrationAndFiltering();
    if (PLAY_FIRST_RELEASE.get() == 0) {
        migrateToFirstRelease();
        // The ladders and progress have just been wiped, so an install with older saves is also
        // reported as fresh, with both flags 0.
        flags = {};
    }
    if (takeRelease(3)) ladderOf(Mode::Rally).reset();
    return flags;
}

void resetSettings() {
    resetVolumes();
    setAll({HANDS, STORY, ANIMALS, HELP, ABS, TCS, ESP, GRASS, FPS, DEFORM, POLICE}, 1);
    setAll({MOTION_BLUR, BLOOM, CONTROL, GEAR, CAM}, 0);
    setAll({DISTANCE, TERRAIN}, 2);
    TEXTURE.set(3);
    TILT.set(kDefaultTilt);
    RESOLUTION.set(kDefaultResolution);
}

void resetProgress() {
    shared.BOOST_BUTTON.CHECK_REALTIME = 0;
    resetStory(15);
    CHECK_ALL_ID();
    // CHECK_ALL_ID() clears the seeded keys of Drag and Rally only; this covers all five ladders.
    unseedLadders();
    // clear() includes both ends and pieces count from 0, so the last key is 29.
    clear(PP, 0, kPuzzlePieceCount - 1);
    DRIFT_BESTSCORE.set(0);
    for (const FloatKey& key : {RALLY_BESTMIN, RALLY_BESTSEC, RALLY_BESTMSEC, RALLY_REC})
        key.set(0);
}

void CHECK_ALL_ID() {
    clear({"MAX_SPEED_TEST_PREVIOUS"}, 1, 6);
    clear({"MAX_SPEED_TEST"}, 1, 6);
    setAll({AFTER_LOADING, MAP, ladderOf(Mode::Drag).seeded, ladderOf(Mode::Rally).seeded}, 0);
    for (const Ladder& ladder : kLadders) ladder.reset();
    clear(BOOK, 1, kBookCount);
    setAll({OPEN_PARK, OPEN_DRIFT, OPEN_DRAG, STYLE}, 0);
    resetDriver();
}

}  // namespace tamrin
