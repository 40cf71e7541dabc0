/*
 * Sets up a scene's weather once, on the first frame, from the chosen weather, the map and the
 * player's graphics settings. Terrain quality and view distance go first as a base; the weather
 * then overrides parts of the fog, the far clip and the road material, and the winter materials go
 * on last. Several scenes skip some of these steps and keep their own values.
 */
#include "world/weather/weather_control.h"

#include "data/blackboard.h"
#include "data/keys.h"
#include "platform/render/camera.h"
#include "platform/render/terrain.h"
#include "platform/scene/scene.h"

namespace tamrin {
namespace {

/// Metres.
struct ViewDistance {
    float basemap;
    float farClip;  ///< the fog ends here too
    float fogStart;
    float sunnyFogEnd;
};
constexpr std::array<ViewDistance, 3> kViewDistances{
    {{150, 110, 100, 120}, {200, 160, 120, 170}, {350, 220, 170, 250}}};
constexpr ViewDistance kRacingView{250, 220, 120, 220};
constexpr std::array<float, 3> kTerrainPixelErrors{150, 40, 10};

constexpr Color kSunnyFog{0.8f, 0.92f, 0.95f};
constexpr Color kRainyFog{0.25f, 0.29f, 0.35f};
constexpr Color kGreyFog{0.57f, 0.57f, 0.57f};
constexpr Color kNightFog{0.01f, 0.01f, 0.02f};

/// The row for a setting of 1 to 3; null for any other value.
template <class Row>
const Row* rowFor(const std::array<Row, 3>& table, int setting) {
    // Keeps the index within 0 to 2. Callers take null as a sign to leave the scene's values
    // alone, so an unset or odd setting changes nothing.
    return setting >= 1 && setting <= 3 ? &table[setting - 1] : nullptr;
}

bool inScene(std::initializer_list<int> scenes) {
    return std::ranges::count(scenes, sceneIndex()) > 0;
}

void setFarClip(float metres) {
    if (Camera* camera = mainCamera()) camera->farClip = metres;
}

void setFogSpan(float start, float end) {
    renderSettings().fogStart = start;
    renderSettings().fogEnd = end;
}

void setAir(Color fogColor, float ambient) {
    renderSettings().fogColor = fogColor;
    renderSettings().ambientIntensity = ambient;
}

// Without a sky the scene keeps the one it has.
void setSky(const SkyPtr& sky) {
    if (sky) renderSettings().sky = sky;
}

void playAmbience(const ClipPtr& loop, float volume) {
    AudioSource* source = mainCamera() ? mainCamera()->object().get<AudioSource>() : nullptr;
    if (!source) return;
    source->setEnabled(false);
    source->clip = loop;
    source->setVolume(volume);
    source->setEnabled(true);
}

// The racing scene has a fixed view, whatever the player's setting. Fog ends exactly at the far
// clip, so objects fade out before they are cut off.
void applyViewDistance() {
    if (inScene({kParkingScene, kDriftScene, kDragScene})) return;
    const ViewDistance* view =
        inScene({kRacingScene}) ? &kRacingView : rowFor(kViewDistances, keys::DISTANCE.get());
    if (!view) return;
    if (Terrain* terrain = activeTerrain()) terrain->basemapDistance = view->basemap;
    setFarClip(view->farClip);
    setFogSpan(view->fogStart, view->farClip);
}

}  // namespace

void WEATHER_CONTROL::onFirstFrame() {
    graphicsSettings().targetFrameRate = 60;
    if (!inScene({kParkingScene, kDriftScene, kDragScene, kRallyScene})) applyTerrainSettings();
    applyViewDistance();

    const bool winter = shared.LOCATION_MANAGER.CURRENT_MAP == kWinterMap;
    // A value outside these four leaves the scene's lights, sky and sound as they are.
    switch (shared.MENU_MANAGER.WEATHER) {
        case kSunny: applySun(winter); break;
        case kRain: winter ? applySnow() : applyRain(); break;
        case kFog: applyFog(winter); break;
        case kNight: applyNight(winter); break;
    }

    // Has to follow the switch, because rain, snow and fog turn this colour black.
    if (inScene({kRacingScene})) GRASS_COLOR->color = kWhite;
    GRAAZ_MAT->mainTexture = winter ? SNOW_GRAZZ : NORMAL_GRAZZ;
    // Copies the material's contents instead of changing the pointer, so whatever already uses
    // ROAD turns snowy. It comes last because the terrain settings and bad weather write to ROAD
    // too.
    if (winter) *ROAD = *SNOW_ROAD;
}

void WEATHER_CONTROL::applyTerrainSettings() {
    const int quality = keys::TERRAIN.get();
    const float* pixelError = rowFor(kTerrainPixelErrors, quality);
    // Setting 1 takes the low road, 2 and 3 the high one. The pixel error falls from 150 to 10 as
    // the setting rises, which makes the terrain finer.
    if (pixelError) *ROAD = quality == 1 ? *LOW_ROAD : *HIGH_ROAD;
    Terrain* terrain = activeTerrain();
    if (!terrain) return;
    if (pixelError) terrain->heightmapPixelError = *pixelError;
    if (const int grass = keys::GRASS.get(); grass == 0 || grass == 1)
        terrain->drawTreesAndFoliage = grass == 1;
}

void WEATHER_CONTROL::applySun(bool winter) {
    renderSettings().fog = true;
    GRASS_COLOR->color = kWhite;
    hide(RAIN_FX);
    hide(FOG_Light);
    hide(RAIN_Light);
    hide(DAY_Light2);
    setShown(DAY_Light, !winter);
    if (winter && DAY_Light2) show(SNOW_LIGHT);
    playAmbience(winter ? SNOW_AMB : DAY_AMB, winter ? 0.6f : 0.1f);

    // Winter fixes jj at 0 and so gets DAY; otherwise a draw of 1 gives day2.
    jj = winter ? 0 : chance().integer(0, 2);
    setSky(jj == 1 ? day2 : DAY);
    setAir(kSunnyFog, 1);
    // Holds only in the parking and drift scenes or without a valid distance setting. Elsewhere
    // the row replaces it: setting 2 gives fog from 120 to 170 m.
    renderSettings().fogStart = 220;
    const ViewDistance* view = rowFor(kViewDistances, keys::DISTANCE.get());
    if (view && !inScene({kParkingScene, kDriftScene}))
        setFogSpan(view->fogStart, view->sunnyFogEnd);
}

/// What rain, snow, fog and night have in common.
void WEATHER_CONTROL::applyBadWeather() {
    hide(DAY_Light);
    hide(DAY_Light2);
    setShown(FOG_Light, shared.MENU_MANAGER.WEATHER == kFog);
    // The rally scene keeps its animals and its road material.
    if (inScene({kRallyScene})) return;
    hide(ANIAMNLS);
    *ROAD = *RAIN_ROAD;
}

void WEATHER_CONTROL::applyRain() {
    applyBadWeather();
    GRASS_COLOR->color = kBlack;
    show(RAIN_FX);
    show(RAIN_Light);
    playAmbience(RAIN_AMB, 1);
    setSky(RAIN);
    setAir(kRainyFog, 0.9f);
    // Replaces the span from applyViewDistance(), so in rain each distance setting sees the same
    // 220 m.
    setFogSpan(80, 220);
    setFarClip(220);
}

void WEATHER_CONTROL::applySnow() {
    applyBadWeather();
    GRASS_COLOR->color = kBlack;
    show(SNOW_FX);
    show(SNOW_LIGHT);
    playAmbience(SNOW_AMB, 0.7f);
    setSky(DAY);
    // Only the end of the fog changes; its start and the far clip stay as applyViewDistance() left
    // them. With setting 2 that is fog from 120 to 170 m and a clip at 160 m.
    renderSettings().fogEnd = 170;
}

void WEATHER_CONTROL::applyFog(bool winter) {
    applyBadWeather();
    renderSettings().fog = true;
    GRASS_COLOR->color = kBlack;
    hide(RAIN_FX);
    playAmbience(winter ? SNOW_AMB : FOG_AMB, winter ? 0.7f : 0.4f);
    setSky(winter ? snow_fog_day : FOG);
    setAir(winter ? kWhite : kGreyFog, winter ? 1 : 1.2f);
    // The far clip lies 10 m beyond the end of the fog, 60 against 50 or 160 against 150, so the
    // cut happens where fog already hides everything.
    setFogSpan(0, winter ? 150 : 50);
    setFarClip(winter ? 160 : 60);
}

void WEATHER_CONTROL::applyNight(bool winter) {
    applyBadWeather();
    renderSettings().fog = true;
    hide(RAIN_FX);
    setShown(NIGHT_Light, !winter);
    if (winter) {
        show(SNOWNIGHT_Light);
        if (auto* moon = SNOWNIGHT_Light->get<Light>()) moon->intensity = 3;
    } else {
        GRASS_COLOR->color = kBlack;
    }
    playAmbience(winter ? SNOW_AMB : NIGHT_AMB, winter ? 0.7f : 0.3f);
    setSky(NIGHT);
    setAir(kNightFog, 0.6f);
    // A start behind the camera means that even the nearest objects are fogged: with linear fog,
    // 29 / 161 or about 18 per cent at the camera itself.
    setFogSpan(-29, 132);
    setFarClip(220);
}

}  // namespace tamrin
