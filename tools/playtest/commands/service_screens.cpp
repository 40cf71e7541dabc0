// The radio, the adverts and the games service's screens, for the gallery and the audit.

#include "platform/online/adverts.h"
#include "platform/online/games.h"
#include "playtest/autopilot/levels.h"

namespace tamrin {
namespace {

constexpr int kPosterCount = 5;
constexpr int kAchievementPages = 10;

// Walks the radio, the adverts, the achievements and the leaderboards in one ride, handing each
// screen to visit under a name that ends in the language. The order matters, since each group of
// taps starts from the screen that the last one left open. The options come by value, so going
// online stays within this copy.
void visitServices(WorkbenchOptions options, LanguageCode language, const TakeShot& visit) {
    options.online = true;
    Workbench bench(options);
    jumpToLevel(bench, Mode::Parking, 1, language);
    const auto look = [&](const std::string& name, int frames = 2) {
        bench.frames(frames);
        visit(bench, "services_" + name + (language == kRussian ? "_ru" : "_en"));
    };
    const auto tapAll = [&](std::initializer_list<const char*> controls) {
        for (const char* control : controls) bench.tapWhenReachable(control);
    };

    tapAll({"CLOSE_SMS", "OPEN_RADIO"});
    look("radio", 240);
    tapAll({"SELECT_PLAYER", "PLAY_MP3", "NEXT_MP3"});
    look("radio_offline", 30);
    tapAll({"STOP_MP3", "SELECT_ONLIE", "PLAY_RADIO"});
    look("radio_internet");
    tapAll({"HIDE_RADIO"});

    games::signIn();
    reportAchievement(achievement_photographer);
    shared.TIMER1.sec = 5;
    look("notice_and_countdown", 30);
    for (int poster = 0; poster < kPosterCount; ++poster) {
        placements::show("video");
        look(fmt::format("advert_{}", poster), 200);
        tapAll({"CLOSE_ADVERT"});
    }

    games::showAchievements();
    // The tap follows the picture, so page 1 is the screen just as it opened.
    for (int page = 1; page <= kAchievementPages; ++page) {
        look(fmt::format("achievements_{}", page));
        tapAll({"NEXT_ACHIEVEMENTS"});
    }
    for (const Leaderboard board : {leaderboard_best_drift, leaderboard_best_rally}) {
        // Closes the achievements on the first round and the previous leaderboard on the second.
        // The last leaderboard stays open and goes with the bench.
        tapAll({"CLOSE_SERVICE"});
        for (const int score : {312000, 298000, 335000, 301000}) reportScore(board, score);
        showLeaderboard(board);
        look(fmt::format("leaderboard_{}", static_cast<int>(board)));
    }
}

void shootServices(const WorkbenchOptions& options, const TakeShot& shoot) {
    for (const LanguageCode language : {kEnglish, kRussian})
        visitServices(options, language, shoot);
}

// Reuses the gallery's walk with a visitor that checks the layout instead of taking a picture, so
// a screen added to the walk is audited as well.
void auditServices(const WorkbenchOptions& options, const ReportProblem& report) {
    // The narrowest shape leaves the least room.
    WorkbenchOptions narrow = options;
    narrow.size = {1024, 768};
    shootServices(narrow, [&](Workbench& /*bench*/, const std::string& screen) {
        reportLayoutProblems(report, screen);
    });
}

const GallerySet kGallery{"services", shootServices};
const AuditCheck kAudit{"services", kParkingScene, auditServices};

}  // namespace
}  // namespace tamrin
