/*
 * Keeps three tables of numbers in an SQLite file, beside a copy of the last save that was read
 * whole with rows in its first table. Loading checks and reads the save; if that fails, it tries
 * to move the damaged file aside, turns to the copy and writes the rows back as a new save.
 * untouchable_ ties load to write: when an unreadable save had to stay in its place, writes are
 * refused so that they cannot replace it. Database errors travel as DatabaseError and are turned
 * into a Trouble or a message by load and write.
 */
#include "platform/store/save_file.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <climits>
#include <cmath>
#include <stdexcept>

namespace tamrin {
namespace {

namespace fs = std::filesystem;

// The position pairs each name with a Store::Table value and with an entry of the Tables span, so
// a change of order would load rows into the wrong table.
constexpr std::array kTableNames{"prefs", "achievements", "scores"};
constexpr const char* kSaveName = "save.db";
constexpr const char* kCopyName = "save.db.good";
constexpr int kBusyWaitMs = 500;

struct DatabaseError : std::runtime_error {
    DatabaseError(int resultCode, const char* what) : runtime_error(what), code(resultCode) {}
    int code;

    /// As opposed to a file that is sound but cannot be got at just now.
    bool meansDamage() const {
        // SQLITE_ERROR is what a readable file with the wrong layout gives, such as a table
        // without a value column. SQLITE_BUSY or SQLITE_CANTOPEN are not damage, and leave the
        // file where it is.
        return code == SQLITE_CORRUPT || code == SQLITE_NOTADB || code == SQLITE_ERROR;
    }
};

/// Closing it rolls an unfinished transaction back.
class Database {
public:
    using Statement = std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)>;

    explicit Database(const fs::path& path) {
        sqlite3* raw = nullptr;
        const int result = sqlite3_open(path.c_str(), &raw);
        // Owned before the check: SQLite usually hands out a handle even when opening fails, and
        // it must be closed all the same. The check also takes its message from it.
        handle_.reset(raw);
        check(result);
        sqlite3_busy_timeout(raw, kBusyWaitMs);
    }

    // A statement must go before its Database, as sqlite3_close refuses while one is left.
    // Declaring the Database first in a function gives that order.
    Statement prepare(const std::string& sql) {
        sqlite3_stmt* raw = nullptr;
        check(sqlite3_prepare_v2(handle_.get(), sql.c_str(), -1, &raw, nullptr));
        return {raw, &sqlite3_finalize};
    }
    /// True while there is a row.
    bool step(const Statement& statement) {
        return check(sqlite3_step(statement.get())) == SQLITE_ROW;
    }
    void run(const std::string& sql) { step(prepare(sql)); }

private:
    // Rows and the end of the rows pass through as results, so that step can tell them apart.
    int check(int result) {
        if (result != SQLITE_OK && result != SQLITE_ROW && result != SQLITE_DONE)
            throw DatabaseError(result, sqlite3_errmsg(handle_.get()));
        return result;
    }

