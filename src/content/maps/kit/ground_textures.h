#pragma once

#include "platform/render/texture.h"

// The pictures on a map's ground. Each call makes a new one.
namespace tamrin::ground_textures {

TexturePtr grass();
TexturePtr dirt();
TexturePtr gravel();
TexturePtr rock(bool snowy);
TexturePtr snow(Color base);
TexturePtr ice();
TexturePtr asphalt();
TexturePtr snowyAsphalt();
TexturePtr paving();
TexturePtr concrete();
TexturePtr wornPaint();
/// Across a track from left to right; repeats along it.
TexturePtr ruts(bool snowy);
TexturePtr puddle();

// Seen from the side, on a clear background.
TexturePtr wheat();
TexturePtr sunflowers();

}  // namespace tamrin::ground_textures
