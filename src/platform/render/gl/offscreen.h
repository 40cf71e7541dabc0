#pragma once

namespace tamrin::gl {

/// Makes current a context that needs no display; it lasts as long as the process. Throws
/// std::runtime_error if there is none to be had.
void useOffscreenContext();

}  // namespace tamrin::gl
