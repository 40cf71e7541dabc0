#pragma once

#include "platform/render/gl/objects.h"
#include "platform/render/texture.h"

namespace tamrin::render {

/// How a texture is read between two of its mipmap levels, where the quality allows blending them.
/// Blending costs two reads for one. Without it, a line shows where one level gives way to the
/// next; on a surface seen face on, it hardly does.
enum class Mipmaps { Blended, Nearest };

/// The minifying filter for that, as the quality allows.
GLint mipmapFilter(Mipmaps mipmaps);

/// Paints textures when they are first wanted, and keeps them in the driver's hands.
class TextureCache {
public:
    TextureCache();

    /// To the active texture unit.
    void bind(const TexturePtr& texture, Mipmaps mipmaps = Mipmaps::Blended);
    Color averageOf(const TexturePtr& texture) { return entryOf(texture).average; }
    /// Paints those that are missing, side by side on all cores. Null ones are skipped.
    void warm(std::vector<TexturePtr> textures);

    /// Lets go of all large textures but these; they can be painted again.
    void keepOnly(const std::vector<TexturePtr>& textures);
    void forgetDead();

private:
    struct Entry {
        std::weak_ptr<const Texture> source;
        gl::Texture name;
        Color average;
        bool large = false;
        GLint filter = 0;
        float anisotropy = 1;
    };

    bool holds(const TexturePtr& texture) const;
    Entry& entryOf(const TexturePtr& texture);
    void upload(const TexturePtr& texture, const std::vector<Bitmap>& levels);

    std::unordered_map<const Texture*, Entry> entries_;
    float bestAnisotropy_ = 1;
};

TextureCache& textureCache();

}  // namespace tamrin::render
