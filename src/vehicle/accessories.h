#pragma once

// Nitro, turn signals, the horn and the starter.

#include "platform/ui/graphics.h"

namespace tamrin {

/// On the nitro button: keeps the tank, and shows the flames while it drains.
class BOOST_BUTTON : public Component {
public:
    WIRE(Image, tank);
    WIRE(Object, AUDIO);
    WIRE(Object, FX);
    WIRE(Object, FX2);

    void onFirstFrame() override;
    void onLateFrame() override;
    void onDisable() override { showFlames(false); }

private:
    void showFlames(bool burning);
};

/// Shows the nitro button once nitro is unlocked.
class BOOST_CHECK : public Component {
public:
    WIRE(Object, OBJ);

    void onFrame() override;
};

/// The turn signals. Their click is the sound source on the same object.
class INDICATORS : public Component {
public:
    enum Mode { kLeft = 1, kRight, kHazard };

    bool CONTROL = false;  ///< a signal is on
    int MODE = 0;
    float TIMER = 0;  ///< seconds into the blink
    WIRE(Image, LEFT_IMG);
    WIRE(Image, RIGHT_IMG);
    WIRE(Image, CENTER_IMG);
    WIRE(Object, LEFT_INDICATORS);
    WIRE(Object, RIGHT_INDICATORS);

    void LEFT() { toggle(kLeft, *LEFT_IMG); }
    void RIGHT() { toggle(kRight, *RIGHT_IMG); }
    void CENTER() { toggle(kHazard, *CENTER_IMG); }

    void onFrame() override;

private:
    void toggle(Mode mode, Image& button);
    void showLamps(bool lit);
};

/// On the horn button, with the horn's sound source.
class SIGNAL : public Component {
public:
    void onPointerDown(const Pointer& /*pointer*/) override;
    void onPointerUp(const Pointer& /*pointer*/) override;
};

/// On the starter's bar: it runs up once, and goes.
class engine_start : public Component {
public:
    bool started = false;

    void START_ENGINE() { started = true; }
    void onLateFrame() override;
};

}  // namespace tamrin
