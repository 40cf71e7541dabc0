/*
 * Checks when a police chase starts, how it ends, and what the arrest bar, road blocks, wanted
 * sign and fine show meanwhile. The patrol, the post and the cordon share one car, and they work
 * together through the chase and wanted values in shared. Tests set those values, place the camera
 * with stand(), and then call a trigger or run frames.
 */
#include "world/police/police.h"

#include <set>

#include "platform/ui/graphics.h"
#include "support/engine_test.h"
#include "support/stand_ins.h"
#include "world/police/police_displays.h"
#include "world/police/road_block.h"

namespace tamrin {
namespace {

/// A patrol car that cannot move, and a camera that the test puts at a distance from it.
class Police : public EngineTest {
protected:
    /// Keeps the car's own controller out of it.
    struct Idle : VHCCarControllerV2 {
        // These empty hooks replace the controller's own, so it can be wired to the patrol without
        // a complete car around it.
        void onCreate() override {}
        void onDisable() override {}
        void onFirstFrame() override {}
        void onPhysics() override {}
        void onFrame() override {}
        void onDraw() override {}
    };
    struct Parked : VHCAICarController3 {
        void onFirstFrame() override {}
        void onPhysics() override {}
    };

    Police() {
        load(kFreeRideScene, [this] {
            player = &addPlayerCollider();
            addMainCamera();
            Object& car = Object::create("Patrol car");
            auto& controller = car.add<Idle>();
            controller.rigid = car.ensure<RigidBody>();
            // A kinematic body is not moved by forces, so distances from the car depend on the
            // camera alone.
            controller.rigid->kinematic = true;
            // One wheel collider serves as all four, and below the car itself serves as each
            // wheel's transform; the wiring only has to be complete.
            controller.FrontLeftWheelCollider = controller.FrontRightWheelCollider =
                controller.RearLeftWheelCollider = controller.RearRightWheelCollider =
                    car.addChild("Wheel").add<WheelCollider>();
            controller.FrontLeftWheelTransform = controller.FrontRightWheelTransform =
                controller.RearLeftWheelTransform = controller.RearRightWheelTransform = car;
            patrol = &car.add<POLICE_AI>();
            patrol->AI = controller;
            patrol->SCRIPT = car.add<Parked>();
            for (auto* part : {&patrol->UI, &patrol->LIGHT, &patrol->LIGHTS1, &patrol->LIGHTS2})
                *part = Object::create("Part");
            post = &Object::create("Post").add<POLICE_CONTROL>();
            post->CAR = car;
            post->WANTED_IMG = Object::create("Wanted");
            cordon = &post->object().add<police_ai2>();
            cordon->CAR = car;
        });
    }

    // Only the camera moves; the player's collider stays far off, and its triggers are called by
    // hand.
    void stand(float metres, float kmh) {
        mainCamera()->object().setPosition({metres, 0, 0});
        shared.VHCCarControllerV2.my_speed = kmh;
    }

