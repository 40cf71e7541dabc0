/*
 * Looks for a word as a plain substring of a driver string; null matches nothing.
 */
#include "platform/render/gl/driver.h"

namespace tamrin::gl {

bool driverSays(GLenum what, std::string_view word) {
    const auto* text = reinterpret_cast<const char*>(glGetString(what));
    return text && std::string_view(text).find(word) != std::string_view::npos;
}

}  // namespace tamrin::gl
