#pragma once

#include "platform/render/light.h"
#include "platform/render/material.h"
#include "platform/render/mesh.h"
#include "platform/render/settings.h"
#include "platform/scene/object.h"

namespace tamrin {

struct WeatherScene {
    Ref<Object> animals{};  ///< hidden in bad weather; a scene may have none
    /// For a scene that draws a rain or a night sky of its own: lit by floodlights, and its sky
    /// left alone.
    bool ownSky = false;
};

/// Gives a play scene its weather controller, skies, lights, rain, snow and ambience. `camera` is
/// the main camera's object, which gets a sound source if it has none.
void addWeather(Object& camera, const WeatherScene& scene = {});

/// For pictures of models: a sunny day, or a night, with no controller and no sound.
void addDaylight();
void addMoonlight();

SkyPtr rainSky();
SkyPtr nightSky();
/// Rain that falls round the camera while the object is shown.
void addRain(Object& object);

/// What the weather changes in a map. Shared for the life of the process.
struct GroundMaterials {
    GroundMaterials();

    MaterialPtr ROAD;  ///< draw roads with this; it takes on the look of one of the next four
    MaterialPtr LOW_ROAD, HIGH_ROAD, RAIN_ROAD, SNOW_ROAD;
    MaterialPtr GRAAZ_MAT;    ///< for TerrainData::grass
    MaterialPtr GRASS_COLOR;  ///< for TerrainData::grassSheen
};
GroundMaterials& groundMaterials();
/// Sets the four looks of the scene's roads, and returns the material to draw them with.
MaterialPtr setRoadLooks(const Material& low, const Material& high, const Material& wet,
                         const Material& snowy);

/// A gloss texture for wet ground: damp all over, with pools. It tiles.
TexturePtr wetSheen();

/// Makes the object a sheet of water, bright or dark by the weather. The mesh needs no texture
/// coordinates; lower its vertices' alpha in the shallows.
void addWater(Object& object, MeshPtr surface);

/// Makes the object a sheet of foam that the stream carries along: downstream is its forward axis,
/// and its mesh's u coordinate grows by one upstream over the metres that the water runs in a
/// second.
void addCurrent(Object& object, MeshPtr surface);

/// A child of `parent` whose lamps burn only when the weather calls for them. Add the lamps to what
/// is returned.
LampField& addStreetLamps(Object& parent);

}  // namespace tamrin
