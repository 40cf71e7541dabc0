/*
 * Debug lines go straight to standard error, while errors first pass an ErrorLog that drops
 * repeats and keeps a list.
 */
#include "platform/core/log.h"

#include <fmt/core.h>

#include <cstdlib>

#include "platform/core/service.h"

namespace tamrin {
namespace {

constexpr std::size_t kMostErrorsKept = 200;

struct ErrorLog {
    std::vector<std::string> lines;
    std::string last;
};

}  // namespace

void logDebug(std::string_view line) {
    static const bool wanted = std::getenv("TAMRIN_DEBUG") != nullptr;
    if (wanted) fmt::print(stderr, "{}\n", line);
}

void logError(std::string_view line) {
    auto& log = service<ErrorLog>();
    // Compares with the previous error alone: A, A, B, A prints A, B, A.
    if (log.last == line) return;
    log.last = line;
    // Past the limit, errors are still printed but no longer kept.
    if (log.lines.size() < kMostErrorsKept) log.lines.emplace_back(line);
    fmt::print(stderr, "tamrin: {}\n", line);
}

const std::vector<std::string>& loggedErrors() { return service<ErrorLog>().lines; }

}  // namespace tamrin
