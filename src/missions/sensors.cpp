/*
 * Turns driving into chapter progress. Some triggers add a share to a counter, which a CounterBar
 * copies to its Image each frame; others raise a step's flag directly, as does a full FEAR_TIMER.
 */
#include "missions/sensors.h"

#include "data/tags.h"
#include "platform/scene/scene.h"
#include "platform/ui/graphics.h"

namespace tamrin {
namespace {

constexpr float kSecondsToFrighten = 30, kSecondsToCalm = 80;
constexpr float kGateShare = 0.1f;

bool isStoppedPlayer(const Collider& collider) { return isPlayer(collider) && playerSpeed() < 1; }

void finishLaterChaptersStep() {
    // Any map but the winter one counts as the second.
    const bool winter = shared.LOCATION_MANAGER.CURRENT_MAP == kWinterMap;
    stepCompleteFlag(winter ? kWinterMap : kSecondMap) = 1;
}

}  // namespace

void CounterBar::onLateFrame() { object().get<Image>()->fill = valueOf(counter); }

void FEAR_TIMER::onLateFrame() {
    int& complete = stepCompleteFlag(kSummerMap);
    if (TIMER > 0.99f && complete == 0) {
        TIMER = 1;
        complete = 1;
    }
    // 15 s of fright fill half the bar, which then takes 40 s to drain.
    if (playerSpeed() > kFrighteningKmh) TIMER += frameTime() / kSecondsToFrighten;
    else if (TIMER > 0) TIMER -= frameTime() / kSecondsToCalm;
    object().get<Image>()->fill = TIMER;
}

void SpeedGate::onTriggerEnter(Collider& other) {
    // The limit itself is too slow: 89 needs more than 89, while -1 lets even a standing player
    // through.
    if (!isPlayer(other) || playerSpeed() <= aboveKmh) return;
    audio::playOneShot(FIND);
    valueOf(Counter::Attention) += kGateShare;
    destroy(object());
}

void StopPoint::onTriggerStay(Collider& other) {
    if (!isStoppedPlayer(other)) return;
    // Four shares of 0.251 make 1.004, so rounding cannot leave the counter below 1.
    valueOf(counter_) += share_;
    audio::playOneShot(SND);
    show(OBJ);
    destroy(object());
}

void finish_check1::onTriggerStay(Collider& other) {
    int& complete = stepCompleteFlag(kSummerMap);
    if (!isStoppedPlayer(other) || complete != 0) return;
    complete = 1;
    for (Object* finished : findAllTagged(kFinishedStepTag)) destroy(finished);
}

void finish_check5::onTriggerStay(Collider& other) {
    if (isStoppedPlayer(other)) finishLaterChaptersStep();
}

void finish_check6::onTriggerStay(Collider& other) {
    if (isPlayer(other)) finishLaterChaptersStep();
}

}  // namespace tamrin
