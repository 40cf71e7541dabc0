/*
 * Puts traffic spawn points, cars and lights into small free-ride scenes and checks how they act
 * on shared state and on scene objects. Each scene is built inside load, which also keeps pointers
 * to the parts under test. The tests then call trigger and collision handlers directly, or let
 * frames pass, and read the result through those pointers.
 */
#include "world/traffic/traffic.h"

#include "support/engine_test.h"
#include "support/stand_ins.h"
#include "world/distance_switch.h"
#include "world/traffic/traffic_car.h"
#include "world/traffic/traffic_light.h"

namespace tamrin {
namespace {

using Traffic = EngineTest;

TEST_F(Traffic, APointSpawnsOncePerPassageAtSpeed) {
    Collider* player = nullptr;
    TRAFFIC_POINT* point = nullptr;
    int spawned = 0;
    load(kFreeRideScene, [&] {
        player = &addPlayerCollider();
        point = &Object::create("Point").add<TRAFFIC_POINT>();
        point->TRAFFIC_CARS = {[&](Object&) { ++spawned; }};
    });
    // The rows run in order against one point and the totals add up, so moving a row changes the
    // counts expected after it. 40 km/h spawns nothing, 41 does.
    const struct {
        const char* what;
        float kmh, pause;
        bool miniGame, leftFirst;
        int total;
    } passages[] = {
        {"too slow", 40, 0, false, true, 0},    {"in a mini-game", 80, 0, true, true, 0},
        {"too soon", 80, 0.5f, false, true, 0}, {"fast enough", 41, 0, false, true, 1},
        {"never left", 80, 0, false, false, 1}, {"again", 80, 0, false, true, 2}};
    for (const auto& passage : passages) {
        shared.VHCCarControllerV2.my_speed = passage.kmh;
        // A spawn leaves this timer at 2, so each row sets it afresh. Otherwise the "never left"
        // row could be held back by the timer instead of by the missing exit.
        shared.GAME_MANAGER.TRAFFIC_TIMER = passage.pause;
        shared.MINIGAME_ZONE.IN_RALLY_GAME = passage.miniGame;
        if (passage.leftFirst) point->onTriggerExit(*player);
        point->onTriggerEnter(*player);
        EXPECT_EQ(spawned, passage.total) << passage.what;
    }
    EXPECT_EQ(shared.GAME_MANAGER.TRAFFIC_TIMER, 2);

    instantiate([](Object& other) {
        other.add<BoxCollider>(Vec3(2));
        other.ensure<RigidBody>();
    });
    frames(2);
    point->spawn();
    EXPECT_EQ(spawned, 2) << "on top of another car";
}

TEST_F(Traffic, ACarWrapsRoundItsRouteAndStopsForGoodWhenHit) {
    Collider* player = nullptr;
    AI_Traffic_Car_PRO* car = nullptr;
    load(kFreeRideScene, [&] {
        player = &addPlayerCollider();
        Object& route = Object::create(kTrafficRoute);
        route.addChild("Point", {50, 0, 50});
        route.addChild("Point", {0, 0, 3});
        Object& object = Object::create("Car");
        object.ensure<RigidBody>();
        car = &object.add<AI_Traffic_Car_PRO>();
        for (auto* wheel : {&car->F_L_Wheel, &car->F_R_Wheel, &car->B_L_Wheel, &car->B_R_Wheel})
            *wheel = object.addChild("Wheel").add<WheelCollider>();
        car->BreakeLight = object.addChild("Brake");
        car->COLLISION_LIGHTS = object.addChild("Hazard");
        car->currentWaypoint = 1;
    });
    frames(3);
    EXPECT_EQ(car->currentWaypoint, 1);
    // Seen from the origin, (50, 0, 50) lies at 45 degrees, so the sideways share of its direction
    // is √0.5 and the angle about 17.7. The point at (0, 0, 3) is straight ahead and would give no
    // steering.
    EXPECT_NEAR(car->F_L_Wheel->steerAngle, 25 * std::sqrt(0.5f), 0.1f);

    car->onCollision({*player, *player, Vec3(0), {{}}});
    runFor(10);
    // The second hit restarts the hazard lights' time: they still burn 25.9 s after the first hit
    // and go out between 15.9 and 16.2 s after the second.
    car->onCollision({*player, *player, Vec3(0), {{}}});
    runFor(15.9f);
    EXPECT_TRUE(shown(car->COLLISION_LIGHTS));
    runFor(0.3f);
    EXPECT_FALSE(shown(car->COLLISION_LIGHTS));
    EXPECT_TRUE(shown(car->BreakeLight));
    EXPECT_GT(car->B_R_Wheel->brakeTorque, 1e13f);
}

TEST_F(Traffic, ACarGoesOnlyBeyond250Metres) {
    Ref<Object> near, far;
    load(kFreeRideScene, [&] {
        Object& camera = addMainCamera();
        // As children of the camera, the cars have their offsets as distances from it. A Ref reads
        // false once its object is destroyed.
        near = camera.addChild("Car", {250, 0, 0}).add<TRAFFIC_DESTROYS>().object();
        far = camera.addChild("Car", {251, 0, 0}).add<TRAFFIC_DESTROYS>().object();
    });
    frames(300);
    EXPECT_TRUE(near);
    EXPECT_FALSE(far);
}

TEST_F(Traffic, ALightBlinksYellowAtNightAndCyclesByDay) {
    TrafficLight* light = nullptr;
    Object* night = nullptr;
    load(kFreeRideScene, [&] {
        night = &Object::create("GAME_MANAGMENT").addChild("TLL");
        light = &Object::create("Light").add<TrafficLight>();
        for (auto* lamp : {&light->Red, &light->Yellow, &light->Green})
            *lamp = light->object().addChild("Lamp");
    });
    // Takes one letter a second, 20 frames into each 60. Red counts 1, yellow 2 and green 4, so
    // red with yellow is 3 and picks O; a question mark would mean red and green together.
    const auto watch = [&](int seconds) {
        std::string seen;
        for (int i = 0; i < seconds; ++i) {
            frames(20);
            seen +=
                ".RYOG?L?"[shown(light->Red) + 2 * shown(light->Yellow) + 4 * shown(light->Green)];
            frames(40);
        }
        return seen;
    };
    EXPECT_EQ(watch(3), "Y.Y");
    hide(night);
    // L is green with yellow, and O red with yellow.
    EXPECT_EQ(watch(36), ".GGGGGGGGGGGGGGGGG.G.GLRRRRRRR.R.ROG");
}

}  // namespace
}  // namespace tamrin
