#pragma once

#include "platform/render/texture.h"

namespace tamrin {

/// The Tamrin from the front on a rounded tile, that many pixels square.
Bitmap paintAppIcon(int size);

}  // namespace tamrin
