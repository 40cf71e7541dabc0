// The whole game on one save, from its first launch, by touches alone. On a save that holds
// part of a career, it goes on from there.

#include "content/maps/living/circuit.h"
#include "content/maps/maps.h"
#include "data/achievement_texts.h"
#include "data/chapters/chapter.h"
#include "data/garage.h"
#include "platform/online/games.h"
#include "platform/scene/scene.h"
#include "playtest/autopilot/collecting.h"
#include "playtest/autopilot/levels.h"
#include "playtest/autopilot/mini_games.h"
#include "playtest/autopilot/story.h"
#include "world/police/police.h"

namespace tamrin {
namespace {

// Holds for each level of a ladder and for each errand in free ride.
constexpr int kMostTries = 3;
constexpr float kCruisingKmh = 105;
constexpr float kLapSeconds = 3600;  // of game time, for one lap of the summer map's main roads

// Turns a step that fell short into an exception. Inside untilDone() that costs one try, elsewhere
// it ends the career.
void require(bool done, const std::string& what) {
    if (!done) throw std::runtime_error(what);
}

// All stages share one workbench, so each goes on from where the last one left the game. From
// summer() to gainExperience(), each ends at the menu, where the next begins.
class Career {
public:
    explicit Career(const WorkbenchOptions& options) : bench_(options) {}

    bool play() {
        firstLaunch();
        for (const Ladder& ladder : kLadders) climb(ladder);
        summer();
        backCountry();
        winter();
        // Comes after the stories and the collecting, because it turns police, traffic and animals
        // off and nothing here turns them on again.
        gainExperience();
        tryOnEveryLivery();
        // Starts the game anew, so that the report rests on what outlasts a relaunch.
        bench_.relaunch();
        bench_.frames(2);
        return report();
    }

private:
    void tap(std::initializer_list<const char*> controls) {
        for (const char* control : controls) tapThroughPopUps(bench_, control);
    }
    void backToMenu() {
        tap({"PAUSE", "MAINMENU_PHONE", "MAINMENU_PHONE_YES"});
        awaitMenu();
    }
    void awaitMenu() {
        // The condition also answers panels: each time it is tested it deals with one that is up,
        // and the menu counts as reached when none was left to answer.
        require(bench_.runUntil(
                    [this] { return !answerPanel(bench_) && sceneIndex() == kMenuScene; }, 600),
                "the menu did not come back");
    }

    void firstLaunch() {
        // Gives the welcome panel a frame to appear. On a save that is past its first launch it
        // does not, and the rest is skipped.
        bench_.frames(1);
        if (!bench_.visible("_ACCEPT")) return;
        tap({"_ACCEPT", "CLOSE_WELCOME"});
        bench_.runUntil(games::signedIn, 60);
        tap({"OPTIONS_MENU", "CAR_SETUP_OPEN", "CAR_SETUP_MORE", "SET_BPAN_ON",
             "CAR_SETUP_MORE_CLOSE", "CAR_SETUP_CLOSE", "CLOSE_WELCOME", "VK_MENU",
             "VK_MENU_OKAY"});
    }

    // Plays each level until it holds first place, three times at most. A place of 0 means no
    // medal and ends the career, while a level still at 2 after three tries is let through. Levels
    // already won are not played, which lets a saved career go on.
    void climb(const Ladder& ladder) {
        for (int level = 1; level <= kLevelCount; ++level) {
            for (int tries = 0; tries < kMostTries && ladder.place[level].get() != 1; ++tries) {
                const LevelResult run = playLevel(bench_, ladder.mode, level);
                fmt::print("level mode={} n={} result={:.1f} gold={} medal={}\n", ladder.name,
                           level, run.result, run.gold, run.medal);
            }
            require(ladder.place[level].get() != 0,
                    fmt::format("no medal in {} {}", ladder.name, level));
        }
    }

    /// A ride that fails, at the hands of the police for one, is started again where it left off.
    void untilDone(int map, const std::function<bool()>& errand) {
        // An errand that returns false is tried again just like one that throws. The launch stands
        // outside the try block, so an error there is passed on at once. On success the ride is
        // left running, and the caller has to leave it.
        for (int tries = 0; tries < kMostTries; ++tries) {
            launchFreeRide(bench_, map);
            try {
                if (errand()) return;
            } catch (const std::runtime_error& setback) {
                fmt::print("setback map={} {}\n", map, setback.what());
            }
            // Ends whatever state the failed ride was in, so that the next launch does not start
            // from the middle of it.
            bench_.relaunch();
        }
        throw std::runtime_error(fmt::format("an errand on map {} failed each time", map));
    }

    /// A chapter that a saved career has already told has no missions left to offer.
    void tellStory(int map) {
        const story::Chapter& chapter = story::chapterOf(map);
        if (chapter.missionsDone() == std::ssize(chapter.missions)) return;
        untilDone(map, [this] { return playChapter(bench_); });
    }

    void collect(int map) {
        untilDone(map, [this] {
            // Made inside the errand, so each try drives with a new Roamer in its own ride.
            Roamer roamer(bench_);
            collectAll(bench_, roamer);
            return true;
        });
    }

