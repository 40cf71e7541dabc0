/*
 * Writes bitmaps as PNG files and makes the next smaller level of a picture by averaging blocks of
 * 2x2 texels.
 */
#include "platform/render/texture.h"

#include <stb_image_write.h>

#include <algorithm>
#include <fstream>

namespace tamrin {

bool writePng(const Bitmap& bitmap, const std::string& path) {
    if (bitmap.pixels.empty()) return false;
    // Through a stream of our own, because the library's file writer does not notice a full disk.
    std::ofstream file(path, std::ios::binary);
    const auto write = [](void* stream, void* bytes, int count) {
        static_cast<std::ofstream*>(stream)->write(static_cast<const char*>(bytes), count);
    };
    const bool encoded = stbi_write_png_to_func(write, &file, bitmap.width, bitmap.height,
                                                sizeof(Rgba8), bitmap.pixels.data(), 0) != 0;
    file.close();
    // Closing flushes what is still buffered, so the stream's state tells of a failed write only
    // after it.
    return encoded && file.good();
}

Bitmap halved(const Bitmap& from) {
    Bitmap to{std::max(from.width / 2, 1), std::max(from.height / 2, 1)};
    to.pixels.resize(static_cast<std::size_t>(to.width) * to.height);
    // An offset of 0 reads the same row or column twice where there is only one. With an odd size
    // above 1 the last one is left out: 5 columns become 2, made from columns 0 to 3.
    const int across = from.width > 1, down = from.height > 1;
    for (int y = 0; y < to.height; ++y) {
        for (int x = 0; x < to.width; ++x) {
            const Rgba8 a = from.at(2 * x, 2 * y), b = from.at(2 * x + across, 2 * y);
            const Rgba8 c = from.at(2 * x, 2 * y + down), d = from.at(2 * x + across, 2 * y + down);
            const auto mean = [&](std::uint8_t Rgba8::*part) {
                // The sum is taken as int, so it cannot overflow, and adding 2 rounds to the
                // nearest: 6 gives 2, not 1.
                return static_cast<std::uint8_t>((a.*part + b.*part + c.*part + d.*part + 2) / 4);
            };
            to.at(x, y) = {mean(&Rgba8::r), mean(&Rgba8::g), mean(&Rgba8::b), mean(&Rgba8::a)};
        }
    }
    return to;
}

}  // namespace tamrin
