// Adverts and the radio in the real scenes.

#include <gtest/gtest.h>

#include <set>

#include "data/config.h"
#include "platform/device/device.h"
#include "platform/online/adverts.h"
#include "platform/scene/scene.h"
#include "platform/ui/ui.h"
#include "playtest/autopilot/levels.h"
#include "services/music.h"
#include "services/radio_manager.h"
#include "vehicle/car_controller.h"

namespace tamrin {
namespace {

// Taps the controls in the order given, so a list can lead through menus where one tap brings up
// the next control. An empty list taps nothing, which is how the failed drift passes through.
void tapAll(Workbench& bench, const std::vector<std::string>& controls) {
    for (const std::string& control : controls) bench.tapWhenReachable(control);
}

// One point in the game at which an advert may come up, and how to get there from a freshly loaded
// level.
struct Moment {
    const char* name;
    Mode mode;
    // Null when the taps alone lead to the moment. Otherwise it points into the shared
    // GAME_MANAGER and is written again for every try, after the scene has loaded.
    int* flagToRaise;
    std::vector<std::string> taps;
    std::string advert;  ///< while videos are to be had
    std::string advertOtherwise;
    // With it set, no try made online may go without an advert.
    bool always;
};

// The test fills this in by position, so {true, false, true} means online, no videos, consent
// given. Changing the order of the fields would change the cases without an error.
struct Network {
    bool online;
    bool videos;
    bool consent;
};

/// The adverts seen over a number of tries, with an empty name for a try without one.
std::set<std::string> advertsAt(const Moment& moment, const Network& network) {
    std::set<std::string> seen;
    // Three tries are enough where one outcome is expected: offline, or at a moment that always
    // has an advert. Elsewhere both an advert and a try without one must turn up, so up to twelve
    // seeds are played. Two different outcomes end the search early in either case.
    for (int seed = 1;
         seed <= 12 && seen.size() < 2 && (seed <= 3 || (network.online && !moment.always));
         ++seed) {
        Workbench bench({.seed = static_cast<std::uint64_t>(seed), .online = network.online});
        startAdUnits("app");
        jumpToLevel(bench, moment.mode, 1);
        // Consent is set before the scene is loaded again, so that whatever the scene reads as it
        // starts already sees the new value.
        shared.MENU_MANAGER.GDPR__ = network.consent;
        loadScene(sceneIndex());
        tapAll(bench, {"CLOSE_SMS"});
        bench.frames(5);
        if (!network.videos) placements::start("");
        if (moment.flagToRaise) *moment.flagToRaise = kRaised;
        tapAll(bench, moment.taps);
        bench.frames(3);

        const adverts::Showing* showing = adverts::showing();
        seen.insert(showing ? showing->source : "");
        // The other sources, such as "video", carry no check of their request. For these, the npa
        // entry has to be present exactly when consent is missing.
        if (showing && showing->source.starts_with("example.org")) {
            EXPECT_EQ(showing->request.extras.contains("npa"), !network.consent) << moment.name;
        }
    }
    return seen;
}

TEST(AdvertMoments, EachShowsItsOwnKindWhileOnlineAndFollowsConsent) {
    auto& game = shared.GAME_MANAGER;
    const std::string poster = config::PLAY_INTERSTITIAL_UNIT,
                      rewarded = config::PLAY_REWARDED_UNIT;
    const Moment moments[] = {
        {"restart",
         Mode::Parking,
         nullptr,
         {"PAUSE", "RESTART_PHONE", "RESTART_PHONE_YES"},
         "video",
         poster,
         false},
        {"main menu",
         Mode::Parking,
         nullptr,
         {"PAUSE", "MAINMENU_PHONE", "MAINMENU_PHONE_YES"},
         "video",
         rewarded,
         false},
        {"failed drift", Mode::Drift, &game.DRIFT_FALIED, {}, poster, poster, false},
        {"won drift",
         Mode::Drift,
         &game.DRIFT_FINISH,
         {"CLOSE_WIN_PARKOVKA"},
         "rewardedVideo",
         rewarded,
         true},
        {"won parking",
         Mode::Parking,
         &game.PARKOVKA_FINISH,
         {"CLOSE_WIN_PARKOVKA"},
         "rewardedVideo",
         rewarded,
         false},
    };
    for (const Moment& moment : moments)
        for (const Network network : {Network{true, true, false},
                                      {true, false, false},
                                      {true, false, true},
                                      {false, true, true},
                                      {false, false, false}}) {
            // Online with videos, "restart" expects {"video", ""}, since it shows an advert on
            // some tries only. "won drift" expects {"rewardedVideo"} alone, and any moment offline
            // expects {""}.
            std::set<std::string> expected;
            if (network.online)
                expected.insert(network.videos ? moment.advert : moment.advertOtherwise);
            if (!network.online || !moment.always) expected.insert("");
            EXPECT_EQ(advertsAt(moment, network), expected) << moment.name;
        }
}

TEST(AdvertMoments, TheWorldWaitsForAnAdvertAndNoPedalIsStuckAfterIt) {
    Workbench bench({.online = true});
    jumpToLevel(bench, Mode::Drift, 1);
    tapAll(bench, {"CLOSE_SMS"});
    bench.frames(240);
    bench.hold("gas");
    input::reportKey(Key::Left, true);
    bench.frames(60);
    // A timer below zero brings the advert up while gas and Left are still held down, which is the
    // state this test needs.
    shared.TIMER1.sec = -1;
    bench.frames(2);
    ASSERT_TRUE(bench.reachable("CLOSE_ADVERT"));

    const Vec3 stopped = bench.car().position();
    // Both controls are let go while the world stands still. The zero inputs checked at the end
    // show that the releases were not lost.
    bench.release("gas");
    input::reportKey(Key::Left, false);
    bench.frames(120);
    // Compared exactly, without a tolerance, because a waiting world must not move the car at all.
    EXPECT_EQ(bench.car().position(), stopped);
    bench.press(Key::Back);
    bench.frames(30);
    const auto& car = *bench.car().getAbove<VHCCarControllerV2>();
    EXPECT_TRUE(!suspended() && bench.reachable("gas")) << "the back key closes the advert only";
    EXPECT_EQ(car.gasInput, 0);
    EXPECT_EQ(car.steerInput, 0);
}

class Radio : public testing::Test {
protected:
    // The bench is declared further down but is already built here, as members are initialised
    // before the constructor's body runs.
    Radio() {
        jumpToLevel(bench, Mode::Parking, 1);
        tapAll(bench, {"CLOSE_SMS", "OPEN_RADIO"});
    }

