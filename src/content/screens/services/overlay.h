#pragma once

// The pieces of the service overlay. Each fills the object that it is given.

#include "platform/scene/object.h"

namespace tamrin {

/// A component of the overlay, which goes on while the game is suspended.
class OverlayPiece : public Component {
protected:
    OverlayPiece() { runsWhileSuspended = true; }
};

void buildAdvertCard(Object& screen);
void buildAchievementsScreen(Object& screen);
void buildLeaderboardScreen(Object& screen, const std::string& leaderboard);
/// Tells of achievements and of trouble with the save, one at a time.
void addNotices(Object& canvas);

}  // namespace tamrin
