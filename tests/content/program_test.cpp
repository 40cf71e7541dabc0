// The real program, in a real window on a virtual display.

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <csignal>
#include <fstream>
#include <random>
#include <thread>

#include "data/keys.h"
#include "platform/core/random.h"
#include "platform/engine/engine.h"
#include "platform/store/store.h"
#include "support/child_process.h"
#include "support/scratch_folder.h"

namespace tamrin {
namespace {

// Tries up to 600 times with a tenth of a second between, so it gives up after a minute plus the
// time the condition itself takes.
bool eventually(const std::function<bool()>& condition) {
    for (int i = 0; i < 600; ++i, std::this_thread::sleep_for(std::chrono::milliseconds{100}))
        if (condition()) return true;
    return false;
}

using SavedRows = std::map<std::string, std::string>;

/// What has been committed to the save, by table and key, read as any other program would: empty
/// if there is no save yet, and nothing while the game holds it to write a flush.
std::optional<SavedRows> committed(const std::string& file) {
    sqlite3* raw = nullptr;
    const int opened = sqlite3_open_v2(("file:" + file + "?mode=ro").c_str(), &raw,
                                       SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
    // SQLite may hand out a handle even when opening fails, and it still has to be closed.
    const std::unique_ptr<sqlite3, decltype(&sqlite3_close)> database{raw, &sqlite3_close};
    if (opened != SQLITE_OK) return SavedRows{};
    const auto rowsOf = [&](const std::string& sql, auto&& take) {
        sqlite3_stmt* statement = nullptr;
        // Only a locked database counts as failure here. Any other error, such as a table without
        // key and value columns, means there are no rows to take.
        if (sqlite3_prepare_v2(raw, sql.c_str(), -1, &statement, nullptr) != SQLITE_OK)
            return sqlite3_errcode(raw) != SQLITE_BUSY;
        int result = 0;
        while ((result = sqlite3_step(statement)) == SQLITE_ROW) take(statement);
        sqlite3_finalize(statement);
        return result == SQLITE_DONE;
    };
    const auto text = [](sqlite3_stmt* row, int column) {
        const unsigned char* value = sqlite3_column_text(row, column);
        return value ? std::string{reinterpret_cast<const char*>(value)} : "null";
    };
    std::vector<std::string> tables;
    SavedRows rows;
    if (!rowsOf("SELECT name FROM sqlite_master WHERE type = 'table'",
                [&](sqlite3_stmt* row) { tables.push_back(text(row, 0)); }))
        return std::nullopt;
    for (const std::string& table : tables)
        if (!rowsOf("SELECT key, value FROM " + table,
                    [&](sqlite3_stmt* row) { rows[table + "/" + text(row, 0)] = text(row, 1); }))
            return std::nullopt;
    return rows;
}

/// Stops the process, and waits until it has stopped or ended.
void stop(pid_t pid) {
    // The signal takes effect a little later, so the state is polled from the third field of the
    // stat file: in "123 (tamrin) T" that is the T of a stopped process. Z is one that has ended,
    // and a file that cannot be read means it is gone.
    kill(pid, SIGSTOP);
    for (char state = 'R'; state != 'T' && state != 'Z';
         std::this_thread::sleep_for(std::chrono::milliseconds{1})) {
        std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
        std::string id, name;
        if (!(stat >> id >> name >> state)) return;
    }
}

// Each test has its own folder and its own display server. The members depend on their order: home
// needs folder and server needs home, and on the way out the server goes before the folder it
// writes to.
class Program : public testing::Test {
protected:
    void SetUp() override {
        // The server writes its display number to the file once it is up; no command can be run
        // against it before that.
        ASSERT_TRUE(
            eventually([this] { return bool(std::ifstream(home + "/display") >> display); }));
    }

    std::string onDisplay(const std::string& command) const {
        // The command may begin with settings of its own, since env takes VAR=value words up to
        // the first other word. XDG_DATA_HOME puts the save in home/tamrin.
        return "env -u WAYLAND_DISPLAY ALSOFT_DRIVERS=none XDG_DATA_HOME=" + home +
               " DISPLAY=:" + display + " " + command;
    }
    /// Clicks and presses keys at random for that long.
    void fumble(Random& random, float seconds) const {
        const auto until = std::chrono::steady_clock::now() + std::chrono::duration<float>(seconds);
        while (std::chrono::steady_clock::now() < until) {
            const std::string input =
                random.oneIn(8) ? "key Escape"
                                : "mousemove " + std::to_string(random.integer(0, 800)) + " " +
                                      std::to_string(random.integer(0, 480)) + " click 1";
            outputOf(onDisplay("xdotool " + input));
        }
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
        // Removes the save of the round before, or the wait below could take the old folder for
        // the new one.
        std::filesystem::remove_all(home + "/tamrin");
        ChildProcess first(onDisplay(game));
        ASSERT_TRUE(eventually(
            [this] { return windowIsUp() && std::filesystem::exists(home + "/tamrin"); }));
        std::this_thread::sleep_for(std::chrono::milliseconds{500});
        const std::string second = outputOf(onDisplay("timeout 60 " + game) + "; echo exit=$?");
        EXPECT_TRUE(second.find("another copy") != second.npos && second.ends_with("exit=1\n"))
            << second;
        EXPECT_EQ(first.end(signal), 0);

        // Opens the save in this process, once the game has let go of it. 800 is the width of the
        // virtual screen.
        const Engine saved({.saveFolder = home + "/tamrin"});
        EXPECT_EQ(keys::RES_X.get(), 800);
    }
}

// Stopped at a random moment, the game has committed what it has; killed, it must keep all of that.
// The game flushes little by itself while it stands in the menu, so half the time it is asked to
// end first, and stopped somewhere in its flush on the way out or after it.
TEST_F(Program, AKillAtAnyMomentLosesNothingThatWasFlushed) {
    constexpr int kKills = 6;
    constexpr float kLongestLife = 6;  // seconds: the launch, and some play
    constexpr int kLongestEndingMs = 400;
    const unsigned seed = std::random_device{}();
    SCOPED_TRACE("seed " + std::to_string(seed));
    Random random{seed};
    const std::string folder = home + "/tamrin", file = folder + "/save.db";
    for (int round = 0; round < kKills; ++round) {
        // With BROWSER=true, a link hit by a random click starts the command true in place of a
        // browser.
        ChildProcess running(onDisplay("BROWSER=true " + game));
        fumble(random, random.real(0, kLongestLife));
        const pid_t pid = running.pid();
        if (random.oneIn(2)) {
            kill(pid, SIGTERM);
            std::this_thread::sleep_for(
                std::chrono::milliseconds{random.integer(0, kLongestEndingMs)});
        }
        stop(pid);
        constexpr int kMostTries = 1000;
        std::optional<SavedRows> flushed;
        // Stopped in mid-flush, the game holds its lock for as long as it is stopped. Letting it
        // run for 0 to 3 ms and stopping it again gives it a chance to finish; what is read at
        // last is what it had committed when it was killed.
        for (int tries = 0; !(flushed = committed(file)); ++tries) {
            ASSERT_LT(tries, kMostTries) << "the save stays locked";
            kill(pid, SIGCONT);
            std::this_thread::sleep_for(std::chrono::milliseconds{random.integer(0, 3)});
            stop(pid);
        }
        // The process is still stopped, so it can write nothing between the reading and the kill.
        running.end(SIGKILL);
        {
            const Engine relaunched({.saveFolder = folder});
            EXPECT_EQ(store().takeTroubles(), std::vector<Store::Trouble>{}) << "round " << round;
        }
        // The engine above has closed the save by now. Equal rows mean that nothing was lost and
        // that opening the save again added nothing.
        EXPECT_EQ(committed(file), flushed) << "round " << round;
    }
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        EXPECT_EQ(entry.path().string().find("damaged"), std::string::npos) << entry.path();
}

TEST_F(Program, WithoutADisplayOrWithoutTheGraphicsItSaysSoInOneLine) {
    // Each handicap is a second env, which runs inside the first and so overrides what onDisplay()
    // set.
    const std::pair<std::string, const char*> cases[] = {
        {"env -u DISPLAY ", "no display"},
        {"env MESA_GLES_VERSION_OVERRIDE=2.0 ", "OpenGL ES 3.0"}};
    for (const auto& [handicap, words] : cases) {
        const std::string said =
            outputOf(onDisplay("XDG_RUNTIME_DIR=" + home + " " + handicap + "timeout 60 " + game) +
                     "; echo exit=$?");
        EXPECT_NE(said.find(words), said.npos) << said;
        // Everything from the first line break on must be the exit line, so a second line of
        // output fails the test.
        EXPECT_EQ(said.substr(said.find('\n')), "\nexit=1\n");
    }
}

}  // namespace
}  // namespace tamrin
