#pragma once

#include "platform/ui/graphics.h"

namespace tamrin {

/// The drag scene's shift light. Too long in the red, or a crash at speed, fails the run.
class PEREGREV : public Component {
public:
    WIRE(Image, SHIFTUP);  ///< the up-shift button's face
    WIRE(Object, OBJ2);    ///< the red warning
    WIRE(Object, OBJ);     ///< the over-rev flash

    void onCreate() override;
    void onLateFrame() override;

private:
    void showLight();
    void runFlash();

    float time = 0;   ///< seconds left of the flash
    float time2 = 0;  ///< seconds in the red
};

}  // namespace tamrin