    // Refers into shared, so writing it starts or ends a chase for all the police parts.
    int& chase = shared.GAME_MANAGER.CHASE;
    Collider* player = nullptr;
    POLICE_AI* patrol = nullptr;
    POLICE_CONTROL* post = nullptr;
    police_ai2* cordon = nullptr;
};

TEST_F(Police, ChaseTheSpeedingAndTheWanted) {
    const struct {
        float kmh;
        // 100 km/h is the lowest speed that starts a chase. A mission prevents it even then, while
        // a wanted player is chased at 5 km/h.
        int wanted, mission, chase;
    } cases[] = {{99, 0, 0, 0}, {100, 0, 0, 1}, {100, 0, 1, 0}, {5, 1, 0, 1}};
    for (const auto& row : cases) {
        chase = 0;
        stand(10, row.kmh);
        shared.POLICE_CONTROL.WANTED = row.wanted;
        shared.MISSION_MANAGER.BUSY = row.mission;
        patrol->onTriggerStay(*player);
        EXPECT_EQ(chase, row.chase) << row.kmh;
    }
}

TEST_F(Police, TheArrestBarFillsInSixSecondsAndDrainsInEight) {
    chase = 1;
    stand(10, 30);
    // At 30 km/h the bar must not fill, even 10 m from the car.
    runFor(1);
    EXPECT_EQ(shared.POLICE_UI.fill, 0);
    stand(10, 0);
    runFor(3);
    // Three of the six seconds fill half the bar. Two of the eight then drain a quarter, which
    // leaves 0.25.
    EXPECT_NEAR(shared.POLICE_UI.fill, 0.5f, 0.01f);
    stand(30, 50);
    runFor(2);
    EXPECT_NEAR(shared.POLICE_UI.fill, 0.25f, 0.01f);
    EXPECT_TRUE(shown(patrol->UI));
    // The panel goes during this second, though at that rate an eighth of the bar would still be
    // left.
    runFor(1);
    EXPECT_FALSE(shown(patrol->UI));
}

TEST_F(Police, AChaseWhoseCarIsHiddenEndsAsAnEscape) {
    cordon->onTriggerEnter(*player);
    frames(2);
    ASSERT_TRUE(shown(patrol->LIGHT));
    // The mission takes the car away, and the chase must end with the player wanted, not caught.
    shared.MISSION_MANAGER.BUSY = 1;
    frames(100);
    EXPECT_EQ(chase, 0);
    EXPECT_EQ(shared.POLICE_CONTROL.WANTED, 1);
    cordon->onTriggerEnter(*player);
    EXPECT_EQ(chase, 0) << "there is no car to drive it";
}

TEST_F(Police, ARoadBlockGoesUpOnceUntilTheWantedTimeRunsOut) {
    int blocks = 0;
    auto& trigger = *instantiate([&](Object& object) {
                         object.tag = kRoadBlockTag;
                         object.add<BoxCollider>(Vec3(1)).setTrigger(true);
                         // In place of a real road block, a function that counts how often one is
                         // put up.
                         object.add<POLICE_TRIGGER>().OBJ = [&](Object&) { ++blocks; };
                     }).get<POLICE_TRIGGER>();
    // Drives through the trigger 30 times and returns the total so far, not the blocks of this
    // call. One block after 30 passes therefore means that it goes up once.
    const auto passOften = [&](int chased, float kmh) {
        chase = chased;
        stand(100, kmh);
        for (int i = 0; i < 30; ++i) trigger.onTriggerEnter(*player);
        return blocks;
    };
    EXPECT_EQ(passOften(0, 90), 0);
    EXPECT_EQ(passOften(1, 50), 0);
    // 51 km/h is enough and 50 is not, and without a chase even 90 brings no block.
    EXPECT_EQ(passOften(1, 51), 1);

    frames(1);
    // Ends the chase by distance, 161 m from the car, which starts the wanted time.
    stand(161, 90);
    frames(15);
    ASSERT_EQ(chase, 0);
    // The sign must still be on after about 235 s and gone by 245, so the wanted time ends in
    // between.
    runFor(235);
    EXPECT_TRUE(shown(post->WANTED_IMG));
    runFor(10);
    EXPECT_FALSE(shown(post->WANTED_IMG));
    // The total of 2 means one more block: the same trigger works again once the wanted time is
    // over.
    EXPECT_EQ(passOften(1, 90), 2);
}

TEST_F(Police, TheWantedSignHidesDuringAChaseAndBehindTheBadge) {
    post->COMPLETE_IMG = Object::create("Badge");
    const struct {
        // The sign needs a wanted player, no chase and no badge; each of the last three rows
        // breaks one of these.
        int wanted, chased;
        bool badge, sign;
    } cases[] = {
        {1, 0, false, true}, {1, 1, false, false}, {1, 0, true, false}, {0, 0, false, false}};
    for (const auto& row : cases) {
        stand(100, 50);
        shared.POLICE_CONTROL.WANTED = row.wanted;
        chase = row.chased;
        setShown(post->COMPLETE_IMG, row.badge);
        frames(50);
        EXPECT_EQ(shown(post->WANTED_IMG), row.sign) << "case " << &row - cases;
    }
}

TEST_F(Police, TheFineIsDrawnOnceItsTextIsOnAndThenKept) {
    std::set<int> fines;
    for (int i = 0; i < 20; ++i) {
        Text& text = *instantiate([](Object& panel) {
                          // The text starts switched off, so that the fine cannot be drawn before
                          // the test turns it on.
                          panel.add<Text>().setEnabled(false);
                          panel.add<police_money>();
                      }).get<Text>();
        frames(2);
        EXPECT_EQ(text.text, "") << "while its text is off";
        text.setEnabled(true);
        frames(1);
        const std::string fine = text.text;
        ASSERT_TRUE(fine.ends_with(" RUB")) << fine;
        // stoi stops at the space, so "2350 RUB" gives 2350.
        const int roubles = std::stoi(fine);
        EXPECT_TRUE(roubles >= 1000 && roubles <= 4999) << fine;
        fines.insert(roubles);
        // Turning the text off and on again must not draw a second fine.
        text.setEnabled(false);
        frames(1);
        text.setEnabled(true);
        frames(3);
        EXPECT_EQ(text.text, fine);
    }
    // Twenty draws from 4000 amounts seldom repeat, so a fixed or barely varying fine would fail
    // here.
    EXPECT_GT(fines.size(), 10u);
}

}  // namespace
}  // namespace tamrin
