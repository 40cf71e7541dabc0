#pragma once

#include <GLES3/gl3.h>

#include <string_view>

namespace tamrin::gl {

/// Whether the current context's driver names `word` in `what`, such as GL_EXTENSIONS.
bool driverSays(GLenum what, std::string_view word);

/// Whether the current context draws on the processor, where every new shader is compiled at its
/// first draw and each one costs tens of milliseconds.
inline bool drawsInSoftware() { return driverSays(GL_RENDERER, "pipe"); }

}  // namespace tamrin::gl
