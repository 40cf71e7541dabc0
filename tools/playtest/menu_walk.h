#pragma once

#include "playtest/workbench.h"

namespace tamrin {

using VisitWindow = std::function<void(const std::string& name)>;

/// From a first launch on a fresh save, opens every window of the menu in that language and leaves
/// it again, by touches alone. Only for the pop-ups that playing earns does it write keys and
/// relaunch. Throws if a control is out of reach.
void walkThroughMenu(Workbench& bench, int language, const VisitWindow& visit);

}  // namespace tamrin
