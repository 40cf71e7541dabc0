#pragma once

#include "platform/render/draw/lighting.h"
#include "platform/render/gl/render_target.h"
#include "platform/render/terrain.h"

namespace tamrin::render {

/// A picture of each kind of plant in the scene's light, to stand in for it from afar.
class PlantCards {
public:
    struct Card {
        float halfWidth = 0;  ///< metres
        float bottom = 0;
        float top = 0;
        Area uv;
    };

    explicit PlantCards(const Terrain& terrain);

    /// Takes the pictures again if the light has changed. It binds a target of its own.
    void refresh(const Lighting& lighting);
    const Card& operator[](int kind) const { return cards_[kind]; }
    GLuint texture() const { return atlas_.texture(); }

private:
    const std::vector<PlantKind>& kinds_;
    std::vector<Card> cards_;
    gl::RenderTarget atlas_;
    std::optional<Vec4> takenIn_;  ///< the sum of the light
};

}  // namespace tamrin::render
