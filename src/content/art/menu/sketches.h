#pragma once

// Things that several of the menu's illustrations show. Each illustration is 320 by 200 units.

#include "content/art/kit/painter.h"
#include "platform/core/random.h"

namespace tamrin::sketch {

inline constexpr float kWidth = 320, kHeight = 200;

TexturePtr illustration(int pixelsWide, std::function<void(Painter&)> paint);

// The cars stand on, or are centred at, `at`. At scale 1 a metre is 25 units.
void carFromBehind(Painter& p, Vec2 at, float scale, Color paint);
void carFromAbove(Painter& p, Vec2 at, float angle, float scale, Color paint);
void carFromSide(Painter& p, Vec2 at, float angle, float scale, Color paint);
void wheel(Painter& p, Vec2 centre, float radius);

/// A skyline across the picture that swings by `swing` about `y`, filled to the bottom.
void hills(Painter& p, float y, float swing, Color color, std::uint64_t seed);
void spruce(Painter& p, Vec2 foot, float height, Color color, Color snow = kClear);
void roundTree(Painter& p, Vec2 foot, float height, Color color);
/// A heap of soft balls: a cloud, smoke or dust.
void puff(Painter& p, Vec2 centre, Vec2 reach, Color color, std::uint64_t seed);
/// A straight road from the bottom edge to a point on the horizon.
void road(Painter& p, Vec2 vanishing, float halfWidth, Color surface, Color markings);

}  // namespace tamrin::sketch
