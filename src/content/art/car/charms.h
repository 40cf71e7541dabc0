#pragma once

#include <span>
#include <string_view>

#include "platform/render/mesh.h"

namespace tamrin {

/// Something to hang from the mirror.
struct Charm {
    std::string_view russian;
    std::string_view english;
    Mesh (*mesh)();  ///< hangs from the origin; on the trim sheet
};

/// Charm k of the saved choice is entry k - 1.
std::span<const Charm> charms();

}  // namespace tamrin
