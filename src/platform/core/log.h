#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tamrin {

/// Printed only when TAMRIN_DEBUG is set in the environment.
void logDebug(std::string_view line);
/// Printed on standard error, once while it repeats, and kept for loggedErrors().
void logError(std::string_view line);
/// The errors of the running engine, oldest first, up to a limit.
const std::vector<std::string>& loggedErrors();

}  // namespace tamrin
