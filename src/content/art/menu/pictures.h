#pragma once

// The menu's illustrations.

#include "data/ladders.h"
#include "platform/render/texture.h"

namespace tamrin {

// Widths over heights. What matters stays near the middle, as the pictures are cropped to fit.
inline constexpr float kLandscapeAspect = 1.6f;
inline constexpr float kModePictureAspect = 1.6f;

TexturePtr landscapePicture(int map, WeatherCode weather);
/// A sunny day with an empty road.
TexturePtr mapPicture(int map);
TexturePtr loadingPicture();
/// Upright, and dark enough to write on.
TexturePtr phoneWallpaper();
TexturePtr modePicture(Mode mode);
TexturePtr garagePicture();
TexturePtr truckPicture();

}  // namespace tamrin
