/*
 * Builds framebuffers whose colour and depth are textures, so that a later pass can sample them.
 * The constructor binds the new framebuffer before attachTexture, which attaches to whichever one
 * is bound, and leaves it bound.
 */
#include "platform/render/gl/render_target.h"

#include <algorithm>
#include <bit>

namespace tamrin::gl {

Texture attachTexture(GLenum attachment, GLenum format, glm::ivec2 size, int levels) {
    Texture texture;
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexStorage2D(GL_TEXTURE_2D, levels, format, size.x, size.y);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER,
                    levels > 1 ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glFramebufferTexture2D(GL_FRAMEBUFFER, attachment, GL_TEXTURE_2D, texture, 0);
    return texture;
}

RenderTarget::RenderTarget(glm::ivec2 size, Kind kind) : size_(size) {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    if (kind == Kind::Shadow) {
        depth_ = attachTexture(GL_DEPTH_ATTACHMENT, GL_DEPTH_COMPONENT16, size, 1);
        // Acts on the depth texture, which attachTexture left bound.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
        return;
    }
    const int levels = kind == Kind::MipmappedColourAndDepth ? mipLevels(size) : 1;
    colour_ = attachTexture(GL_COLOR_ATTACHMENT0, GL_RGBA8, size, levels);
    if (kind != Kind::Colour)
        depth_ = attachTexture(GL_DEPTH_ATTACHMENT, GL_DEPTH_COMPONENT24, size, 1);
}

void RenderTarget::bind() const {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glViewport(0, 0, size_.x, size_.y);
}

RenderTarget& sizedTarget(std::optional<RenderTarget>& slot, glm::ivec2 size,
                          RenderTarget::Kind kind) {
    // Only the size is compared, so a slot should keep to one kind. A new size destroys the old
    // target, and with it the texture names taken from it.
    if (!slot || slot->size() != size) slot.emplace(size, kind);
    return *slot;
}

int mipLevels(glm::ivec2 size) {
    // The bits of the longer side: 300 needs 9, for levels 300, 150, 75, 37, 18, 9, 4, 2 and 1.
    return std::bit_width(static_cast<unsigned>(std::max(size.x, size.y)));
}

}  // namespace tamrin::gl