    void setting(std::initializer_list<const char*> choices) {
        tap({"OPTIONS_MENU", "_GAME_OPTIONS_OPEN"});
        tap(choices);
        tap({"__GAME_OPTIONS_BACK", "CLOSE_WELCOME"});
    }

    void summer() {
        tellStory(kSummerMap);
        if (shared.POLICE_CONTROL.WANTED) giveOneselfUp();
        else backToMenu();
        collect(kSummerMap);
        // The ride that collect() left running is used for the tunnel and the photo mode as well.
        Roamer roamer(bench_);
        require(roamer.crossTunnel(), roamer.trouble());
        answerPanel(bench_);
        tap({"PAUSE", "FOTO_MODE", "FOTO_MODE_BACK", "CLOSE_PHONE"});
        backToMenu();
    }

    /// The chapter's last mission leaves the player wanted.
    void giveOneselfUp() {
        const Vec3 here = bench_.car().position();
        // The smallest distance decides. There must be at least one post in the world, as a
        // minimum of nothing is undefined.
        const POLICE_CONTROL* nearest =
            std::ranges::min(findAll<POLICE_CONTROL>(), {}, [&](const POLICE_CONTROL* post) {
                return glm::distance(post->object().position(), here);
            });
        const RoadNetwork& roads = mapPlan(kSummerMap).roads;
        Roamer roamer(bench_);
        // The goal is the point of the road nearest to the post, since the post itself need not
        // stand on the road.
        roamer.driveTo(roads.positionOf(roads.nearest(planOf(nearest->object().position()))));
        leaveFailedRide();
    }

    void leaveFailedRide() {
        require(bench_.runUntil(
                    [this] {
                        // The button is looked for only when no panel was waiting for an answer.
                        return !answerPanel(bench_) && bench_.reachable("CLOSE_FALIED_PARKOVKA");
                    },
                    3600),
                "the ride did not end as it was meant to");
        tap({"CLOSE_FALIED_PARKOVKA"});
        awaitMenu();
    }

    void backCountry() {
        tellStory(kSecondMap);
        backToMenu();
        collect(kSecondMap);
        const MapPlan& plan = mapPlan(kSecondMap);
        const Vec2 lake = plan.layout.lakes.front().at;
        const Vec3 shore = plan.roads.positionOf(plan.roads.nearest(lake));
        Roamer roamer(bench_);
        roamer.driveTo(shore);
        // Leaves the road and heads straight for the middle of the lake, to end the ride there.
        // Whether that worked shows in the next call, which throws if the panel of a failed ride
        // does not come up.
        roamer.follow({shore, plan.ground(lake)}, {.mostSeconds = 120});
        leaveFailedRide();
    }

    void winter() {
        tellStory(kWinterMap);
        backToMenu();
        collect(kWinterMap);
        backToMenu();
    }

    /// The last driver level takes some eleven hours above 60 km/h, so the roads are cleared first.
    void gainExperience() {
        constexpr int kLastRewardedLevel = 36;
        setting({"SET_POLICE_OFF", "SET_TRAFFIC_OFF", "SET_ANIMALS_OFF"});
        // The highway is no loop of its own, so the ring takes in the other main roads too.
        const Route ring = circuitOver(mapPlan(kSummerMap).roads, isMainRoad);
        // The level must exceed 36, so the laps go on until the driver reaches 37.
        const auto veteran = [] { return keys::PLAYER_LEVEL.get() > kLastRewardedLevel; };
        untilDone(kSummerMap, [&] {
            Roamer roamer(bench_);
            // Not stopping at the end carries the car's speed into the next lap, and the drive
            // breaks off in mid-lap once the level is reached. A lap that falls short throws,
            // which costs the errand one of its tries.
            while (!veteran())
                require(roamer.drive(ring, {.stop = false,
                                            .hurryKmh = kCruisingKmh,
                                            .mostSeconds = kLapSeconds,
                                            .until = veteran}),
                        roamer.trouble());
            return true;
        });
        backToMenu();
    }

    void tryOnEveryLivery() {
        tap({"_OPEN_COLOR_MENU", "_OPEN_STYLES"});
        for (int livery = 1; livery <= std::ssize(kLiveries); ++livery) {
            tap({"ACCEPT_SKIN", "NEXT"});
            // NEXT has already moved on to another livery by now, so STYLE must hold the one
            // accepted, not the one on show. Its numbers start at 1 and follow the order of the
            // menu.
            require(keys::STYLE.get() == livery, fmt::format("livery {} could not be had", livery));
        }
    }

    static bool report() {
        int won = 0;
        for (const AchievementText& achievement : achievementTexts()) {
            if (games::unlocked(achievement.id())) ++won;
            else fmt::print("missing achievement={}\n", achievement.name);
        }
        fmt::print("career progress={:g} achievements={}\n", keys::PROGRESS.get(), won);
        // Compared with the fixed count and not with the length of the list, so an achievement
        // without a text fails the career too.
        return keys::PROGRESS.get() == 100 && won == kAchievementCount;
    }

    Workbench bench_;
};

const Command kCareer{"career", "", [](const WorkbenchOptions& options, const Arguments&) {
                          return Career(options).play();
                      }};

}  // namespace
}  // namespace tamrin
