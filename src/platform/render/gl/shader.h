#pragma once

#include <string>
#include <string_view>

#include "platform/render/gl/objects.h"

namespace tamrin::gl {

/// Compiles and links a program; throws with the driver's log when it cannot. `prelude` goes before
/// both stages. The language version and high precision are added here: a software renderer is
/// slower at lower precisions.
Program linkProgram(std::string_view prelude, std::string_view vertex, std::string_view fragment);

/// The two stages' full sources.
struct ProgramSources {
    std::string vertex, fragment;
};
/// Of a program that linkProgram made on this thread and that still lives.
const ProgramSources* sourcesOf(GLuint program);

/// Compiles and links sources that are complete as they stand, as sourcesOf gives them; throws
/// like linkProgram.
Program linkSources(const ProgramSources& sources);

/// Ties a sampler of the program in use to a texture unit. A sampler that it lacks is skipped.
void setSampler(GLuint program, const char* name, int unit);

}  // namespace tamrin::gl
