#pragma once

#include <iosfwd>

#include "playtest/workbench.h"

namespace tamrin {

/// Runs a script, one command a line, on a workbench that has not run a frame yet. At a command
/// that cannot be carried out it prints an `error` line and returns false.
bool runScript(Workbench& bench, std::istream& script, std::ostream& out);

}  // namespace tamrin
