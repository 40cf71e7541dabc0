#pragma once

#include "platform/render/draw/draw_list.h"

namespace tamrin::render {

/// For a scene's first frame: paints the textures of everything on stage side by side, and has the
/// list rehearse its shaders, so that neither holds up a later frame.
void warmUp(DrawList& list);

}  // namespace tamrin::render
