/*
 * Keeps the sign-in flag, the pending notices and the open screen in one shared Account, and
 * achievements and scores as rows in the store. Unlocking writes and flushes the row, then queues
 * the name, which takeNotice hands out once, oldest first. A leaderboard takes one row per place,
 * so a report reads the places back, sorts the new score in and rewrites them.
 */
#include "platform/online/games.h"

#include <deque>

#include "platform/scene/scene.h"
#include "platform/store/store.h"

namespace tamrin::games {
namespace {

struct Account {
    bool signedIn = false;
    std::deque<std::string> notices;
    Screen screen;
    std::optional<Suspension> screenOpen;
};

Account& account() { return service<Account>(); }

// Keys count places from 1: index 0 of "easy" becomes "easy#1".
std::string placeKey(const std::string& leaderboard, int index) {
    return leaderboard + "#" + std::to_string(index + 1);
}

}  // namespace

void signIn() { account().signedIn = true; }
bool signedIn() { return account().signedIn; }

void unlock(const std::string& achievement) {
    if (!signedIn() || unlocked(achievement)) return;
    store().set(Store::Table::Achievements, achievement, 1);
    store().flush();
    account().notices.push_back(achievement);
}

bool unlocked(const std::string& achievement) {
    return store().rows(Store::Table::Achievements).contains(achievement);
}

std::optional<std::string> takeNotice() {
    std::deque<std::string>& notices = account().notices;
    if (notices.empty()) return std::nullopt;
    std::string achievement = std::move(notices.front());
    notices.pop_front();
    return achievement;
}

void reportScore(const std::string& leaderboard, int score, Order order) {
    if (!signedIn()) return;
    std::vector<int> best = scores(leaderboard);
    best.push_back(score);
    std::ranges::sort(best);
    if (order == Order::HighestFirst) std::ranges::reverse(best);
    // With all eight places taken the list holds nine scores here, and the bound drops the worst.
    for (int i = 0; i < std::min<int>(best.size(), kLeaderboardPlaces); ++i)
        store().set(Store::Table::Scores, placeKey(leaderboard, i), best[i]);
    store().flush();
}

std::vector<int> scores(const std::string& leaderboard) {
    const Store::Rows& rows = store().rows(Store::Table::Scores);
    std::vector<int> best;
    // A place without a row, or whose value is not an int, is skipped, so the result can be
    // shorter than kLeaderboardPlaces.
    for (int i = 0; i < kLeaderboardPlaces; ++i)
        if (const auto row = rows.find(placeKey(leaderboard, i)); row != rows.end())
            if (const int* score = std::get_if<int>(&row->second)) best.push_back(*score);
    return best;
}

void showAchievements() { showLeaderboard(""); }

void showLeaderboard(const std::string& leaderboard) {
    account().screen = {leaderboard};
    // Emplacing over a screen that is already open ends its Suspension first, so one at most is
    // held.
    account().screenOpen.emplace();
}

const Screen* openScreen() { return account().screenOpen ? &account().screen : nullptr; }
void closeScreen() { account().screenOpen.reset(); }

}  // namespace tamrin::games
