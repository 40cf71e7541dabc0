#pragma once

#include "data/words.h"
#include "platform/render/texture.h"

namespace tamrin {

/// An advert for one of the game's own modes.
struct Poster {
    Words title;
    Words slogan;
    std::string icon;
    Color sky;
    Color glow;  ///< at the horizon
    Color land;
    Color car;
    bool city;  ///< a skyline in place of hills
};

/// They come round in turn.
const Poster& posterNumber(int number);

/// A road that runs to the horizon, 16 by 9.
TexturePtr posterBackdrop(const Poster& poster);
/// Where the road meets the horizon, as shares of the backdrop from its lower left.
inline constexpr float kVanishingX = 0.68f, kVanishingY = 0.46f;

/// The Tamrin from behind, 4 by 3.
TexturePtr posterCar(const Poster& poster);

}  // namespace tamrin
