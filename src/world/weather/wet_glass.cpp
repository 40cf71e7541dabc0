/*
 * Chooses between two cabins and runs drops down the glass, both by the same test of the shared
 * weather code.
 */
#include "world/weather/wet_glass.h"

#include "data/blackboard.h"
#include "platform/scene/scene.h"

namespace tamrin {
namespace {

bool raining() { return shared.MENU_MANAGER.WEATHER == kRain; }

}  // namespace

void kabina_control::onCreate() {
    setShown(dvor1, raining());
    setShown(dvor2, raining());
    // In the dry the rain cabin goes and this object stays; in rain this object goes, so one cabin
    // is left.
    if (!raining()) return destroy(kabin2);
    show(kabin2);
    destroy(object());
}

void GlassDrops::onFirstFrame() {
    RAIN->color = raining() ? kWhite.withAlpha(layer_.opacity) : kClear;
    setEnabled(raining());
}

void GlassDrops::onLateFrame() {
    offset = static_cast<float>(gameTime() * layer_.speed);
    RAIN->textureOffset = {layer_.shift, offset};
}

}  // namespace tamrin
