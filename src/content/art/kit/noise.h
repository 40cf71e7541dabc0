#pragma once

#include <cstdint>

#include "platform/core/math.h"

namespace tamrin {

/// A repeatable value in 0..1 for a lattice point.
float hashNoise(int x, int y, std::uint32_t seed = 0);

/// Smooth noise in 0..1 with one feature per unit. With a `period` above 0 it repeats every
/// `period` units.
float valueNoise(Vec2 point, std::uint32_t seed = 0, int period = 0);

/// Octaves of `valueNoise`, each twice as fine and half as strong as the last. In 0..1, mostly near
/// 0.5.
float fbm(Vec2 point, int octaves = 4, std::uint32_t seed = 0, int period = 0);

/// `fbm` over a texture's `uv` square, `cells` features across, without a seam where the texture
/// repeats.
float tileNoise(Vec2 uv, int cells, int octaves = 4, std::uint32_t seed = 0);

/// Where a point lies in a pattern of irregular cells (cobbles, cracks, shards).
struct CellSample {
    float distance;  ///< to the cell's centre, in cell widths
    float edge;      ///< 0 on the border with the next cell, growing inwards
    float id;        ///< 0..1, the same all over one cell
};
CellSample cellNoise(Vec2 point, std::uint32_t seed = 0, int period = 0);

}  // namespace tamrin
