#pragma once

#include "platform/core/math.h"
#include "platform/render/texture.h"

namespace tamrin {

enum class Blend {
    Opaque,
    Cutout,  ///< holes where the alpha is below a half: leaves, fences
    Alpha,
    Additive,  ///< glows and pools of light
    /// Scales what lies beneath by twice the texture's colour (a half changes nothing), as far as
    /// its alpha says, with no light of its own to work out: wear on a surface that is already lit
    /// and shadowed.
    Multiply,
};

/// How a surface looks. A material is a shared asset: a change shows wherever it is used.
struct Material {
    Color color{};
    TexturePtr mainTexture{};
    TexturePtr glossTexture{};  ///< its alpha scales the gloss
    /// Added unlit, as far as Sky::nightGlow says: windows and signs.
    TexturePtr nightTexture{};
    Vec2 textureOffset{0};
    Vec2 textureScale{1};
    Color emission = kBlack;
    float gloss = 0;  ///< 0 matt (cheapest) to 1 polished: sun highlight and sky reflection
    Blend blend = Blend::Opaque;
    bool lit = true;
    bool fogged = true;
    bool doubleSided = false;
    bool ripples =
        false;  ///< level water, whose reflection moves; the vertices' alpha fades its shore
    /// A layer that lies on another surface (markings, skid marks, dirt) wins over lower numbers.
    int decalLayer = 0;
};

using MaterialPtr = std::shared_ptr<Material>;

inline MaterialPtr makeMaterial(Material material = {}) {
    return std::make_shared<Material>(std::move(material));
}

}  // namespace tamrin
