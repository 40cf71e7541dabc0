#pragma once

#include <span>

#include "content/art/coachwork/skin.h"

namespace tamrin {

using LiveryDesign = void (*)(Skin&);

/// In the order of the garage's list.
std::span<const LiveryDesign> liveryDesigns();

}  // namespace tamrin
