#pragma once

#include "platform/core/color.h"
#include "platform/scene/component.h"

namespace tamrin {

/// Fades the whole screen to or from a colour, and switches itself off once it is clear.
class ScreenFader : public Component {
public:
    enum class FadeState { In, Out, Stop, InEnd, OutEnd };

    FadeState fadeState = FadeState::Out;
    float fadeBalance = 0;   ///< the alpha before clamping
    float fadeSpeed = 1;     ///< alpha a second; creation makes it half as fast again
    float fromInDelay = 0;   ///< how far above 1 the balance may rise
    float fromOutDelay = 0;  ///< how far below 0 it may fall
    Color fadeColor = kBlack;

    void onCreate() override;
    void onLateFrame() override;
    void onDraw() override;
};

}  // namespace tamrin
