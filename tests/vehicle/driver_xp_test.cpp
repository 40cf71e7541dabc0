/*
 * Checks how driving earns a level and its upgrade panel, and how a repair point mends a car.
 * Saved keys outlast a scene load, so a test sets them, calls drive() to build a fresh scene, and
 * reads them back afterwards. The repair test calls the trigger directly in place of a collision.
 */
#include "vehicle/driver_xp.h"

#include "data/keys.h"
#include "data/tags.h"
#include "support/engine_test.h"
#include "vehicle/repair_point.h"

namespace tamrin {
namespace {

class Experience : public EngineTest {
protected:
    void drive(float kmh, float rpm) {
        shared.VHCCarControllerV2.my_speed = kmh;
        shared.VHCCarControllerV2.my_rpm = rpm;
        load(kFreeRideScene, [this] {
            const auto part = []() -> Object& { return Object::create("part"); };
            xp = part().add<DRIVER_XP>();
            for (Wire<Object>* object : {&xp->XP_PANEL, &xp->BUTTON_SHOW, &xp->BUTTON_HIDE, &xp->UI,
                                         &xp->UPGRADE_PANEL, &xp->UPGRADE_PANEL_OK, &xp->UPGR_WIN})
                *object = part();
            for (auto& row : xp->rows) row = {part().add<Image>(), part().add<Button>(), part()};
            xp->XP_LINE = part().add<Image>();
            xp->PLAYER_LEVEL_TEXT = part().add<Text>();
            // The panel has to start hidden, since its being shown is what levelsUpWithin() takes
            // for a level-up.
            hide(xp->UPGRADE_PANEL);
        });
    }
    bool levelsUpWithin(float duration) {
        runFor(duration);
        return shown(xp->UPGRADE_PANEL);
    }

    Ref<DRIVER_XP> xp;
};

TEST_F(Experience, ALevelTakesAMinuteOfFastDrivingForEachLevelHeld) {
    // Level 3 must not rise within 3 * 59 - 1 = 176 s but must by 182 s, so it takes about three
    // minutes. Saved levels of 0 and -4 take as long as level 1.
    for (const auto [saved, minutes] : {std::array{1, 1}, {3, 3}, {0, 1}, {-4, 1}}) {
        keys::PLAYER_LEVEL.set(saved);
        keys::XP.set(0);
        drive(61, 2300);
        EXPECT_FALSE(levelsUpWithin(minutes * 59.f - 1));
        EXPECT_TRUE(levelsUpWithin(minutes + 3.f));
    }
    keys::XP.set(0);
    // Each pair has one value on its bound and the other well above: 60 km/h and 2200 rpm do not
    // count yet, and both bounds must be passed.
    for (const auto [kmh, rpm] : {std::array{60.f, 5000.f}, {100.f, 2200.f}}) {
        drive(kmh, rpm);
        EXPECT_FALSE(levelsUpWithin(70));
    }
}

TEST_F(Experience, ALevelUpIsGrantedOnceAndOnlyWhenItsPanelCloses) {
    keys::XP.set(1);
    keys::ENGINE.set(9);
    // The first round leaves the panel open, so nothing is saved and the reloaded scene offers the
    // same level-up again.
    for (const bool closes : {false, true}) {
        drive(0, 0);
        ASSERT_TRUE(levelsUpWithin(10));
        EXPECT_EQ(shared.BOOK.BOOK_PICKUP, kPauseRequested);
        // The engine was saved at 9, so its row cannot be picked.
        EXPECT_FALSE(xp->rows[DRIVER_XP::kEngine].button->interactable);
        xp->UPGRADE_BRAKE();
        // One pick locks the other rows too: a level gives one upgrade.
        EXPECT_FALSE(xp->rows[DRIVER_XP::kSpeed].button->interactable);
        if (closes) xp->CLOSE_UPGARDE_PANEL();
        EXPECT_EQ(keys::BRAKE.get(), closes ? 1 : 0);
        EXPECT_EQ(keys::PLAYER_LEVEL.get(), closes ? 2 : 1);
        EXPECT_EQ(keys::PROGRESS.get(), closes ? 0.383f : 0);
    }
    // Closing the panel has used up the XP, so a new scene brings no second panel.
    drive(0, 0);
    EXPECT_FALSE(levelsUpWithin(10));
}

TEST_F(Experience, ThePanelWaitsForTheHudAndNeverComesToAFullyUpgradedCar) {
    keys::XP.set(1);
    drive(0, 0);
    hide(xp->UI);
    EXPECT_FALSE(levelsUpWithin(5));
    // With all five upgrades at 9, even 130 s of fast driving must not open the panel.
    for (const IntKey key : {keys::MAX_SPEED, keys::STEER, keys::ENGINE, keys::BRAKE, keys::CARCAS})
        key.set(9);
    drive(100, 4000);
    EXPECT_FALSE(levelsUpWithin(130));
}

using RepairPoint = EngineTest;

TEST_F(RepairPoint, MendsADamagedCarAndRestsForFiveRealSeconds) {
    load(kFreeRideScene,
         [] { Object::create("point").add<REPAIR_CAR>().MESH = Object::create("model"); });
    Collider& car = Object::create("car").add<SphereCollider>(1.f);
    car.object().tag = kPlayerTag;
    REPAIR_CAR& point = *find<REPAIR_CAR>();
    const auto conditionAfterVisit = [&](float before) {
        shared.GAME_MANAGER.CAR_LEVEL_ = before;
        point.onTriggerEnter(car);
        return shared.GAME_MANAGER.CAR_LEVEL_;
    };
    // An undamaged car is not served: the model stays and no rest begins, so the next visit can
    // mend at once.
    conditionAfterVisit(1);
    EXPECT_TRUE(shown(point.MESH));
    EXPECT_EQ(conditionAfterVisit(0.999f), 1);
    // With game time stopped, only a rest counted in real time can end. At 4.9 s the car stays at
    // 0.5, at 5.1 s it is mended.
    setTimeScale(0);
    runFor(4.9f);
    EXPECT_EQ(conditionAfterVisit(0.5f), 0.5f);
    runFor(0.2f);
    EXPECT_EQ(conditionAfterVisit(0.5f), 1);
}

}  // namespace
}  // namespace tamrin
