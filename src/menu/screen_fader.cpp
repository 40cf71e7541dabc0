/*
 * Moves one alpha value between two ends, a step per late frame, and draws it as a box over the
 * whole screen. Creation puts the balance at the opaque end, so the default Out state clears the
 * screen.
 */
#include "menu/screen_fader.h"

#include "data/keys.h"
#include "platform/device/device.h"
#include "platform/render/settings.h"
#include "platform/scene/scene.h"
#include "platform/ui/ui.h"

namespace tamrin {

void ScreenFader::onCreate() {
    fadeSpeed *= 1.5f;
    const int verticalSync = keys::FPS.get();
    if (verticalSync == 0 || verticalSync == 1) graphicsSettings().verticalSync = verticalSync == 1;
    fadeBalance = fromInDelay + 1;
}

void ScreenFader::onLateFrame() {
    using enum FadeState;
    const float highest = fromInDelay + 1, lowest = -fromOutDelay;
    if (fadeState == OutEnd) setEnabled(false);
    fadeColor.a = fadeBalance;
    // The test is strict because the balance starts equal to highest; with >= the fade would end
    // before it began.
    if (fadeBalance > highest) fadeState = InEnd;
    if (fadeBalance < lowest) fadeState = OutEnd;
    switch (fadeState) {
        case In: fadeBalance += frameTime() * fadeSpeed; break;
        case Out: fadeBalance -= frameTime() * fadeSpeed; break;
        case Stop: break;
        case InEnd: fadeBalance = highest; break;
        case OutEnd: fadeBalance = lowest; break;
    }
}

void ScreenFader::onDraw() { ui::drawBox({Vec2{0}, device::screenSize()}, fadeColor); }

}  // namespace tamrin
