/*
 * Applies the saved emblem, charm and hands options to the car's objects.
 */
#include "menu/car_options.h"

#include "data/keys.h"
#include "platform/core/log.h"

namespace tamrin {

void BPAN::onCreate() {
    const bool wanted = keys::BPAN.get() == 1;
    setShown(EMBLEMA, wanted);
    if (!wanted) return;
    const Vec3 place = object().localPosition();
    // Only the height is replaced; x and z stay as the scene placed them.
    object().setLocalPosition({place.x, -1.3f, place.z});
    object().setLocalScale({0.0156f, 0.01473261f, 0.01473261f});
}

void BRELOK::onFirstFrame() {
    const int charm = keys::BRELOK.get();
    logDebug(std::to_string(charm));
    if (charm == 0) return destroy(object());
    // Charm 3 shows OBJ[2]; a number beyond the list shows nothing.
    if (charm > 0 && charm <= std::ssize(OBJ)) show(OBJ[charm - 1]);
    setEnabled(false);
}

void HANDS::onCreate() {
    HANDSS = keys::HANDS.get();
    if (HANDSS == 0) hide(object());
}

}  // namespace tamrin
