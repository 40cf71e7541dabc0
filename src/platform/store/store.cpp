/*
 * Keeps the save's tables in memory, and touches the file only in open and flush. A set that
 * alters something raises changed_, and flush then writes all the tables. Troubles from loading
 * and writing gather in troubles_ until takeTroubles empties it. The prefs functions are a typed
 * front to one table of the shared store.
 */
#include "platform/store/store.h"

#include <cmath>
#include <utility>

#include "platform/core/log.h"
#include "platform/core/service.h"
#include "platform/store/prefs.h"
#include "platform/store/save_file.h"

namespace tamrin {

// Defined here because destroying file_ needs the whole SaveFile type, which the header only
// declares.
Store::Store() = default;
Store::~Store() = default;

void Store::open(const std::string& folder) {
    file_ = std::make_unique<SaveFile>(folder);
    troubles_ = file_->load(tables_);
    if (!troubles_.empty())
        logError("the save in " + folder + " could not be read; it has been kept");
}

void Store::set(Table table, std::string_view key, Value value) {
    Rows& rows = tables_[static_cast<int>(table)];
    const auto row = rows.find(key);
    // The type counts too: a float 1 over an int 1 is a change.
    if (row != rows.end() && row->second == value) return;
    rows[std::string{key}] = value;
    changed_ = true;
}

void Store::flush() {
    if (!file_ || !changed_) return;
    const std::string failure = file_->write(tables_);
    // Staying set after a failure makes the next flush try again, while failing_ limits the report
    // to the first of several failures in a row.
    changed_ = !failure.empty();
    const bool wasFailing = std::exchange(failing_, changed_);
    if (!failing_ || wasFailing) return;
    logError("progress cannot be saved: " + failure);
    troubles_.push_back(Trouble::CannotWrite);
}

std::vector<Store::Trouble> Store::takeTroubles() { return std::exchange(troubles_, {}); }

Store& store() { return service<Store>(); }

namespace prefs {
namespace {

template <class T>
T read(std::string_view key) {
    const Store::Rows& rows = store().rows(Store::Table::Prefs);
    const auto row = rows.find(key);
    const T* value = row == rows.end() ? nullptr : std::get_if<T>(&row->second);
    return value && std::isfinite(*value) ? *value : T{};
}

}  // namespace

int getInt(std::string_view key) { return read<int>(key); }
float getFloat(std::string_view key) { return read<float>(key); }
bool has(std::string_view key) { return store().rows(Store::Table::Prefs).contains(key); }
void setInt(std::string_view key, int value) { store().set(Store::Table::Prefs, key, value); }
void setFloat(std::string_view key, float value) { store().set(Store::Table::Prefs, key, value); }
void flush() { store().flush(); }

}  // namespace prefs
}  // namespace tamrin
