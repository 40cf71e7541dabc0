#pragma once

#include "platform/render/view.h"

namespace tamrin::render {

/// Brings the parts of every animator within the view's reach to their pose at the present game
/// time.
void poseAnimators(const View& view);

}  // namespace tamrin::render
