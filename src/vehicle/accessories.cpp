/*
 * Runs the car's extras from frame steps and button events. The nitro tank's level lives on the
 * blackboard, where the button fills or drains it according to the car's boost factor. The turn
 * signals blink on their own timer, the horn sounds while its button is held, and the starter's
 * bar removes itself when full.
 */
#include "vehicle/accessories.h"

#include "data/blackboard.h"
#include "data/keys.h"
#include "platform/audio/audio.h"
#include "platform/scene/scene.h"

namespace tamrin {
namespace {

constexpr int kNitroMission = 6;
constexpr float kRefillSeconds = 15, kBurnSeconds = 3;
constexpr float kBurning = 1.2f;  // the boost factor from which the tank drains
constexpr Color kSignalling{1, 0.7f, 0, 1};

}  // namespace

void BOOST_BUTTON::onFirstFrame() {
    const bool dragging = sceneIndex() == kDragScene;
    // A drag run starts with a full tank and gets no refill; elsewhere the tank starts empty and
    // fills in 15 seconds.
    shared.BOOST_BUTTON.BOOST_FILL = dragging ? 1 : 0;
    if (dragging) return;
    if (keys::ZADANIE[kNitroMission].get() == 1) shared.BOOST_BUTTON.CHECK_REALTIME = 1;
    else hide(object());
}

void BOOST_BUTTON::onLateFrame() {
    float& fill = shared.BOOST_BUTTON.BOOST_FILL;
    const float boost = shared.VHCCarControllerV2.BOOST_;
    const bool dragging = sceneIndex() == kDragScene;
    // The level can step slightly past 0 or 1 within a frame, so only the drawn value is clamped.
    tank->fill = clamp01(fill);
    if (!dragging && fill < 1 && boost < kBurning) {
        fill += frameTime() / kRefillSeconds;
        if (fill < 0) fill += frameTime() / kRefillSeconds;
    }
    const bool burning = boost > kBurning && fill > 0;
    if (burning) fill -= frameTime() / kBurnSeconds;
    showFlames(burning);
    if (dragging && fill < 0.02f) hide(object());
}

void BOOST_BUTTON::showFlames(bool burning) {
    for (const auto* part : {&FX, &FX2, &AUDIO}) setShown(*part, burning);
}

void BOOST_CHECK::onFrame() {
    // A drag run's one tank, once burnt, stays gone.
    if (everyNthFrame(300) && shared.BOOST_BUTTON.CHECK_REALTIME == 1 && sceneIndex() != kDragScene)
        show(OBJ);
}

void INDICATORS::toggle(Mode mode, Image& button) {
    CONTROL = !CONTROL;
    showLamps(false);
    LEFT_IMG->color = RIGHT_IMG->color = CENTER_IMG->color = kWhite;
    // Any button pressed while a signal is on just switches it off. Going from left to right
    // therefore takes two presses.
    if (!CONTROL) return;
    MODE = mode;
    TIMER = 0;
    button.color = kSignalling;
}

void INDICATORS::showLamps(bool lit) {
    setShown(LEFT_INDICATORS, lit && MODE != kRight);
    setShown(RIGHT_INDICATORS, lit && MODE != kLeft);
}

void INDICATORS::onFrame() {
    if (!CONTROL) return;
    TIMER += frameTime();
    // Each blink is half a second dark, then half a second lit. Testing the lamp keeps the click
    // to one per blink; right and hazard both light the right side, so that lamp serves for
    // either.
    if (TIMER > 0.5f && !(MODE == kLeft ? LEFT_INDICATORS : RIGHT_INDICATORS)->activeSelf()) {
        object().get<AudioSource>()->play();
        showLamps(true);
    }
    if (TIMER > 1) {
        showLamps(false);
        TIMER = 0;
    }
}

void SIGNAL::onPointerDown(const Pointer& /*pointer*/) {
    object().get<AudioSource>()->setEnabled(true);
}
void SIGNAL::onPointerUp(const Pointer& /*pointer*/) {
    object().get<AudioSource>()->setEnabled(false);
}

void engine_start::onLateFrame() {
    if (!started) return;
    float& fill = object().get<Image>()->fill;
    if (fill > 0.99f) destroy(object());
    // Counts frames, not seconds: an empty bar needs about 34 of them.
    fill += 0.03f;
}

}  // namespace tamrin
