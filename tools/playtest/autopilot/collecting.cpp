/*
 * Picks up a map's books and puzzle pieces by driving to the nearest one whose saved key is not
 * yet 1. The keys are the only record of progress: the list of targets is rebuilt from them at
 * each call, and a drive ends as soon as its target's key turns 1.
 */
#include "playtest/autopilot/collecting.h"

#include "content/collectibles/collectibles.h"
#include "content/maps/maps.h"
#include "data/keys.h"

namespace tamrin {
namespace {

struct Target {
    Hideout hideout;
    int id;
    const KeyFamily* keys;

    bool found() const { return (*keys)[id].get() == 1; }
};

// Ids follow the order of the plan's lists, so moving a hideout within its list changes which key
// it stands for.
std::vector<Target> targetsOf(MapCode map) {
    std::vector<Target> targets;
    int book = firstBookOf(map), piece = 0;
    for (const Hideout& hideout : mapPlan(map).books)
        targets.push_back({hideout, book++, &keys::BOOK});
    for (const Hideout& hideout : mapPlan(map).puzzlePieces)
        targets.push_back({hideout, piece++, &keys::PP});
    return targets;
}

void fetch(Workbench& bench, Roamer& roamer, const Target& target) {
    constexpr int kAttempts = 3;
    const Errand pickUp{
        .mostKmh = 25, .byRoad = false, .mostSeconds = 90, .until = [&] { return target.found(); }};
    roamer.driveTo(target.hideout.turnOff, {.until = pickUp.until});
    for (int attempt = 0; attempt < kAttempts && !target.found(); ++attempt)
        roamer.driveTo(target.hideout.spot, pickUp);
    if (!target.found())
        throw std::runtime_error("collectible " + std::to_string(target.id) +
                                 " was missed: " + roamer.trouble());
    if (!bench.runUntil([&] { return answerPanel(bench); }, 60))
        throw std::runtime_error("a collectible showed no panel");
}

int countSet(const KeyFamily& family, int first, int count) {
    int set = 0;
    for (int id = first; id < first + count; ++id) set += family[id].get() == 1;
    return set;
}

}  // namespace

bool collectNext(Workbench& bench, Roamer& roamer) {
    std::vector<Target> targets = targetsOf(MapCode(shared.LOCATION_MANAGER.CURRENT_MAP));
    // This must come before the search for the nearest, which has no element to give for an empty
    // list.
    std::erase_if(targets, std::mem_fn(&Target::found));
    if (targets.empty()) return false;
    // Measured to the turn-off because that is where fetch drives first.
    const auto distance = [&](const Target& target) {
        return glm::distance(target.hideout.turnOff, bench.car().position());
    };
    fetch(bench, roamer, *std::ranges::min_element(targets, {}, distance));
    return true;
}

// Each round either turns one more key to 1 or throws, so the loop ends.
void collectAll(Workbench& bench, Roamer& roamer) {
    while (collectNext(bench, roamer)) {
    }
}

void launchQuietRide(Workbench& bench, int map, WeatherCode weather) {
    bench.skipFirstLaunch();
    keys::STORY.set(0);
    keys::POLICE.set(0);
    launchFreeRide(bench, map, weather);
}

// Book ids start at 1 and piece ids at 0.
int booksFound() { return countSet(keys::BOOK, 1, kBookCount); }
int piecesFound() { return countSet(keys::PP, 0, kPuzzlePieceCount); }

}  // namespace tamrin
