/*
 * Lets the autopilot fetch the collectibles of each map, one process and one scratch save to a
 * map, and passes if the sums match the game's totals. Each process hands its two counts to the
 * parent as a line of text. Output that does not start with two numbers, such as an error, is
 * printed as it came.
 */
#include <sstream>

#include "data/garage.h"
#include "data/keys.h"
#include "missions/books.h"
#include "missions/puzzle.h"
#include "platform/scene/scene.h"
#include "playtest/autopilot/collecting.h"
#include "playtest/command.h"

namespace tamrin {
namespace {

bool winterLiveriesFollowTheCount() {
    return std::ranges::all_of(kLiveries, [](const Livery& livery) {
        // A lock must hold exactly while pieces are lacking: if 5 are needed, it holds at 4 and
        // opens at 5. Liveries with another kind of lock pass unchecked.
        return livery.lock.kind != LiveryLock::Kind::PuzzlePieces ||
               livery.lock.holds() == (piecesFound() < livery.lock.needed);
    });
}

/// Prints the books and pieces that are saved as found, once none is left in the world after a
/// relaunch.
bool collectOn(const WorkbenchOptions& options, int map) {
    Workbench bench(options);
    launchQuietRide(bench, map);
    Roamer roamer(bench);
    while (collectNext(bench, roamer))
        if (!winterLiveriesFollowTheCount())
            throw std::runtime_error("a winter livery does not follow the count");
    bench.relaunch();
    launchFreeRide(bench, map);
    if (find<BOOK>() || find<PUZZLE_>()) throw std::runtime_error("a collectible has come back");
    fmt::print("{} {}\n", booksFound(), piecesFound());
    return winterLiveriesFollowTheCount();
}

bool collect(const WorkbenchOptions& options, const Arguments& /*arguments*/) {
    int books = 0, pieces = 0;
    const bool driven = runSpread(
        kWinterMap + 1,
        [&](int job) { return collectOn(onScratchSave(options), kWinterMap - job); },
        [&](int, const std::string& output) {
            int mapBooks = 0, mapPieces = 0;
            if (!(std::istringstream(output) >> mapBooks >> mapPieces)) fmt::print("{}", output);
            books += mapBooks;
            pieces += mapPieces;
        });
    fmt::print("collect books={} pieces={}\n", books, pieces);
    return driven && books == kBookCount && pieces == kPuzzlePieceCount;
}

const Command kCollect{"collect", "", collect};

}  // namespace
}  // namespace tamrin
