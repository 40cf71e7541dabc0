#pragma once

#include <filesystem>

#include "bake/mastering.h"

namespace tamrin::bake {

/// The file appears whole or not at all. Throws std::exception when it cannot be written.
void writeOgg(const Stereo& sound, const std::filesystem::path& path);

}  // namespace tamrin::bake
