#include "platform/render/texture.h"

#include <stb_image_write.h>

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
    return encoded && file.good();
}

}  // namespace tamrin
