#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/color.h"

namespace tamrin {

/// Straight alpha; the first row is the top one.
struct Bitmap {
    int width = 0;
    int height = 0;
    std::vector<Rgba8> pixels;

    Rgba8& at(int x, int y) { return pixels[static_cast<std::size_t>(y) * width + x]; }
    Rgba8 at(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
};

/// False if the file could not be written.
bool writePng(const Bitmap& bitmap, const std::string& path);

/// The next smaller level of a picture: each texel the mean of four, and never less than one
/// across.
Bitmap halved(const Bitmap& from);

enum class Wrap { Repeat, Clamp };

/// A picture that is painted only when it is first drawn, possibly on another thread.
struct Texture {
    std::function<Bitmap()> paint;
    Wrap wrap = Wrap::Repeat;
};

using TexturePtr = std::shared_ptr<const Texture>;

inline TexturePtr makeTexture(std::function<Bitmap()> paint, Wrap wrap = Wrap::Repeat) {
    return std::make_shared<const Texture>(Texture{std::move(paint), wrap});
}

}  // namespace tamrin
