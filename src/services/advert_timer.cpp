/*
 * Counts free driving time down to the next advert, shows a badge for the last seconds and starts
 * a new count afterwards. The count lives on the blackboard, and onCreate() draws a fresh one for
 * each scene.
 */
#include "services/advert_timer.h"

#include "data/blackboard.h"
#include "platform/device/device.h"
#include "platform/scene/scene.h"

namespace tamrin {
namespace {

constexpr float kOfflineCount = 360;  // seconds
constexpr float kBadgeFrom = 6;       // seconds

/// A language code that is neither leaves the seconds bare.
std::string secondsWord() {
    switch (shared.MENU_MANAGER.LANGUNAGE) {
        case kEnglish: return " second";
        case kRussian: return " секунд";
        default: return "";
    }
}

}  // namespace

void TIMER1::onCreate() {
    shared.TIMER1.sec = static_cast<float>(chance().integer(280, 400));
    shared.TIMER1.ADS_FREE = 0;
    showBadge(false);
    rewardBasedVideo.request();
    interstitial.request();
}

void TIMER1::onLateFrame() {
    // In drag the button hides itself for good when its one tank is spent.
    if (shared.BOOST_BUTTON.CHECK_REALTIME == 1 && sceneIndex() != kDragScene) show(BOOST);
    float& sec = shared.TIMER1.sec;
    // Tested before this frame's subtraction, so the advert comes one frame after the count drops
    // below zero.
    if (sec < 0) showAdvert();

    // Being offline holds the count at six minutes, so no advert falls due until that much has run
    // online. Missions and mini-games merely pause it.
    if (!device::online()) sec = kOfflineCount;
    else if (!missionBusy() && !miniGameRunning()) sec -= frameTime();

    // The cast drops the fraction, so 5.9 reads as 5.
    if (sec < kBadgeFrom) timer->text = std::to_string(static_cast<int>(sec)) + secondsWord();
    showBadge(sec < kBadgeFrom && timeScale() != 0);
}

void TIMER1::showAdvert() {
    const int AA = chance().integer(0, 5);
    // A ready GameADS video goes first; otherwise only a draw of 1 picks the rewarded advert.
    if (GameADS::IsReadyVideo()) GameADS::ShowVideo();
    else (AA == 1 ? rewardBasedVideo : interstitial).show();
    // Restarts whatever came of the call, so it is not repeated on the next frame.
    shared.TIMER1.sec = static_cast<float>(chance().integer(400, 460));
    shared.TIMER1.ADS_FREE = 1;
}

void TIMER1::showBadge(bool wanted) {
    object().get<Image>()->setEnabled(wanted);
    text->setEnabled(wanted);
    timer->setEnabled(wanted);
}

}  // namespace tamrin
