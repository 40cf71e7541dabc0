/*
 * Runs small scenes through whole frames and checks which component calls come, and in what order.
 * Witness components write their calls into one string that the fixture owns, such as "a.create
 * a.enable ". A test compares that string or counts words in it, and taken() empties it between
 * stages. Time moves on when a test asks for it, with frames() for ordinary frames or
 * engine->frame() for one of a chosen length.
 */
#include "platform/core/log.h"
#include "support/engine_test.h"

namespace tamrin {
namespace {

/// Notes each call that it gets, as its object's name and a word.
struct Witness : Component {
    explicit Witness(std::string& sharedLog) : log(sharedLog) {}

    void note(const char* word) { log += object().name + "." + word + " "; }
    void onCreate() override { note("create"); }
    void onEnable() override { note("enable"); }
    void onDisable() override { note("disable"); }
    void onFirstFrame() override { note("first"); }
    void onFrame() override { note("frame"); }
    void onLateFrame() override { note("late"); }
    void onPhysics() override {
        note("physics");
        if (diesInPhysics) destroy(object());
    }
    // The routine holds the pointer and not the letters while it waits, so the word must live that
    // long, as a string literal does.
    Routine noteAfter(Wait wait, const char* word) {
        co_await wait;
        note(word);
    }

    std::string& log;
    bool diesInPhysics = false;
};

class SceneRuntime : public EngineTest {
protected:
    SceneRuntime() { frames(1); }
    // The engine belongs to the base class and would otherwise outlive the log, so a call made
    // while it shuts down would write into a dead string.
    ~SceneRuntime() override { engine.reset(); }

    Witness& witness(Object& object) { return object.add<Witness>(log); }
    Witness& witness(const char* name) { return witness(Object::create(name)); }
    std::string taken() { return std::exchange(log, {}); }
    long count(const std::string& word) const {
        long found = 0;
        // The search matches parts of entries, so "woke" counts for all objects together and
        // "off.woke" for one of them.
        for (auto at = log.find(word); at != log.npos; at = log.find(word, at + 1)) ++found;
        return found;
    }

