/*
 * Draws one tip at creation and loads the saved language, on which writing to the object's Text
 * depends.
 */
#include "menu/tips.h"

#include "data/keys.h"
#include "data/tips.h"
#include "platform/scene/scene.h"
#include "platform/ui/graphics.h"

namespace tamrin {
namespace {

bool isKnown(int language) { return language == kEnglish || language == kRussian; }

}  // namespace

void SOVET::onCreate() {
    // A reference, so storing the saved language below changes the shared state itself.
    int& language = shared.MENU_MANAGER.LANGUNAGE;
    GFG = chance().integer(0, static_cast<int>(kTips.size()));
    if (isKnown(language)) text = kTips[GFG].current();
    language = keys::LANGUAGE.get();
    if (isKnown(language)) object().get<Text>()->text = text;
}

}  // namespace tamrin
