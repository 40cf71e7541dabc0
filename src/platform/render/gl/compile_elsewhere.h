#pragma once

#include <vector>

#include "platform/render/gl/draw_state.h"

namespace tamrin::gl {

/// Has a few other threads, each with a context of its own, draw alike each of `states` that this
/// process has not met before, and returns when they are done. A software renderer compiles the
/// shaders for each new state at its first draw, one after another; compiled side by side
/// elsewhere, they wait in the driver's shader cache for this context's own first draws. Where
/// the driver draws on a graphics card, its shader cache is switched off or no other context can
/// be had, this does nothing and this context compiles them as before.
void compileElsewhere(std::vector<DrawState> states);

}  // namespace tamrin::gl
