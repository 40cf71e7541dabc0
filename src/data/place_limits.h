#pragma once

#include "data/ladders.h"

namespace tamrin {

/// The worst results that still earn gold, silver and bronze: seconds, or points in drift.
struct PlaceLimits {
    int first = 0;
    int second = 0;
    int third = 0;
};

constexpr bool isLevel(int level) { return level >= 1 && level <= kLevelCount; }

PlaceLimits placeLimits(Mode mode, int level);
int driftRunSeconds(int level);

/// The best place that a result earns, 1..3, or 0 for none.
int placeForTime(float seconds, const PlaceLimits& limits);
int placeForScore(float points, const PlaceLimits& limits);

/// What the loaded competition scene has published.
inline PlaceLimits publishedLimits() {
    const auto& game = shared.GAME_MANAGER;
    return {game.PARKOVKA_1_TIME_, game.PARKOVKA_2_TIME_, game.PARKOVKA_3_TIME_};
}

}  // namespace tamrin
