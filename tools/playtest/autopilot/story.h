#pragma once

#include "playtest/workbench.h"

namespace tamrin {

/// In free ride: plays the missions that are left of the map's chapter, by touches alone, and
/// prints a line for each. It drives wherever the marker points. False if a mission could not be
/// finished, was moved on without its goals being visited, or took too short or too long a time.
bool playChapter(Workbench& bench);

}  // namespace tamrin
