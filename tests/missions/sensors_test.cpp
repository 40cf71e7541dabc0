/*
 * Checks the zones, bars and timers that feed the mission counters and step flags. A sensor is
 * built on an object of its own and visited by a made-up car, or left to run for some seconds, and
 * the result is read from the shared state. A reference to a sensor turns false once its object is
 * gone, which is how the tests see that it was used up.
 */
#include "missions/sensors.h"

#include "data/tags.h"
#include "missions/bandits.h"
#include "platform/ui/graphics.h"
#include "support/engine_test.h"

namespace tamrin {
namespace {

class Sensors : public EngineTest {
protected:
    Sensors() { frames(1); }

    template <class Sensor>
    static Ref<Object> make() {
        // The Image is there for the sensors that draw a bar.
        Object& object = Object::create("sensor");
        object.add<Image>();
        return object.add<Sensor>().object();
    }

    /// Enters the sensor and stays for two steps.
    static void visit(const Ref<Object>& sensor, float kmh, const char* tag = kPlayerTag) {
        Collider& car = Object::create("car").add<SphereCollider>(1.f);
        car.object().tag = tag;
        shared.VHCCarControllerV2.my_speed = kmh;
        sensor->notify([&](Component& part) { part.onTriggerEnter(car); });
        // The sensor may remove itself at any step, so it is looked at before each one. The second
        // stay shows whether a sensor could count twice.
        for (int step = 0; step < 2 && sensor; ++step)
            sensor->notify([&](Component& part) { part.onTriggerStay(car); });
    }
};

TEST_F(Sensors, EachCountsOnceAndOnlyForThePlayerAtTheRightSpeed) {
    const struct {
        Ref<Object> sensor;
        float wrongKmh, rightKmh;
        Counter counter;
        float share;
    } cases[] = {{make<checkpoint_mission>(), 89, 90, Counter::Attention, 0.1f},
                 {make<checkpoint_mission1>(), 109, 110, Counter::Attention, 0.1f},
                 {make<search_checkpoint>(), 1, 0.9f, Counter::Boxes, 0.251f},
                 {make<search_checkpoint1>(), 1, 0.9f, Counter::Boxes, 0.34f},
                 {make<finish_check3>(), 1, 0.9f, Counter::Deliveries, 0.25f}};
    for (const auto& row : cases) {
        // Starting from 0 lets the counter be compared exactly with one share.
        emptyCounters();
        visit(row.sensor, row.wrongKmh);
        visit(row.sensor, row.rightKmh, kTrafficCarTag);
        ASSERT_TRUE(row.sensor);
        visit(row.sensor, row.rightKmh);
        EXPECT_EQ(valueOf(row.counter), row.share);
        EXPECT_FALSE(row.sensor);
    }
}

TEST_F(Sensors, ZonesRaiseTheirChaptersFlag) {
    const Ref<Object> passenger = Object::create("passenger");
    passenger->tag = kFinishedStepTag;
    visit(make<finish_check1>(), 5);
    visit(make<finish_check5>(), 5);
    // 5 is too fast for both zones. The sum of 2 after the stops at speed 0 shows that each raised
    // a flag of its own.
    EXPECT_EQ(stepCompleteFlag(kSummerMap) + stepCompleteFlag(kSecondMap), 0);
    visit(make<finish_check1>(), 0);
    visit(make<finish_check5>(), 0);
    EXPECT_EQ(stepCompleteFlag(kSummerMap) + stepCompleteFlag(kSecondMap), 2);
    EXPECT_FALSE(passenger);

    // This zone has no fixed chapter: it raises the flag of the current map, and does so at 80 as
    // well.
    shared.LOCATION_MANAGER.CURRENT_MAP = kWinterMap;
    visit(make<finish_check6>(), 80);
    EXPECT_EQ(stepCompleteFlag(kWinterMap), 1);
}

TEST_F(Sensors, ABarEmptiesItsCounterOnlyTheFirstTime) {
    shared.BILLLBOARDS.billboard = 0.5f;
    const Ref<Object> bar = make<BILLLBOARDS>();
    frames(1);
    hide(bar);
    // The first showing dropped the 0.5. A fill of 0.3 shows the second did not empty the counter
    // again, and 0.8 would mean it was never emptied.
    shared.BILLLBOARDS.billboard += 0.3f;
    show(bar);
    frames(1);
    EXPECT_EQ(bar->get<Image>()->fill, 0.3f);
}

TEST_F(Sensors, FearRisesAboveAHundredAndEbbsSlowly) {
    make<FEAR_TIMER>();
    // Exactly 100 already counts as slow. Fear gains over 32.5 seconds at 101 and loses over 8 at
    // 100, which is just short; half a second more raises the flag.
    for (const auto& [kmh, duration] : {std::pair{101.f, 15.f}, {100.f, 8.f}, {101.f, 17.5f}}) {
        shared.VHCCarControllerV2.my_speed = kmh;
        runFor(duration);
    }
    EXPECT_EQ(stepCompleteFlag(kSummerMap), 0);
    runFor(0.5f);
    EXPECT_EQ(stepCompleteFlag(kSummerMap), 1);
}

TEST_F(Sensors, TheBanditBarFillsNearTheirCarAndDrainsAwayFromIt) {
    Ref<BANDIT_AI> bandits;
    build([&] {
        bandits = Object::create("bandits").add<BANDIT_AI>();
        bandits->CAR = Object::create("car");
        // 7 away is near enough to fill the bar and 8 is too far. Half a bar takes 4.5 seconds to
        // fill and drains in between 2 and 3, after which the bar hides.
        bandits->CAR->setPosition({7, 0, 0});
        hide(bandits->BANDIT_UI_ = make<BANDIT_UI>());
        hide(bandits->END_UI = Object::create("failure"));
        hide(bandits->ZAD_UI = Object::create("message"));
    });
    runFor(4.5f);
    EXPECT_NEAR(bandits->BANDIT_UI_->get<Image>()->fill, 0.5f, 0.01f);
    bandits->CAR->setPosition({8, 0, 0});
    runFor(2);
    EXPECT_TRUE(shown(bandits->BANDIT_UI_));
    runFor(1);
    EXPECT_FALSE(shown(bandits->BANDIT_UI_));

    // A mission message on screen sends the bandits away.
    show(bandits->ZAD_UI);
    frames(1);
    EXPECT_FALSE(shown(bandits->object()));
}

TEST_F(Sensors, ABanditOnFootTakesTenSeconds) {
    make<BANDIT_AI1>();
    runFor(9);
    EXPECT_NEAR(shared.BANDIT_UI.fill, 0.9f, 0.01f);
}

}  // namespace
}  // namespace tamrin
