#pragma once

// The games service: sign-in, achievements and leaderboards. It is local, and keeps them in the
// save.

#include <optional>
#include <string>
#include <vector>

namespace tamrin::games {

void signIn();
bool signedIn();

/// Does nothing while signed out, or for one that is unlocked already.
void unlock(const std::string& achievement);
bool unlocked(const std::string& achievement);
/// The next newly unlocked achievement that the player has not been told of.
std::optional<std::string> takeNotice();

enum class Order { HighestFirst, LowestFirst };
inline constexpr int kLeaderboardPlaces = 8;

/// Does nothing while signed out.
void reportScore(const std::string& leaderboard, int score, Order order);
/// Best first.
std::vector<int> scores(const std::string& leaderboard);

/// One of the service's own screens. The game is suspended while it is open.
struct Screen {
    std::string leaderboard;  ///< empty for the achievements
};

void showAchievements();
void showLeaderboard(const std::string& leaderboard);
const Screen* openScreen();
void closeScreen();

}  // namespace tamrin::games
