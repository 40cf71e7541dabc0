#pragma once

#include <glm/vec2.hpp>
#include <optional>

#include "platform/render/gl/objects.h"

namespace tamrin::gl {

/// A picture that can be drawn into and then sampled.
class RenderTarget {
public:
    enum class Kind {
        Colour,
        ColourAndDepth,
        MipmappedColourAndDepth,  ///< the smaller levels are made by the caller, after drawing
        Shadow,                   ///< depth only, sampled by comparison
    };

    RenderTarget(glm::ivec2 size, Kind kind);

    /// Draws go here from now on, over the whole picture.
    void bind() const;

    glm::ivec2 size() const { return size_; }
    GLuint framebuffer() const { return framebuffer_; }
    GLuint texture() const { return colour_ ? *colour_ : *depth_; }

private:
    glm::ivec2 size_;
    Framebuffer framebuffer_;
    std::optional<Texture> colour_;
    std::optional<Texture> depth_;
};

/// A texture of `levels` levels, sampled without wrapping, attached to the bound framebuffer.
Texture attachTexture(GLenum attachment, GLenum format, glm::ivec2 size, int levels);

/// The target in `slot`, made anew if it is missing or of another size.
RenderTarget& sizedTarget(std::optional<RenderTarget>& slot, glm::ivec2 size,
                          RenderTarget::Kind kind);

/// How many levels a full chain of mipmaps has.
int mipLevels(glm::ivec2 size);

}  // namespace tamrin::gl
