// The map set-up and the two mini-games.

#include <set>

#include "platform/store/store.h"
#include "play/drift_game.h"
#include "play/location_manager.h"
#include "play/mini_game_zone.h"
#include "play/play_test.h"
#include "play/rally_game.h"
#include "support/scratch_folder.h"

namespace tamrin {
namespace {

// Each visit() loads the free ride scene again with a new map manager, so tests set the saved keys
// first and read the outcome through maps afterwards.
class MapSetUp : public PlayTest {
protected:
    void visit() {
        // PlayTest builds the controller before it runs this callback, which is why game->CAR_OBJ_
        // can be handed to the manager here.
        start(kFreeRideScene, [this] {
            maps = fresh<LOCATION_MANAGER>();
            maps->CAR = game->CAR_OBJ_;
            maps->POSITION_SCRIPT = maps->CAR->add<FREEMODE_CAR_POS>();
            for (Ref<Object>* part : {&maps->OLD_MAP, &maps->SNOW_ROAD, &maps->MISSION_NMANAGER,
                                      &maps->MISSION_NMANAGER3, &maps->MISSION_NMANAGER5})
                *part = hidden();
            // The builders only name the object they are given. A test can then tell by
            // findObject("second") or findObject("winter") whether that map was built.
            maps->NEW_MAP = [](Object& map) { map.name = "second"; };
            maps->NEW_MAP2 = [](Object& map) { map.name = "winter"; };
        });
    }
    // Makes a new gate for each call, so no state carries over from an earlier crossing. The frame
    // afterwards lets work that the trigger leaves for the next step happen before the test looks.
    template <class Gate>
    void driveInto() {
        Gate& gate = fresh<Gate>();
        gate.GAME = game;
        gate.onTriggerEnter(car());
        frames(1);
    }

