/*
 * Plays whole story chapters against the mission engine with empty objects in place of the real
 * panels. A test opens a chapter at a chosen mission, brings up each message by the kind of
 * arrival it has, presses its reply and reads panels, keys and shared state. The engine looks at
 * its conditions only now and then, so helpers that change a condition let 100 frames pass before
 * anything is expected. Saved keys outlast a reload, whereas a half-finished mission does not.
 */
#include "missions/mission_engine.h"

#include <set>

#include "platform/render/camera.h"
#include "platform/render/mesh_renderer.h"
#include "platform/ui/graphics.h"
#include "support/engine_test.h"

namespace tamrin {
namespace {

using story::Row;

/// A chapter whose panels, steps and bars are empty objects.
class Missions : public EngineTest {
protected:
    // Marks the missions before `firstMission` as done, so the chapter offers that one next:
    // open(map, 7) sets keys 1 to 6. The keys must be set before the load. They are written
    // directly, so no progress is credited for them.
    void open(int map, int firstMission = 1) {
        for (int number = 1; number < firstMission; ++number)
            story::chapterOf(map).keys[number].set(1);
        load(kFreeRideScene, [this, map] { buildChapter(map); });
        frames(1);
    }

    void buildChapter(int map) {
        Object& root = Object::create("story");
        if (map == kSummerMap) game = root.add<MISSION_MANAGER>();
        else if (map == kSecondMap) game = root.add<MISSION_MANAGER2>();
        else game = root.add<MISSION_MANAGER3>();
        // Every panel starts hidden, so one that is shown later was shown by the engine.
        const auto hidden = [&](std::string_view name) -> Object& {
            Object& object = root.addChild(std::string(name));
            hide(object);
            return object;
        };
        game->EFFFECT1 = root.add<VignetteEffect>();
        game->EFFFECT1->setEnabled(false);
        game->FX = root.add<SpriteRenderer>();
        game->UI = root.addChild("hud");
        game->MISSION_COM_IMG = hidden("badge");
        game->MISSION_TEXT_OBJ = hidden("title");
        game->MISSION_TEXT = game->MISSION_TEXT_OBJ->add<Text>();
        game->MUSIC_2 = std::make_shared<AudioClip>(AudioClip{"stinger"});
        game->CAR_DOOR = std::make_shared<AudioClip>(AudioClip{"door"});
        // The engine finds its objects by name. All names in the chapter's data and all message
        // panels need an entry before the first frame.
        for (const std::string_view name : game->chapter.objectNames())
            game->objects[name] = hidden(name);
        for (const story::Mission& mission : game->chapter.missions)
            for (const story::Message& message : mission.messages)
                game->objects[message.panel] = hidden(message.panel);
    }

    void check() { frames(100); }
    void skipTheWait() {
        // Puts the timer past the wait for an offer instead of running through the minutes of
        // driving.
        game->ZADANINE_TIMER = 151;
        check();
    }
    void finishStep() {
        // Raises the flag as a finish zone would, then gives the engine time to see it.
        stepCompleteFlag(game->chapter.map) = 1;
        check();
    }
    bool up(std::string_view name) const { return shown(game->named(name)); }

    // Makes a message appear in the way its row says. An offer needs the wait, a chained message
    // is already up after the reply before it, and the others need a finished step. After a run,
    // the engine must first have asked for it, and the run is closed before the step counts.
    void bringUp(const story::Mission& mission, const story::Message& message) {
        if (message.arrival.kind == Row::Kind::Offer) return skipTheWait();
        if (message.arrival.kind == Row::Kind::Chained) return;
        if (message.arrival.kind == Row::Kind::AfterRun) {
            EXPECT_EQ(story::accessTo(mission.game), kRunAsked);
            story::accessTo(mission.game) = kRunClosed;
        }
        finishStep();
    }

