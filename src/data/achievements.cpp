/*
 * Turns achievements and leaderboards into prefixed string ids and passes them straight to the
 * games service, storing nothing here.
 */
#include <algorithm>

#include "data/achievement_texts.h"
#include "data/config.h"
#include "platform/online/games.h"

namespace tamrin {

std::string AchievementText::id() const { return config::GAMES_ID_PREFIX + std::string{name}; }

std::string leaderboardId(Leaderboard leaderboard) {
    return config::GAMES_ID_PREFIX + std::string{leaderboard == leaderboard_best_drift
                                                     ? "leaderboard_best_drift"
                                                     : "leaderboard_best_rally"};
}

void reportAchievement(Achievement achievement) {
    const auto texts = achievementTexts();
    // The find result is dereferenced at once, so the table must have a row for each achievement
    // that is reported.
    games::unlock(std::ranges::find(texts, achievement, &AchievementText::achievement)->id());
}

void reportScore(Leaderboard leaderboard, long score) {
    // A rally result is a time, so the lowest ranks first; drift points rank highest first.
    const bool timed = leaderboard == leaderboard_best_rally;
    games::reportScore(leaderboardId(leaderboard), static_cast<int>(score),
                       timed ? games::Order::LowestFirst : games::Order::HighestFirst);
}

void showLeaderboard(Leaderboard leaderboard) {
    games::showLeaderboard(leaderboardId(leaderboard));
}

}  // namespace tamrin
