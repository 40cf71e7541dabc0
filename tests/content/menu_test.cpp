// The real menu scene, played by touches.

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <climits>
#include <csignal>
#include <fstream>

#include "content/art/car/paints.h"
#include "content/art/car/tamrin.h"
#include "content/scenes/scenes.h"
#include "data/config.h"
#include "data/garage.h"
#include "menu/menu_manager.h"
#include "platform/core/log.h"
#include "platform/device/device.h"
#include "platform/render/settings.h"
#include "platform/scene/scene.h"
#include "platform/store/store.h"
#include "platform/ui/ui.h"
#include "playtest/menu_walk.h"
#include "support/scratch_folder.h"

namespace tamrin {
namespace {

using Taps = std::vector<std::string>;

/// The play scenes are left empty: what matters here is how the menu hands over to them.
std::vector<SceneBuilder> menuAlone() {
    std::vector<SceneBuilder> scenes(kRallyScene + 1, [] {});
    scenes[kMenuScene] = buildMenuScene;
    return scenes;
}

// Each test gets its own bench. A relaunch on it keeps what was saved and builds the menu anew, so
// tests set keys, call reenter() and look at what the menu made of them.
struct Menu : testing::Test {
    // Waits for each control to become reachable before touching it, then runs 5 frames for the
    // touch to take effect. Tests that must see the very next frame call bench.tap() instead.
    void tap(const Taps& controls) {
        for (const std::string& control : controls) {
            bench.tapWhenReachable(control, 60);
            bench.frames(5);
        }
    }
    /// From the launch to the main window.
    void enter() {
        bench.skipFirstLaunch();
        tap({"WELCOME_TAP"});
    }
    void reenter() {
        bench.relaunch();
        enter();
    }
    static MENU_MANAGER& menu() { return *find<MENU_MANAGER>(); }
    static bool says(const std::string& text) {
        return std::ranges::count(ui::visibleTexts(), text) > 0;
    }
    static TexturePtr skin() { return menu().CAR_OBJ->material->mainTexture; }

