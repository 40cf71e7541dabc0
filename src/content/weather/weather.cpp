/*
 * Assembles a scene's weather and hands it to controllers that do the switching. addWeather()
 * builds the sky and its air, then one controller, whose fields the wire functions fill with
 * lights, skies, ground materials and sounds. The variants are made up front, and the lights,
 * rain, snow and mist other than the plain day light start hidden. Skies and ground materials are
 * shared objects, so each scene gets the same ones. addDaylight() and addMoonlight() do without a
 * controller and set up one light and one sky.
 */
#include "content/weather/weather.h"

#include "content/art/effects/sprites.h"
#include "content/sound/sounds.h"
#include "content/weather/skies.h"
#include "content/weather/tufts.h"
#include "data/blackboard.h"
#include "data/keys.h"
#include "platform/render/particles.h"
#include "platform/scene/scene.h"
#include "world/weather/weather_control.h"
#include "world/weather/weather_props.h"

namespace tamrin {
namespace {

struct Sunlight {
    const char* name;
    Color color;
    float intensity;
    float elevation;  ///< degrees
};

// Under cloud the light comes from overhead, which leaves a car's shadow beneath it.
constexpr Sunlight kDay{"Day light", rgb(0xfff0d4), 1.2f, kSunElevation};
constexpr Sunlight kWinterDay{"Snow light", rgb(0xfff0cc), 1.2f, 35};
constexpr Sunlight kSnowfall{"Snow light", rgb(0xf4f2ee), 0.24f, 70};
constexpr Sunlight kRainy{"Rain light", rgb(0xc8d2e0), 0.14f, 75};
constexpr Sunlight kFoggy{"Fog light", rgb(0xf0eee8), 0.14f, 75};
constexpr Sunlight kMoon{"Night light", rgb(0x8aa4e0), 0.1f, kMoonElevation};
constexpr Sunlight kWinterMoon{"Snow night light", rgb(0x28324a), 3, kMoonElevation};
constexpr Sunlight kFloodlights{"Floodlights", rgb(0xfff4e0), 0.22f, 72};

// The light points away from the sun: with the sun at a bearing of 215 degrees, it shines towards
// 35.
Object& addSun(Object& parent, const Sunlight& look) {
    Object& object =
        parent.addChild(look.name, Vec3{0}, euler(look.elevation, kSunBearing - 180, 0));
    auto& sun = object.add<Light>(Light::Kind::Sun);
    sun.color = look.color;
    sun.intensity = look.intensity;
    return object;
}

// Returns its argument, so that an object can be created, hidden and stored in one expression.
Object& hidden(Object& object) {
    hide(object);
    return object;
}

/// Specks that fill a box round the camera.
struct Fall {
    TexturePtr sprite;
    Color color;
    // Handed to the particle system as its rate.
    float count;
    float size;   ///< metres
    float speed;  ///< m/s
    float spread;
    Vec3 box;  ///< metres: across, across, high
    float stretch = 0;
};

Object& addFall(Object& parent, const char* name, const Fall& fall) {
    // Turned by 90 degrees so that the particles' forward axis points down. That is why speeds are
    // positive and the third side of the box is its height.
    Object& object = parent.addChild(name, Vec3{0}, euler(90, 0, 0));
    auto& specks = object.add<ParticleSystem>();
    specks.surroundsCamera = true;
    specks.texture = fall.sprite;
    specks.startColor = specks.endColor = fall.color;
    specks.rate = fall.count;
    specks.startSize = fall.size;
    specks.startSpeed = fall.speed;
    specks.spread = fall.spread;
    specks.emitterSize = fall.box;
    specks.stretch = fall.stretch;
    return object;
}

/// Mist in fog; otherwise motes that show while the car is slow.
void addAir(Object& sky, const WeatherScene& scene) {
    Object& thin = sky.addChild("Thin air");
    // The motes hang under "Thin air", so they have two switches: HAZE_CONTROL for themselves, and
    // the controller below for the whole of that object. The mist is a separate child of the sky,
    // which lets it show while the thin air is hidden.
    thin.add<HAZE_CONTROL>().HAZE = hidden(
        addFall(thin, "Motes",
                {effects::spotSprite(), rgb(0xfff8e0, 0.45f), 70, 0.035f, 0.2f, 180, {16, 16, 6}}));
    auto& air = sky.add<TUMAN_SNOW_CONTROL>();
    air.ANIMALS = scene.animals;
    air.FOG = thin;
    air.FOG_TUMAN = hidden(
        addFall(sky, "Mist",
                {effects::puffSprite(), rgb(0xf0f2f4, 0.14f), 26, 11, 0.5f, 180, {70, 70, 5}}));
}

void addCirrus(Object& sky) {
    Object& clouds = sky.addChild("Clouds");
    auto& layer = clouds.add<CloudLayer>();
    layer.texture = cirrusTexture();
    layer.color = kWhite.withAlpha(0.4f);
    clouds.add<cloud_control>();
}

void wireSkiesAndLights(WEATHER_CONTROL& control, Object& weather, const WeatherScene& scene) {
    const bool winter = sceneIndex() == kFreeRideScene && keys::MAP.get() == kWinterMap;
    // The winter map has no rain: the same menu choice brings snow there, and with it a dimmer,
    // higher light and a grey sky.
    const bool snowing = winter && shared.MENU_MANAGER.WEATHER == kRain;
    control.DAY_Light = addSun(weather, scene.ownSky ? kFloodlights : kDay);
    control.DAY_Light2 =
        weather.addChild("Second day light");  // the winter sun needs one to replace
    control.RAIN_Light = hidden(addSun(weather, kRainy));
    control.FOG_Light = hidden(addSun(weather, kFoggy));
    control.NIGHT_Light = hidden(addSun(weather, kMoon));
    control.SNOWNIGHT_Light = hidden(addSun(weather, kWinterMoon));
    control.SNOW_LIGHT = hidden(addSun(weather, snowing ? kSnowfall : kWinterDay));
    // The controller's sky fields stay unset from here on, and the sky already in the render
    // settings is kept.
    if (scene.ownSky) return;

    // `snowing` is tested first because it implies `winter`; the other way round, the snowing sky
    // could not be chosen.
    control.DAY = skyOf(snowing ? SkyKind::Snowing : winter ? SkyKind::WinterFair : SkyKind::Fair);
    control.day2 = skyOf(SkyKind::Cloudy);
    control.RAIN = skyOf(SkyKind::Rain);
    control.FOG = skyOf(SkyKind::Fog);
    control.NIGHT = skyOf(SkyKind::Night);
    control.snow_fog_day = skyOf(SkyKind::WinterFog);
    renderSettings().sky = control.DAY;
}

// Copies pointers, not materials, so setRoadLooks() may be called before or after this and still
// reach the controller.
void wireGround(WEATHER_CONTROL& control) {
    const GroundMaterials& ground = groundMaterials();
    control.ROAD = ground.ROAD;
    control.LOW_ROAD = ground.LOW_ROAD;
    control.HIGH_ROAD = ground.HIGH_ROAD;
    control.RAIN_ROAD = ground.RAIN_ROAD;
    control.SNOW_ROAD = ground.SNOW_ROAD;
    control.GRASS_COLOR = ground.GRASS_COLOR;
    control.GRAAZ_MAT = ground.GRAAZ_MAT;
    control.NORMAL_GRAZZ = greenTufts();
    control.SNOW_GRAZZ = frostedTufts();
}

void wireAmbience(WEATHER_CONTROL& control, Object& camera, const WeatherScene& scene) {
    auto& source = camera.ensure<AudioSource>();
    source.loop = source.playsWhenEnabled = true;
    // A scene with its own sky is a dark one, so the night's sounds stand in for the day's.
    control.DAY_AMB = clip(scene.ownSky ? Sound::ambienceNight : Sound::ambienceDay);
    control.RAIN_AMB = clip(Sound::ambienceRain);
    control.SNOW_AMB = clip(Sound::ambienceSnow);
    control.FOG_AMB = clip(Sound::ambienceFog);
    control.NIGHT_AMB = clip(Sound::ambienceNight);
}

}  // namespace

void addWeather(Object& camera, const WeatherScene& scene) {
    Object& sky = Object::create("Sky");
    sky.add<SKYDOME>().CAMERA = camera;
    // Before the controller, whose word on the animals must be the last.
    addAir(sky, scene);

    Object& weather = Object::create("Weather");
    auto& control = weather.add<WEATHER_CONTROL>();
    control.ANIAMNLS = scene.animals;
    // SNOW_FX is the particle object itself, but RAIN_FX is a parent, because addRain() adds its
    // particles as a child.
    control.RAIN_FX = hidden(weather.addChild("Rainfall"));
    addRain(*control.RAIN_FX);
    control.SNOW_FX = hidden(addFall(
        weather, "Snowfall", {effects::spotSprite(), kWhite, 3000, 0.1f, 1.7f, 28, {26, 26, 10}}));
    wireSkiesAndLights(control, weather, scene);
    wireGround(control);
    wireAmbience(control, camera, scene);
    // Has to follow wireSkiesAndLights(), which sets DAY_Light. The clouds are children of that
    // light and so come and go with it.
    if (!scene.ownSky) addCirrus(*control.DAY_Light);
}

void addDaylight() {
    addSun(Object::create("Weather"), kDay);
    renderSettings().sky = skyOf(SkyKind::Fair);
}

void addMoonlight() {
    addSun(Object::create("Weather"), kMoon);
    renderSettings().sky = skyOf(SkyKind::Night);
    renderSettings().fogColor = {0.01f, 0.01f, 0.02f};
}

SkyPtr rainSky() { return skyOf(SkyKind::FloodlitRain); }
SkyPtr nightSky() { return skyOf(SkyKind::FloodlitNight); }

// A drop falls through the 12 metre box in 0.8 seconds at 15 m/s; a snowflake, at 1.7 m/s, takes
// about six for its 10 metres. Rain is the only fall here that sets a stretch, which turns the
// specks into lines.
void addRain(Object& object) {
    addFall(
        object, "Rain",
        {effects::spotSprite(), rgb(0xe4ecf8, 0.6f), 2000, 0.022f, 15, 4, {24, 24, 12}, 0.045f});
}

}  // namespace tamrin
