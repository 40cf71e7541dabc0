#pragma once

#include "playtest/autopilot/roaming.h"

namespace tamrin {

/// Drives to the loaded map's nearest book or puzzle piece and closes its panel; false if none is
/// left. Throws std::runtime_error if it cannot be had.
bool collectNext(Workbench& bench, Roamer& roamer);
void collectAll(Workbench& bench, Roamer& roamer);

/// By the saved keys.
int booksFound();
int piecesFound();

/// On a fresh workbench: a free ride with neither missions nor police to interrupt it.
void launchQuietRide(Workbench& bench, int map, WeatherCode weather = kSunny);

}  // namespace tamrin
