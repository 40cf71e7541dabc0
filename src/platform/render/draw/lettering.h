#pragma once

#include "platform/render/texture.h"

namespace tamrin::render {

inline constexpr float kLetteringHeight = 1.5f;  ///< ems: room for accents and tails

/// A line of text as a white picture.
struct Lettering {
    TexturePtr texture;
    float aspect = 1;  ///< its width over its height
};

/// Valid until the next call.
const Lettering& letteringOf(const std::string& text);

}  // namespace tamrin::render
