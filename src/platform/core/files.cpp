/*
 * Builds the paths of the game's assets and of the system's font files, without opening them.
 */
#include "platform/core/files.h"

#include <array>
#include <filesystem>

namespace tamrin {

std::string assetPath(const std::string& name) {
    namespace fs = std::filesystem;
    std::error_code ignored;
    // If the link cannot be read, the folder is empty and both candidates become relative to the
    // working directory.
    const fs::path programFolder = fs::read_symlink("/proc/self/exe", ignored).parent_path();
    const fs::path built = programFolder / "assets" / name;
    return fs::exists(built, ignored) ? built : programFolder / "../share/tamrin" / name;
}

std::string fontPath(Typeface typeface) {
    const std::string fonts = "/usr/share/fonts/truetype/";
    if (typeface == Typeface::Icons)
        return fonts + "material-design-icons-iconfont/MaterialIcons-Regular.ttf";
    if (typeface == Typeface::Condensed) return fonts + "roboto/unhinted/RobotoCondensed-Bold.ttf";
    // In the order of Typeface. Condensed and Icons are 5 and 6, past the end of these five, so
    // they must return before this.
    constexpr std::array kStyles{"Regular", "Medium", "Bold", "Black", "BlackItalic"};
    return fonts + "roboto/unhinted/RobotoTTF/Roboto-" + kStyles[static_cast<int>(typeface)] +
           ".ttf";
}

}  // namespace tamrin
