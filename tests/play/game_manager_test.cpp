/*
 * Checks how the controller opens a scene, holds and frees the car, pauses, fails a ride and
 * dresses the car. Each test writes saved keys or shared state, loads a scene through start(),
 * steps frames and then reads panels, time scale and the car hold. The order matters: keys and
 * leftovers are set before start() because the controller reads them as the scene opens, while
 * causes such as damage or a full police bar are set afterwards. The last test loads a scene
 * without the controller and covers two small components that pin an object's place and layer.
 */
#include "platform/core/log.h"
#include "play/placement.h"
#include "play/play_test.h"

namespace tamrin {
namespace {

using GameManager = PlayTest;

TEST_F(GameManager, EachSceneOpensWithItsOwnIntro) {
    // On map 0 only summerDone removes the intro, while secondDone changes nothing. The parking
    // scene shows the first intro whatever the map and story say, the drift scene drops it for a
    // free drift, and the unknown map 5 has none.
    const struct {
        int scene, map, story, summerDone, secondDone, driftFree;
        int intro;  // 1..3, or 0 for none
    } cases[] = {
        {kFreeRideScene, 0, 1, 0, 0, 0, 1}, {kFreeRideScene, 0, 1, 0, 1, 0, 1},
        {kFreeRideScene, 0, 1, 1, 0, 0, 0}, {kFreeRideScene, 1, 1, 1, 0, 0, 2},
        {kFreeRideScene, 2, 1, 1, 1, 0, 3}, {kFreeRideScene, 2, 0, 0, 0, 0, 0},
        {kParkingScene, 2, 0, 1, 1, 1, 1},  {kDriftScene, 0, 1, 0, 0, 0, 1},
        {kDriftScene, 0, 1, 0, 0, 1, 0},    {kFreeRideScene, 5, 1, 0, 0, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(&c - cases);
        keys::MAP.set(c.map);
        keys::STORY.set(c.story);
        keys::ZADANIE[1].set(c.summerDone);
        keys::ZADANIE2[1].set(c.secondDone);
        state.DRIFT_FREE = c.driftFree;
        start(c.scene);
        EXPECT_EQ(shown(game->PHONE) + 2 * shown(game->PHONE2) + 3 * shown(game->PHONE3), c.intro);
        // The intro, the car hold and the HUD go together: with an intro open the car is held and
        // the HUD hidden, without one the reverse.
        EXPECT_EQ(carHeld(), c.intro != 0);
        EXPECT_EQ(shown(game->UI), c.intro == 0);
    }
}

TEST_F(GameManager, NothingOfTheLastSceneLingers) {
    // All of this is written before the load, as if the last scene had ended in the water, wanted
    // and paused. The new scene must clear it rather than fail or stand still on its first frames.
    state.DRIFT_FINISH = kDriftFinishHandled;
    state.DRIFT_FALIED = kDriftFinished;
    shared.VHCCarControllerV2.IN_WATER = shared.WATER_CONTROL.WATER_FALIED = 1;
    shared.POLICE_CONTROL = {1, 3};
    shared.BOOK.BOOK_PICKUP = kPaused;
    setTimeScale(0);
    start(kFreeRideScene);
    EXPECT_TRUE(shown(game->UI));
    EXPECT_FALSE(shown(game->FALIED2));
    EXPECT_EQ(timeScale(), 1);
    EXPECT_EQ(shared.VHCCarControllerV2.IN_WATER, 0);
    EXPECT_EQ(shared.POLICE_CONTROL.WANTED, 0);
}

TEST_F(GameManager, ACompetitionWithoutALevelGoesBackToTheMenu) {
    // No competition exists for this level in the racing scene. The controller logs one error
    // while opening and changes scene in the next frame instead of running without a level.
    state.PARKOVKA_LEVEL_ID = 37;
    start(kRacingScene);
    EXPECT_EQ(loggedErrors().size(), 1u);
    frames(1);
    EXPECT_EQ(sceneIndex(), kMenuScene);
}

TEST_F(GameManager, TheCarWearsItsSavedPaintOrLivery) {
    std::vector<TexturePtr> skins;
    // One list holds 11 paints followed by 26 liveries, so the position in it tells which kind the
    // car wears.
    for (int i = 0; i < 11 + 26; ++i) skins.push_back(makeTexture({}));
    // Livery 0 means paint. Liveries count from 1 and win over paint, so livery 18 is entry 11 +
    // 17 = 28. Livery 27 is past the last one and leaves the car without a texture, written as -1.
    for (const auto [paint, livery, skin] :
         {std::array{3, 0, 3}, {11, 0, 9}, {3, 18, 28}, {3, 27, -1}}) {
        keys::COLOR.set(paint);
        keys::STYLE.set(livery);
        start(kParkingScene, [&] {
            game->paints.assign(skins.begin(), skins.begin() + 11);
            game->liveries.assign(skins.begin() + 11, skins.end());
        });
        EXPECT_EQ(game->CAR_OBJ->get<MeshRenderer>()->material->mainTexture,
                  skin < 0 ? nullptr : skins[skin]);
    }
}

TEST_F(GameManager, DamageShowsOnTheBarAndInSmoke) {
    start(kFreeRideScene);
    // The bar never drops below 0.08 here, so a condition of 0.03 still shows a sliver. Light and
    // heavy smoke exclude each other, and the danger sign goes with the heavy one.
    const struct {
        float condition, fill;
        bool light, heavy;
    } cases[] = {
        {0.4f, 0.4f, true, false}, {0.03f, 0.08f, false, true}, {0.6f, 0.6f, false, false}};
    for (const auto& c : cases) {
        state.CAR_LEVEL_ = c.condition;
        frames(40);
        EXPECT_EQ(game->CAR_LEVEL_IMG->fill, c.fill);
        EXPECT_EQ(shown(game->LIGHT_SMOKE), c.light);
        EXPECT_EQ(shown(game->HARD_SMOKE), c.heavy);
        EXPECT_EQ(shown(game->CAR_DANGER), c.heavy);
    }
}

TEST_F(GameManager, MudGathersInTheDirtAndWashesOffInWater) {
    start(kRallyScene);
    setSpeed(40);
    shared.DIRT_ZONE.GRAZZ = true;
    runFor(2);
    // Alpha goes beyond 1 as mud builds up, so washing has to take off more than a full layer.
    // Both layers must still end at exactly 0, not below.
    EXPECT_GT(game->GRAZZ3->color.a, 1);
    shared.DIRT_ZONE.GRAZZ = false;
    shared.VHCCarControllerV2.IN_WATER = 1;
    runFor(3);
    EXPECT_EQ(game->GRAZZ2->color.a, 0);
    EXPECT_EQ(game->GRAZZ3->color.a, 0);
}

TEST_F(GameManager, TheStartLightsWaitForTheIntro) {
    start(kParkingScene);
    const auto lights = [&] {
        return shown(game->START_1) + shown(game->START_2) + shown(game->START_3);
    };
    // Five seconds under the open intro must not start the lights. The sequence begins when
    // CLOSE_SMS() is called.
    runFor(5);
    game->CLOSE_SMS();
    // The offset samples the lights at 0.2, 1.2, 2.2, 3.2 and 4.2 seconds, away from the moments
    // at which they change.
    runFor(0.2f);
    for (const int expected : {0, 1, 2, 3, 0}) {
        EXPECT_EQ(lights(), expected);
        runFor(1);
    }
    EXPECT_TRUE(shown(game->TIME_));
}

TEST_F(GameManager, APauseRequestStopsTheWorldUntilItIsWithdrawn) {
    start(kFreeRideScene);
    shared.BOOK.BOOK_PICKUP = kPauseRequested;
    frames(1);
    // The back key must not open the phone over a pause that something else asked for.
    pressBack();
    EXPECT_TRUE(timeScale() == 0 && audio::listenerVolume() == 0 && carHeld());
    EXPECT_FALSE(shown(game->UI) || shown(game->MENU_PHONE));
    shared.BOOK.BOOK_PICKUP = kResumeRequested;
    frames(1);
    // Sound returns to the saved master volume, which the fixture sets to 0.8, and not to full
    // volume.
    EXPECT_TRUE(timeScale() == 1 && audio::listenerVolume() == 0.8f && !carHeld() &&
                shown(game->UI));
}

TEST_F(GameManager, TheBackKeyOpensThePhoneAndLeavesPhotoModeButClosesNothing) {
    start(kFreeRideScene);
    pressBack();
    // A second press leaves the phone open, as closing it is left to CLOSE_PHONE().
    pressBack();
    EXPECT_TRUE(shown(game->MENU_PHONE) && timeScale() == 0 && !shown(game->UI));
    game->FOTO_MODE();
    frames(2);
    // Photo mode lets time creep at a fortieth of its speed and frees the car, but keeps the HUD
    // hidden.
    EXPECT_TRUE(timeScale() == 0.025f && !carHeld() && !shown(game->UI));
    EXPECT_TRUE(earned(achievement_photographer));
    pressBack();
    EXPECT_TRUE(shown(game->MENU_PHONE) && timeScale() == 0 && !shown(game->FOTO_BACk));
    game->CLOSE_PHONE();
    frames(1);
    EXPECT_TRUE(shown(game->UI) && timeScale() == 1 && !carHeld());
}

TEST_F(GameManager, ARideFailsInThreeWaysAndThePhoneDoesNotFreeTheCar) {
    // Each cause is paired with a pointer to the panel it must open, resolved on the controller of
    // the current load because game is replaced by every start().
    const std::pair<std::function<void()>, Wire<Object> GAME_MANAGER::*> failures[] = {
        {[] { shared.BANDIT_UI.fill = 1; }, &GAME_MANAGER::BANDIT_FALIED},
        {[] { shared.POLICE_UI.fill = 0.995f; }, &GAME_MANAGER::FALIED},
        {[] { shared.WATER_CONTROL.WATER_FALIED = 1; }, &GAME_MANAGER::FALIED2},
    };
    for (const auto& [cause, panel] : failures) {
        start(kFreeRideScene);
        // Just under the limit the ride goes on. At 0.995 it fails.
        shared.POLICE_UI.fill = 0.98f;
        frames(1);
        EXPECT_FALSE(carHeld());
        cause();
        // The phone is asked for in the same frame as the failure. Closing it would normally
        // resume the ride, so the hold has to survive that.
        pressBack();
        game->CLOSE_PHONE();
        frames(1);
        EXPECT_TRUE(shown((*game).*panel) && carHeld() && !shown(game->UI));
    }
    EXPECT_TRUE(earned(achievement_troublemaker) && earned(achievement_sailor));
}

TEST_F(GameManager, ThePuzzleCountsItsPiecesAndStopsTime) {
    // Each piece counts itself when its object is shown, so the controller must clear PZ before
    // every opening. Without that the second one would read 16 instead of 8.
    struct Piece : Component {
        void onEnable() override { ++shared.GAME_MANAGER.PZ; }
    };
    start(kFreeRideScene, [&] {
        game->PUZZLE_IMG = hidden();
        game->PUZZLE_FOUND = fresh<Text>();
        for (int i = 0; i < 8; ++i) game->PUZZLE_IMG->add<Piece>();
    });
    for (int opening = 0; opening < 2; ++opening) {
        game->SHOW_PUZZLE();
        frames(1);
        EXPECT_EQ(game->PUZZLE_FOUND->text, "Find parts (8 / 30 )");
        EXPECT_EQ(timeScale(), 0);
        game->CLOSE_PUZZLE();
    }
    EXPECT_TRUE(earned(achievement_puzzle_lover) && !earned(achievement_novice_picker));
    EXPECT_EQ(shared.TIMER1.sec, 20);
}

/// Moves its object in every frame step, as an animation or a joint would.
struct Drifter : Component {
    void onFrame() override { object().setLocalPosition(object().localPosition() + Vec3{0, 1, 0}); }
};

TEST_F(GameManager, APinnedPieceKeepsItsPlaceInItsParentAndALayeredOneItsLayer) {
    Ref<Object> parent, pinned, child;
    // The pin and the layer are added after the child gets its layer 5, so the last check shows
    // that LAYER_ changes its own object and not the children.
    load(kParkingScene, [&] {
        parent = Object::create("parent");
        pinned = parent->addChild("pinned", {1, 2, 3});
        child = pinned->addChild("child");
        child->layer = 5;
        pinned->add<LOCK_POS>();
        pinned->add<LAYER_>();
        pinned->add<Drifter>();  // steps after the pin, so only a late step can undo it
    });
    frames(3);
    EXPECT_EQ(pinned->localPosition(), Vec3(1, 2, 3)) << "pinned after the frame steps";
    // The pin holds the place relative to the parent: 10 + 1 gives x = 11 in the world, while a
    // pin in world space would have left it at 1.
    parent->setPosition({10, 0, 0});
    frames(1);
    EXPECT_EQ(pinned->position(), Vec3(11, 2, 3)) << "carried by its parent";
    EXPECT_EQ(pinned->layer, 1);
    EXPECT_EQ(child->layer, 5);
}

}  // namespace
}  // namespace tamrin
