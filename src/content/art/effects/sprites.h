#pragma once

// The small white pictures that particles are drawn with.

#include "platform/render/texture.h"

namespace tamrin::effects {

TexturePtr puffSprite();
TexturePtr spotSprite();
/// A cluster of drops or clods.
TexturePtr spatterSprite();
TexturePtr leafSprite();

}  // namespace tamrin::effects