    std::unique_ptr<sqlite3, decltype(&sqlite3_close)> handle_{nullptr, &sqlite3_close};
};

std::string textAt(const Database::Statement& row, int column) {
    // Null for an SQL NULL. The text is copied on return because SQLite's pointer does not outlast
    // the next step.
    const unsigned char* text = sqlite3_column_text(row.get(), column);
    return text ? reinterpret_cast<const char*>(text) : "";
}

Store::Rows readTable(Database& database, const char* name) {
    Store::Rows rows;
    // A table that does not exist has no columns to list, and so reads as empty instead of failing
    // in the SELECT.
    if (!database.step(database.prepare(fmt::format("PRAGMA table_info({})", name)))) return rows;
    const auto row = database.prepare(fmt::format("SELECT key, value FROM {}", name));
    while (database.step(row)) {
        const int type = sqlite3_column_type(row.get(), 1);
        // Other types, such as text or NULL, are skipped. Whole numbers are clamped: 3000000000
        // becomes 2147483647.
        if (type == SQLITE_INTEGER)
            rows[textAt(row, 0)] = static_cast<int>(
                std::clamp<sqlite3_int64>(sqlite3_column_int64(row.get(), 1), INT_MIN, INT_MAX));
        else if (type == SQLITE_FLOAT)
            rows[textAt(row, 0)] = static_cast<float>(sqlite3_column_double(row.get(), 1));
    }
    return rows;
}

/// Leaves the tables as they were if it throws.
void readAll(const fs::path& path, SaveFile::Tables tables) {
    Database database(path);
    const auto verdict = database.prepare("PRAGMA integrity_check");
    // A sound database answers with a single row, "ok"; otherwise the rows describe problems, so
    // the first one settles it.
    if (!database.step(verdict) || textAt(verdict, 0) != "ok")
        throw DatabaseError(SQLITE_CORRUPT, "the integrity check failed");
    std::array<Store::Rows, kTableNames.size()> read;
    for (std::size_t i = 0; i < read.size(); ++i) read[i] = readTable(database, kTableNames[i]);
    std::ranges::move(read, tables.begin());
}

void writeTable(Database& database, const char* name, const Store::Rows& rows) {
    // The value column has no type, so SQLite stores integers and floats as they come, and
    // readTable can tell them apart again.
    database.run(fmt::format("CREATE TABLE IF NOT EXISTS {}(key TEXT PRIMARY KEY, value)", name));
    const auto insert =
        database.prepare(fmt::format("REPLACE INTO {}(key, value) VALUES(?, ?)", name));
    for (const auto& [key, value] : rows) {
        // A statement that has been stepped takes no new bindings until it is reset.
        sqlite3_reset(insert.get());
        // The null destructor means that SQLite does not copy the key. It only has to live until
        // the step below, and the map holds it for longer.
        sqlite3_bind_text(insert.get(), 1, key.c_str(), -1, nullptr);
        if (const int* whole = std::get_if<int>(&value)) sqlite3_bind_int(insert.get(), 2, *whole);
        else sqlite3_bind_double(insert.get(), 2, std::get<float>(value));
        database.step(insert);
    }
}

void writeAll(const fs::path& path, SaveFile::Tables tables) {
    Database database(path);
    // Takes the write lock at once, so a busy database shows before any row is written. If a table
    // throws, COMMIT is never reached and none of the tables change.
    database.run("BEGIN IMMEDIATE");
    for (std::size_t i = 0; i < tables.size(); ++i) writeTable(database, kTableNames[i], tables[i]);
    database.run("COMMIT");
}

bool present(const fs::path& path) {
    std::error_code ignored;
    return fs::exists(path, ignored);
}

/// The old copy is replaced only by a whole new one.
void keepCopy(const fs::path& save, const fs::path& copy) {
    const fs::path partial = copy.string() + ".new";
    std::error_code error;
    // A failure here or in the rename leaves the old copy in place and is not reported.
    fs::copy_file(save, partial, fs::copy_options::overwrite_existing, error);
    if (!error) fs::rename(partial, copy, error);
    if (error) fs::remove(partial, error);
}

bool readCopy(const fs::path& copy, SaveFile::Tables tables) {
    try {
        if (present(copy)) readAll(copy, tables);
    } catch (const DatabaseError&) {
        return false;
    }
    // The first table is prefs; a copy without rows there, or no copy at all, does not count as
    // restored.
    return !tables.front().empty();
}

}  // namespace

SaveFile::SaveFile(fs::path folder) : folder_(std::move(folder)) {
    std::error_code ignored;
    fs::create_directories(folder_, ignored);
    // The folder itself is locked, which works on a read-only disk and ends with the process.
    lock_ = ::open(folder_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (lock_ >= 0 && flock(lock_, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        // Closed by hand, as the destructor does not run for an object whose constructor throws.
        close(lock_);
        throw std::runtime_error("another copy of the game is using the save in " +
                                 folder_.string());
    }
}

SaveFile::~SaveFile() {
    if (lock_ >= 0) close(lock_);
}

std::vector<Store::Trouble> SaveFile::load(Tables tables) {
    const fs::path save = folder_ / kSaveName, copy = folder_ / kCopyName;
    // No save is the normal first start, not a trouble.
    if (!present(save)) return {};
    try {
        readAll(save, tables);
        // An empty save must not replace the copy, which may be the last place where the rows
        // survive.
        if (!tables.front().empty()) keepCopy(save, copy);
        // A save that has lost all its rows, although it once had some, was cut short.
        if (!tables.front().empty() || !present(copy)) return {};
    } catch (const DatabaseError& error) {
        untouchable_ = !error.meansDamage();
    }
    // The move is tried only when the error meant damage, or when the rows were gone; a file that
    // was merely out of reach stays put.
    untouchable_ = untouchable_ || !setDamagedSaveAside();
    const bool restored = readCopy(copy, tables);
    if (restored) write(tables);
    return {restored ? Store::Trouble::RestoredFromCopy : Store::Trouble::StartedAfresh};
}

bool SaveFile::setDamagedSaveAside() {
    const std::string save = folder_ / kSaveName;
    std::string aside;
    // Takes the first free number: with damaged-1 and damaged-2 there, it is damaged-3.
    for (int n = 1; present(aside = fmt::format("{}.damaged-{}", save, n));) ++n;
    std::error_code error, ignored;
    fs::rename(save, aside, error);
    // SQLite would apply a journal left under the old name to the new save.db. Often there is
    // none, hence the ignored error.
    if (!error) fs::rename(save + "-journal", aside + "-journal", ignored);
    return !error;
}

std::string SaveFile::write(Tables tables) {
    if (untouchable_) return "the old save could not be read or set aside";
    try {
        std::error_code ignored;
        fs::create_directories(folder_, ignored);
        writeAll(folder_ / kSaveName, tables);
        return {};
    } catch (const DatabaseError& error) {
        return error.what();
    }
}

}  // namespace tamrin
