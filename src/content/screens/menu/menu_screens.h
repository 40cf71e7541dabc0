#pragma once

// The menu's windows. Each builder adds its windows to the canvas and wires them to the controller.

#include "content/screens/kit/kit.h"
#include "menu/menu_manager.h"

namespace tamrin {

void addMainWindow(Object& canvas, MENU_MANAGER& menu);
void addPlayWindows(Object& canvas, MENU_MANAGER& menu);
void addSettingsPages(Object& canvas, MENU_MANAGER& menu);
/// `preview` is the body of the livery window's own car.
void addGarageWindows(Object& canvas, MENU_MANAGER& menu, MeshRenderer& preview);
void addExtraWindows(Object& canvas, MENU_MANAGER& menu);
/// Those that can open by themselves at the start, and so must lie on top.
void addStartWindows(Object& canvas, MENU_MANAGER& menu);

// What they share.

inline const Words kBackWords{"Back", "Назад"};

struct ModeLook {
    Words name;
    Words aim;
    const char* icon;
};

const ModeLook& lookOf(Mode mode);
const Words& mapName(int map);

/// The controller's handler of that name.
kit::Action handlerOf(MENU_MANAGER& menu, const char* name);
/// A window with a back button in its head. Its root is named after the handler of that button.
kit::Window page(Object& canvas, kit::WindowHead head, Vec2 size, kit::Action back);
/// A large button with an icon over its caption.
Button& tileButton(Object& parent, kit::Slot slot, kit::Action action, const char* icon,
                   Words words);
/// A picture that fills a button but for a frame, with a dark foot for a caption.
void addCardPicture(Object& card, TexturePtr sprite, float aspect, float frame);
void addLogo(Object& parent, kit::Slot slot);
/// A flag and the language's name, which switch the language.
void addLanguageButton(Object& parent, kit::Slot slot, MENU_MANAGER& menu, kit::Tone tone);
/// Shows the object only while the condition holds.
void showWhile(Object& object, std::function<bool()> condition);

}  // namespace tamrin