    std::string log;
};

TEST_F(SceneRuntime, CreatesInTheScenesOrderEvenWhatIsOffButNotWhatIsHidden) {
    Ref<Object> hidden;
    load(1, [&] {
        witness("a");
        witness("off").setEnabled(false);
        // A lower order goes first: map is added third, yet created before a.
        witness("map").order = -1;
        // h is hidden through its parent. Its create waits for the first show, and a second show
        // brings an enable without another create.
        hidden = witness(Object::create("parent").addChild("h")).object().parent();
        hide(hidden);
    });
    EXPECT_EQ(taken(),
              "map.create map.enable a.create a.enable off.create map.first a.first "
              "map.frame a.frame map.late a.late ");
    show(hidden);
    EXPECT_EQ(taken(), "h.create h.enable ");
    hide(hidden);
    show(hidden);
    EXPECT_EQ(taken(), "h.disable h.enable ");
}

TEST_F(SceneRuntime, AFrameRunsPhysicsThenFrameStepsThenRoutinesThenLateSteps) {
    Witness& a = witness("a");
    a.start(a.noteAfter(nextFrame(), "routine"));
    taken();
    // 0.04 s holds two physics steps of 0.02 s, and both run before the single frame step.
    engine->frame(0.04f);
    EXPECT_EQ(taken(), "a.first a.physics a.physics a.frame a.routine a.late ");
    // 30 s would need 1500 steps of 0.02 s, so the engine has to drop most of a stall.
    engine->frame(30);  // a stall
    EXPECT_LE(count("physics"), 5);
}

TEST_F(SceneRuntime, AtTimeScaleZeroOnlyFramesAndRealTimeGoOn) {
    Witness& a = witness("a");
    a.start(a.noteAfter(seconds(0.5f), "scaled"));
    a.start(a.noteAfter(realSeconds(0.5f), "real"));
    setTimeScale(0);
    frames(60);
    EXPECT_EQ(frameTime(), 0);
    EXPECT_EQ((std::array{count("frame"), count("physics"), count("scaled"), count("real")}),
              (std::array{60L, 0L, 0L, 1L}));
    // The log is not emptied here, so the counts go on from zero: 30 frames make 0.5 s, which is
    // 25 physics steps and the whole scaled wait.
    setTimeScale(1);
    frames(30);
    EXPECT_EQ((std::array{count("physics"), count("scaled")}), (std::array{25L, 1L}));
}

TEST_F(SceneRuntime, RoutinesOutliveSwitchingOffButNotHidingOrDestroying) {
    Witness &off = witness("off"), &hidden = witness("hidden"), &gone = witness("gone");
    for (Witness* each : {&off, &hidden, &gone})
        each->start(each->noteAfter(seconds(0.1f), "woke"));
    off.setEnabled(false);
    hide(hidden.object());
    // Showing it again at once would let a routine that was merely paused wake up and be counted.
    show(hidden.object());
    destroy(gone.object());
    frames(30);
    EXPECT_EQ(count("woke"), 1);
    EXPECT_EQ(count("off.woke"), 1);
}

TEST_F(SceneRuntime, ADestroyedObjectGetsNoSecondPhysicsStepAndReadsAsEmpty) {
    Witness& a = witness("a");
    const Ref<Object> child = a.object().addChild("child");
    const Ref<Witness> reference = a;
    a.diesInPhysics = true;
    taken();
    // The first of the two physics steps destroys the object, so the second step, the frame step
    // and the late step are missing.
    engine->frame(0.04f);
    EXPECT_EQ(taken(), "a.first a.physics a.disable ");
    EXPECT_FALSE(reference || child);
    EXPECT_THROW(reference->note("late"), std::logic_error);
}

TEST_F(SceneRuntime, ACopyIsCreatedAtOnceAndStartsLater) {
    // The log already says "made", so the create call comes after the building function has set
    // the name.
    Object& copy =
        instantiate([&](Object& root) { witness(root).object().name = "made"; }, {1, 2, 3});
    EXPECT_EQ(taken(), "made.create made.enable ");
    EXPECT_EQ(copy.position(), Vec3(1, 2, 3));
    destroyAfter(copy, 0.1f);
    frames(20);
    EXPECT_EQ(count("first"), 1);
    EXPECT_EQ(findObject("made"), nullptr);
}

TEST_F(SceneRuntime, LookUpsSeeActiveObjectsOnly) {
    Object& lamp = Object::create("root").addChild("lamp");
    lamp.tag = "lit";
    witness(lamp);
    EXPECT_TRUE(findObject("/root/lamp") && findTagged("lit") && find<Witness>());
    EXPECT_FALSE(findObject("/lamp"));
    hide(lamp.parent());
    EXPECT_FALSE(findObject("lamp") || findTagged("lit") || find<Witness>());
}

TEST_F(SceneRuntime, ALoadWaitsForTheNextFrameAndForASuspension) {
    load(1, [&] { witness("a"); });
    const long counted = frameCount();
    loadScene(2);
    EXPECT_EQ(sceneIndex(), 1);
    // Emptied so that the empty log below proves that five suspended frames called nothing.
    taken();
    {
        const Suspension advert;
        frames(5);
        EXPECT_EQ(taken(), "");
    }
    frames(1);
    EXPECT_EQ(sceneIndex(), 2);
    EXPECT_EQ(frameCount(), counted + 1);
}

TEST_F(SceneRuntime, AnUnsetWireIsReportedByName) {
    struct Controller : Component {
        WIRE(Object, PHONE);
        WIRE(Object, UI);
    };
    load(1, [] { Object::create("game").add<Controller>().UI = Object::create("hud"); });
    ASSERT_EQ(loggedErrors().size(), 1u);
    EXPECT_TRUE(loggedErrors()[0].ends_with("Controller::PHONE is not set on /game"));
}

TEST_F(SceneRuntime, ANewParentKeepsTheWorldPoseAndCarriesItAfterwards) {
    Object& car = Object::create("car");
    car.setPose({10, 0, 0}, yaw(90));
    Object& camera = Object::create("camera");
    camera.setPosition({12, 1, 0});
    camera.setParent(&car);
    // The camera stands 2 along x from a car turned by 90 degrees, which is 2 ahead in the car's
    // own axes. With the turn undone, the same local (0, 1, 2) lands at (10, 1, 2).
    EXPECT_LT(glm::distance(camera.localPosition(), {0, 1, 2}), 1e-4f);
    car.setRotation(kNoRotation);
    EXPECT_LT(glm::distance(camera.position(), {10, 1, 2}), 1e-4f);
}

}  // namespace
}  // namespace tamrin
