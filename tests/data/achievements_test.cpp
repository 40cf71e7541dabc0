/*
 * Reports achievements and scores to the games service, then opens a second Engine on the same
 * save folder to see what was kept.
 */
#include <gtest/gtest.h>

#include "data/achievement_texts.h"
#include "platform/engine/engine.h"
#include "platform/online/games.h"
#include "support/scratch_folder.h"

namespace tamrin {
namespace {

TEST(GamesService, EachAchievementIsNoticedOnceAndSurvivesARelaunch) {
    const ScratchFolder folder;
    // The second pass starts on the folder that the first one filled, so everything is already
    // unlocked and no notice may come.
    for (const std::size_t expectedNotices : {94, 0}) {
        const Engine game({.saveFolder = folder.path()});
        reportAchievement(achievement_sailor);
        EXPECT_FALSE(games::takeNotice()) << "signed out";
        games::signIn();
        // Halving i reports each achievement twice running: 0, 0, 1, 1 and so on. The repeat must
        // not add a notice.
        for (int i = 0; i < 2 * kAchievementCount; ++i)
            reportAchievement(static_cast<Achievement>(i / 2));
        std::vector<std::string> notices;
        while (const auto id = games::takeNotice()) notices.push_back(*id);
        EXPECT_EQ(notices.size(), expectedNotices);
        for (const AchievementText& text : achievementTexts())
            EXPECT_TRUE(games::unlocked(text.id()));
    }
}

TEST(GamesService, LeaderboardsKeepTheBestScoresInTheirOwnOrder) {
    const ScratchFolder folder;
    {
        // This engine is gone at the closing brace, before the next one opens the folder. Of ten
        // scores eight stay: the highest for drift, the lowest for rally.
        const Engine game({.saveFolder = folder.path()});
        games::signIn();
        for (const int score : {5, 9, 1, 7, 3, 10, 2, 8, 6, 4})
            for (const Leaderboard board : {leaderboard_best_drift, leaderboard_best_rally})
                reportScore(board, score);
    }
    const Engine game({.saveFolder = folder.path()});
    EXPECT_EQ(games::scores(leaderboardId(leaderboard_best_drift)),
              (std::vector{10, 9, 8, 7, 6, 5, 4, 3}));
    EXPECT_EQ(games::scores(leaderboardId(leaderboard_best_rally)),
              (std::vector{1, 2, 3, 4, 5, 6, 7, 8}));
}

}  // namespace
}  // namespace tamrin