    // Matches a whole text, not a part of one: a label reading "DNB FM" does not satisfy
    // says("DNB").
    static bool says(const std::string& text) {
        return std::ranges::count(ui::visibleTexts(), text) > 0;
    }

    Workbench bench{{.online = true}};
};

TEST_F(Radio, TheOfflinePlayerGoesRoundTheDialAndPlaysOnWhileTheHudIsHidden) {
    const AudioSource& source = *find<RADIO_MANAGER>()->RADIO_SOURCE;
    tapAll(bench, {"SELECT_PLAYER", "PLAY_MP3"});
    EXPECT_TRUE(says("DNB"));
    // One step back from the first station goes round to the last, stations[6]. NEXT_MP3 later
    // comes round the other way, to RADIO_ 1.
    tapAll(bench, {"PREV_MP3"});
    bench.frames(20);
    EXPECT_TRUE(says("HIT FM"));
    EXPECT_EQ(std::ranges::count(find<music>()->stations[6].clips, source.clip), 1);
    EXPECT_TRUE(says("Summer Lane") || says("Saturday")) << "the title, not the file";

    tapAll(bench, {"PAUSE"});
    bench.frames(130 * 60);
    EXPECT_TRUE(source.playing()) << "the next track follows the first";
    EXPECT_FLOAT_EQ(source.volume(), 0.7f);
    tapAll(bench, {"CLOSE_PHONE", "NEXT_MP3"});
    EXPECT_TRUE(says("DNB FM") && shared.RADIO_MANAGER.RADIO_ == 1);
    tapAll(bench, {"STOP_MP3", "SELECT_PLAYER"});
    EXPECT_TRUE(says("Press PLAY") && !source.playing() && shared.RADIO_MANAGER.RADIO_ == 0);
}

TEST_F(Radio, TheInternetRadioTunesInOnlyOnPlay) {
    const std::vector<RadioStation> stations = parseStations(config::RADIO_STATIONS);
    // Opening the list, hiding the radio and opening it again must not request any address. Only
    // PLAY_RADIO does.
    tapAll(bench, {"SELECT_ONLIE", "HIDE_RADIO", "OPEN_RADIO", "SELECT_ONLIE"});
    EXPECT_TRUE(device::state().requestedUrls.empty());
    tapAll(bench, {"PLAY_RADIO", "RADIO_BUTTON_PREV"});
    bench.frames(100);
    // Requests are kept in order: the first station on play, then the last, because PREV from the
    // first goes round the end.
    EXPECT_EQ(device::state().requestedUrls,
              (std::vector{stations.front().url, stations.back().url}));
    EXPECT_TRUE(says(stations.back().name) && says("Buffering 0%"));
}

TEST_F(Radio, EmptyListsPlayNothing) {
    RADIO_MANAGER& radio = *find<RADIO_MANAGER>();
    // The offline player and the internet radio keep separate lists, so both are emptied before
    // either is opened. Play and next then have no entry to pick and must leave the source silent
    // and request nothing.
    radio.PLAYER_OBJ->get<music>()->stations = {};
    radio.Player->stations.clear();
    tapAll(bench, {"SELECT_PLAYER", "PLAY_MP3"});
    bench.frames(40);
    EXPECT_FALSE(radio.RADIO_SOURCE->playing());
    tapAll(bench, {"STOP_MP3", "SELECT_ONLIE", "PLAY_RADIO", "RADIO_BUTTON_NEXT"});
    bench.frames(100);
    EXPECT_TRUE(device::state().requestedUrls.empty());
}

}  // namespace
}  // namespace tamrin
