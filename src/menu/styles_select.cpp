/*
 * Shows one livery at a time on a preview car, with its name, number and lock. Turning a page
 * repaints the car and refreshes the lock window, while the late frame rewrites the two labels
 * from ID. Accepting saves the choice.
 */
#include "menu/styles_select.h"

#include "data/garage.h"
#include "data/keys.h"
#include "services/vibration.h"

namespace tamrin {

void paintBody(MeshRenderer& body, const TexturePtr& skin) {
    Material& material = body.ownMaterial();
    material.mainTexture = material.glossTexture = skin;
}

void STYLES_SELECT::onFirstFrame() {
    ID = 0;
    UPDATE_UNLOCK();
    SELECT_SKIN();
}

void STYLES_SELECT::onLateFrame() {
    NAME2->text = "( " + std::to_string(ID + 1) + " / " + std::to_string(kLiveryCount) + " )";
    NAME->text = kLiveries[ID].name.current();
}

void STYLES_SELECT::turnPage(int step) {
    // Paging doesn't wrap: at ID 0 a step of -1 gives -1, so it buzzes and ID stays.
    if (ID + step < 0 || ID + step >= kLiveryCount) {
        vibrate(50, 0);
        audio::playOneShot(NOT_AVIABLE);
        return;
    }
    ID += step;
    SELECT_SKIN();
    UPDATE_UNLOCK();
    audio::playOneShot(CLICK);
}

void STYLES_SELECT::ACCEPT_SKIN() {
    audio::playOneShot(SELECT);
    vibrate(300, 0);
    // Saved counting from 1, so the first livery, ID 0, is stored as 1.
    keys::STYLE.set(shared.MENU_MANAGER.STYLES_ = ID + 1);
    prefs::flush();
    if (kLiveries[ID].achievement) reportAchievement(*kLiveries[ID].achievement);
}

void STYLES_SELECT::UPDATE_UNLOCK() {
    const bool locked = kLiveries[ID].lock.holds();
    if (locked) CLOSED_TEXT->text = kLiveries[ID].condition.current();
    setShown(CLOSED_WIN, locked);
}

void STYLES_SELECT::SELECT_SKIN() { paintBody(*CAR_OBJ, liveries[ID]); }

}  // namespace tamrin