    Ref<MissionEngine> game;
};

TEST_F(Missions, EveryChapterRunsFromItsFirstOfferToItsLastMessageAndLeavesNothingBehind) {
    const struct {
        MapCode map;
        int missions;
        std::size_t messages;
        float progress;
        std::vector<float> wanted;
    } cases[] = {{kSummerMap, 14, 40, 5.7634f, {5, 5, 6, 10, 7}},
                 {kSecondMap, 11, 30, 5.3904f, {}},
                 {kWinterMap, 11, 48, 10.0584f, {20}}};
    // Without this the police stay off and no wanted time would be recorded.
    shared.GAME_MANAGER.POLICE_LOAD = 1;
    for (const auto& expected : cases) {
        open(expected.map);
        // Progress carries over between chapters, so each one starts from 0 to be compared with
        // its own total.
        keys::PROGRESS.set(0);
        std::set<std::string_view> buttons;
        std::vector<float> wanted;
        for (const story::Mission& mission : game->chapter.missions) {
            for (const story::Message& message : mission.messages) {
                bringUp(mission, message);
                // Stops at the first message that fails to appear, since the replies after it
                // would make no sense.
                ASSERT_TRUE(up(message.panel)) << message.panel;
                game->press(message.reply.name);
                buttons.insert(message.reply.name);
                if (shared.POLICE_CONTROL.WANTED)
                    wanted.push_back(shared.POLICE_CONTROL.wanted_timer);
                // Cleared after each reply so that one wanted call is recorded once and not again
                // at the next message.
                shared.POLICE_CONTROL = {};
            }
            for (const auto& [name, object] : game->objects) EXPECT_FALSE(shown(object)) << name;
            EXPECT_FALSE(missionBusy() || game->EFFFECT1->enabled());
            // Follows the sixth mission of the first chapter: 0 until it is done, then 1. Its key
            // stays set through the two later chapters.
            EXPECT_EQ(shared.BOOST_BUTTON.CHECK_REALTIME, keys::ZADANIE[6].get());
        }
        // A set drops repeats, so the size would fall short if two messages shared a reply name.
        EXPECT_EQ(buttons.size(), expected.messages);
        EXPECT_EQ(game->chapter.missionsDone(), expected.missions);
        EXPECT_NEAR(keys::PROGRESS.get(), expected.progress, 1e-3);
        EXPECT_EQ(wanted, expected.wanted);
    }
}

TEST_F(Missions, AnOfferComesAfterALongEnoughQuietDriveAndHoldsTheCar) {
    open(kSummerMap);
    shared.POLICE_CONTROL.WANTED = 1;
    // These 20 seconds must not count towards the wait. If they did, the 136 that follow would
    // make 156, well past the 138.2 at which the offer is expected.
    runFor(20);
    shared.POLICE_CONTROL.WANTED = 0;
    runFor(136);
    EXPECT_FALSE(up("ZADANIE_1_SMS"));
    runFor(2.2f);
    EXPECT_TRUE(up("ZADANIE_1_SMS") && game->EFFFECT1->enabled());
    EXPECT_FALSE(shown(game->UI));

    // Switched while the offer is up, to show that the title takes its language when the reply is
    // pressed.
    shared.MENU_MANAGER.LANGUNAGE = kRussian;
    game->press("ACTIVE_ZADANIE_1");
    EXPECT_TRUE(shown(game->UI) && shown(game->MISSION_TEXT_OBJ));
    EXPECT_EQ(game->MISSION_TEXT->text, "Неудачное начало");
    runFor(10.1f);
    EXPECT_FALSE(shown(game->MISSION_TEXT_OBJ));
}

TEST_F(Missions, NoOfferComesAtABadMoment) {
    // Run only after `open`, because the first one needs the chapter's HUD to exist.
    const std::function<void()> moments[] = {[this] { hide(game->UI); }, [] { setTimeScale(0); },
                                             [] { shared.GAME_MANAGER.CHASE = 1; },
                                             [] { shared.MINIGAME_ZONE.IN_RALLY_GAME = true; }};
    for (const auto& arise : moments) {
        open(kWinterMap);
        arise();
        skipTheWait();
        EXPECT_FALSE(up("ZADANIE1_1_SMS"));
        // Puts everything back so that the next moment alone holds off the offer.
        shared = {};
        setTimeScale(1);
    }
}

TEST_F(Missions, AMissionLeftHalfwayIsOfferedAgain) {
    open(kSummerMap, 2);
    skipTheWait();
    EXPECT_EQ(shared.TIMER1.sec, 360);
    game->press("ACTIVE_ZADANIE_1_1");
    finishStep();

    // Loading again drops the running mission. Its key was never set, so the same offer returns
    // and no progress has been given for the finished step.
    open(kSummerMap, 2);
    EXPECT_FALSE(missionBusy());
    skipTheWait();
    EXPECT_TRUE(up("ZADANIE_1_1SMS"));
    EXPECT_EQ(keys::PROGRESS.get(), 0);
}

TEST_F(Missions, TheShortcutSkipsTheFirstStepAndTheEndShowsTheBadge) {
    open(kSummerMap);
    skipTheWait();
    // This reply takes the offer straight to the second step, so neither the first step's panel
    // nor the title may show.
    game->press("ACTIVE_ZADANIE_2");
    EXPECT_FALSE(up("ZADANIE_1") || shown(game->MISSION_TEXT_OBJ));
    finishStep();
    game->press("CLOSE_ZADANIE_3");
    EXPECT_EQ(shared.TIMER1.sec, 20);
    // Counted from the closing reply: the badge is still up after 3.8 seconds and gone after 4,
    // with the flash faded out.
    runFor(3.8f);
    EXPECT_TRUE(shown(game->MISSION_COM_IMG));
    runFor(0.2f);
    EXPECT_FALSE(shown(game->MISSION_COM_IMG));
    EXPECT_EQ(game->FX->color.a, 0);
}

TEST_F(Missions, AStingerGivesWayToTheRadio) {
    open(kSummerMap);
    for (const int radio : {1, 0}) {
        shared.RADIO_MANAGER.RADIO_ = radio;
        game->press("CLOSE_ZADANIE_2");
        // The door is the last sound either way; the stinger comes before it, and only with the
        // radio off.
        EXPECT_EQ(audio::recentOneShots().back(), "door");
        EXPECT_EQ(std::ranges::count(audio::recentOneShots(), "stinger"), 1 - radio);
    }
}

TEST_F(Missions, BillboardsCountOnFromTwelveToTwenty) {
    open(kSummerMap, 7);
    skipTheWait();
    game->press("ACTIVE_ZADANIE_6_1");
    for (int board = 1; board <= 20; ++board) {
        // One board is worth 0.05, so the messages are due at 0.6 and 1. The count must run on
        // through the reply at 12, or the last message would need 20 more boards.
        shared.BILLLBOARDS.billboard += 0.05f;
        check();
        EXPECT_EQ(up("ZADANIE_6_2SMS"), board == 12);
        EXPECT_EQ(up("ZADANIE_6_3SMS"), board == 20);
        if (board == 12) game->press("ACTIVE_ZADANIE_6_2");
    }
    EXPECT_EQ(shared.BILLLBOARDS.billboard, 0);
    EXPECT_EQ(shared.POLICE_CONTROL.WANTED, 0) << "the police are switched off";
}

TEST_F(Missions, BoxesLeftOverFromTheBillboardsDoNotMakeTheDeliveries) {
    open(kSecondMap, 7);
    // A box count left from earlier must not be read as deliveries, so the third message has to
    // wait.
    shared.ACCESORIES.boxes = 2;
    skipTheWait();
    game->press("ACTIVE_ZADANIE_7_1");
    finishStep();
    check();
    EXPECT_TRUE(up("ZADANIE_7_2"));
    EXPECT_FALSE(up("ZADANIE_7_3_SMS"));
}

TEST_F(Missions, AZoneThatStaysBehindItsMessageFinishesOneStepOnly) {
    open(kWinterMap, 10);
    // The list counts from 0, so this is mission 10.
    const story::Mission& mission = game->chapter.missions[9];
    for (const story::Message& message : mission.messages) {
        bringUp(mission, message);
        if (message.panel == "ZADANIE10_5_SMS") {
            runFor(1);
            // The flag goes up again while the message waits for its reply. It must still read 1
            // afterwards, as a second advance would have used it up.
            finishStep();
            EXPECT_EQ(stepCompleteFlag(kWinterMap), 1) << "the advance came twice";
        }
        game->press(message.reply.name);
    }
    skipTheWait();
    game->press("ACTIVE_ZADANIE11_1");
    check();
    // The next mission's first step is still open, so the old flag has not finished it.
    EXPECT_TRUE(up("ZADANIE11_1"));
}

}  // namespace
}  // namespace tamrin
