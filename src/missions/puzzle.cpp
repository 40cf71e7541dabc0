/*
 * Driving into a world piece sets the key for its ID, which from then on hides that piece and
 * switches on the matching puzzle image.
 */
#include "missions/puzzle.h"

#include "data/blackboard.h"
#include "data/keys.h"
#include "data/tags.h"
#include "platform/ui/graphics.h"
#include "play/game_manager.h"

namespace tamrin {

void PUZZLE_::onFirstFrame() {
    if (keys::PP[ID].get() == 1) hide(object());
}

void PUZZLE_::onTriggerEnter(Collider& other) {
    if (!isPlayer(other)) return;
    keys::PP[ID].set(1);
    keys::WINTER_PAZL.set(keys::WINTER_PAZL.get() + 1);
    prefs::flush();
    // Comes after the key is set, because a PUZZLE_PART reads it only on being enabled.
    if (auto* game = find<GAME_MANAGER>()) game->SHOW_PUZZLE();
    hide(object());
}

void PUZZLE_PART::onEnable() {
    if (keys::PP[ID].get() != 1) return;
    object().get<Image>()->setEnabled(true);
    ++shared.GAME_MANAGER.PZ;
}

}  // namespace tamrin
