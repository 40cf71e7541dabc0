/*
 * Checks the animals and passing aircraft of the world by letting them move for simulated seconds
 * and comparing positions. Scenes are built through load(), which fills raw pointers that hold
 * until the next load. The main camera stands for the viewer's distance, while the player's
 * collider is handed to trigger calls or moved about as the car.
 */
#include "platform/audio/audio.h"
#include "platform/physics/character_controller.h"
#include "support/engine_test.h"
#include "support/stand_ins.h"
#include "world/ambient.h"
#include "world/animals/roaming.h"
#include "world/animals/wandering.h"

namespace tamrin {
namespace {

using Animals = EngineTest;

TEST_F(Animals, OneWandersNearHomeWhileTheCameraIsNearAndDiesOnlyIfHitFast) {
    Collider* player = nullptr;
    WanderBehavior* cow = nullptr;
    load(kFreeRideScene, [&] {
        player = &addPlayerCollider();
        addMainCamera();
        Object& object = Object::create("Cow");
        object.add<Animator>();
        object.add<CharacterController>(0.4f, 1.4f);
        object.add<BoxCollider>(Vec3(3)).setTrigger(true);
        cow = &object.add<WanderBehavior>();
        cow->DEATH_ANIM = std::make_shared<AnimationClip>();
        object.add<ANIMAL_CONTROL>();
    });
    // Gives a change of camera or health 200 frames to take effect, then adds up 40 steps of one
    // second each. The cow was created at the origin, so the length of its position is its
    // distance from home.
    const auto metresWalked = [&] {
        frames(200);
        float metres = 0;
        for (int i = 0; i < 40; ++i) {
            const Vec3 before = cow->object().position();
            runFor(1);
            metres += glm::distance(before, cow->object().position());
            EXPECT_LE(glm::length(cow->object().position()), cow->wanderRadius);
        }
        return metres;
    };
    EXPECT_GT(metresWalked(), 15);
    // At 170 m the cow must stand quite still, not just walk less.
    mainCamera()->object().setPosition({170, 0, 0});
    EXPECT_EQ(metresWalked(), 0);
    mainCamera()->object().setPosition(Vec3(0));
    // The slow hit has to come first, as the cow does not recover from the fast one: 30 km/h
    // leaves it walking, 31 kills it.
    for (const float kmh : {30.0f, 31.0f}) {
        shared.VHCCarControllerV2.my_speed = kmh;
        cow->onTriggerEnter(*player);
        EXPECT_EQ(metresWalked() > 0, kmh == 30);
    }
    EXPECT_EQ(cow->object().get<Animator>()->clip(), cow->DEATH_ANIM);
    EXPECT_FALSE(cow->object().get<CharacterController>()->enabled());
}

TEST_F(Animals, ARoamerVeersByAtMostItsLimitWithinOneTurn) {
    Wander1* pig = nullptr;
    load(kFreeRideScene, [&] {
        Object& object = Object::create("Pig");
        object.add<CharacterController>(0.4f, 1);
        pig = &object.add<Wander1>();
    });
    // The bounds are clamped to 0..360, not wrapped round.
    const struct {
        // Each heading may change by 30 either way: 10 gives -20 to 40, cut to 0 to 40, and 350
        // gives 320 to 380, cut to 320 to 360.
        float heading, low, high;
    } cases[] = {{10, 0, 40}, {180, 150, 210}, {350, 320, 360}};
    for (const auto& c : cases) {
        float low = 360, high = 0;
        for (int i = 0; i < 300; ++i) {
            // Set again before every draw, or the turns would add up and leave the bounds.
            pig->heading = c.heading;
            pig->NewHeadingRoutine();
            low = std::min(low, pig->heading);
            high = std::max(high, pig->heading);
        }
        EXPECT_GE(low, c.low) << c.heading;
        EXPECT_LE(high, c.high) << c.heading;
        // The draws have to fill nearly the whole range, so a roamer that hardly turns fails too.
        // For a heading of 10 that means a spread of more than 36 degrees.
        EXPECT_GT(high - low, 0.9f * (c.high - c.low)) << c.heading;
    }
}

TEST_F(Animals, ABirdComesFullCircleInAMinute) {
    Object* flyer = nullptr;
    load(kFreeRideScene, [&] { flyer = &Object::create("Bird").add<bird>().object(); });
    runFor(30);
    // Half a turn puts the bird one diameter away. 95.5 m across is a circle of 300 m, flown in 60
    // s at 5 m/s.
    EXPECT_NEAR(flyer->position().x, 95.5f, 0.3f);
    runFor(30);
    EXPECT_LT(glm::length(flyer->position()), 0.5f);
}

TEST_F(Animals, FarOnesAreCheckedOnTheirOwnFramesAndTheBoundCountsAsNear) {
    const struct {
        const char* name;
        // The state may change only on frames whose number is a multiple of this.
        int everyFrames;
        float metres;
        // True if the first frame already switches far ones off; false if they stay on until their
        // first check.
        bool outAtFirst;
        void (*add)(Object& animals);
        bool (*isOn)(Object& animals);
    } kinds[] = {
        {"ANIMAL_CONTROL2", 90, 200, false,
         [](Object& animals) { Object::create("Herd").add<ANIMAL_CONTROL2>().OBJ = animals; },
         [](Object& animals) { return shown(&animals); }},
        {"ANIMAL_CONTROL3", 40, 220, true,
         [](Object& animals) { Object::create("Herd").add<ANIMAL_CONTROL3>().OBJ = animals; },
         [](Object& animals) { return shown(&animals); }},
        {"ANIMAL_CONTROL4", 500, 270, true,
         [](Object& animals) { Object::create("Herd").add<ANIMAL_CONTROL4>().OBJ = animals; },
         [](Object& animals) { return shown(&animals); }},
        {"cow_distance", 600, 30, false,
         [](Object& animals) {
             // Here only the sound is switched, so its state is read from the AudioSource and not
             // from the object being shown.
             animals.add<AudioSource>();
             animals.add<cow_distance>();
         },
         [](Object& animals) { return animals.get<AudioSource>()->enabled(); }}};
    for (const auto& kind : kinds) {
        Object* animals = nullptr;
        load(kFreeRideScene, [&] {
            addMainCamera();
            animals = &Object::create("Animals");
            // Starts one metre beyond the bound, with the camera at the origin.
            animals->setPosition({kind.metres + 1, 0, 0});
            kind.add(*animals);
        });
        EXPECT_EQ(kind.isOn(*animals), !kind.outAtFirst) << kind.name;
        // Whichever way it changes, it does so on a frame of its own and not before.
        for (const float metres : {kind.metres + 1, kind.metres, kind.metres + 1}) {
            // Only the distance exactly on the bound should be on, which shows that the bound
            // itself counts as near.
            const bool wanted = metres == kind.metres;
            animals->setPosition({0, 0, metres});
            // Kinds that were out at first are already off for the first distance, so there is no
            // change to time.
            if (kind.isOn(*animals) == wanted) continue;
            int waited = 0;
            while (kind.isOn(*animals) != wanted && waited++ < kind.everyFrames) frames(1);
            EXPECT_EQ(kind.isOn(*animals), wanted) << kind.name << " at " << metres;
            // The wait stops right after the frame that made the change, so the frame count tells
            // which one it was. For ANIMAL_CONTROL2 it must divide by 90.
            EXPECT_EQ(frameCount() % kind.everyFrames, 0) << kind.name;
        }
    }
}

using Ambient = EngineTest;

TEST_F(Ambient, CrossingsStartOverAtTheEndOfTheirMap) {
    // Each starts 44 m, two seconds, before its end. Only the winter airliner's end counts in the
    // frame of what holds it.
    const struct {
        Crossing& (*add)(Object&);
        bool winter;
        Vec3 holder, start;
    } cases[] = {
        {[](Object& o) -> Crossing& { return o.add<sam>(); }, false, {-900, 0, 0}, {2056, 0, 0}},
        {[](Object& o) -> Crossing& { return o.add<sam>(); }, true, {-1820, 0, 0}, {1806, 0, 0}},
        {[](Object& o) -> Crossing& { return o.add<sam1>(); }, false, {0, 0, 0}, {0, 0, 45}},
        {[](Object& o) -> Crossing& { return o.add<sam1>(); }, true, {0, 0, 700}, {0, 0, 2498}}};
    for (const auto& row : cases) {
        Object* flyer = nullptr;
        load(kFreeRideScene, [&] {
            flyer = &Object::create("Airway").addChild("Aircraft");
            // The holder is placed first, so that moving it cannot carry the aircraft away from
            // its start.
            flyer->parent()->setPosition(row.holder);
            flyer->setPosition(row.start);
            row.add(*flyer).SNOW_ = row.winter;
        });
        // 44 m in two seconds is 22 m/s, so 1.9 s gives about 42 m. At 2.1 s the aircraft has
        // started over and is only some 2 m on.
        runFor(1.9f);
        EXPECT_NEAR(glm::distance(flyer->position(), row.start), 42, 1);
        runFor(0.2f);
        EXPECT_LT(glm::distance(flyer->position(), row.start), 4);
    }
}

TEST_F(Ambient, AWatcherTurnsItsBackOnlyOnANearCar) {
    LOOK_AT2* watcher = nullptr;
    Object* car = nullptr;
    load(kFreeRideScene, [&] {
        car = &addPlayerCollider().object();
        watcher = &Object::create("Watcher").add<LOOK_AT2>();
        watcher->BASE = watcher->object().addChild("Base");
    });
    const struct {
        // The order matters: the first place turns the watcher to face -x, away from the car. At
        // 120 and 260 m along z it has to keep that direction, and only the base still depends on
        // the distance.
        Vec3 car;
        bool base;
    } places[] = {{{100, 0, 0}, true}, {{0, 0, 120}, true}, {{0, 0, 260}, false}};
    for (const auto& place : places) {
        car->setPosition(place.car);
        frames(200);
        EXPECT_NEAR(watcher->object().forward().x, -1, 0.01f);
        EXPECT_EQ(shown(watcher->BASE), place.base);
    }
}

}  // namespace
}  // namespace tamrin
