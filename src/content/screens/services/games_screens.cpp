/*
 * Builds the achievements window and the leaderboard window from what the games service reports.
 * Achievements are split into pages: AchievementPages keeps the page number, and each turn throws
 * away the sheet of tiles and builds another. A leaderboard has a fixed number of rows, filled
 * from the scores in the order given and padded with dashes. The close button of either window
 * calls games::closeScreen.
 */
#include <fmt/core.h>

#include "content/screens/kit/kit.h"
#include "content/screens/services/overlay.h"
#include "data/achievement_texts.h"
#include "platform/online/games.h"
#include "platform/scene/scene.h"

namespace tamrin {
namespace {

using namespace kit;

constexpr int kColumns = 2;
constexpr int kRows = 5;
constexpr int kPerPage = kColumns * kRows;
// The division rounds up, so that a part-filled last page counts: 23 achievements would need 32 /
// 10 = 3 pages, and 20 would need 29 / 10 = 2.
constexpr int kPages = (kAchievementCount + kPerPage - 1) / kPerPage;

Choice closeChoice() {
    return {{"CLOSE_SERVICE", games::closeScreen}, {"Close", "Закрыть"}, Tone::Main};
}

void addAchievement(Object& page, Slot slot, const AchievementText& text) {
    const bool won = games::unlocked(text.id());
    Object& tile = plate(page, slot, won ? kAccent.withAlpha(0.14f) : kWell).object();
    Slot rest = Slot{}.inset(12, 10);
    badge(tile, rest.cutLeft(54).at(kCentre, {54, 54}), text.icon, won ? kAccent : rgb(0x566074));
    icon(tile, rest.cutRight(26, 6).at(kCentre, {26, 26}), won ? "check_circle" : "lock",
         won ? kGood : rgb(0x566074));
    label(tile, rest.cutTop(28, 0), text.title.current(),
          kHeading.sized(23).left().in(won ? kInk : kDimInk));
    label(tile, rest, text.description.current(), kNote.sized(19).left());
}

class AchievementPages : public OverlayPiece {
public:
    WIRE(Text, counter);

    void NEXT_ACHIEVEMENTS() { turnTo(page_ + 1); }
    // Going back adds kPages - 1, because -1 % kPages is negative in C++ whenever there are two
    // pages or more. From page 0 of 3 this gives 2 % 3 = 2, the last page.
    void PREV_ACHIEVEMENTS() { turnTo(page_ + kPages - 1); }
    void onCreate() override { turnTo(0); }

private:
    void turnTo(int page) {
        page_ = page % kPages;
        // counter must be set before onCreate runs, as it is written here without a check.
        counter->text = fmt::format("{} / {}", page_ + 1, kPages);
        destroy(sheet_);
        build([this] {
            sheet_ = box(object());
            const auto texts =
                achievementTexts().subspan(static_cast<std::size_t>(page_) * kPerPage);
            // The last page may have fewer than kPerPage texts left: with 23 in all, page 2 starts
            // at 20 and shows 3.
            for (int i = 0; i < std::min<int>(kPerPage, texts.size()); ++i)
                addAchievement(*sheet_, Slot{}.cell(i, kColumns, kRows, 10), texts[i]);
        });
    }

    Ref<Object> sheet_;
    int page_ = 0;
};

void addPlace(Object& body, int index, const std::string& result) {
    Object& row = plate(body, Slot{}.row(index, games::kLeaderboardPlaces, 6), kWell).object();
    // The test for an empty result comes first, so that an unfilled first place is dim and does
    // not take a medal's colour.
    const Color tint = result.empty()                ? kDimInk
                       : index < std::ssize(kMedals) ? kMedals[index]
                                                     : kInk;
    Slot rest = Slot{}.inset(18, 4);
    label(row, rest.cutLeft(30), std::to_string(index + 1), kHeading.in(tint));
    if (!result.empty() && index < std::ssize(kMedals))
        icon(row, rest.at(kMidLeft, {32, 32}), "emoji_events", tint);
    label(row, rest, result.empty() ? "—" : result, kHeading.right().in(tint));
}

}  // namespace

void buildAchievementsScreen(Object& screen) {
    const auto won = std::ranges::count_if(
        achievementTexts(), [](const AchievementText& text) { return games::unlocked(text.id()); });
    const std::string count = fmt::format("  {} / {}", won, achievementTexts().size());
    const Window frame =
        window(screen, "achievements",
               {{"Achievements" + count, "Достижения" + count}, "emoji_events"}, {1090, 690});
    Slot rest;
    // The foot is cut off before the pages take the rest. Successive cuts from its left then give
    // the previous key, the counter and the next key, in that order.
    Slot foot = rest.cutBottom(kButtonHeight);
    auto& pages = box(frame.body, rest).add<AchievementPages>();
    button(frame.body, foot.cutRight(260), closeChoice());
    iconButton(frame.body, foot.cutLeft(kButtonHeight), ACTION(pages, PREV_ACHIEVEMENTS),
               "chevron_left", Tone::Plain)
        .key = Key::Left;
    pages.counter = label(frame.body, foot.cutLeft(110), "", kLabel);
    iconButton(frame.body, foot.cutLeft(kButtonHeight), ACTION(pages, NEXT_ACHIEVEMENTS),
               "chevron_right", Tone::Plain)
        .key = Key::Right;
    show(frame.root);
}

void buildLeaderboardScreen(Object& screen, const std::string& leaderboard) {
    // Any other id is taken for drift scores, which are shown as plain numbers.
    const bool timed = leaderboard == leaderboardId(leaderboard_best_rally);
    const Words title = timed ? Words{"Best rally times", "Рекорды ралли"}
                              : Words{"Best ice drifts", "Рекорды дрифта"};
    const Window frame =
        window(screen, "leaderboard", {title, "leaderboard"}, {620, 660}, {closeChoice()});
    const std::vector<int> best = games::scores(leaderboard);
    for (int i = 0; i < games::kLeaderboardPlaces; ++i) {
        // Rally scores are in milliseconds: 83456 gives 1 minute and 83 % 60 = 23 seconds, shown
        // as 01:23 with the fraction dropped. Scores beyond kLeaderboardPlaces are not shown.
        if (i >= std::ssize(best)) addPlace(frame.body, i, "");
        else if (timed)
            addPlace(frame.body, i,
                     fmt::format("{:02}:{:02}", best[i] / 60000, best[i] / 1000 % 60));
        else addPlace(frame.body, i, std::to_string(best[i]));
    }
    show(frame.root);
}

}  // namespace tamrin
