#pragma once

#include "platform/audio/audio.h"
#include "platform/render/light.h"
#include "platform/render/material.h"
#include "platform/render/settings.h"

namespace tamrin {

/// Applies the chosen weather and the terrain, grass and distance settings, once, as a play scene
/// starts.
class WEATHER_CONTROL : public Component {
public:
    MaterialPtr ROAD;  ///< what every road is drawn with; it is made a copy of one of the next four
    MaterialPtr LOW_ROAD, HIGH_ROAD, RAIN_ROAD, SNOW_ROAD;
    MaterialPtr GRASS_COLOR;
    MaterialPtr GRAAZ_MAT;  ///< the ground cover
    TexturePtr NORMAL_GRAZZ, SNOW_GRAZZ;

    Ref<Object> ANIAMNLS;
    WIRE(Object, RAIN_FX);
    WIRE(Object, SNOW_FX);
    ClipPtr SNOW_AMB, RAIN_AMB, DAY_AMB, FOG_AMB, NIGHT_AMB;

    WIRE(Object, DAY_Light);
    Ref<Object> DAY_Light2;
    WIRE(Object, RAIN_Light);
    WIRE(Object, FOG_Light);
    WIRE(Object, NIGHT_Light);
    WIRE(Object, SNOWNIGHT_Light);
    WIRE(Object, SNOW_LIGHT);

    SkyPtr DAY, day2, RAIN, FOG, NIGHT, snow_fog_day;  ///< a missing one leaves the scene's own sky
    int jj = 0;                                        ///< the sunny sky that was drawn: 1 for day2

    void onFirstFrame() override;

private:
    void applyTerrainSettings();
    void applySun(bool winter);
    void applyRain();
    void applySnow();
    void applyFog(bool winter);
    void applyNight(bool winter);
    void applyBadWeather();
};

}  // namespace tamrin
