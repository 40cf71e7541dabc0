/*
 * Plays short competitions in all the modes and checks the medals, stored places, clocks and
 * scores that come out. begin() chooses the level, builds the scene with its limits and runs past
 * the countdown; a test then sets speeds, clocks or flags in the shared state, or calls a trigger
 * as if the car had entered it, and lets frames run. The result is read from the panels shown and
 * from the stored keys. Scene parts must be wired inside the building function, before the scene
 * comes to life.
 */
#include "data/place_limits.h"
#include "play/clocks.h"
#include "play/drift_scores.h"
#include "play/gates.h"
#include "play/level_setup.h"
#include "play/play_test.h"
#include "play/shift_light.h"

namespace tamrin {
namespace {

class Competition : public PlayTest {
protected:
    /// Up to just after the go.
    void begin(
        Mode mode, int level, const std::function<void()>& more = [] {}) {
        // The level is set before the scene starts, because the limit tables pick their numbers by
        // it when the scene is built.
        state.PARKOVKA_LEVEL_ID = level;
        state.PARKOVKA_LEVEL_ID2 = level + 1;
        setSpeed(0);
        start(ladderOf(mode).scene, [=] {
            Object::create("limits").add<LimitTable>(mode);
            more();
        });
        game->CLOSE_SMS();
        runFor(3.6f);
    }

    // Gives 1 to 3 for the place on the win panel, and 0 while that panel is hidden, whatever the
    // medals on it say.
    int medalShown() const {
        if (!shown(game->PARKOVKA_WIN)) return 0;
        return shown(game->PARKOVKA_1_ST) + 2 * shown(game->PARKOVKA_2_ST) +
               3 * shown(game->PARKOVKA_3_ST);
    }

    void beginDrift() {
        begin(Mode::Drift, 1, [this] {
            scores = onText<DRIFT_SCORES>();
            scores->FX = fresh<SpriteRenderer>();
            scores->LOW_SPEED = hidden();
            scores->TIEMR = onText<TIMER2>().object();
            scores->CRASH_IAMGE = fresh<Image>();
            scores->TOTAL_IMG = fresh<Image>();
            scores->TOTAL_TEXT = fresh<Text>();
            scores->TOTAL_TEXT2 = fresh<Text>();
        });
        // begin() leaves the car standing, so the speed is set after it.
        setSpeed(60);
    }
    // The state stays as set after the call, until the next slide changes it.
    void slide(DriftState how, float duration) {
        drift.DRIFTING = how;
        runFor(duration);
    }

