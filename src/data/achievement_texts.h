#pragma once

#include <span>

#include "data/achievements.h"
#include "data/words.h"

namespace tamrin {

struct AchievementText {
    Achievement achievement;
    const char* name;
    const char* icon;
    Words title;
    Words description;

    /// As the games service knows it.
    std::string id() const;
};

/// All of them, in the order of the achievements screen.
std::span<const AchievementText> achievementTexts();

std::string leaderboardId(Leaderboard leaderboard);

}  // namespace tamrin
