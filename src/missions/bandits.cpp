/*
 * Fills and drains one shared value by how near the bandits are, and shows it on the bar. Both
 * kinds of bandit change it through fillIn and drain in their frame, and the bar copies it into
 * its Image in the late frame. Distances are measured on enabling and then only every 15th frame.
 */
#include "missions/bandits.h"

#include "data/blackboard.h"
#include "platform/render/camera.h"
#include "platform/scene/scene.h"
#include "platform/ui/graphics.h"
#include "vehicle/car_controller.h"

namespace tamrin {
namespace {

constexpr int kFramesBetweenLooks = 15;
constexpr float kCarReach = 8, kFootReach = 9;  // metres
constexpr float kCarSecondsToFill = 9, kFootSecondsToFill = 10, kSecondsToDrain = 5;
constexpr float kFullBrakes = 11111;

float& fill = shared.BANDIT_UI.fill;

void fillIn(float duration) {
    // The cap lies above 1 so that the value can pass full; one car takes 1.1 * 9 = 9.9 s to reach
    // it from empty.
    if (fill < 1.1f) fill += frameTime() / duration;
}

void drain() { fill -= frameTime() / kSecondsToDrain; }

}  // namespace

void BANDIT_AI::measure() { DIST = glm::distance(CAR->position(), object().position()); }

void BANDIT_AI::onFrame() {
    const bool dismissed = shown(ZAD_UI);
    if (dismissed) hide(object());
    if (auto* car = object().get<VHCCarControllerV2>(); car && shown(END_UI))
        car->handbrakeInput = car->brakeInput = kFullBrakes;
    if (everyNthFrame(kFramesBetweenLooks)) measure();

    if (!dismissed && DIST < kCarReach) {
        show(BANDIT_UI_);
        fillIn(kCarSecondsToFill);
    } else if (fill > 0) {
        drain();
        if (fill < 0.01f) hide(BANDIT_UI_);
    }
}

void BANDIT_AI1::measure() { DIST = glm::distance(cameraPosition(), object().position()); }

void BANDIT_AI1::onFrame() {
    if (everyNthFrame(kFramesBetweenLooks)) measure();
    if (DIST < kFootReach) fillIn(kFootSecondsToFill);
    else if (fill > 0) drain();
}

void BANDIT_UI::onEnable() { fill = 0; }

void BANDIT_UI::onLateFrame() { object().get<Image>()->fill = fill; }

}  // namespace tamrin