    Ref<DRIFT_SCORES> scores;
    // A reference into the shared state, so writing here changes what the scoring reads.
    decltype(shared.DRIFT_SCORES)& drift = shared.DRIFT_SCORES;
};

TEST_F(Competition, ATimeEarnsItsMedalAndNeverSpoilsABetterOne) {
    // Held is the place earned before the run, medal the one shown after it, and stored the one
    // kept. Racing level 3 with 95 s shows a second place but keeps the first already held; level
    // 2 with 80 s improves a second to a first.
    const struct {
        Mode mode;
        int level;
        float time;
        int held, medal, stored;
    } cases[] = {
        {Mode::Parking, 1, 10, 0, 1, 1}, {Mode::Parking, 2, 18.1f, 0, 0, 0},
        {Mode::Racing, 1, 110, 0, 2, 2}, {Mode::Racing, 2, 80, 2, 1, 1},
        {Mode::Racing, 3, 95, 1, 2, 1},  {Mode::Racing, 30, 1000, 0, 3, 3},
        {Mode::Drag, 13, 39, 2, 3, 2},   {Mode::Drag, 25, 38.5f, 3, 0, 3},
        {Mode::Rally, 17, 188, 0, 2, 2}, {Mode::Rally, 17, 190.5f, 0, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(&c - cases);
        const Ladder& ladder = ladderOf(c.mode);
        // Clears what the earlier cases stored and opened, since several of them use the same
        // ladder.
        ladder.reset();
        ladder.place[c.level].set(state.PARKOVKA_MESTO_ID = c.held);
        keys::PROGRESS.set(0);
        begin(c.mode, c.level);
        // A drag run is timed by another clock than the rest. The clock not in use is set to 0, so
        // reading the wrong one would earn a first place and fail the case.
        shared.TIMER.sec = c.mode == Mode::Drag ? 0 : c.time;
        shared.TIMER3.sec = c.mode == Mode::Drag ? c.time : 0;
        (c.mode == Mode::Racing  ? state.RACING_FINISH
         : c.mode == Mode::Rally ? state.RALLY_FINISH
                                 : state.PARKOVKA_FINISH) = kRaised;
        frames(5);
        EXPECT_EQ(medalShown(), c.medal);
        EXPECT_EQ(shown(game->PARKOVKA_FALIE), c.medal == 0);
        EXPECT_EQ(ladder.place[c.level].get(), c.stored);
        EXPECT_EQ(ladder.locked[c.level + 1].get(), c.medal == 0);
        // Progress is paid for the first place ever earned on a level: a better medal on a level
        // already held adds nothing.
        EXPECT_EQ(keys::PROGRESS.get(), c.medal != 0 && c.held == 0 ? 0.373f : 0);
        EXPECT_TRUE(carHeld() && !shown(game->UI));
    }
    // The rally run of 188 s on level 17 passed, and that opened the next level.
    EXPECT_TRUE(earned(achievement_master_offroad)) << "rally level 18 was opened";
    EXPECT_FALSE(earned(achievement_novice_driver));
}

TEST_F(Competition, TheLimitTextsShowTheLevelsLimitsOrTheSceneValuesWithoutALevel) {
    shared.TIMER2.SEC_ID = 0;
    // The order of the cases matters, as the run length carries over: drift level 36 sets 180 and
    // the next three leave it alone, then drift level 1 sets 60 and the parking case keeps that.
    const struct {
        Mode mode;
        int level;
        PlaceLimits limits;
        int runSeconds;
    } cases[] = {
        {Mode::Parking, 1, {10, 15, 18}, 0},         {Mode::Drag, 13, {36, 38, 40}, 0},
        {Mode::Drift, 36, {10000, 9000, 8000}, 180}, {Mode::Racing, 30, {125, 135, 1340}, 180},
        {Mode::Rally, 17, {185, 190, 185}, 180},     {Mode::Drift, 0, {7, 8, 9}, 180},
        {Mode::Drift, 1, {500, 400, 200}, 60},       {Mode::Parking, 37, {7, 8, 9}, 60},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(&c - cases);
        state.PARKOVKA_LEVEL_ID = c.level;
        std::vector<Ref<Text>> texts;
        load(ladderOf(c.mode).scene, [&] {
            // The object's name decides what its text shows: "1", "2" and "3" show one limit each,
            // and a table on any other name leaves its text empty.
            for (const char* name : {"1", "2", "3", "limits"}) {
                Text& text = fresh<Text>();
                text.object().name = name;
                auto& table = text.object().add<LimitTable>(c.mode);
                // These stand in the scene and are used when the level has no limits of its own,
                // as with drift level 0 and parking level 37.
                table.PARKOVKA_1_TIME = 7;
                table.PARKOVKA_2_TIME = 8;
                table.PARKOVKA_3_TIME = 9;
                texts.emplace_back(text);
            }
        });
        const PlaceLimits published = publishedLimits();
        EXPECT_EQ(std::tuple(published.first, published.second, published.third),
                  std::tuple(c.limits.first, c.limits.second, c.limits.third));
        EXPECT_EQ(std::tuple(texts[0]->text, texts[1]->text, texts[2]->text, texts[3]->text),
                  std::tuple(std::to_string(c.limits.first), std::to_string(c.limits.second),
                             std::to_string(c.limits.third), std::string{}));
        EXPECT_EQ(shared.TIMER2.SEC_ID, c.runSeconds) << "only a drift level sets the run";
    }
}

TEST_F(Competition, ACourseStartsOnItsLevelsMarkerAndItsGateFlashFades) {
    for (const auto& [mode, fadeSeconds] : {std::pair{Mode::Racing, 0.4f}, {Mode::Rally, 0.5f}}) {
        SCOPED_TRACE(ladderOf(mode).name);
        float& flash = (mode == Mode::Rally ? shared.RALLY_MODE : shared.RACING_MODE).ALPHA2;
        // A remainder from an earlier scene, which the load has to clear.
        flash = 0.3f;
        state.PARKOVKA_LEVEL_ID = 5;
        Ref<RouteSelector> selector;
        load(ladderOf(mode).scene, [&] {
            RouteSelector& s = *(selector = fresh<RouteSelector>());
            s.PLAYER_CAR = Object::create("car");
            s.FX = fresh<SpriteRenderer>();
            // Each marker gets its own place and turn, so a car put on the wrong one would be
            // noticed. Level 5 is entry 4, at (5, 0, 0).
            for (int level = 1; level <= kLevelCount; ++level) {
                s.LEVELS.emplace_back(hidden());
                Object& marker = Object::create("marker");
                marker.add<MeshRenderer>(shareMesh({}), makeMaterial());
                marker.setLocalPosition({level, 0, 0});
                marker.setLocalRotation(yaw(static_cast<float>(level)));
                s.POSITIONS.emplace_back(marker);
            }
        });
        EXPECT_EQ(flash, 0) << "a flash left by the last scene";
        const RouteSelector& s = *selector;
        for (int entry = 0; entry < kLevelCount; ++entry)
            EXPECT_EQ(shown(s.LEVELS[entry]), entry == 4) << entry;
        EXPECT_EQ(s.PLAYER_CAR->localPosition(), s.POSITIONS[4]->localPosition());
        EXPECT_EQ(s.PLAYER_CAR->localRotation(), s.POSITIONS[4]->localRotation());
        EXPECT_FALSE(s.POSITIONS[4]->get<MeshRenderer>()->enabled());
        EXPECT_TRUE(s.POSITIONS[3]->get<MeshRenderer>()->enabled());

        flash = 0.5f;
        frames(1);
        // The first frame still draws the full 0.5, so the flash is drawn before it is lowered.
        EXPECT_EQ(s.FX->color, (Color{0, 1, 0, 0.5f}));
        int frameCount = 1;
        // The cap ends the loop if the flash never fades. The fade should take about 24 frames in
        // racing and 30 in rally, give or take one and a half.
        for (; flash > 0 && frameCount < 100; ++frameCount) frames(1);
        EXPECT_NEAR(frameCount / 60.f, fadeSeconds, 1.5f / 60);
        EXPECT_EQ(s.FX->color.a, 0);
    }
}

TEST_F(Competition, ADragRunIsRainyOrAtNightAtEvenOddsAndFreeDriftHidesWhatItHasNoUseFor) {
    const SkyPtr rain = std::make_shared<Sky>(), night = std::make_shared<Sky>();
    int rainy = 0;
    constexpr int kRuns = 400;
    for (int run = 0; run < kRuns; ++run) {
        Ref<DRAG_WEATHER> weather;
        load(kDragScene, [&] {
            weather = fresh<DRAG_WEATHER>();
            weather->RAIN = rain;
            weather->NIGHT = night;
            weather->RAIN_FX = hidden();
        });
        const bool raining = renderSettings().sky == rain;
        EXPECT_EQ(shown(weather->RAIN_FX), raining);
        EXPECT_TRUE(raining || renderSettings().sky == night);
        rainy += raining;
    }
    // Fair odds give 200 of 400 with a spread of about 10, so a margin of 50 hardly ever fails by
    // chance.
    EXPECT_NEAR(rainy, kRuns / 2, kRuns / 8);

    for (const int freeMode : {0, 1}) {
        state.DRIFT_FREE = freeMode;
        Ref<DRIFT_FREE> spare;
        load(kDriftScene, [&] {
            spare = fresh<DRIFT_FREE>();
            for (Wire<Object>* part : {&spare->OBJ, &spare->OBJ2, &spare->OBJ3})
                *part = Object::create("part");
        });
        // Free drift hides all three parts and otherwise all three stay, so a count between 0 and
        // 3 is wrong in both modes.
        EXPECT_EQ(shown(spare->OBJ) + shown(spare->OBJ2) + shown(spare->OBJ3), freeMode ? 0 : 3);
        EXPECT_EQ(spare->enabled(), freeMode == 1);
    }
}

TEST_F(Competition, TheWinPanelLeavesTwoSecondsAfterTheFirstPress) {
    for (int attempt = 0; attempt < 6; ++attempt) {
        begin(Mode::Parking, 1);
        state.PARKOVKA_FINISH = kRaised;
        frames(1);
        game->CLOSE_WIN_PARKOVKA();
        runFor(1.9f);
        // A second press 1.9 s after the first must not start the wait again, or the menu would
        // not be there at 2.1 s.
        game->CLOSE_WIN_PARKOVKA();
        EXPECT_EQ(sceneIndex(), kParkingScene);
        runFor(0.2f);
        EXPECT_EQ(sceneIndex(), kMenuScene);
    }
}

// As when a level-up panel opens in the frame before the car reaches the finish.
TEST_F(Competition, AFinishDuringAPauseWaitsForItsEnd) {
    begin(Mode::Racing, 1);
    shared.TIMER.sec = 100;
    // The pause and the finish are raised together, so they meet in the same frame.
    shared.BOOK.BOOK_PICKUP = kPauseRequested;
    state.RACING_FINISH = kRaised;
    frames(3);
    EXPECT_EQ(medalShown(), 0);
    EXPECT_EQ(timeScale(), 0);
    shared.BOOK.BOOK_PICKUP = kResumeRequested;
    // The finish flag was not raised again, so it must have been kept through the pause.
    frames(2);
    EXPECT_EQ(medalShown(), 1);
    EXPECT_TRUE(timeScale() == 1 && carHeld() && !shown(game->UI));
}

TEST_F(Competition, TheParkingClockRunsFromMovingOffToStandingInTheBay) {
    Ref<TIMER> clock;
    begin(Mode::Parking, 1, [&] { clock = onText<TIMER>(); });
    runFor(5);
    setSpeed(1.5f);
    // The 5 s of standing do not count, so the clock reads 4 whole seconds and not 9.
    runFor(4.5f);
    auto& bay = fresh<finish_check>();
    bay.onTriggerStay(car());
    EXPECT_EQ(state.PARKOVKA_FINISH, kRunning) << "still rolling";
    setSpeed(0.5f);
    bay.onTriggerStay(car());
    // A failure after the finish must not replace the win.
    fresh<check_falied>().onTriggerEnter(car());
    shared.MENU_MANAGER.LANGUNAGE = kRussian;
    // The clock would read 6 by now if standing in the bay had not stopped it.
    runFor(2);
    EXPECT_EQ(textOf(*clock), "4 секунд");
    EXPECT_EQ(medalShown(), 1);
    EXPECT_FALSE(shown(game->PARKOVKA_FALIE));
}

TEST_F(Competition, ARaceEndsOnlyAfterEveryGateEvenAfterAnotherRace) {
    for (const Mode mode : {Mode::Racing, Mode::Rally}) {
        Ref<checkpoint_control> counter;
        begin(mode, 1, [&] { (counter = onText<checkpoint_control>())->ALL_CHECKOINTS = 2; });
        auto& finish = fresh<RaceFinish>();
        // Another car passing a gate must not count, or the first text below would be "1/2".
        fresh<Gate>().onTriggerEnter(Object::create("opponent").add<SphereCollider>(1.f));
        // The finish is tried before each gate and must do nothing. The second race has to start
        // from "0/2" again, whatever the first one left.
        for (const char* count : {"0/2", "1/2"}) {
            finish.onTriggerStay(car());
            frames(1);
            EXPECT_EQ(textOf(*counter), count);
            EXPECT_EQ(medalShown(), 0);
            fresh<Gate>().onTriggerEnter(car());
            frames(1);
        }
        finish.onTriggerStay(car());
        frames(1);
        EXPECT_EQ(ladderOf(mode).place[1].get(), 1);
    }
}

TEST_F(Competition, AComboGrowsDoublesAndIsBankedOrBurnt) {
    beginDrift();
    slide(kDrifting, 5);
    // Four seconds at 30 points and a fifth at the doubled rate make 180.
    EXPECT_NEAR(drift.score, 4 * 30 + 60, 2);
    EXPECT_TRUE(textOf(*scores).ends_with(" x2"));
    fresh<checkpoint1>().onTriggerEnter(car());
    slide(kSlidingTooSlowly, 4);
    EXPECT_TRUE(shown(scores->LOW_SPEED));
    fresh<checkpoint1>().onTriggerEnter(car());
    // The combo stays open for 2.5 s without drifting and is banked by 3 s, so a short break does
    // not end it.
    slide(kNotDrifting, 2.5f);
    EXPECT_EQ(drift.TOTAL_score, 0);
    slide(kNotDrifting, 0.5f);
    const float banked = drift.TOTAL_score;
    EXPECT_NEAR(banked, 360, 4);

    slide(kDrifting, 2);
    drift.CRASH = 1;
    // The crash burns the 60 or so points of the new combo, and drifting on for 2.8 s right after
    // it earns nothing, so the total stays as banked.
    slide(kDrifting, 2.8f);
    slide(kNotDrifting, 4);
    EXPECT_EQ(drift.TOTAL_score + drift.score, banked);
}

TEST_F(Competition, ADriftRunIsGradedWithItsOpenComboWhenItsTimeIsUp) {
    // Drift level 1 asks for 200, 400 and 500 points. The combo is still open when the time runs
    // out, so these medals show that it is counted without being banked first.
    for (const auto [combo, medal] : {std::array{199, 0}, {200, 3}, {400, 2}, {9000, 1}}) {
        beginDrift();
        drift.score = combo;
        runFor(59.5f);
        EXPECT_TRUE(shown(game->UI));
        runFor(1);
        EXPECT_EQ(medalShown(), medal);
        EXPECT_EQ(shown(game->PARKOVKA_FALIE), medal == 0);
    }
    state.DRIFT_FREE = 1;
    beginDrift();
    // Far longer than the 60 s of a timed run, so free drift has no end.
    runFor(200);
    EXPECT_TRUE(shown(game->UI) && !shown(scores->TIEMR));
}

TEST_F(Competition, ADragRunFailsInTheRedOrInAFastCrash) {
    const auto beginDrag = [this] {
        begin(Mode::Drag, 1, [] {
            auto& light = fresh<PEREGREV>();
            light.SHIFTUP = fresh<Image>();
            light.OBJ = hidden();
            light.OBJ2 = hidden();
        });
    };
    const auto failsAfter = [this](ShiftLight light, float duration) {
        shared.PEREGREV.SHIFT = light;
        runFor(duration);
        return shown(game->PARKOVKA_FALIE);
    };
    beginDrag();
    // Green must set the red time back to zero: 0.85 s and 0.5 s together would be past the limit,
    // which lies between 0.85 and 1 s.
    EXPECT_FALSE(failsAfter(kShiftRed, 0.85f) || failsAfter(kShiftGreen, 0.1f) ||
                 failsAfter(kShiftRed, 0.5f));
    // With the 0.5 s before it this makes a full second of unbroken red.
    EXPECT_TRUE(failsAfter(kShiftRed, 0.5f));

    beginDrag();
    for (const float kmh : {30.f, 80.f}) {
        setSpeed(kmh);
        // At 80 km/h the earlier bump at 30 must no longer count; a fresh crash at this speed then
        // fails the run.
        EXPECT_FALSE(failsAfter(kShiftOff, 0.1f)) << "a slow bump is forgotten";
        drift.CRASH = 1;
        EXPECT_EQ(failsAfter(kShiftOff, 0.1f), kmh > 50);
    }
}

}  // namespace
}  // namespace tamrin