    Ref<LOCATION_MANAGER> maps;
};

TEST_F(MapSetUp, OnlyTheChosenMapAndItsChapterSurvive) {
    // An unknown saved map, 7, falls back to map 0 with chapter 1. With story off the map still
    // opens but no chapter does, and a finished winter story leaves map 2 with chapter 0.
    const struct {
        int saved, story, winterDone, map, chapter;
    } cases[] = {{0, 1, 0, 0, 1}, {1, 1, 0, 1, 2}, {2, 1, 0, 2, 3},
                 {2, 1, 1, 2, 0}, {1, 0, 0, 1, 0}, {7, 1, 0, 0, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(&c - cases);
        keys::MAP.set(c.saved);
        keys::STORY.set(c.story);
        keys::ZADANIE3[11].set(c.winterDone);
        visit();
        EXPECT_EQ(shared.LOCATION_MANAGER.CURRENT_MAP, c.map);
        EXPECT_EQ(shown(maps->OLD_MAP), c.map == kSummerMap);
        EXPECT_EQ(findObject("second") != nullptr, c.map == kSecondMap);
        EXPECT_EQ(findObject("winter") && shown(maps->SNOW_ROAD), c.map == kWinterMap);
        // The weights fold three panels into the chapter number: MISSION_NMANAGER3 alone gives 2,
        // and no panel gives 0.
        EXPECT_EQ(shown(maps->MISSION_NMANAGER) + 2 * shown(maps->MISSION_NMANAGER3) +
                      3 * shown(maps->MISSION_NMANAGER5),
                  c.chapter);
    }
}

TEST_F(MapSetUp, EveryStartPointComesUp) {
    for (const auto [map, distinct] : {std::array{0, 10}, {1, 12}, {2, 24}}) {
        keys::MAP.set(map);
        std::set<float> seen;
        // One visit shows one start point, so the scene is loaded many times and the set gathers
        // the different places. Points are told apart by x alone, so two that share an x count as
        // one.
        for (int i = 0; i < 200; ++i) {
            visit();
            seen.insert(maps->CAR->position().x);
        }
        EXPECT_EQ(seen.size(), distinct);
    }
}

TEST_F(MapSetUp, EachGateLeadsOneWayToItsArrivalPoint) {
    const ScratchFolder folder;
    store().open(folder.path());
    // What a relaunch after a kill would read.
    const auto onDisk = [&folder](const char* key) {
        // The folder is copied and a second Store opened on the copy, so the values come from
        // files already written and the live store is not disturbed. The copy is declared before
        // the Store and therefore outlives it.
        const ScratchFolder copy;
        std::filesystem::copy(folder.path(), copy.path());
        Store saved;
        saved.open(copy.path());
        return std::get<int>(saved.rows(Store::Table::Prefs).at(key));
    };
    visit();
    // Coming to the first map earns nothing. The achievement has to wait for the gate to the
    // second map.
    driveInto<free_map>();
    EXPECT_FALSE(earned(achievement_traveler));
    driveInto<load_map>();
    EXPECT_EQ(maps->CAR->position(), kSecondMapArrival.position);
    EXPECT_TRUE(earned(achievement_traveler));
    driveInto<free_map>();
    EXPECT_EQ(maps->CAR->position(), kSummerArrival.position);
    EXPECT_EQ(keys::MAP.get() + keys::AFTER_LOADING.get(), 0);
    EXPECT_EQ(onDisk("MAP") + onDisk("AFTER_LOADING"), 0) << "flushed on arrival";
    // The folder is a local and would be deleted before the fixture is torn down, so the engine
    // goes first, while the files of the open store still exist.
    engine.reset();
}

// Every test starts in a loaded free ride scene with both games wired. The fixture and the
// controller refer to the same DriftGame and RallyGame.
class MiniGames : public PlayTest {
protected:
    MiniGames() {
        start(kFreeRideScene, [this] {
            DriftGame& d = *(drift = game->driftGame = fresh<DriftGame>());
            RallyGame& r = *(rally = game->rallyGame = fresh<RallyGame>());
            for (Ref<Object>* panel : {&game->DRIFT_UI, &game->RALLY_UI, &game->COUNTER})
                *panel = hidden();
            for (Wire<Object>* part :
                 {&d.COUNTER_1, &d.COUNTER_2, &d.COUNTER_3, &d.DRIFT_SCREEN_FX, &d.DRIFT_MAIN_UI,
                  &d.DRIFT_FINISH_UI, &d.DRIFT_UI_GAME, &d.DRIFT_UI_RETURN, &d.DRIFT_UI_LOWSPEED,
                  &r.COUNTER_1, &r.COUNTER_2, &r.COUNTER_3, &r.DRIFT_SCREEN_FX, &r.RALLY_MAIN_UI,
                  &r.RALLY_FINISH_UI, &r.RALLY_FINISH2_UI, &r.RALLY_UI_GAME, &r.RALLY_EXIT_UI})
                *part = hidden();
            for (Wire<Text>* text :
                 {&d.DRIFT_UI_BEST_SCORE, &d.DRIFT_UI_CURRENT_SCORE, &d.DRIFT_UI_BEST_SCORE2,
                  &d.DRIFT_CURRENT_SCORE, &d.DRIFT_MAIN_SCORE, &d.DRIFT_TIME_TXT,
                  &r.RALLY_UI_BEST_SCORE, &r.RALLY_UI_CURRENT_SCORE, &r.RALLY_UI_BEST_SCORE2,
                  &r.RALLY_TIME_TXT, &r.RALLY_LAP_TXT})
                *text = fresh<Text>();
            // Both score images are one object here, so a test can't use them to tell adding from
            // burning.
            d.DRIFT_UI_SCORE_ADD = d.DRIFT_UI_SCORE_BURN = fresh<Image>();
            d.manager = r.manager = game;
        });
        // A drift run treats the car as off the course while this is false, so runs start on the
        // ice and a test clears it to stray.
        shared.VHCCarControllerV2.ON_ICE = true;
    }

    // Returns at once if no countdown shows. The cap of 300 frames, six seconds at the 50 frames a
    // second implied by the lap times below, makes a stuck countdown fail a later check instead of
    // hanging the test.
    void waitForTheGo() {
        for (int frame = 0; frame < 300 && shown(game->COUNTER); ++frame) frames(1);
    }
    // The state stays set after the call, so a slide goes on until another call ends it.
    void slide(DriftState how, float duration) {
        shared.DRIFT_SCORES.DRIFTING = how;
        runFor(duration);
    }

    Ref<DriftGame> drift;
    Ref<RallyGame> rally;
    decltype(shared.MINIGAME_ZONE)& flags = shared.MINIGAME_ZONE;
};

TEST_F(MiniGames, AZoneMakesOneOfferToACarThatStopsOrIsSent) {
    auto& zone = fresh<MINIGAME_ZONE>();
    zone.DRIFT_MODE = true;
    frames(1);
    // Reports a stay in the zone, then steps one frame before looking at the panel. The lambda is
    // called again for each condition, as the engine would repeat the event.
    const auto offered = [&] {
        zone.onTriggerStay(car());
        frames(1);
        return shown(game->DRIFT_UI);
    };
    setSpeed(5);
    EXPECT_FALSE(offered());
    setSpeed(0);
    EXPECT_TRUE(offered());
    EXPECT_EQ(drift->DRIFT_UI_BEST_SCORE->text, "00000");
    drift->CLOSE_DRIFT();
    // The car still stands in the zone, so a declined offer must not return until the car has
    // left.
    EXPECT_FALSE(offered());
    zone.onTriggerExit(car());
    // The exit has re-armed the zone, so it is the wanted level that holds this offer back. A run
    // asked for by a mission is offered in spite of it.
    shared.POLICE_CONTROL.WANTED = 1;
    EXPECT_FALSE(offered());
    flags.DRIFT_MISSION_ACCES = kRunAsked;
    EXPECT_TRUE(offered());
    drift->CLOSE_DRIFT();
    EXPECT_EQ(shared.MISSION_MANAGER3.ZADANIE_COMPLETE, 0) << "declining completes nothing";
}

TEST_F(MiniGames, AnIceRunKeepsWhatWasBanked) {
    flags.DRIFT_MISSION_ACCES = kRunAsked;
    drift->START_DRIFT();
    EXPECT_EQ(game->CAR_OBJ_->position(), kIceDriftStart.position);
    waitForTheGo();
    setSpeed(80);
    shared.ADD_SCORE_DRIFT.DRIFT_MULT = true;
    slide(kDrifting, 1);
    // Ten seconds pass under the phone and in photo mode with the drift state still set. Points
    // earned there would push the banked score out of its range.
    game->PAUSE();
    runFor(5);
    game->FOTO_MODE();
    runFor(5);
    game->FOTO_MODE_BACK();
    game->CLOSE_PHONE();
    // The score is read after 4.1 seconds without drifting, by which time the slide has been
    // banked. The expected 1167 may be off by 3, one frame's points.
    slide(kNotDrifting, 4.1f);
    const int banked = std::stoi(drift->DRIFT_MAIN_SCORE->text);
    EXPECT_NEAR(banked, 1002 + 55 * 3, 3) << "a gate, then three a frame; nothing under the phone";

    slide(kDrifting, 3.5f);
    EXPECT_TRUE(drift->DRIFT_CURRENT_SCORE->text.ends_with(" x3"));
    // The crash comes while the x3 slide is still unbanked, so its points are lost and the final
    // score stays at the banked one.
    shared.DRIFT_SCORES.CRASH = 1;
    slide(kNotDrifting, 180);
    EXPECT_FALSE(shown(game->DRIFT_UI));
    // After the go 1 + 4.1 + 3.5 + 180 = 188.6 seconds have been played without a result, pauses
    // aside. The run ends during this last slide, and its points must not be added.
    slide(kDrifting, 15);
    // Scores are shown with five digits, so a banked 1167 reads 01167.
    EXPECT_EQ(drift->DRIFT_UI_CURRENT_SCORE->text, "0" + std::to_string(banked));
    EXPECT_EQ(keys::DRIFT_BESTSCORE.get(), banked);
    EXPECT_EQ(games::scores(leaderboardId(leaderboard_best_drift)), std::vector{banked});
    drift->CLOSE_DRIFT();
    EXPECT_EQ(shared.MISSION_MANAGER3.ZADANIE_COMPLETE, 1);
    EXPECT_TRUE(timeScale() == 1 && !carHeld());
}

TEST_F(MiniGames, EightSecondsOffTheCourseEndEitherRun) {
    const auto strays = [this](const std::function<void(bool)>& setOff, const Ref<Object>& page) {
        waitForTheGo();
        // Two absences of 7 seconds make 14 in all but must not end the run, because a return of
        // one frame restarts the count. Only the single stretch of 9 passes the limit of 8.
        for (const float duration : {7.f, 7.f, 9.f}) {
            setOff(true);
            runFor(duration);
            EXPECT_EQ(shown(page), duration > 8);
            setOff(false);
            frames(1);
        }
    };
    drift->START_DRIFT();
    strays([](bool off) { shared.VHCCarControllerV2.ON_ICE = !off; }, drift->DRIFT_FINISH_UI);
    drift->CLOSE_DRIFT();

    // The track's volumes overlap: leaving one while inside the next is not leaving the track.
    auto &piece = fresh<RALLY_TRACK>(), &next = fresh<RALLY_TRACK>();
    rally->START_RALLY();
    piece.onTriggerEnter(car());
    next.onTriggerEnter(car());
    piece.onTriggerExit(car());
    // Fifteen seconds inside the second volume outlast the countdown and the limit. Had the first
    // exit counted as leaving, the result page would already show at the first check in strays.
    runFor(15);
    strays([&](bool off) { off ? next.onTriggerExit(car()) : next.onTriggerEnter(car()); },
           rally->RALLY_FINISH2_UI);
    EXPECT_EQ(keys::RALLY_REC.get(), 0);
}

TEST_F(MiniGames, APauseThatEndsUnderAnOfferOrAResultLeavesTheWorldStill) {
    // The level-up panel can open in the frame in which an offer or a result comes up. As it
    // closes it gives the HUD back and asks to resume.
    const struct {
        const char* page;
        std::function<void()> open;
        std::function<void()> close;
    } pages[] = {
        {"drift offer", [&] { flags.IN_DRIFT_ZONE = true; }, [&] { drift->CLOSE_DRIFT(); }},
        {"drift result",
         [&] {
             drift->START_DRIFT();
             waitForTheGo();
             shared.VHCCarControllerV2.ON_ICE = false;
             runFor(9);
         },
         [&] {
             drift->CLOSE_DRIFT();
             shared.VHCCarControllerV2.ON_ICE = true;
         }},
        {"rally offer", [&] { flags.IN_RALLY_ZONE = true; }, [&] { rally->CLOSE_RALLY(); }},
        {"rally result",
         [&] {
             rally->START_RALLY();
             waitForTheGo();
             // Jumps past the last lap, so the result comes up without driving the course.
             state.RALLY_LAP = RallyGame::kLaps + 1;
         },
         [&] { rally->CLOSE_RALLY(); }},
    };
    for (const auto& [page, open, close] : pages) {
        SCOPED_TRACE(page);
        open();
        frames(1);
        // Stops here if no page came up, since the checks below would then say nothing about a
        // pause ending under one.
        ASSERT_TRUE(shown(game->DRIFT_UI) || shown(game->RALLY_UI));
        shared.BOOK.BOOK_PICKUP = kPauseRequested;
        frames(1);
        // Stands in for the closing panel that gives the HUD back. The page must hide it again and
        // keep time stopped and the car held although a resume was asked for.
        show(game->UI);
        shared.BOOK.BOOK_PICKUP = kResumeRequested;
        frames(2);
        EXPECT_TRUE(timeScale() == 0 && carHeld() && !shown(game->UI));
        close();
        frames(1);
        EXPECT_TRUE(timeScale() == 1 && !carHeld() && shown(game->UI));
    }
}

TEST_F(MiniGames, FiveLapsInOrderSetARecordThatOnlyAFasterSecondReplaces) {
    std::vector<RALLY_CHECKPOINT*> points;
    build([&] {
        // The ids run from 0 to kPerLap inclusive, and the last one is the finish, so a lap has
        // kPerLap + 1 points.
        for (int id = 0; id <= RALLY_CHECKPOINT::kPerLap; ++id) {
            auto& point = *points.emplace_back(&fresh<RALLY_CHECKPOINT>());
            point.object().add<SphereCollider>(1.f);
            point.ID = id;
            point.IS_FINISH = id == RALLY_CHECKPOINT::kPerLap;
            point.FX = hidden();
        }
    });
    // The first run takes 25 * 130 + 4 = 3254 frames, or 65.08 seconds at 50 frames a second. The
    // second takes 65.02, but both fall in second 65, so the record stays. The third, at 50.00,
    // replaces it.
    const struct {
        int framesPerPoint, extra;
        const char *time, *record;
    } runs[] = {{130, 4, "01:05:08", "01:05:08"},
                {130, 1, "01:05:02", "01:05:08"},
                {100, 0, "00:50:00", "00:50:00"}};
    for (const auto& run : runs) {
        rally->START_RALLY();
        waitForTheGo();
        frames(run.extra);
        for (int passed = 0; passed < 25; ++passed) {
            frames(run.framesPerPoint);
            // Only the next checkpoint in order may be lit. After 7 passes that is 7 % 5 = 2.
            for (int id = 0; id < 5; ++id) ASSERT_EQ(shown(points[id]->FX), id == passed % 5);
            points[passed % 5]->onTriggerEnter(car());
        }
        frames(3);
        EXPECT_EQ(rally->RALLY_UI_CURRENT_SCORE->text, run.time);
        EXPECT_EQ(rally->RALLY_UI_BEST_SCORE2->text, run.record);
        rally->CLOSE_RALLY();
    }
    // The leaderboard takes milliseconds: 50.00 seconds is sent as 50000.
    EXPECT_EQ(games::scores(leaderboardId(leaderboard_best_rally)).front(), 50000);
}

}  // namespace
}  // namespace tamrin
