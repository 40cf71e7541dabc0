/*
 * Holds one interstitial and one rewarded advert, shows them on demand and writes what happens to
 * them on screen. Each request builds a new advert, attaches its handlers and starts loading, and
 * closing an advert requests the next. The two VIDNET calls go to GameADS and leave these adverts
 * alone.
 */
#include "services/admob.h"

#include "data/config.h"
#include "platform/online/games.h"
#include "services/game_ads.h"

namespace tamrin {
namespace {

constexpr const char* kLoaded = "РЕКЛАМА ЗАГРУЖЕНА";
constexpr const char* kLoadFailed = "ОШИБКА ЗАГРУЗКИ РЕКЛАМЫ";
constexpr const char* kShowing = "РЕКЛАМА ПОКАЗЫВАЕТСЯ";
constexpr const char* kRequesting = "ЗАПРОС НОВОЙ РЕКЛАМЫ";

void showIfLoaded(std::optional<UnitAdvert>& advert) {
    // A call before the advert has loaded does nothing and is not remembered.
    if (advert && advert->loaded()) advert->show();
}

}  // namespace

void Admob::onFirstFrame() {
    // The network is started before the first requests are made.
    startAdUnits(config::ADVERT_APP_ID);
    requestRewarded();
    requestInterstitial();
    games::signIn();
}

void Admob::SHOW_INTERST() { showIfLoaded(interstitial); }
void Admob::SHOW_REWARDER() { showIfLoaded(rewardBasedVideo); }
void Admob::SHOW_VIDNET_VIDEO() { GameADS::ShowVideo(); }
void Admob::SHOW_VIDNET_REWARDED_VIDEO() { GameADS::ShowRewarded(); }
void Admob::LEADER_BOARD() { games::showAchievements(); }

// Builds a handler that keeps the bare pointers, so pass string literals or other text that
// outlives the advert. A null reward leaves the reward line as it was.
std::function<void()> Admob::says(const char* status, const char* reward) {
    return [this, status, reward] {
        TXT->text = status;
        if (reward) TXT2->text = reward;
    };
}

AdvertRequest Admob::makeRequest(bool npaInTestMode) const {
    AdvertRequest request;
    // When publishing, the extra goes out only if npa is "1". Otherwise the argument decides and
    // npa is sent whatever it holds: the interstitial passes true, the rewarded advert false.
    if (publishingApp ? npa == "1" : npaInTestMode) request.extras["npa"] = npa;
    if (!publishingApp) request.testDevices = {config::ADVERT_TEST_DEVICE};
    return request;
}

void Admob::requestInterstitial() {
    // Replaces the previous advert along with its handlers, which is why they are attached again
    // on every request.
    interstitial.emplace(UnitAdvert::Kind::Interstitial, config::SAMPLE_INTERSTITIAL_UNIT);
    UnitAdvert::Events& events = interstitial->events();
    events.loaded = says(kLoaded);
    events.failedToLoad = says(kLoadFailed);
    events.opening = says(kShowing);
    events.leavingApp = says("КЛИКНУЛ ПО ССЫЛКЕ РЕКЛАМЫ");
    events.closed = [this] {
        requestInterstitial();
        says(kRequesting)();
    };
    // Loading starts last, so even an early event finds its handler in place.
    interstitial->load(makeRequest(true));
}

void Admob::requestRewarded() {
    rewardBasedVideo.emplace(UnitAdvert::Kind::Rewarded, config::SAMPLE_REWARDED_UNIT);
    UnitAdvert::Events& events = rewardBasedVideo->events();
    events.loaded = says(kLoaded, "");
    events.failedToLoad = says(kLoadFailed);
    events.opening = says(kShowing);
    events.failedToShow = says("ОШИБКА ПОКАЗА РЕКЛАМЫ");
    events.earnedReward = [this](int amount, const std::string& type) {
        TXT->text = "НАГРАДА ЗА ПРОСМОТР" + std::to_string(amount) + " " + type;
        TXT2->text = "НАГРАДА ПОЛУЧЕНА";
    };
    events.closed = [this] {
        says(kRequesting, "НАГРАДА НЕ ПОЛУЧЕНА")();
        requestRewarded();
    };
    rewardBasedVideo->load(makeRequest(false));
}

}  // namespace tamrin
