/*
 * Shows a level's saved lock and medal on its menu tile and, when pressed, either refuses or
 * starts the level. Saved progress is seeded in onCreate() and read in onFirstFrame(), so a tile
 * never reads before its own seeding. The choice reaches the next scene through the shared
 * blackboard, which must be filled before loadScene().
 */
#include "play/level_tile.h"

#include "platform/scene/scene.h"
#include "services/vibration.h"

namespace tamrin {
namespace {

constexpr Color kLockedTile{1, 0.15f, 0.15f, 0.4f};
constexpr Color kOpenTile{0.2f, 0.2f, 0.2f, 0.6f};
constexpr std::array kRallyWeathers{kSunny, kRain, kRain, kSunny};

}  // namespace

void LevelTile::onCreate() {
    // The first tile of a ladder to get here resets it for all its tiles; the others find the key
    // set and leave progress alone.
    if (ladder_.seeded.get() != 0) return;
    ladder_.seeded.set(1);
    ladder_.reset();
}

void LevelTile::onFirstFrame() {
    CLOSED = ladder_.locked[ID].get();
    PLACE = ladder_.place[ID].get();
    object().get<Image>()->color = CLOSED != 0 ? kLockedTile : kOpenTile;
    // Also guards the index below: place 2 takes MESTO[1], while 0 or 4 counts as no medal.
    const bool medalled = PLACE >= 1 && PLACE <= std::ssize(MESTO);
    setShown(lockMark, CLOSED != 0 && !medalled);
    if (!medalled) return;
    MESTO_IMG->sprite = MESTO[PLACE - 1];
    MESTO_IMG->color = kWhite;
}

void LevelTile::SELECT_LEVEL() {
    if (CLOSED != 0) {
        vibrate(50, 0);
        audio::playOneShot(CLOSED_SND);
        return;
    }
    auto& game = shared.GAME_MANAGER;
    // Tile 36 stores 37 here, one beyond the range of ID.
    game.PARKOVKA_LEVEL_ID2 = ID + 1;
    game.PARKOVKA_LEVEL_ID = ID;
    game.PARKOVKA_MESTO_ID = PLACE;
    raiseModeFlag();
    if (ladder_.mode == Mode::Rally) shared.MENU_MANAGER.WEATHER = chance().pick(kRallyWeathers);
    if (ladder_.mode == Mode::Drift) game.DRIFT_FREE = 0;
    shared.MENU_MANAGER.loading___ = 1;
    audio::playOneShot(START_SND);
    loadScene(ladder_.scene);
}

void LevelTile::raiseModeFlag() const {
    auto& game = shared.GAME_MANAGER;
    // Parking shares its flag with drag, and racing with rally, so the flag alone does not tell
    // them apart.
    switch (ladder_.mode) {
        case Mode::Parking:
        case Mode::Drag: game.PARKOVKA_MODE = 1; break;
        case Mode::Racing:
        case Mode::Rally: game.RACING_MODE = 1; break;
        case Mode::Drift: game.DRIFT_MODE = 1; break;
    }
}

}  // namespace tamrin
