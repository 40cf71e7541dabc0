#pragma once

#include <array>

#include "data/achievements.h"
#include "data/blackboard.h"
#include "data/keys.h"

namespace tamrin {

enum class Mode { Parking, Racing, Drift, Drag, Rally };

inline constexpr int kLevelCount = 36;
inline constexpr int kLevelsPerTier = 12;

/// A competition's 36 levels.
struct Ladder {
    Mode mode;
    const char* name;
    SceneId scene;
    KeyFamily locked;                         ///< by level: 1 locked, 0 open
    KeyFamily place;                          ///< by level: the best medal 1..3, or 0
    IntKey seeded;                            ///< 1 once its tiles have written the first-run state
    std::array<Achievement, 6> achievements;  ///< for opening levels 6, 12, ... 36

    /// Writes the first-run state: the first level of each tier open, and no medals.
    void reset() const;
};

extern const std::array<Ladder, 5> kLadders;

inline const Ladder& ladderOf(Mode mode) { return kLadders[static_cast<int>(mode)]; }

}  // namespace tamrin