    Workbench bench{{.scenes = menuAlone()}};
};

TEST_F(Menu, EveryWindowCanBeOpenedAndLeftFromAFirstLaunch) {
    walkThroughMenu(bench, kRussian, [](const std::string&) {});
    EXPECT_TRUE(says("ЗАГРУЗКА…"));
    EXPECT_EQ(loggedErrors(), Taps{});
}

TEST_F(Menu, EverySettingIsSavedAndShownAsChosenAfterARelaunch) {
    struct Change {
        const char* control;
        IntKey key;
        int saved;
    };
    // The way leads from the options window to the page, and its taps may change settings too.
    // Bloom and motion blur are in separate entries because each switches the other off.
    struct Page {
        Taps way;
        std::vector<Change> changes;
    };
    using namespace keys;
    // clang-format off
    const Page pages[] = {
        {{"_GAME_OPTIONS_OPEN"},
         {{"SET_STORY_OFF", STORY, 0}, {"SET_TRAFFIC_OFF", TRAFFIC, 0}, {"SET_POLICE_OFF", POLICE, 0},
          {"SET_ANIMALS_OFF", ANIMALS, 0}, {"_SET_VIBRATION_OFF", VIBRATOR, 0}}},
        {{"_CONTROLS_OPTIONS_OPEN", "SET_CONTROL_3"}, {{"_SET_TILT_HIGH", TILT, 3}}},
        {{"_CONTROLS_OPTIONS_OPEN"},
         {{"SET_CONTROL_2", CONTROL, 1}, {"_SET_SIMLUATOR_", CONTROL_STYLE, 1}, {"SET_HELP_3", HELP, 3},
          {"SET_GEAR_ON", GEAR, 1}, {"SET_CAM_ON", CAM, 1}}},
        {{"CAR_SETUP_OPEN"},
         {{"SET_ABS_OFF", ABS, 0}, {"SET_TCS_OFF", TCS, 0}, {"SET_ESP_OFF", ESP, 0}, {"SET_DEFORM_OFF", DEFORM, 0}}},
        {{"CAR_SETUP_OPEN", "CAR_SETUP_MORE"}, {{"SET_BPAN_ON", BPAN, 1}, {"SET_HANDS_OFF", HANDS, 0}}},
        {{"_VIDEO_OPTIONS_OPEN"},
         {{"SET_TEXTURE_LOW", TEXTURE, 1}, {"SET_RENDER_1", RESOLUTION, 70}, {"SET_DISTANCE_HIGH", DISTANCE, 3},
          {"SET_TERRAIN_LOW", TERRAIN, 1}, {"SET_GRASS_OFF", GRASS, 0}, {"SET_BLOOM_ON", BLOOM, 1},
          {"_SET_FILTERING_ON", FILTERING, 1}, {"SET_FPS_OFF", FPS, 0}}},
        {{"_VIDEO_OPTIONS_OPEN"}, {{"SET_MOTION_ON", MOTION_BLUR, 1}}},
    };
    // clang-format on
    enter();
    for (const Page& page : pages) {
        tap({"OPTIONS_MENU"});
        tap(page.way);
        for (const Change& change : page.changes) {
            // The value must differ beforehand, or the check after the relaunch would pass without
            // the tap having done anything.
            EXPECT_NE(change.key.get(), change.saved) << change.control;
            tap({change.control});
        }
        reenter();
        for (const Change& change : page.changes) {
            EXPECT_EQ(change.key.get(), change.saved) << change.control;
            // The option in force is shown by a button that cannot be pressed.
            EXPECT_FALSE(menu().optionButtons.at(change.control)->interactable) << change.control;
        }
    }
    const GraphicsSettings& graphics = graphicsSettings();
    EXPECT_EQ(std::tuple(graphics.qualityLevel, graphics.renderWidth, graphics.renderHeight,
                         graphics.anisotropicFiltering, graphics.verticalSync),
              std::tuple(0, 768, 432, true, false));
}

TEST_F(Menu, BloomAndTheVintageFilterExcludeEachOther) {
    enter();
    tap({"OPTIONS_MENU", "_VIDEO_OPTIONS_OPEN"});
    // Switching there, back and there again covers both directions, whatever was on at first.
    for (const bool bloom : {true, false, true}) {
        tap({bloom ? "SET_BLOOM_ON" : "SET_MOTION_ON"});
        // The unary plus makes ints of the bools, to match the type of the saved values.
        EXPECT_EQ(std::pair(keys::BLOOM.get(), keys::MOTION_BLUR.get()),
                  std::pair(+bloom, +!bloom));
        EXPECT_EQ(std::pair(menu().bloom->enabled(), menu().PC2->enabled()),
                  std::pair(bloom, !bloom));
    }
}

TEST_F(Menu, VolumesLanguageAndCharmSurviveARelaunch) {
    enter();
    tap({"OPTIONS_MENU", "_AUDIO_OPTIONS_OPEN", "_MASTER_VOL", "_ENGINE_VOL",
         "__AUDIO_OPTIONS_BACK"});
    EXPECT_NEAR(audio::listenerVolume(), 0.5f, 1e-3f);
    // An eighth is exact in binary, so 12.5 is a true tie and the label rounds it to the even 12%.
    menu().RADIO_VOLUME.slider->setValue(0.125f);
    // The charm is picked in the English list and checked in the Russian one after the language
    // change: both must show the same saved choice.
    tap({"CAR_SETUP_OPEN", "CAR_SETUP_MORE", "SAVE_BRELOK_ENG", "SAVE_BRELOK_ENG:2"});
    tap({"CAR_SETUP_MORE_CLOSE", "CAR_SETUP_CLOSE", "CLOSE_WELCOME", "CHANGE_LANGUAGE"});
    EXPECT_TRUE(says("Гараж") && says("Русский") && says("Сюжет 0 / 14"));

    reenter();
    tap({"OPTIONS_MENU", "CAR_SETUP_OPEN", "CAR_SETUP_MORE"});
    EXPECT_EQ(findObject("SAVE_BRELOK_RUS")->get<Dropdown>()->value(), 2);
    EXPECT_EQ(menu().MASTER_VOLUME.label->text, "50%");
    EXPECT_EQ(menu().ENGINE_VOLUME.label->text, "50%");
    EXPECT_EQ(menu().RADIO_VOLUME.label->text, "12%");
}

TEST_F(Menu, TheResetsAskFirstThenWriteAndQuit) {
    enter();
    // Both values differ from what a reset leaves, so the checks can tell which reset touched
    // which: the settings reset brings ABS back to 1 and leaves progress at 40.
    keys::ABS.set(0);
    keys::PROGRESS.set(40);
    tap({"OPTIONS_MENU", "_GAME_OPTIONS_OPEN", "DATA_WINDOW"});
    // With the question on screen the Confirm key must not clear the player's data: progress is
    // still 40 after the relaunch.
    bench.press(Key::Confirm);
    tap({"CONFIG_WINDOW", "CLEAR_CONFIG"});
    EXPECT_TRUE(device::state().quitRequested);
    reenter();
    EXPECT_EQ(std::pair(keys::ABS.get(), keys::PROGRESS.get()), std::pair(1, 40.f));
    tap({"OPTIONS_MENU", "_GAME_OPTIONS_OPEN", "DATA_WINDOW", "CLEAR_PLAYER_DATA"});
    EXPECT_TRUE(device::state().quitRequested);
    reenter();
    EXPECT_TRUE(says("0%"));
}

TEST_F(Menu, ProgressIsRoundedToEvenAndCapped) {
    enter();
    // 0.125 and 0.375 are exact ties at two decimals: the first goes down to 0.12 and the second
    // up to 0.38, both ending in an even digit. 100.4 is shown as 100% and written back as 100.
    for (const auto& [saved, text] :
         {std::pair{50.f, "50%"}, {0.125f, "0.12%"}, {0.375f, "0.38%"}, {100.4f, "100%"}}) {
        keys::PROGRESS.set(saved);
        reenter();
        EXPECT_EQ(menu().PROGRESS_TEXT->text, text);
    }
    EXPECT_EQ(keys::PROGRESS.get(), 100);
}

TEST_F(Menu, FreeRideStartsOnTheChosenMapInTheRememberedWeather) {
    enter();
    tap({"_SELECT_MAP3", "START_FREE_RIDE", "NIGHT"});
    EXPECT_TRUE(says("Snow") && !says("Rain"));
    keys::AFTER_LOADING.set(1);
    reenter();
    // Nothing is chosen again here, so map and weather must come from the save.
    tap({"START_FREE_RIDE", "_START_FREE_RIDE"});
    EXPECT_EQ(std::tuple(sceneIndex(), keys::MAP.get(), shared.MENU_MANAGER.WEATHER,
                         keys::AFTER_LOADING.get()),
              std::tuple(+kFreeRideScene, +kWinterMap, +kNight, 0));
}

TEST_F(Menu, ATileHandsItsLevelToItsScene) {
    bench.skipFirstLaunch();
    for (const Ladder& ladder : kLadders) {
        // Clearing locked[12] opens the second tier with tile 13 while tile 14 stays shut; the 2
        // must come back as PARKOVKA_MESTO_ID.
        ladder.locked[12].set(0);
        ladder.place[13].set(2);
    }
    // With these locks cleared and the two keys unset, pop-ups come up over the main window and
    // would have to be closed first.
    keys::OPEN_DRIFT.set(1);
    keys::OPEN_DRAG.set(1);
    const auto& game = shared.GAME_MANAGER;
    // One flag for each ladder, in the order of kLadders; the last two ladders raise the parking
    // and racing flags again. They are pointers because the flags change from round to round.
    const int* modeFlags[] = {&game.PARKOVKA_MODE, &game.RACING_MODE, &game.DRIFT_MODE,
                              &game.PARKOVKA_MODE, &game.RACING_MODE};
    for (int mode = 0; const Ladder& ladder : kLadders) {
        reenter();
        // Preset so that a change shows: only the drift ladder may clear DRIFT_FREE, and only
        // rally may replace the night with a weather of its own.
        shared.GAME_MANAGER.DRIFT_FREE = 1;
        shared.MENU_MANAGER.WEATHER = kNight;
        tap({kModeHandlers[mode].open, kModeHandlers[mode].tiers[1], "SELECT_LEVEL:14"});
        EXPECT_EQ(sceneIndex(), kMenuScene) << "a locked level started";
        // A bare tap, since tap() would run 5 frames: the loading window shows at once, and one
        // frame later the scene has changed.
        bench.tap("SELECT_LEVEL:13");
        EXPECT_TRUE(shown(menu().LOADING_));
        bench.frames(1);
        // mode moves on inside this expression, so nothing later in the loop body may index by it.
        EXPECT_EQ(std::tuple(sceneIndex(), game.PARKOVKA_LEVEL_ID, game.PARKOVKA_LEVEL_ID2,
                             game.PARKOVKA_MESTO_ID, *modeFlags[mode++], game.DRIFT_FREE),
                  std::tuple(+ladder.scene, 13, 14, 2, 1, ladder.mode == Mode::Drift ? 0 : 1))
            << ladder.name;
        const int weather = shared.MENU_MANAGER.WEATHER;
        EXPECT_TRUE(ladder.mode == Mode::Rally ? weather == kSunny || weather == kRain
                                               : weather == kNight)
            << ladder.name << " " << weather;
    }
}

TEST_F(Menu, ATierOpensWithTheLastLevelOfTheTierBelow) {
    const Color chosen{0, 0.7f, 0, 0.5f}, other{0.2f, 0.2f, 0.2f, 0.6f};
    enter();
    for (const Mode opensAMode : {Mode::Parking, Mode::Drift})
        ladderOf(opensAMode).locked[12].set(0);
    keys::OPEN_DRIFT.set(1);
    keys::OPEN_DRAG.set(1);
    reenter();
    for (int mode = 0; const Ladder& ladder : kLadders) {
        const ModeHandlers& names = kModeHandlers[mode];
        const MENU_MANAGER::ModeMenu& wires = menu().modes[mode++];
        ladder.locked[12].set(0);
        tap({names.open, names.tiers[2]});
        EXPECT_TRUE(!shown(wires.window) && shown(wires.closedTier)) << ladder.name;
        tap({names.leaveClosedTier});
        EXPECT_TRUE(shown(wires.window) && !shown(wires.closedTier)) << ladder.name;

        // locked[12] alone opens no more than the second tier; once locked[24] is clear too, the
        // same tap leads into the third.
        ladder.locked[24].set(0);
        tap({names.tiers[2]});
        EXPECT_EQ(std::tuple(wires.tabs[0]->color, wires.tabs[1]->color, wires.tabs[2]->color),
                  std::tuple(other, other, chosen))
            << ladder.name;
        EXPECT_EQ(
            std::tuple(shown(wires.levels[0]), shown(wires.levels[1]), shown(wires.levels[2])),
            std::tuple(false, false, true))
            << ladder.name;
        tap({names.close});
    }
}

TEST_F(Menu, TilesSeedALadderOnlyOnce) {
    const Ladder& racing = ladderOf(Mode::Racing);
    enter();
    for (const int lockAfterwards : {1, 0}) {
        // First round: not seeded yet, so opening the mode sets the cleared lock again and marks
        // the ladder as seeded. Second round: already seeded, so the cleared lock stays clear.
        racing.seeded.set(lockAfterwards == 0);
        racing.locked[5].set(0);
        reenter();
        tap({"SELECT_RACING"});
        EXPECT_EQ(std::pair(racing.locked[5].get(), racing.seeded.get()),
                  std::pair(lockAfterwards, 1));
    }
}

TEST_F(Menu, NothingLockedCanBeHad) {
    enter();
    bench.tap("DRIFTING_MENU");
    EXPECT_TRUE(shown(menu().CLOSED_DRIFT_));
    tap({"_CLOSE_CLOSED_DRIFT", "SELECT_PARKOVKA", "SELECT_PARKOVKA_2_LEVELS", "CLOSED_PARKOVKA"});
    EXPECT_FALSE(bench.visible("SELECT_LEVEL:13"));
    // PREV stays at the first livery: the list opens at 1, as two NEXT taps reach livery 3 in the
    // garage test.
    tap({"BACK_PARKOVKA", "_OPEN_COLOR_MENU", "_OPEN_STYLES", "PREV"});
    EXPECT_TRUE(says("( 1 / 26 )") && says("Complete level 6 in the championship!"));
    bench.tap("ACCEPT_SKIN");
    bench.press(Key::Confirm);
    EXPECT_EQ(keys::STYLE.get(), 0);
}

TEST_F(Menu, LiveriesOpenExactlyAtTheirThresholds) {
    // Just short of both thresholds, at 99.5 of 100 and 29 of 30, the locks still hold; on
    // reaching them they open. No window is needed, as each lock goes by the saved keys when
    // asked.
    keys::PROGRESS.set(99.5f);
    keys::WINTER_PAZL.set(29);
    EXPECT_TRUE(kLiveries[17].lock.holds() && !kLiveries[24].lock.holds() &&
                kLiveries[25].lock.holds());
    keys::PROGRESS.set(100);
    keys::WINTER_PAZL.set(30);
    EXPECT_FALSE(kLiveries[17].lock.holds() || kLiveries[25].lock.holds());
}

TEST_F(Menu, TheGarageDressesTheCarAndRimsShowUnderALivery) {
    enter();
    ladderOf(Mode::Racing).locked[27].set(0);
    tap({"_OPEN_COLOR_MENU", "_OPEN_RIMS_COLORS", "_SET_RED_RIM", "_CLOSE_RIMS_COLORS"});
    tap({"_OPEN_STYLES", "NEXT", "NEXT", "ACCEPT_SKIN", "_CLOSE_STLES"});
    EXPECT_EQ(mainCamera()->farClip, 300);
    EXPECT_EQ(store().rows(Store::Table::Achievements).size(), 1);

    reenter();
    EXPECT_EQ(skin(), carLivery(3));
    EXPECT_EQ(tamrinMaterials().DISKI->color, (Color{0.7f, 0, 0}));
    tap({"_OPEN_COLOR_MENU", "_OPEN_STANDART_COLORS", "_SET_YELLOW_COLOR"});
    EXPECT_EQ(std::tuple(keys::COLOR.get(), keys::STYLE.get(), skin()),
              std::tuple(9, 0, carPaint(RED_TEX)));
}

TEST_F(Menu, QuittingOnTheConsentDialogLeavesAWayInNextTime) {
    // Leaves with the consent dialog unanswered; it must come up again, and its button must lead
    // on to the menu.
    bench.frames(60);
    bench.relaunch();
    tap({"_ACCEPT", "WELCOME_TAP"});
    EXPECT_TRUE(bench.reachable("START_FREE_RIDE"));
    // Accepting does not raise the flag in this session; the saved answer raises it at the next
    // launch.
    EXPECT_FALSE(shared.MENU_MANAGER.GDPR__);
    reenter();
    EXPECT_TRUE(shared.MENU_MANAGER.GDPR__);
}

TEST_F(Menu, TheRateWindowAndTheUnlockPopUpsComeOnce) {
    bench.skipFirstLaunch();
    keys::PLAY_FIRST_TIME.set(1);
    for (const Mode mode : {Mode::Parking, Mode::Drift}) ladderOf(mode).locked[12].set(0);
    tap({"_CLOSE_CLOSED_DRIFT", "_CLOSE_CLOSED_DRAG", "RATE_MENU_NO", "DRAG_MENU"});
    reenter();
    EXPECT_TRUE(bench.reachable("DRIFTING_MENU"));
}

TEST_F(Menu, TheSplashWaitsForTheFaderAndTheBackKeyForTheMainWindow) {
    bench.skipFirstLaunch();
    // At this point a touch and the Back key must both do nothing; 12 frames later the same two
    // lead from the splash to the quit window.
    bench.frames(30);
    bench.touch({0.5f, 0.5f});
    bench.press(Key::Back);
    EXPECT_TRUE(shown(menu().WELCOME_TAP) && !shown(menu().QUIT_GAME_WIN));
    bench.frames(12);
    bench.touch({0.5f, 0.5f});
    bench.press(Key::Back);
    EXPECT_TRUE(shown(menu().QUIT_GAME_WIN));
}

TEST_F(Menu, LinksOpenAndFollowedAdvertsStayAway) {
    enter();
    tap({"_OPEN_ADS_MENU", "_ACCEPT_ADS_MENU", "___OPEN_REK", "___OPEN_URL", "VK_MENU",
         "VK_MENU_OKAY"});
    const Taps& opened = device::state().requestedUrls;
    ASSERT_EQ(opened.size(), 3);
    EXPECT_EQ(opened[0], config::SIBLING_PAGE);
    EXPECT_TRUE(opened[2].starts_with(std::string{config::SHARE_ENDPOINT} +
                                      "?url=" + config::STORE_PAGE + "&title="));
    // The text goes into the address as part of a query, so its spaces must be encoded: "Join me"
    // becomes Join%20me.
    EXPECT_NE(opened[2].find("&description=Join%20me"), std::string::npos);
    reenter();
    EXPECT_FALSE(bench.visible("_OPEN_ADS_MENU") || bench.visible("___OPEN_REK"));
}

TEST_F(Menu, AdvertButtonsFollowTheConnection) {
    enter();
    tap({"_OPEN_MORE"});
    for (const bool online : {false, true, false}) {
        device::state().online = online;
        bench.frames(15);
        EXPECT_EQ(findObject("_SHOW_VIDNET_VIDEO")->get<Button>()->interactable, online);
    }
}

TEST_F(Menu, AbsurdSavedValuesLeaveItUsable) {
    for (const int absurd : {INT_MAX, INT_MIN, -1, 77}) {
        bench.skipFirstLaunch();
        using namespace keys;
        for (const IntKey& key : {RESOLUTION, RES_X, RES_Y, COLOR, RIMS, STYLE, BRELOK, MAP,
                                  WEATHERS, TEXTURE, FPS, ABS, LANGUAGE})
            key.set(absurd);
        // INT_MAX has no exact float and becomes 2147483648, one more than an int can hold, so a
        // plain conversion back would overflow.
        MASTER_VOLUME.set(static_cast<float>(absurd));
        PROGRESS.set(static_cast<float>(absurd));
        reenter();
        bench.engine().draw();
        tap({"OPTIONS_MENU", "CAR_SETUP_OPEN", "CAR_SETUP_MORE", "CAR_SETUP_MORE_CLOSE",
             "CAR_SETUP_CLOSE", "CLOSE_WELCOME", "CHANGE_LANGUAGE"});
        EXPECT_EQ(LANGUAGE.get(), kEnglish);
        tap({"START_FREE_RIDE", "_START_FREE_RIDE"});
        EXPECT_EQ(sceneIndex(), kFreeRideScene);
    }
}

TEST(Launch, ThePlayerIsToldOfADamagedSaveAndOfProgressThatCannotBeSaved) {
    const ScratchFolder folder;
    const WorkbenchOptions options{.saveFolder = folder.path()};
    const auto says = [](const std::string& text) {
        return std::ranges::count(ui::visibleTexts(), text) > 0;
    };
    {
        Workbench first(options);
        first.skipFirstLaunch();
        first.frames(5);
    }
    Workbench(options).frames(5);  // a good start keeps a copy
    // Opening for writing empties the file first, so no part of the database is left.
    std::ofstream(folder.path() / "save.db") << "scribbled over";

    Workbench bench(options);
    bench.frames(30);
    EXPECT_TRUE(says("Your save was damaged") && says("The copy from your last launch is in use."));
    EXPECT_EQ(keys::GDPR.get(), 1);
    for (const char* control : {"WELCOME_TAP", "_OPEN_COLOR_MENU", "_OPEN_STANDART_COLORS"})
        bench.tapWhenReachable(control);

    // A soft limit on file size makes writes past 100 bytes fail, much as a full disk would. The
    // hard limit stays as it was, so that the soft one can be raised again.
    rlimit roomy{};
    getrlimit(RLIMIT_FSIZE, &roomy);
    const rlimit full{100, roomy.rlim_max};
    // Otherwise the first write over the limit would end the process instead of returning an
    // error.
    std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &full);
    bench.tap("_SET_PINK_COLOR");
    setrlimit(RLIMIT_FSIZE, &roomy);
    EXPECT_TRUE(bench.runUntil([&] { return says("Progress cannot be saved"); }, 1200));
    // With room to write again, a later choice must reach the save despite the failure before it.
    bench.tap("_SET_GREEN_COLOR");
    bench.relaunch();
    EXPECT_EQ(keys::COLOR.get(), 6);
}

}  // namespace
}  // namespace tamrin
