// The player's car, driven by its own controls.

#include <gtest/gtest.h>

#include "data/keys.h"
#include "platform/render/light.h"
#include "playtest/proving_ground.h"
#include "vehicle/controls.h"

namespace tamrin {
namespace {

// Gives a signed angle, so a car that has turned slightly left reads -10 and not 350.
float headingOf(const ProvingGround& track) {
    return deltaAngle(0, track.player.car->eulerAngles().y);
}

TEST(Driving, TheBrakeReversesTheAutomaticAndTheGasTakesItForwardAgain) {
    ProvingGround track;
    track.hold("brake");
    track.runFor(12);
    EXPECT_TRUE(shared.VHCCarControllerV2.GEAR);
    // The forward velocity is in metres a second and negative when rolling back, hence the factor
    // and the sign.
    EXPECT_NEAR(track.controller().forwardVelocity() * kKmhPerMetreASecond, -44, 6);
    EXPECT_GT(track.controller().reverseLights[0]->intensity, 0.9f);
    track.release("brake");
    track.hold("gas");
    track.runFor(8);
    // The car was rolling backwards when the gas went down, so a positive speed shows that it
    // stopped and changed direction by itself.
    EXPECT_GT(track.controller().forwardVelocity(), 5);
}

TEST(Driving, TheManualGearboxShiftsOnlyWhenTold) {
    ProvingGround track{{.settings = [] { keys::GEAR.set(1); }}};
    const VHCCarControllerV2& car = track.controller();
    // Waits 0.3 s after the tap so that the shift is over before the gear is read. Reverse has its
    // own flag apart from the gear number, and is reported here as -1.
    const auto shift = [&](const char* button) {
        track.tap(button);
        track.runFor(0.3f);
        return car.reverseGear ? -1 : car.currentGear;
    };
    track.hold("gas");
    track.runFor(8);
    // Eight seconds of full gas would make an automatic change up; here the gear must stay at its
    // first index, 0.
    EXPECT_EQ(car.currentGear, 0);
    // The repeated 3 is a shift up in top gear, which must change nothing.
    for (const int gear : {1, 2, 3, 3}) EXPECT_EQ(shift("SHIFT_UP"), gear);
    // Reverse lies one step below gear 0, so the fourth shift down has to select it.
    for (const int gear : {2, 1, 0, -1}) EXPECT_EQ(shift("SHIFT_DOWN"), gear);
    EXPECT_EQ(shift("SHIFT_UP"), 0);
}

TEST(Driving, EachWayOfSteeringShowsItsOwnControlsAndAnswersTheKeys) {
    for (const int control : {0, 1, 2}) {
        SCOPED_TRACE(control);
        ProvingGround track{{.settings = [=] { keys::CONTROL.set(control); }}};
        EXPECT_EQ(track.visible("left"), control == 0);
        EXPECT_EQ(track.visible("wheel"), control == 1);
        EXPECT_FALSE(track.visible("SHIFT_UP"));
        const float brakeX =
            track.controller().brakePedalUI->object().get<Rect>()->screenPosition().x;
        // Only the third way of steering puts the brake pedal to the left of x 640.
        EXPECT_EQ(brakeX < 640, control == 2);
        // The keys are reported straight to the input layer, so they have to work whichever
        // controls are on the screen.
        input::reportKey(Key::Up, true);
        input::reportKey(Key::Right, true);
        track.runFor(2);
        EXPECT_GT(headingOf(track), 30);
    }
}

TEST(Driving, AFingerWindsTheWheelPastTheBottomAndItCentresWhenLetGo) {
    ProvingGround track{{.settings = [] { keys::CONTROL.set(1); }}};
    const Vec2 centre = track.controller().touchWheel->object().get<Rect>()->screenArea().centre();
    Vec2 finger{0};
    // The finger circles in steps of 6 degrees and passes 180, where a signed angle jumps from
    // plus to minus. A wheel that read the angle directly, instead of adding up the turns, would
    // flip to the other side there.
    for (float angle = 0; angle <= 216; angle += 6) {
        finger = centre + directionOf(angle) * 90.0f;
        // The same finger id is used from beginning to end, and only the first report is a new
        // touch, so the wheel sees one unbroken drag.
        input::reportTouch(9, angle == 0 ? Touch::Phase::Began : Touch::Phase::Moved, finger);
        track.frames(3);
    }
    // 216 degrees give 0.8, which puts full lock at 270; the tolerance amounts to about 3 degrees.
    EXPECT_NEAR(track.controller().steerInput, 0.8f, 0.011f);
    input::reportTouch(9, Touch::Phase::Ended, finger);
    track.runFor(0.6f);
    EXPECT_EQ(track.controller().steerInput, 0);
}

TEST(Driving, ThePedalBrakesByTheGearAndTheHandbrakeTakesOnlyTheRear) {
    ProvingGround track;
    VHCCarControllerV2& car = track.controller();
    car.AIController = true;  // so that nothing else writes the pedals
    // Read before the cases run, as the unit for the torques expected below.
    const float full = car.brake;
    struct Case {
        const char* name;
        float pedal, handbrake;
        bool reverse, automatic;
        // Going forwards, a full pedal gives the rear half of the front's torque. The handbrake
        // puts nine times the full torque on the rear and leaves the front as it was. In automatic
        // reverse the pedal brakes nothing, because there it drives the car backwards.
        float front, rear;  // brake torque afterwards
    };
    // In this order: a pedal exactly on its threshold and the handbrake leave what came before.
    for (const Case c : {Case{"forwards", 1, 0, false, true, full, full / 2},
                         {"on the threshold", 0.1f, 0, false, true, full, full / 2},
                         {"handbrake", 0, 2, false, true, full, full * 9},
                         {"let off", 0.05f, 0, false, true, 0, 0},
                         {"manual reverse", 0.5f, 0, true, false, full / 2, full / 2},
                         {"automatic reverse", 1, 0, true, true, 0, 0}}) {
        SCOPED_TRACE(c.name);
        car.brakeInput = c.pedal;
        car.handbrakeInput = c.handbrake;
        car.reverseGear = c.reverse;
        car.automaticGear = c.automatic;
        // The frame is as long as one physics step, so the new inputs reach the wheels before the
        // torques are read.
        track.frames(1, kPhysicsStep);
        EXPECT_FLOAT_EQ(car.FrontLeftWheelCollider->brakeTorque, c.front);
        EXPECT_FLOAT_EQ(car.FrontRightWheelCollider->brakeTorque, c.front);
        EXPECT_FLOAT_EQ(car.RearLeftWheelCollider->brakeTorque, c.rear);
        EXPECT_FLOAT_EQ(car.RearRightWheelCollider->brakeTorque, c.rear);
    }
}

TEST(Driving, EveryHoldStopsTheCarInLineAndKeepsItStillOnASlopeAtAnyFrameRate) {
    // Each strength is tried at 60 and at 20 frames a second, since a hold that depends on the
    // frame length could creep or shake at one of them.
    for (const float hold : {1100.0f, 9999.0f, 1111111.0f})
        for (const float frame : {1.0f / 60, 1.0f / 20}) {
            SCOPED_TRACE(testing::Message() << hold << " " << frame);
            ProvingGround track{{.slope = 0.1f}};
            track.release("handbrake");
            // Stops the whole test if the car does not get up to speed, because a car that had
            // barely moved would prove nothing about stopping.
            ASSERT_TRUE(track.accelerateTo(50));
            VHCCarControllerV2& car = track.controller();
            car.mobileController = car.canControl = false;
            const auto holdFor = [&](float duration) {
                for (float time = 0; time < duration; time += frame) {
                    // Written again before each frame, for as many frames as fill the duration:
                    // 140 for 7 s at 20 a second.
                    car.handbrakeInput = hold;
                    track.frames(1, frame);
                }
            };
            car.AIController = true;  // so that nothing else writes the handbrake
            car.gasInput = 0;
            holdFor(7);
            const Vec3 stopped = track.position();
            holdFor(10);
            // After 7 s to come to rest, the car may move less than 5 mm in the next 10 s.
            EXPECT_LT(glm::distance(stopped, track.position()), 0.005f);
            EXPECT_NEAR(headingOf(track), 0, 4);
        }
}

TEST(Driving, TheVignetteAndTheStartLightsHoldTheCar) {
    ProvingGround track{{.scene = kRacingScene}};
    track.hold("gas");
    // The two holds are tried one after the other: first the start timer at 0, then the vignette
    // with the timer already at 4. The gas stays down throughout, so either one failing lets the
    // car roll.
    shared.GAME_MANAGER.start__race_timer = 0;
    track.runFor(2);
    track.player.vignette->setEnabled(true);
    shared.GAME_MANAGER.start__race_timer = 4;
    track.runFor(2);
    // Only the ground plan counts, so the car may settle on its springs.
    EXPECT_LT(glm::length(planOf(track.position())), 0.02f);
    EXPECT_EQ(shared.TIMER.race_start, 0);
    track.player.vignette->setEnabled(false);
    track.runFor(1);
    // With both holds gone, the race must begin within a second.
    EXPECT_EQ(shared.TIMER.race_start, 1);
}

TEST(Driving, UpgradesCountInFreeRideOnlyAndOnlyWithinTheirRange) {
    struct Case {
        SceneId scene;
        int level;
        float topKmh;
    };
    // Level 9 adds 5 km/h a level to the basic 110, which makes 155. Level 12 is out of range and
    // counts as no upgrade, not as the highest one, and the racing scene ignores even a valid
    // level.
    for (const Case c :
         {Case{kFreeRideScene, 9, 155}, {kFreeRideScene, 12, 110}, {kRacingScene, 9, 110}}) {
        ProvingGround track{{.scene = c.scene, .settings = [c] {
                                 keys::MAX_SPEED.set(c.level);
                                 keys::ENGINE.set(c.level);
                             }}};
        track.hold("gas");
        track.runFor(40);
        EXPECT_NEAR(playerSpeed(), c.topKmh, 1) << c.scene << " " << c.level;
    }
}

TEST(Driving, NitroBurnsItsTankInThreeSecondsAndMustRefill) {
    ProvingGround track{{.settings = [] { keys::ZADANIE[6].set(1); }}};
    // A reference, so each check below reads the tank as it is at that moment.
    const float& tank = shared.BOOST_BUTTON.BOOST_FILL;
    track.runFor(13);
    EXPECT_NEAR(tank, 1, 0.01f);
    track.accelerateTo(55);
    track.hold("nitro");
    // Slightly longer than the three seconds a full tank lasts, so that it runs out while the
    // button is still held.
    track.runFor(3.3f);
    EXPECT_GT(playerSpeed(), 85);
    // A spent tank stands below zero, so refilling it takes longer than the way from 0 to 1.
    EXPECT_LT(tank, -0.1f);
    EXPECT_EQ(shared.VHCCarControllerV2.BOOST_, 1);
}

TEST(Driving, IceSwapsTheDrivenWheelsOnTheWinterMapOnly) {
    for (const MapCode map : {kWinterMap, kSummerMap}) {
        ProvingGround track{{.map = map, .ground = groundPhysics().ice}};
        track.accelerateTo(20);
        EXPECT_EQ(shared.VHCCarControllerV2.ON_ICE, map == kWinterMap);
        // Off the winter map the rear left wheel gets no forward drive even on ice, so torque
        // there shows that the driven wheels were swapped.
        EXPECT_EQ(track.controller().RearLeftWheelCollider->motorTorque > 0, map == kWinterMap);
    }
}

TEST(Driving, AnOverturnedCarIsPutBackOnItsWheels) {
    ProvingGround track;
    // Rolled by 180 degrees, the car starts on its roof, lifted clear of the ground and turned
    // sideways.
    track.player.car->setPose({0, 1.6f, 0}, euler(0, 70, 180));
    track.runFor(8);
    // An upward part above 0.99 means a tilt of less than about 8 degrees.
    EXPECT_GT(track.player.car->up().y, 0.99f);
    // Being upright is not enough: the car must also be able to drive off again.
    EXPECT_TRUE(track.accelerateTo(30));
}

}  // namespace
}  // namespace tamrin
