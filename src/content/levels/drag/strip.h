#pragma once

#include "content/levels/venue.h"
#include "data/start_points.h"

namespace tamrin {
class GAME_MANAGER;
}

namespace tamrin::drag_strip {

inline constexpr float kLength = 1200;      ///< metres from the start line, at z = 0, to the finish
inline constexpr float kLaneOffset = 2.7f;  ///< of a lane's middle from the centre line

inline const StartPoint kPlayerStart{onVenue({kLaneOffset, -2.4f}), 0};
inline const StartPoint kRivalStart{onVenue({-kLaneOffset, -2.4f}), 0};

/// The strip, its stands and floodlights, and a start tree that follows the game's start lights.
void build(Object& root, GAME_MANAGER& game);
/// What changes from level to level: the opponent, and what stands behind the walls.
void buildLevel(Object& root, int level);
/// For the trackside view.
std::vector<Vec3> viewpoints();

}  // namespace tamrin::drag_strip
