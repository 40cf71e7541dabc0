/*
 * Two gallery sets photograph the winter map's collectibles and mini-games, setting the car down
 * beside them instead of driving there. The audit check opens the books of three maps and reports
 * what does not fit on their pages. Each case launches a quiet ride on a workbench of its own.
 */
#include "content/maps/maps.h"
#include "data/keys.h"
#include "missions/books.h"
#include "platform/scene/scene.h"
#include "platform/ui/inspection.h"
#include "play/game_manager.h"
#include "playtest/autopilot/collecting.h"
#include "playtest/autopilot/mini_games.h"
#include "playtest/command.h"

namespace tamrin {
namespace {

void launchIn(Workbench& bench, MapCode map, LanguageCode language) {
    bench.skipFirstLaunch();
    // Set before the launch, so that the ride comes up in this language.
    keys::LANGUAGE.set(language);
    launchQuietRide(bench, map);
}

/// Puts the car on the way to a collectible, that many metres short of it.
void approach(Workbench& bench, const Hideout& hideout, float metres) {
    // The direction from the turn-off to the hiding place. The two must lie apart, or there is
    // nothing to normalize.
    const Vec2 ahead = glm::normalize(planOf(hideout.spot - hideout.turnOff));
    // Measured back from the spot, so 0 puts the car right on it. The car is set down above the
    // ground of the winter map and gets 60 frames to settle.
    bench.place(mapPlan(kWinterMap).ground(planOf(hideout.spot) - ahead * metres) + kUp,
                headingOf(ahead));
    bench.frames(60);
}

void collectibles(const WorkbenchOptions& options, const TakeShot& shot) {
    for (const LanguageCode language : {kEnglish, kRussian}) {
        const std::string suffix = language == kRussian ? "_ru" : "_en";
        Workbench bench(options);
        launchIn(bench, kWinterMap, language);
        const Hideout book = mapPlan(kWinterMap).books.front();
        approach(bench, book, 9);
        if (language == kEnglish) shot(bench, "book_in_the_world");
        // On the spot itself the car finds the book and its page opens. At 9 m it was still shut.
        approach(bench, book, 0);
        shot(bench, "book_page" + suffix);
        bench.tap("CLOSE_BOOK");

        approach(bench, mapPlan(kWinterMap).puzzlePieces.back(), 25);
        if (language == kEnglish) shot(bench, "puzzle_piece_in_the_world");
        for (const int found : {0, 13, kPuzzlePieceCount}) {
            // Steps of 7 scatter the pieces over the puzzle: 0, 7, 14 and so on. The last round
            // reaches every piece only while the count is no multiple of 7.
            for (int n = 0; n < found; ++n) keys::PP[n * 7 % kPuzzlePieceCount].set(1);
            find<GAME_MANAGER>()->SHOW_PUZZLE();
            bench.frames(2);
            shot(bench, fmt::format("puzzle_{}{}", found, suffix));
            bench.tap("CLOSE_PUZZLE");
        }
    }
}

void miniGames(const WorkbenchOptions& options, const TakeShot& shot) {
    for (const MiniGame game : {MiniGame::IceDrift, MiniGame::Rally}) {
        const std::string name = game == MiniGame::Rally ? "rally_game" : "ice_drift";
        Workbench bench(options);
        launchQuietRide(bench, kWinterMap);
        // First from 16 outside the middle, to show the zone, then from the middle, where the
        // start button can be reached.
        bench.place(miniGameZone(game) + Vec3{0, 1, 16}, 180);
        bench.frames(60);
        shot(bench, name + "_zone");
        bench.place(miniGameZone(game) + kUp, 180);
        bench.tapWhenReachable(game == MiniGame::Rally ? "START_RALLY" : "START_DRIFT");
        bench.frames(5 * 60 + 20);
        shot(bench, name + "_start");
        bench.hold("gas");
        bench.frames(game == MiniGame::Rally ? 10 * 60 : 5 * 60);
        shot(bench, name + "_run");
    }
}

/// Every page fits in both languages.
void bookPages(const WorkbenchOptions& options, const ReportProblem& report) {
    for (const MapCode map : {kSummerMap, kSecondMap, kWinterMap}) {
        for (const LanguageCode language : {kEnglish, kRussian}) {
            Workbench bench(options);
            launchIn(bench, map, language);
            for (BOOK* book : findAll<BOOK>()) {
                // Opened directly, without driving to the book, and hidden again below so that one
                // page at a time is on screen.
                show(book->BOOK_OBJ);
                bench.frames(2);
                for (const std::string& problem : ui::layoutProblems(*book->BOOK_OBJ))
                    report(problem);
                hide(book->BOOK_OBJ);
            }
        }
    }
}

const GallerySet kCollectibles{"collectibles", collectibles};
const GallerySet kMiniGames{"mini_games", miniGames};
const AuditCheck kBookPages{"book_pages", kFreeRideScene, bookPages};

}  // namespace
}  // namespace tamrin
