#include "data/keys.h"
#include "platform/render/camera.h"
#include "platform/render/terrain.h"
#include "support/engine_test.h"
#include "world/weather/weather_control.h"
#include "world/weather/weather_props.h"

namespace tamrin {
namespace {

class Weather : public EngineTest {
protected:
    void start(int scene, int map, int weather, int distance = 2) {
        // The inputs have to be in place before the load, because the objects act on them while
        // the scene starts and the tests check without running a frame.
        shared.LOCATION_MANAGER.CURRENT_MAP = map;
        shared.MENU_MANAGER.WEATHER = weather;
        keys::DISTANCE.set(distance);
        load(scene, [this] { buildScene(); });
    }

    /// The names of the lights and falls that are shown.
    std::string shownParts() const {
        // Names come in the order in which buildScene adds the children, which is why the tables
        // expect "rainy rain" and "animals snowy" and not the reverse.
        std::string names;
        for (const Object* part : control->object().children())
            if (part->active()) names += (names.empty() ? "" : " ") + part->name;
        return names;
    }
    AudioSource& ambience() const { return *mainCamera()->object().get<AudioSource>(); }

    Ref<WEATHER_CONTROL> control;
    Ref<Object> lamps, fire;

private:
    void buildScene() {
        Object& camera = Object::create("Camera");
        camera.add<Camera>();
        camera.add<AudioSource>().playsWhenEnabled = true;
        Object::create("Ground").add<Terrain>(std::make_shared<TerrainData>());
        (lamps = Object::create("Lamps"))->add<LIGHT_CONTROL>();
        (fire = Object::create("Fire"))->add<fire_control>();

        WEATHER_CONTROL& c = *(control = Object::create("Weather").add<WEATHER_CONTROL>());
        // Parts start hidden unless told otherwise. The animals and both day lights start shown,
        // so a case that leaves them out of its list proves that they were switched off.
        const auto part = [&](const char* name, bool shownAtFirst = false) -> Object& {
            Object& object = c.object().addChild(name);
            object.setActive(shownAtFirst);
            return object;
        };
        c.ANIAMNLS = part("animals", true);
        c.DAY_Light = part("day", true);
        c.DAY_Light2 = part("day2", true);
        c.RAIN_Light = part("rainy");
        c.FOG_Light = part("foggy");
        c.NIGHT_Light = part("moon");
        c.SNOWNIGHT_Light = part("snowMoon");
        c.SNOW_LIGHT = part("snowy");
        c.RAIN_FX = part("rain");
        c.SNOW_FX = part("snow");
        // Each field gets a sky of its own, so comparing pointers is enough to tell which one was
        // chosen.
        for (SkyPtr* sky : {&c.DAY, &c.day2, &c.RAIN, &c.FOG, &c.NIGHT, &c.snow_fog_day})
            *sky = std::make_shared<Sky>();
        for (ClipPtr* loop : {&c.SNOW_AMB, &c.RAIN_AMB, &c.DAY_AMB, &c.FOG_AMB, &c.NIGHT_AMB})
            *loop = std::make_shared<AudioClip>(AudioClip{.length = 10});
        // The looks are told apart by their layer.
        int layer = 0;
        // Numbers run from 0 for ROAD through 3 for RAIN_ROAD and 4 for SNOW_ROAD to 6. When ROAD
        // later reads 3, it has taken on the wet look; 0 means that it kept its own.
        for (MaterialPtr* look : {&c.ROAD, &c.LOW_ROAD, &c.HIGH_ROAD, &c.RAIN_ROAD, &c.SNOW_ROAD,
                                  &c.GRASS_COLOR, &c.GRAAZ_MAT})
            *look = makeMaterial({.decalLayer = layer++});
    }
};

TEST_F(Weather, EachWeatherSetsItsLightsSkySoundAndRoad) {
    using W = WEATHER_CONTROL;
    // Pointers to members let the table name fields of a control that does not exist yet, as each
    // case loads a new one. Summer sun is left out because its sky is drawn at random. The winter
    // rows keep the snow road and the snow sound in all four weathers, and rain there becomes
    // snow.
    const struct {
        int map, weather;
        const char* parts;
        SkyPtr W::*sky;
        ClipPtr W::*loop;
        float volume;
        MaterialPtr W::*road;
        Color grass;
    } cases[] = {
        {kWinterMap, kSunny, "animals snowy", &W::DAY, &W::SNOW_AMB, 0.6f, &W::SNOW_ROAD, kWhite},
        {kSummerMap, kRain, "rainy rain", &W::RAIN, &W::RAIN_AMB, 1, &W::RAIN_ROAD, kBlack},
        {kWinterMap, kRain, "snowy snow", &W::DAY, &W::SNOW_AMB, 0.7f, &W::SNOW_ROAD, kBlack},
        {kSecondMap, kFog, "foggy", &W::FOG, &W::FOG_AMB, 0.4f, &W::RAIN_ROAD, kBlack},
        {kWinterMap, kFog, "foggy", &W::snow_fog_day, &W::SNOW_AMB, 0.7f, &W::SNOW_ROAD, kBlack},
        {kSummerMap, kNight, "moon", &W::NIGHT, &W::NIGHT_AMB, 0.3f, &W::RAIN_ROAD, kBlack},
        {kWinterMap, kNight, "snowMoon", &W::NIGHT, &W::SNOW_AMB, 0.7f, &W::SNOW_ROAD, kWhite},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.parts);
        start(kFreeRideScene, c.map, c.weather);
        EXPECT_EQ(shownParts(), c.parts);
        // Unary * binds tighter than .*, so this reads the field of the control that the Ref
        // points to.
        EXPECT_EQ(renderSettings().sky, *control.*c.sky);
        EXPECT_EQ(ambience().clip, *control.*c.loop);
        EXPECT_EQ(ambience().volume(), c.volume);
        EXPECT_TRUE(ambience().playing());
        EXPECT_EQ(control->ROAD->decalLayer, (*control.*c.road)->decalLayer);
        EXPECT_EQ(control->GRASS_COLOR->color, c.grass);
    }
}

TEST_F(Weather, TheViewEndsWhereTheSceneTheSettingAndTheWeatherSay) {
    // One vector holds fog start, fog end and the camera's far clip. Setting 1 in summer sun ends
    // the view at 110, yet rain moves that to 220, and parking gives at setting 1 what free ride
    // gives at 7. The night row's start of -29 lies behind the camera, so some fog is already
    // there at distance 0.
    const struct {
        int scene, map, weather, distance;
        Vec3 fogStartEndAndClip;
    } cases[] = {
        {kFreeRideScene, kSummerMap, kSunny, 1, {100, 120, 110}},
        {kFreeRideScene, kSummerMap, kSunny, 3, {170, 250, 220}},
        {kFreeRideScene, kSummerMap, kSunny, 7, {220, 280, 300}},
        {kFreeRideScene, kSummerMap, kFog, 3, {0, 50, 60}},
        {kFreeRideScene, kWinterMap, kFog, 1, {0, 150, 160}},
        {kFreeRideScene, kSummerMap, kRain, 1, {80, 220, 220}},
        {kFreeRideScene, kWinterMap, kRain, 1, {100, 170, 110}},
        {kFreeRideScene, kSecondMap, kNight, 2, {-29, 132, 220}},
        {kRacingScene, kSecondMap, kSunny, 1, {100, 120, 220}},
        {kParkingScene, kSecondMap, kSunny, 1, {220, 280, 300}},
        {kDragScene, kSecondMap, kSunny, 2, {120, 170, 300}},
    };
    for (const auto& c : cases) {
        start(c.scene, c.map, c.weather, c.distance);
        EXPECT_EQ(Vec3(renderSettings().fogStart, renderSettings().fogEnd, mainCamera()->farClip),
                  c.fogStartEndAndClip)
            << "case " << &c - cases;
    }
}

TEST_F(Weather, TerrainSettingsHoldInFreeRideButNotInTheRally) {
    // The keys stay set for the second start, since start writes only the distance. The rally
    // therefore shows trees and the road's own look in spite of them, and keeps its animals in
    // rain that hides them in free ride.
    keys::TERRAIN.set(1);
    keys::GRASS.set(0);
    start(kFreeRideScene, kSummerMap, kSunny);
    EXPECT_EQ(activeTerrain()->heightmapPixelError, 150);
    EXPECT_FALSE(activeTerrain()->drawTreesAndFoliage);
    EXPECT_EQ(control->ROAD->decalLayer, control->LOW_ROAD->decalLayer);

    start(kRallyScene, kSecondMap, kRain);
    EXPECT_TRUE(activeTerrain()->drawTreesAndFoliage);
    EXPECT_EQ(control->ROAD->decalLayer, 0);
    EXPECT_TRUE(shown(control->ANIAMNLS));
}

TEST_F(Weather, SunnyDaysDrawEitherSky) {
    int second = 0;
    for (int i = 0; i < 100; ++i) {
        start(kFreeRideScene, kSummerMap, kSunny);
        second += renderSettings().sky == control->day2;
    }
    // With 100 fair draws the standard deviation is 5, so the accepted range of 35 to 65 is three
    // deviations either way. Random numbers must run on from one load to the next: if each load
    // repeated the same draw, the count would be 0 or 100.
    EXPECT_NEAR(second, 50, 15);
}

TEST_F(Weather, LampsAndFiresFollowIt) {
    // In these rows the fire is out in rain and fog and burns otherwise, whatever the scene. The
    // lamps also depend on the scene and the map: they are lit in the sunny drag race, dark in the
    // car park at night, and lit by rain in summer but not in winter.
    const struct {
        int scene, map, weather;
        bool lamps, fire;
    } cases[] = {
        {kFreeRideScene, kSummerMap, kSunny, false, true},
        {kFreeRideScene, kSummerMap, kRain, true, false},
        {kFreeRideScene, kWinterMap, kRain, false, false},
        {kFreeRideScene, kSecondMap, kFog, false, false},
        {kFreeRideScene, kWinterMap, kNight, true, true},
        {kDragScene, kSecondMap, kSunny, true, true},
        {kParkingScene, kSecondMap, kNight, false, true},
        {kDriftScene, kSecondMap, kRain, false, false},
    };
    for (const auto& c : cases) {
        start(c.scene, c.map, c.weather);
        EXPECT_EQ(std::pair(shown(lamps), shown(fire)), std::pair(c.lamps, c.fire))
            << "case " << &c - cases;
    }
}

TEST_F(Weather, TheMistIsOutInFogAloneAndTheHazeOnlyRoundASlowCar) {
    // Animals show at setting 1 and not at 0 or 2. The mist and the thin air exclude each other,
    // and the haze sits on the thin air, so the table must end on a weather without mist for the
    // part below.
    const struct {
        int weather, animals;
        bool mist;
    } cases[] = {{kFog, 1, true}, {kSunny, 0, false}, {kNight, 2, false}};
    for (const auto& c : cases) {
        shared.MENU_MANAGER.WEATHER = c.weather;
        keys::ANIMALS.set(c.animals);
        TUMAN_SNOW_CONTROL* air = nullptr;
        HAZE_CONTROL* haze = nullptr;
        load(kFreeRideScene, [&] {
            air = &Object::create("Sky").add<TUMAN_SNOW_CONTROL>();
            air->ANIMALS = Object::create("Animals");
            air->FOG_TUMAN = Object::create("Mist");
            air->FOG = air->object().addChild("Thin air");
            haze = &air->FOG->add<HAZE_CONTROL>();
            haze->HAZE = air->FOG->addChild("Motes");
        });
        EXPECT_EQ(shown(air->ANIMALS), c.animals == 1);
        EXPECT_EQ(shown(air->FOG_TUMAN), c.mist);
        EXPECT_EQ(shown(air->FOG), !c.mist);
    }
    // The last scene has no mist, so the haze is at work.
    const Ref<Object> motes = find<HAZE_CONTROL>()->HAZE;
    // Each speed asks for the opposite of the state before it, so every pass has to wait for a
    // real change.
    for (const float kmh : {31.0f, 30.0f, 31.0f}) {
        shared.VHCCarControllerV2.my_speed = kmh;
        int waited = 0;
        while (shown(motes) != (kmh <= 30) && waited++ < 35) frames(1);
        EXPECT_EQ(shown(motes), kmh <= 30) << kmh;
        // The change is seen on a frame divisible by 35, so the haze looks at the speed once in 35
        // frames. After a change at frame 70 the next comes at 105, which is just within the 35
        // frames allowed.
        EXPECT_EQ(frameCount() % 35, 0) << kmh;
    }
}

}  // namespace
}  // namespace tamrin
