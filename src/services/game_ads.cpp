/*
 * Keeps one reference to the scene's wrapper and lets static calls ask it whether a video is
 * ready, show it, or report that a rewarded one was finished. A routine started with the wrapper
 * raises a flag every videoTimeout seconds, and the timed call spends it. Apart from that,
 * AdvertSlot builds an advert for its kind and placing, and it must be requested before it can be
 * loaded or shown.
 */
#include "services/game_ads.h"

#include "data/blackboard.h"
#include "data/config.h"
#include "platform/online/adverts.h"
#include "platform/scene/scene.h"

namespace tamrin {
namespace {

struct WrapperInUse {
    Ref<GameADS> _use;
};

Ref<GameADS>& wrapper() { return service<WrapperInUse>()._use; }

}  // namespace

GameADS::GameADS() : gameId(config::VIDEO_GAME_ID) {}

void GameADS::onCreate() {
    wrapper() = this;
    start(raiseVideoFlag());
    placements::start(gameId);
}

Routine GameADS::raiseVideoFlag() {
    for (;;) {
        // The wait comes first, so with 600 the flag is raised ten minutes after creation, and
        // unspent periods do not add up.
        co_await seconds(videoTimeout);
        isVideo = true;
    }
}

bool GameADS::IsReadyVideo() { return wrapper() && placements::ready(wrapper()->videoId); }

bool GameADS::IsReadyRewarded() { return wrapper() && placements::ready(wrapper()->rewardedId); }

void GameADS::ShowVideo() {
    if (IsReadyVideo()) placements::show(wrapper()->videoId);
}

void GameADS::ShowRewarded(std::function<void()> action) {
    if (!IsReadyRewarded()) return;
    placements::show(wrapper()->rewardedId,
                     [action = std::move(action)](placements::Result result) {
                         if (result == placements::Result::Finished && action) action();
                     });
}

void GameADS::ShowVideoTimeout() {
    // Readiness is tested first, so the flag is not spent while there is no video to show.
    if (IsReadyVideo() && std::exchange(wrapper()->isVideo, false)) ShowVideo();
}

AdvertSlot::AdvertSlot(Kind kind, Placing placing) : kind_(kind), placing_(placing) {}
AdvertSlot::~AdvertSlot() = default;

void AdvertSlot::request() {
    const bool inPlay = placing_ == Placing::Play;
    if (kind_ == Kind::Rewarded)
        advert_ = std::make_unique<UnitAdvert>(
            UnitAdvert::Kind::Rewarded,
            inPlay ? config::PLAY_REWARDED_UNIT : config::MENU_REWARDED_UNIT);
    else
        advert_ = std::make_unique<UnitAdvert>(
            UnitAdvert::Kind::Interstitial,
            inPlay ? config::PLAY_INTERSTITIAL_UNIT : config::MENU_INTERSTITIAL_UNIT);
    // Set on each new advert, because every request replaces the old one along with its handler.
    if (inPlay) advert_->events().closed = [this] { request(); };

    AdvertRequest request;
    // Without consent the request carries npa=1, which asks for non-personalised adverts.
    if (!shared.MENU_MANAGER.GDPR__) request.extras["npa"] = "1";
    advert_->load(std::move(request));
}

bool AdvertSlot::loaded() const { return advert_ && advert_->loaded(); }

bool AdvertSlot::show() {
    if (!loaded()) return false;
    advert_->show();
    return true;
}

}  // namespace tamrin
