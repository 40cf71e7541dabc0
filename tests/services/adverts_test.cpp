/*
 * Runs the advert timer, the rewarded video wrapper and the status line on simulated frames and
 * checks what adverts::showing() then holds. The fixture goes online and starts the ad units
 * before a scene is loaded. Tests then steer the code through shared state, the online flag and
 * the unit ids, step some frames, and close the advert themselves.
 */
#include "data/config.h"
#include "platform/device/device.h"
#include "services/admob.h"
#include "services/advert_timer.h"
#include "support/engine_test.h"

namespace tamrin {
namespace {

class Adverts : public EngineTest {
protected:
    Adverts() {
        device::state().online = true;
        startAdUnits("app");
    }

    // Without videos no GameADS is added, which leaves the timer to its own adverts. The two extra
    // frames come on top of the one that load() runs.
    void loadTimer(bool withVideos) {
        load(kFreeRideScene, [this, withVideos] {
            Object& root = Object::create("badge");
            if (withVideos) root.add<GameADS>();
            badge = root.add<Image>();
            TIMER1& timer = root.add<TIMER1>();
            timer.text = root.add<Text>();
            timer.timer = countdown = root.add<Text>();
        });
        frames(2);
    }

    Ref<Image> badge;
    Ref<Text> countdown;
    // Refers into shared, so it stays bound when a test assigns shared = {}, but its value is then
    // reset and has to be set again.
    float& sec = shared.TIMER1.sec;
};

TEST_F(Adverts, TheTimerCountsDownOnItsBadgeThenSuspendsTheGameForAVideo) {
    loadTimer(true);
    EXPECT_TRUE(sec >= 279 && sec < 400 && !badge->enabled());
    // One frame later about 5.58 is left, and the text must say 5: the fraction is dropped, as
    // rounding would give 6.
    sec = 5.6f;
    frames(1);
    EXPECT_TRUE(badge->enabled());
    EXPECT_EQ(countdown->text, "5 second");
    runFor(6);
    ASSERT_TRUE(adverts::showing() && suspended());
    EXPECT_EQ(adverts::showing()->source, "video");
    adverts::close();
    EXPECT_TRUE(!suspended() && sec >= 399 && shared.TIMER1.ADS_FREE == 1);
}

TEST_F(Adverts, TheBadgeSaysSecondsInThePlayersLanguageOrNotAtAll) {
    loadTimer(false);
    const std::pair<int, const char*> cases[] = {
        {kRussian, "5 секунд"}, {kEnglish, "5 second"}, {7, "5"}};
    for (const auto& [language, expected] : cases) {
        // Language 7 has no word for seconds, so the bare number is expected.
        shared.MENU_MANAGER.LANGUNAGE = language;
        sec = 5.5f;
        frames(1);
        EXPECT_EQ(countdown->text, expected) << "language " << language;
    }
}

TEST_F(Adverts, TheTimerWaitsForMissionsMiniGamesAndTheNetwork) {
    loadTimer(true);
    const std::function<void()> holds[] = {[] { shared.MISSION_MANAGER.BUSY = 1; },
                                           [] { shared.MISSION_MANAGER.BUSY_NOW = 1; },
                                           [] { shared.MINIGAME_ZONE.IN_RALLY_GAME = true; }};
    for (const auto& hold : holds) {
        // Clears the hold of the round before, so each flag is tested alone. It has to come before
        // sec and the hold are set.
        shared = {};
        sec = 20;
        hold();
        frames(10);
        EXPECT_EQ(sec, 20);
    }
    // The rally flag of the last round is still set, so going offline must win over a hold: sec
    // becomes exactly 360, with no frame taken off.
    device::state().online = false;
    frames(1);
    EXPECT_EQ(sec, 360);
}

TEST_F(Adverts, WithoutVideosTheTimersOwnAdvertsAreShownRenewedAndFollowConsent) {
    for (const bool consent : {false, true}) {
        shared.MENU_MANAGER.GDPR__ = consent;
        loadTimer(false);
        std::map<std::string, int> shown;
        for (int i = 0; i < 30; ++i) {
            // A negative count makes an advert due on the next frame.
            sec = -1;
            frames(1);
            ASSERT_TRUE(adverts::showing());
            EXPECT_EQ(adverts::showing()->request.extras.contains("npa"), !consent);
            ++shown[adverts::showing()->source];
            adverts::close();
            // A shown advert has to be replaced within these frames, or the ASSERT of the next
            // round fails.
            frames(3);
        }
        // A source that never came up reads as 0 here, so the rewarded unit must appear at least
        // once in 30 rounds.
        EXPECT_GT(shown[config::PLAY_INTERSTITIAL_UNIT], shown[config::PLAY_REWARDED_UNIT]);
        EXPECT_GT(shown[config::PLAY_REWARDED_UNIT], 0);
    }
}

TEST_F(Adverts, WithEmptyIdsNothingIsShownAndTheCountStartsAgain) {
    startAdUnits("");
    loadTimer(true);
    placements::start("");
    sec = -1;
    frames(1);
    EXPECT_TRUE(!adverts::showing() && sec > 399 && shared.TIMER1.ADS_FREE == 1);
}

TEST_F(Adverts, ARewardedVideoCallsBackOnlyWhenWatchedToItsEnd) {
    // Has to run before loadTimer(true), which adds the wrapper.
    EXPECT_FALSE(GameADS::IsReadyRewarded()) << "no wrapper yet";
    loadTimer(true);
    int rewards = 0;
    // The first video is closed after one second and earns nothing; the second runs a second past
    // its length, so the total is 1.
    for (const float watched : {1.0f, adverts::Showing::kVideoLength + 1}) {
        GameADS::ShowRewarded([&] { ++rewards; });
        runFor(watched);
        adverts::close();
        frames(1);
    }
    EXPECT_EQ(rewards, 1);
}

TEST_F(Adverts, TheStatusLineFollowsAnInterstitialRoundItsLife) {
    Ref<Admob> admob;
    load(kMenuScene, [&] {
        admob = Object::create("adverts").add<Admob>();
        admob->TXT = admob->object().add<Text>();
        admob->TXT2 = admob->object().add<Text>();
    });
    // The comma runs the frames first and then returns a copy of the text.
    const auto statusAfter = [&](int count) { return frames(count), admob->TXT->text; };
    EXPECT_EQ(statusAfter(2), "РЕКЛАМА ЗАГРУЖЕНА");
    admob->SHOW_INTERST();
    EXPECT_EQ(statusAfter(1), "РЕКЛАМА ПОКАЗЫВАЕТСЯ");
    EXPECT_EQ(adverts::showing()->request.testDevices.size(), 1u);
    adverts::close();
    // Goes offline after the advert is closed but before the next frame, so it is the new request
    // that fails.
    device::state().online = false;
    EXPECT_EQ(statusAfter(1), "ЗАПРОС НОВОЙ РЕКЛАМЫ");
    EXPECT_EQ(statusAfter(2), "ОШИБКА ЗАГРУЗКИ РЕКЛАМЫ");
}

}  // namespace
}  // namespace tamrin
