#pragma once

#include <filesystem>
#include <span>

#include "platform/store/store.h"

namespace tamrin {

/// save.db in its folder, with the lock that keeps a second copy of the game away from it.
class SaveFile {
public:
    using Tables = std::span<Store::Rows, 3>;

    /// Throws std::runtime_error if the lock is taken.
    explicit SaveFile(std::filesystem::path folder);
    SaveFile(const SaveFile&) = delete;
    ~SaveFile();

    /// Fills the tables, from the copy kept at the last good start if need be.
    std::vector<Store::Trouble> load(Tables tables);
    /// Empty on success; otherwise why it failed.
    std::string write(Tables tables);

private:
    bool setDamagedSaveAside();

    std::filesystem::path folder_;
    int lock_ = -1;
    bool untouchable_ = false;  ///< a save lies there that could be neither read nor moved
};

}  // namespace tamrin
