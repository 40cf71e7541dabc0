#pragma once

#include "platform/render/texture.h"

namespace tamrin {

/// The Tamrin's texture for a saved paint index, 0..10, or 11 for red again. Null for any other.
TexturePtr carPaint(int index);

/// The Tamrin's texture for a livery number, 1..26. Null for any other.
TexturePtr carLivery(int number);

/// Layers over the paint: pale dust, and white splashes that the mud's colour tints.
TexturePtr carDustTexture();
TexturePtr carMudTexture();

}  // namespace tamrin
