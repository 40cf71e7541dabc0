#pragma once

#include <map>
#include <memory>
#include <string>
#include <variant>
#include <vector>

namespace tamrin {

class SaveFile;

/// The save: a few tables of numbers by key, held in memory and written as one transaction.
class Store {
public:
    enum class Table { Prefs, Achievements, Scores };
    using Value = std::variant<int, float>;
    using Rows = std::map<std::string, Value, std::less<>>;

    /// What went wrong, for the player to be told.
    enum class Trouble {
        RestoredFromCopy,  ///< the save was damaged; the copy from the last good start is in use
        StartedAfresh,     ///< it was damaged and there was no good copy
        CannotWrite,       ///< the disk is full or read-only
    };

    Store();
    ~Store();

    /// Loads folder/save.db. Throws std::runtime_error if another copy of the game has it open.
    void open(const std::string& folder);
    const Rows& rows(Table table) const { return tables_[static_cast<int>(table)]; }
    void set(Table table, std::string_view key, Value value);
    /// If the write fails the old save stays whole, and the next flush tries again.
    void flush();
    /// Each is handed out once.
    std::vector<Trouble> takeTroubles();

private:
    Rows tables_[3];
    std::unique_ptr<SaveFile> file_;
    std::vector<Trouble> troubles_;
    bool changed_ = false;
    bool failing_ = false;
};

Store& store();

}  // namespace tamrin
