/*
 * Builds the window, then the engine, and hands both to the main loop; a standard exception that
 * escapes from them is printed to stderr and ends the program with code 1.
 */
#include <fmt/core.h>

#include <cstdlib>
#include <random>

#include "content/art/app_icon.h"
#include "content/scenes/scenes.h"
#include "platform/core/memory.h"
#include "platform/device/window.h"
#include "platform/engine/main_loop.h"

namespace tamrin {
namespace {

constexpr int kWindowIconSize = 64;

std::string saveFolder() {
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    // An empty variable counts as unset; otherwise the folder would become /tamrin at the file
    // system's root.
    if (dataHome && *dataHome) return std::string{dataHome} + "/tamrin";
    const char* home = std::getenv("HOME");
    // Without HOME the path is relative to the working directory.
    return std::string{home ? home : "."} + "/.local/share/tamrin";
}

void play() {
    Window window("Tamrin", paintAppIcon(kWindowIconSize));
    Engine engine({.scenes = gameScenes(),
                   .seed = std::random_device{}(),
                   .saveFolder = saveFolder(),
                   .sound = audio::Output::Device,
                   .toWindow = true});
    runInWindow(engine, window);
}

}  // namespace
}  // namespace tamrin

int main() {
    tamrin::keepFreedMemory();
    try {
        tamrin::play();
        return 0;
    } catch (const std::exception& error) {
        fmt::print(stderr, "tamrin: {}\n", error.what());
        return 1;
    }
}
