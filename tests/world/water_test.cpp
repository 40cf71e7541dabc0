/*
 * Checks what water, dirt zones and rain do to the player's car and its cabin. The fixture builds
 * a car with its splash effects, places it at a chosen height and speed, and turns the resulting
 * state into a string of words that the tests compare. Much of that state lives in the global
 * shared object, so it has to be reset between cases.
 */
#include "world/weather/water.h"

#include "data/tags.h"
#include "platform/audio/audio.h"
#include "platform/physics/rigid_body.h"
#include "platform/render/particles.h"
#include "support/engine_test.h"
#include "world/weather/wet_glass.h"

namespace tamrin {
namespace {

class Water : public EngineTest {
protected:
    void start(int map) {
        // Clears what the last case left behind, above all the drowned flag, which nothing else
        // here takes back. It must come before the map is set, or it would wipe the map too.
        shared = {};
        shared.LOCATION_MANAGER.CURRENT_MAP = map;
        load(kFreeRideScene, [this] {
            Object& car = Object::create("Car");
            car.setPosition({0, 20, 0});
            WATER_CONTROL& w = *(water = car.add<WATER_CONTROL>());
            for (auto* splash : {&w.WATER_FX1, &w.WATER_FX2, &w.WATER_FX3, &w.WATER_FX4,
                                 &w.DIRT_FX1, &w.DIRT_FX2, &w.DIRT_FX3, &w.DIRT_FX4}) {
                *splash = car.addChild("Splash");
                (*splash)->add<ParticleSystem>();
                (*splash)->add<AudioSource>();
            }
            w.WATER_LEVEL = Object::create("Warning");
        });
    }
    void driveAt(float height, float kmh) {
        water->object().setPosition({0, height, 0});
        shared.VHCCarControllerV2.my_speed = kmh;
        frames(25);
    }
    /// What is going on, in words.
    std::string signs() const {
        // Each word ends in a space and the order is fixed, so expected strings must match both,
        // as in "fording spray ". For the splashes, the particles of the fourth effect and the
        // sound of the first stand for the whole set.
        std::string words;
        if (shown(water->WATER_LEVEL)) words += "warning ";
        if (shared.WATER_CONTROL.WATER_FALIED) words += "drowned ";
        if (shared.VHCCarControllerV2.IN_WATER) words += "fording ";
        if (water->WATER_FX4->get<ParticleSystem>()->playing() &&
            water->WATER_FX1->get<AudioSource>()->enabled())
            words += "spray ";
        if (water->DIRT_FX4->get<ParticleSystem>()->playing() &&
            water->DIRT_FX1->get<AudioSource>()->enabled())
            words += "mud ";
        return words;
    }

    Ref<WATER_CONTROL> water;
};

TEST_F(Water, HeightAndSpeedDecideWhatHappens) {
    // Neighbouring rows close in on the limits. Spray needs a height between 11.4 and 11.6 or
    // lower and more than 10 km/h forwards; mud starts between 11 and 12 km/h. At 9.7 the car
    // drowns and the warning is gone. On the other two maps even a height of 5 does nothing.
    const struct {
        int map;
        float height, kmh;
        bool reverse, dirt;
        const char* signs;
    } cases[] = {
        {kSecondMap, 11.6f, 50, false, false, ""},
        {kSecondMap, 11.4f, 11, false, false, "fording spray "},
        {kSecondMap, 11.4f, 10, false, false, ""},
        {kSecondMap, 11.4f, 50, true, false, ""},
        {kSecondMap, 10, 0, false, false, "warning "},
        {kSecondMap, 9.7f, 0, false, false, "drowned "},
        {kSecondMap, 20, 11, false, true, ""},
        {kSecondMap, 20, 12, false, true, "mud "},
        {kSummerMap, 5, 50, false, true, ""},
        {kWinterMap, 5, 50, false, true, ""},
    };
    for (const auto& c : cases) {
        start(c.map);
        shared.VHCCarControllerV2.GEAR = c.reverse;
        shared.DIRT_ZONE.GRAZZ = c.dirt;
        driveAt(c.height, c.kmh);
        EXPECT_EQ(signs(), c.signs) << "case " << &c - cases;
    }
}

TEST_F(Water, SplashesEndOnTheBankButDrowningIsForGood) {
    start(kSecondMap);
    driveAt(11, 30);
    driveAt(12, 30);
    EXPECT_EQ(signs(), "");
    // Height 10 gives a warning to a fresh car, but after drowning at 9 the car stays drowned and
    // gets no warning.
    driveAt(9, 0);
    driveAt(10, 0);
    EXPECT_EQ(signs(), "drowned ");
}

TEST_F(Water, OnlyThePlayerCountsInADirtZone) {
    for (const std::string tag : {kPlayerTag, kTrafficCarTag}) {
        Ref<Object> car;
        load(kFreeRideScene, [&] {
            Object& zone = Object::create("Mud");
            // A trigger holds nothing up, so the car drops through the box: after 5 frames it is
            // still inside, and 2 s of fall, some 20 m, take it well below.
            zone.add<BoxCollider>(Vec3{6}).setTrigger(true);
            zone.add<DIRT_ZONE>();
            car = Object::create("Car");
            car->tag = tag;
            car->add<BoxCollider>(Vec3{1});
            car->add<RigidBody>();
        });
        frames(5);
        EXPECT_EQ(shared.DIRT_ZONE.GRAZZ, tag == kPlayerTag);
        runFor(2);  // it falls out
        EXPECT_FALSE(shared.DIRT_ZONE.GRAZZ);
    }
}

TEST_F(Water, TheCabinIsWetInRainAlone) {
    // Both passes share this material and the rain pass moves its offset, so the scrolling is
    // measured as a difference from the value right after loading: 0.1 for one second of rain.
    const MaterialPtr drops = makeMaterial();
    for (const int weather : {kRain, kFog}) {
        shared.MENU_MANAGER.WEATHER = weather;
        Ref<Object> dry, wet, wiper;
        load(kFreeRideScene, [&] {
            auto& cabin = (dry = Object::create("Dry"))->add<kabina_control>();
            cabin.kabin2 = wet = Object::create("Wet");
            cabin.dvor1 = Object::create("Left wiper");
            cabin.dvor2 = wiper = Object::create("Right wiper");
            Object::create("Glass").add<kapli>().RAIN = drops;
        });
        const float before = drops->textureOffset.y;
        runFor(1);
        const bool raining = weather == kRain;
        // The dry cabin is destroyed in rain, not just hidden, so its Ref turns false.
        EXPECT_EQ(bool(dry), !raining);
        EXPECT_EQ(shown(wet), raining);
        EXPECT_EQ(shown(wiper), raining);
        EXPECT_EQ(drops->color.a, raining ? 0.2f : 0);
        EXPECT_NEAR(drops->textureOffset.y - before, raining ? 0.1f : 0, 1e-4f);
    }
}

}  // namespace
}  // namespace tamrin
