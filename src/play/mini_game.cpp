/*
 * Carries a mini-game run from the countdown to its end on behalf of the derived games. beginRun()
 * arms the countdown, countDown() must then be called each frame until it returns false, and
 * stopRun() and backToFreeRide() move a mission's request on from asked to ended to closed.
 */
#include "play/mini_game.h"

#include "play/game_manager.h"
#include "play/start_position.h"
#include "vehicle/car_controller.h"

namespace tamrin {
namespace {

constexpr float kHoldingHandbrake = 1100;

}  // namespace

std::string zeroPadded(int number, std::size_t digits) {
    const std::string plain = std::to_string(number);
    // The min keeps the unsigned subtraction from wrapping: 7 in two digits gives "07", and 123
    // stays "123".
    return std::string(digits - std::min(digits, plain.size()), '0') + plain;
}

void MiniGame::beginRun(const StartPoint& start) {
    putDown(*manager->CAR_OBJ_, start);
    // The marks appear below 3, 2 and 1, so the first one comes a second after the start.
    COUNTER_TIMER = 4;
    hide(COUNTER_1);
    hide(COUNTER_2);
    hide(COUNTER_3);
    show(manager->COUNTER);
    manager->thawWorld();
}

bool MiniGame::countDown(const Ref<Object>& display) {
    if (COUNTER_TIMER <= 0) return false;
    hide(manager->UI);
    pullHandbrake();
    COUNTER_TIMER -= frameTime();
    const auto mark = [this](Object& number, float below, const ClipPtr& sound) {
        // A mark already on screen is skipped, so its sound plays once; beginRun() hides the marks
        // to arm them again.
        if (COUNTER_TIMER >= below || number.activeSelf()) return;
        show(number);
        audio::playOneShot(sound);
    };
    mark(*COUNTER_1, 3, COUNTER_SND);
    mark(*COUNTER_2, 2, COUNTER_SND);
    mark(*COUNTER_3, 1, COUNTER_SND2);
    // The closing frame still returns true, so the run itself begins on the next one.
    if (COUNTER_TIMER < 0.01f) {
        COUNTER_TIMER = 0;
        hide(manager->COUNTER);
        show(manager->UI);
        show(display);
    }
    return true;
}

void MiniGame::stopRun(int& missionAccess) {
    pullHandbrake();
    manager->freezeWorld();
    if (missionAccess == kRunAsked) missionAccess = kRunEnded;
}

void MiniGame::backToFreeRide(int& missionAccess) {
    manager->thawWorld();
    show(manager->UI);
    // A run that no mission asked for never reaches kRunEnded, so it completes no mission.
    if (missionAccess != kRunEnded) return;
    missionAccess = kRunClosed;
    shared.MISSION_MANAGER3.ZADANIE_COMPLETE = 1;
}

void MiniGame::pullHandbrake() {
    if (auto* car = manager->CAR_OBJ_->get<VHCCarControllerV2>())
        car->handbrakeInput = kHoldingHandbrake;
}

}  // namespace tamrin
