/*
 * Runs the picture sets chosen by an optional name prefix, each on a scratch save, and writes
 * their shots as PNG files into the given folder, which is created if need be; the path of each
 * shot is printed once it is taken.
 */
#include <filesystem>

#include "playtest/command.h"

namespace tamrin {
namespace {

bool runGallery(const WorkbenchOptions& options, const Arguments& arguments) {
    if (arguments.empty()) throw std::runtime_error("gallery needs a folder");
    const std::filesystem::path folder = arguments[0];
    std::filesystem::create_directories(folder);
    const auto sets = GallerySet::startingWith(arguments.size() > 1 ? arguments[1] : "");
    return runSpread(static_cast<int>(sets.size()), [&](int index) {
        sets[index]->run(onScratchSave(options), [&](Workbench& bench, const std::string& name) {
            const std::string file = folder / (name + ".png");
            bench.shot(file);
            fmt::print("shot file={}\n", file);
        });
        return true;
    });
}

const Command kGallery{"gallery", "DIR [SET]", runGallery};

}  // namespace
}  // namespace tamrin
