/*
 * Walks through the menu in a workbench of its own for each language and pictures every window the
 * walk reports, named like menu_WINDOW_ru or menu_WINDOW_en.
 */
#include "data/blackboard.h"
#include "playtest/command.h"
#include "playtest/menu_walk.h"

namespace tamrin {
namespace {

template <LanguageCode language>
void shootMenu(const WorkbenchOptions& options, const TakeShot& shoot) {
    Workbench bench{options};
    walkThroughMenu(bench, language, [&](const std::string& window) {
        shoot(bench, "menu_" + window + (language == kRussian ? "_ru" : "_en"));
    });
}

const GallerySet kEnglishMenu{"menu_en", shootMenu<kEnglish>};
const GallerySet kRussianMenu{"menu_ru", shootMenu<kRussian>};

}  // namespace
}  // namespace tamrin
