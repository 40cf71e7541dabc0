/*
 * Keeps two dropdowns in step with one saved charm number: enabling loads it into both and shows
 * the one for the current language.
 */
#include "menu/charm_choice.h"

#include "data/blackboard.h"
#include "data/keys.h"

namespace tamrin {

void BRELOK_::SAVE_BRELOK_RUS() { keys::BRELOK.set(RUS_->value()); }
void BRELOK_::SAVE_BRELOK_ENG() { keys::BRELOK.set(ENG_->value()); }

void BRELOK_::onEnable() {
    RUS_->setValue(keys::BRELOK.get());
    ENG_->setValue(keys::BRELOK.get());
    const bool russian = shared.MENU_MANAGER.LANGUNAGE == kRussian;
    setShown(RUS, russian);
    setShown(ENG, !russian);
}

}  // namespace tamrin
