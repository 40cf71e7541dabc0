// The real program, in a real window on a virtual display.

#include <gtest/gtest.h>

#include <csignal>
#include <fstream>
#include <thread>

#include "data/keys.h"
#include "platform/engine/engine.h"
#include "support/child_process.h"
#include "support/scratch_folder.h"

namespace tamrin {
namespace {

bool eventually(const std::function<bool()>& condition) {
    for (int i = 0; i < 600; ++i, std::this_thread::sleep_for(std::chrono::milliseconds{100}))
        if (condition()) return true;
    return false;
}

class Program : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(
            eventually([this] { return bool(std::ifstream(home + "/display") >> display); }));
    }

    std::string onDisplay(const std::string& command) const {
        return "env -u WAYLAND_DISPLAY ALSOFT_DRIVERS=none XDG_DATA_HOME=" + home +
               " DISPLAY=:" + display + " " + command;
    }
    bool windowIsUp() const {
        return std::atol(outputOf(onDisplay("xdotool search --name Tamrin")).c_str()) != 0;
    }

    const ScratchFolder folder;
    const std::string home = folder.path();
    const std::string game =
        std::filesystem::read_symlink("/proc/self/exe").parent_path() / "tamrin";
    const ChildProcess server{"Xvfb -displayfd 1 -nolisten tcp -screen 0 800x480x24 2>/dev/null >" +
                              home + "/display"};
    std::string display;
};

TEST_F(Program, OpensAWindowTurnsASecondCopyAwayAndSavesOnASignal) {
    for (const int signal : {SIGTERM, SIGINT}) {
        std::filesystem::remove_all(home + "/tamrin");
        ChildProcess first(onDisplay(game));
        ASSERT_TRUE(eventually(
            [this] { return windowIsUp() && std::filesystem::exists(home + "/tamrin"); }));
        std::this_thread::sleep_for(std::chrono::milliseconds{500});
        const std::string second = outputOf(onDisplay("timeout 60 " + game) + "; echo exit=$?");
        EXPECT_TRUE(second.find("another copy") != second.npos && second.ends_with("exit=1\n"))
            << second;
        EXPECT_EQ(first.end(signal), 0);

        const Engine saved({.saveFolder = home + "/tamrin"});
        EXPECT_EQ(keys::RES_X.get(), 800);
    }
}

TEST_F(Program, WithoutADisplayOrWithoutTheGraphicsItSaysSoInOneLine) {
    const std::pair<std::string, const char*> cases[] = {
        {"env -u DISPLAY ", "no display"},
        {"env MESA_GLES_VERSION_OVERRIDE=2.0 ", "OpenGL ES 3.0"}};
    for (const auto& [handicap, words] : cases) {
        const std::string said =
            outputOf(onDisplay("XDG_RUNTIME_DIR=" + home + " " + handicap + "timeout 60 " + game) +
                     "; echo exit=$?");
        EXPECT_NE(said.find(words), said.npos) << said;
        EXPECT_EQ(said.substr(said.find('\n')), "\nexit=1\n");
    }
}

}  // namespace
}  // namespace tamrin
