/*
 * Paints textures on the processor, hands their mipmap levels to OpenGL and keeps the results
 * under the address of their source. `bind` and `averageOf` go through `entryOf`, which paints and
 * uploads on the spot what `warm` has not prepared. Entries hold their source weakly, so one whose
 * source has died counts as missing until it is replaced or swept out. OpenGL is called on the
 * caller's thread, which needs a current context.
 */
#include "platform/render/draw/texture_cache.h"

#include <set>

#include "platform/core/parallel.h"
#include "platform/core/service.h"
#include "platform/render/draw/quality.h"
#include "platform/render/gl/driver.h"

namespace tamrin::render {
namespace {

constexpr GLenum kTextureAnisotropy = 0x84FE;  ///< of GL_EXT_texture_filter_anisotropic
// Compared strictly, and with the first level alone: 256 by 256 texels still count as small, 257
// by 256 as large.
constexpr std::size_t kMostSmallTexels = std::size_t{256} * 256;
constexpr std::size_t kPaintedAtOnce = 64;  ///< bounds the memory that waits for its upload

std::vector<Bitmap> paintLevels(const Texture& texture) {
    std::vector<Bitmap> levels;
    levels.push_back(texture.paint());
    // An empty painting becomes one default texel, since storage needs sides of at least 1 and
    // `upload` reads a texel of the last level.
    if (levels[0].pixels.empty()) levels[0] = {1, 1, {Rgba8{}}};
    while (levels.back().pixels.size() > 1) levels.push_back(halved(levels.back()));
    return levels;
}

}  // namespace

TextureCache::TextureCache() {
    // In software the real thing triples a frame's time, so there the setting only picks sharper
    // mipmaps.
    if (gl::driverSays(GL_EXTENSIONS, "GL_EXT_texture_filter_anisotropic") &&
        !gl::drawsInSoftware())
        bestAnisotropy_ = 8;
}

// The address alone is not enough: a new texture may be allocated where a dead one was. The
// expired source then gives the old entry away.
bool TextureCache::holds(const TexturePtr& texture) const {
    const auto found = entries_.find(texture.get());
    return found != entries_.end() && !found->second.source.expired();
}

void TextureCache::upload(const TexturePtr& texture, const std::vector<Bitmap>& levels) {
    Entry entry{.source = texture,
                .average = toColor(levels.back().pixels[0]),
                .large = levels[0].pixels.size() > kMostSmallTexels};
    glBindTexture(GL_TEXTURE_2D, entry.name);
    glTexStorage2D(GL_TEXTURE_2D, levels.size(), GL_RGBA8, levels[0].width, levels[0].height);
    for (int i = 0; const Bitmap& level : levels)
        glTexSubImage2D(GL_TEXTURE_2D, i++, 0, 0, level.width, level.height, GL_RGBA,
                        GL_UNSIGNED_BYTE, level.pixels.data());
    const GLint wrap = texture->wrap == Wrap::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    // Assigns rather than inserts, because a dead entry may still sit under this address and would
    // otherwise stay.
    entries_.insert_or_assign(texture.get(), std::move(entry));
}

TextureCache::Entry& TextureCache::entryOf(const TexturePtr& texture) {
    if (!holds(texture)) upload(texture, paintLevels(*texture));
    return entries_.at(texture.get());
}

GLint mipmapFilter(Mipmaps mipmaps) {
    return quality().trilinear && mipmaps == Mipmaps::Blended ? GL_LINEAR_MIPMAP_LINEAR
                                                              : GL_LINEAR_MIPMAP_NEAREST;
}

void TextureCache::bind(const TexturePtr& texture, Mipmaps mipmaps) {
    Entry& entry = entryOf(texture);
    glBindTexture(GL_TEXTURE_2D, entry.name);
    const GLint filter = mipmapFilter(mipmaps);
    // A new entry's filter of 0 is no OpenGL filter, so the first bind sets one; later binds call
    // the driver only on a change.
    if (std::exchange(entry.filter, filter) != filter)
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    const float anisotropy = graphicsSettings().anisotropicFiltering ? bestAnisotropy_ : 1;
    if (std::exchange(entry.anisotropy, anisotropy) != anisotropy)
        glTexParameterf(GL_TEXTURE_2D, kTextureAnisotropy, anisotropy);
}

void TextureCache::warm(std::vector<TexturePtr> textures) {
    std::set<const Texture*> met;
    std::erase_if(textures, [&](const TexturePtr& texture) {
        return !texture || holds(texture) || !met.insert(texture.get()).second;
    });
    // With 150 textures missing, the rounds take 64, 64 and 22. Threads only paint, each index
    // into its own slot; the uploads follow here, where the context is current.
    for (std::size_t first = 0; first < textures.size(); first += kPaintedAtOnce) {
        std::vector<std::vector<Bitmap>> painted(std::min(kPaintedAtOnce, textures.size() - first));
        parallelFor(painted.size(), [&](int i) { painted[i] = paintLevels(*textures[first + i]); });
        for (std::size_t i = 0; i < painted.size(); ++i) upload(textures[first + i], painted[i]);
    }
}

void TextureCache::keepOnly(const std::vector<TexturePtr>& textures) {
    std::erase_if(entries_, [&](const auto& entry) {
        return entry.second.large &&
               std::ranges::count(textures, entry.first,
                                  [](const TexturePtr& texture) { return texture.get(); }) == 0;
    });
    // Also catches a dead large entry that the test above spared because a listed texture now has
    // its address.
    forgetDead();
}

void TextureCache::forgetDead() {
    std::erase_if(entries_, [](const auto& entry) { return entry.second.source.expired(); });
}

TextureCache& textureCache() { return service<TextureCache>(); }

}  // namespace tamrin::render
