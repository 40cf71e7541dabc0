/*
 * Puts the saved values through kills, damage, a full disk, lost write rights and a second opener,
 * and checks what the next start reads. launch() ends the running engine and starts another on the
 * same scratch folder; values pass through prefs, and takeTroubles() tells what went wrong. Two
 * tests do their writing in a forked child, which can be killed or can give up its rights while
 * the parent judges the files left behind.
 */
#include "platform/store/store.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <csignal>
#include <fstream>

#include "platform/engine/engine.h"
#include "platform/scene/scene.h"
#include "platform/store/prefs.h"
#include "support/scratch_folder.h"

namespace tamrin {
namespace {

namespace fs = std::filesystem;
using Troubles = std::vector<Store::Trouble>;

class Save : public testing::Test {
protected:
    void launch() {
        game.reset();
        game.emplace(EngineOptions{.saveFolder = folder.path()});
    }

    // The order of these members matters: file is built from folder, and game, being last, is
    // destroyed first and lets go of the save while the folder still exists.
    ScratchFolder folder;
    const fs::path file = folder.path() / "save.db";
    std::optional<Engine> game;
};

TEST_F(Save, KeepsWritesThatWereNeverFlushedAndReadsOddValuesAsZero) {
    launch();
    prefs::setInt("LEVEL", -7);
    prefs::setFloat("XP", 0.383f);
    prefs::setFloat("WHOLE", 1);
    prefs::setFloat("ENDLESS", INFINITY);
    launch();
    EXPECT_EQ(prefs::getInt("LEVEL"), -7);
    EXPECT_EQ(prefs::getFloat("XP"), 0.383f);
    EXPECT_EQ(prefs::getFloat("WHOLE"), 1);
    // Four reads that must give zero: a float read as an int, an int read as a float, an infinity,
    // and a key that was never set.
    EXPECT_EQ(prefs::getInt("XP") + prefs::getFloat("LEVEL") + prefs::getFloat("ENDLESS") +
                  prefs::getInt("ABSENT"),
              0);
}

TEST_F(Save, AKillAtAnyMomentLeavesTheLastFlushWhole) {
    constexpr int kKeys = 300;
    Random random;
    for (int round = 0; round < 25; ++round) {
        int flushes[2];
        ASSERT_EQ(pipe(flushes), 0);
        const pid_t child = fork();
        if (child == 0) {
            launch();
            // All 300 keys get the same value before a flush, so a half-written flush would show
            // up as keys that differ. Each round goes on from the value that the last one left.
            for (int value = prefs::getInt("K0") + 1;; ++value) {
                for (int key = 0; key < kKeys; ++key)
                    prefs::setInt("K" + std::to_string(key), value);
                prefs::flush();
                if (write(flushes[1], &value, sizeof value) < 0) _exit(1);
            }
        }
        // With this end left open in the parent, the draining loop below would never see the end
        // of the pipe and would hang.
        close(flushes[1]);
        int flushed = 0;
        ASSERT_GT(read(flushes[0], &flushed, sizeof flushed), 0);
        usleep(random.integer(0, 20000));
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);
        while (read(flushes[0], &flushed, sizeof flushed) > 0) continue;
        close(flushes[0]);

        launch();
        const int found = prefs::getInt("K0");
        // The kill can fall after a flush but before its report, so the save may be ahead of the
        // last number read, never behind it.
        EXPECT_GE(found, flushed);
        for (int key = 0; key < kKeys; ++key)
            ASSERT_EQ(prefs::getInt("K" + std::to_string(key)), found);
        EXPECT_EQ(store().takeTroubles(), Troubles{});
        // The next child must not inherit an engine that is already open.
        game.reset();
    }
}

TEST_F(Save, ADamagedSaveIsSetAsideAndTheLastGoodCopyUsed) {
    std::ofstream(file) << "not a database";
    launch();
    EXPECT_EQ(store().takeTroubles(), Troubles{Store::Trouble::StartedAfresh});
    prefs::setInt("LEVEL", 3);
    launch();  // a good start keeps a copy
    int damaged = 1;
    // The name with 1 went to the text file above, so these two go to 2 and 3. An empty file
    // counts as damage too, not as a new game.
    for (const int keptBytes : {5000, 0}) {
        game.reset();
        fs::resize_file(file, keptBytes);
        launch();
        EXPECT_EQ(store().takeTroubles(), Troubles{Store::Trouble::RestoredFromCopy});
        EXPECT_EQ(prefs::getInt("LEVEL"), 3);
        EXPECT_TRUE(fs::exists(file.string() + ".damaged-" + std::to_string(++damaged)));
    }
    EXPECT_EQ(fs::file_size(file.string() + ".damaged-1"), 14u);
}

TEST_F(Save, AFullDiskIsToldOnceAndTheNextFlushTriesAgain) {
    launch();
    prefs::setInt("LEVEL", 1);
    prefs::flush();
    // Reads a copy of the folder, because the running game would turn away a second store on its
    // own.
    const auto onDisk = [&] {
        const ScratchFolder other;
        fs::copy(folder.path(), other.path());
        Store copy;
        copy.open(other.path());
        return std::get<int>(copy.rows(Store::Table::Prefs).at("LEVEL"));
    };

    rlimit roomy{};
    getrlimit(RLIMIT_FSIZE, &roomy);
    // The hard limit stays as it was, so that the soft one can be raised again. Ignoring SIGXFSZ
    // turns a write past 100 bytes into an error instead of the end of the process.
    const rlimit full{100, roomy.rlim_max};
    std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &full);
    prefs::setInt("LEVEL", 2);
    prefs::flush();
    prefs::flush();
    setrlimit(RLIMIT_FSIZE, &roomy);

