#pragma once

#include "platform/render/texture.h"

namespace tamrin {

TexturePtr greenTufts();
/// A few dry stalks that stand out of the snow.
TexturePtr frostedTufts();

}  // namespace tamrin
