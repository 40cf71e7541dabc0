#pragma once

#include <string>

namespace tamrin {

/// Where a baked asset such as "music/rock_1.ogg" is: under assets/ beside the program in a build
/// folder, under share/tamrin/ in an installed game.
std::string assetPath(const std::string& name);

enum class Typeface { Regular, Medium, Bold, Black, BlackItalic, Condensed, Icons };

/// The font file of a typeface: Roboto, or Material Icons.
std::string fontPath(Typeface typeface);

}  // namespace tamrin