    EXPECT_EQ(store().takeTroubles(), Troubles{Store::Trouble::CannotWrite});
    EXPECT_EQ(onDisk(), 1);
    // Nothing is set anew, so the 2 must have stayed pending through both failed flushes.
    prefs::flush();
    EXPECT_EQ(onDisk(), 2);
}

TEST_F(Save, AReadOnlyDiskIsToldAndTheNextFlushTriesAgain) {
    launch();
    prefs::setInt("LEVEL", 1);
    game.reset();
    // The rights are taken away in a child, which gives up root's power to ignore them.
    const pid_t child = fork();
    if (child == 0) {
        constexpr uid_t kNobody = 65534;
        // Ownership is handed over before setuid, since afterwards the child could neither do that
        // nor change the rights of files it does not own.
        if (geteuid() == 0 && (chown(folder.path().c_str(), kNobody, kNobody) != 0 ||
                               chown(file.c_str(), kNobody, kNobody) != 0 || setuid(kNobody) != 0))
            _exit(2);
        const auto allowWrites = [&](bool allowed) {
            fs::permissions(folder.path(), fs::perms::owner_write,
                            allowed ? fs::perm_options::add : fs::perm_options::remove);
            fs::permissions(file, fs::perms::owner_write,
                            allowed ? fs::perm_options::add : fs::perm_options::remove);
        };
        allowWrites(false);
        launch();
        prefs::setInt("LEVEL", 2);
        prefs::flush();
        prefs::flush();
        const bool told = store().takeTroubles() == Troubles{Store::Trouble::CannotWrite};
        allowWrites(true);
        prefs::flush();
        const bool toldAgain = !store().takeTroubles().empty();
        // _exit runs no destructors, so the scratch folder stays for the parent, and the 2 that it
        // finds comes from the flush above and not from a shutdown. Status 2 means that the set-up
        // failed, 1 that a check did.
        _exit(told && !toldAgain && prefs::getInt("LEVEL") == 2 ? 0 : 1);
    }
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    launch();
    EXPECT_EQ(prefs::getInt("LEVEL"), 2);
    EXPECT_EQ(store().takeTroubles(), Troubles{});
}

TEST_F(Save, ASecondCopyOfTheGameIsTurnedAway) {
    launch();
    EXPECT_THROW(Store{}.open(folder.path()), std::runtime_error);
    game.reset();
    EXPECT_NO_THROW(Store{}.open(folder.path()));
}

}  // namespace
}  // namespace tamrin
