/*
 * Copies the shared arrest fill to the bar in each late frame, and writes a random fine once its
 * text is enabled.
 */
#include "world/police/police_displays.h"

#include "data/blackboard.h"
#include "platform/core/random.h"
#include "platform/ui/graphics.h"

namespace tamrin {

void POLICE_UI::onFirstFrame() { shared.POLICE_UI.fill = 0; }

void POLICE_UI::onLateFrame() { object().get<Image>()->fill = shared.POLICE_UI.fill; }

void police_money::onLateFrame() {
    Text& fine = *object().get<Text>();
    // A money2 other than 0 marks the fine as drawn, so the amount stays put.
    if (money2 != 0 || !fine.enabled()) return;
    money2 = chance().integer(1000, 5000);
    fine.text = std::to_string(money2) + " RUB";
}

}  // namespace tamrin
