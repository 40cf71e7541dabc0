/*
 * Writes captions in the saved language and switches objects off while the device is offline. The
 * base class picks the string, and each subclass supplies the place to write it through target().
 */
#include "menu/language.h"

#include "data/keys.h"
#include "platform/device/device.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/scene.h"
#include "platform/ui/controls.h"
#include "platform/ui/graphics.h"

namespace tamrin {

void LanguageSwitcher::onCreate() {
    shared.MENU_MANAGER.LANGUNAGE = keys::LANGUAGE.get();
    write();
}

void LanguageSwitcher::write() {
    const int language = shared.MENU_MANAGER.LANGUNAGE;
    if (language == kRussian) target() = RUS;
    else if (language == kEnglish) target() = ENG;
}

void LANG_CHANGE::onLateFrame() {
    // Rewriting every frame in the menu picks up a language change at once; in other scenes the
    // first late frame disables the component.
    if (sceneIndex() == kMenuScene) write();
    else setEnabled(false);
}

// Through a Ref, so that a switcher on the wrong object throws.
std::string& LANG_CHANGE::target() {
    return Ref { object().get<Text>() } -> text;
}
std::string& LANG_CHANGE1::target() {
    return Ref { object().get<TextMesh>() } -> text;
}
std::string& LANG_CHANGE2::target() {
    return Ref { object().get<WaypointMarker>() } -> label;
}

void INTERNTER_CHECK::onCreate() {
    if (!device::online()) setAvailable(false);
}

void INTERNTER_CHECK::onFrame() {
    // This check also runs while the object is hidden, so it can show the object again once the
    // device is online.
    if (everyNthFrame(15)) setAvailable(device::online());
}

void INTERNTER_CHECK::setAvailable(bool available) {
    if (IS_BUTTON) Ref {
            object().get<Button>()
            } -> interactable = available;
    else object().setActive(available);
}

}  // namespace tamrin
