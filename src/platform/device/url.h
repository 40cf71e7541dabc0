#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tamrin {

/// The address with everything percent-encoded that may not stand in a URL, or nothing if it is not
/// an http or https address.
std::optional<std::string> safeWebAddress(std::string_view url);

}  // namespace tamrin
