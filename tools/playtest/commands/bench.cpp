// Times the game as it is played. Runs go one at a time, each in a process of its own, because the
// renderer uses every core.

#include <sys/resource.h>

#include <chrono>
#include <ctime>
#include <numeric>

#include "content/maps/maps.h"
#include "data/keys.h"
#include "platform/render/renderer.h"
#include "platform/scene/scene.h"
#include "playtest/autopilot/levels.h"
#include "playtest/autopilot/speeding.h"

namespace tamrin {
namespace {

// A run ends as soon as this many frames of the drive are timed. A drive that ends by itself still
// counts if it gave half of them, 450.
constexpr std::size_t kTimedFrames = 900;

// The frame rate is taken from the median frame, so 40 fps allows a median of 25 ms, while p99
// lets about one frame in a hundred take 50 ms or more.
constexpr double kLeastFps = 40;
constexpr double kLeastFpsAtLowest = 60;
constexpr double kMostP99Ms = 50;
constexpr double kMostSimMs = 0.5;
constexpr double kMostLoadMs = 2000;
constexpr long kMostMegabytes = 400;

struct Run {
    const char* name;
    SceneId scene;
    int map = kSecondMap;
    WeatherCode weather = kSunny;
    bool lowest = false;  ///< every graphics setting at its cheapest
    bool chased = false;  ///< with a patrol car on its tail
};

// An entry without a map gets kSecondMap. In the competition scenes that value is merely printed,
// as driveCompetition() does not read it.
constexpr Run kRuns[] = {
    {"summer", kFreeRideScene, kSummerMap},
    {"summer_rain", kFreeRideScene, kSummerMap, kRain},
    {"summer_night", kFreeRideScene, kSummerMap, kNight},
    {"summer_chase", kFreeRideScene, kSummerMap, kSunny, false, true},
    {"summer_lowest", kFreeRideScene, kSummerMap, kSunny, true},
    {"second", kFreeRideScene, kSecondMap},
    {"second_lowest", kFreeRideScene, kSecondMap, kSunny, true},
    {"winter", kFreeRideScene, kWinterMap},
    {"winter_lowest", kFreeRideScene, kWinterMap, kSunny, true},
    {"parking", kParkingScene},
    {"racing", kRacingScene},
    {"drift", kDriftScene},
    {"drag", kDragScene},
    {"rally", kRallyScene},
};

/// On each map, from its busiest place towards another.
constexpr std::pair<const char*, const char*> kRoutes[] = {
    {"square", "works"}, {"hamlet", "logging"}, {"square", "forester"}};

double nowMs() {
    return std::chrono::duration<double, std::milli>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// Counts the work of all threads of the process, so for one frame it can exceed the time on the
// wall clock.
double processorMs() { return 1000.0 * std::clock() / CLOCKS_PER_SEC; }

// The vectors grow together, one entry for each timed frame.
struct Timings {
    double loadMs = 0;  ///< from the loading panel to the scene's first picture
    std::vector<double> frameMs, processorMs, triangles, draws;
};

// Sorts a copy, so the caller's frames keep their order. The index is rounded down: of 900 values,
// a share of 0.99 picks index 890 and a share of 1 the largest. The values must not be empty,
// which timeRun() sees to by throwing below 450 frames.
double percentile(std::vector<double> values, double share) {
    std::ranges::sort(values);
    return values.at(static_cast<std::size_t>(share * (values.size() - 1)));
}

/// Runs a workbench's frames. It draws the first, the one that loads the scene, and those of the
/// drive.
class Stopwatch {
public:
    // Thrown from within a frame to break off the autopilot, however deep in its calls it is.
    // timeRun() catches it as the usual end of a run.
    struct Enough {};

    Stopwatch(Engine& engine, SceneId scene, bool drawing)
        : engine_(engine), scene_(scene), drawing_(drawing) {}

    void runFrame(float seconds) {
        const int before = sceneIndex();
        const double start = nowMs(), processorStart = processorMs();
        engine_.frame(seconds);
        // A scene counts as loaded when its index changes during the frame, so loading the current
        // scene again would go unnoticed.
        const bool loaded = sceneIndex() != before;
        if (drawing_ && (loaded || driving)) {
            engine_.draw();
            render::finish();
        }
        // Scenes passed through on the way, such as the menu, are left out. The clock is read
        // after the drawing above, so the load takes in the first picture in the drawn pass.
        if (loaded && sceneIndex() == scene_) timings.loadMs = nowMs() - start;
        if (!driving) return;
        timings.frameMs.push_back(nowMs() - start);
        timings.processorMs.push_back(processorMs() - processorStart);
        timings.triangles.push_back(render::statistics().triangles);
        timings.draws.push_back(render::statistics().draws);
        if (timings.frameMs.size() == kTimedFrames) throw Enough{};
    }

    // Set by the drive functions once the car is ready to go, so that the frames spent on getting
    // there are not timed.
    bool driving = false;
    Timings timings;

private:
    Engine& engine_;
    SceneId scene_;
    bool drawing_;
};

void chooseLowestSettings() {
    for (const IntKey& level : {keys::TEXTURE, keys::DISTANCE, keys::TERRAIN}) level.set(1);
    keys::GRASS.set(0);
    keys::RESOLUTION.set(70);
}

/// Speeds past the first post, and then lets its car keep up.
void driveChased(Workbench& bench, const MapPlan& plan, Stopwatch& stopwatch) {
    Roamer roamer(bench);
    const Route onwards = provokePolice(bench, roamer, plan, *find<POLICE_CONTROL>());
    // The police are already provoked by now, so each timed frame belongs to the chase.
    stopwatch.driving = true;
    roamer.drive(onwards, {.mostKmh = 75});
}

void driveFreeRide(Workbench& bench, const Run& run, Stopwatch& stopwatch) {
    bench.skipFirstLaunch();
    if (run.lowest) chooseLowestSettings();
    launchFreeRide(bench, run.map, run.weather);
    const MapPlan& plan = mapPlan(run.map);
    if (run.chased) return driveChased(bench, plan, stopwatch);
    // The map's code is the index, so the entries of kRoutes must stay in the order of the codes.
    const auto [from, to] = kRoutes[run.map];
    const Route route =
        plan.roads.route(planOf(plan.place(from).stop), planOf(plan.place(to).stop));
    const Polyline lane = plan.roads.lineOf(route, Lane::Right);
    // Sets the car down a little above the start of the lane, facing a point 3 further along it,
    // so that it does not begin the timed drive by turning round.
    bench.place(lane.at(0) + kUp * 0.3f, headingOf(planOf(lane.at(3) - lane.at(0))));
    stopwatch.driving = true;
    Roamer(bench).drive(route);
}

void driveCompetition(Workbench& bench, const Run& run, Stopwatch& stopwatch) {
    constexpr int kLevel = 25;  // the hardest tier has the most in it
    // The mode is the scene's distance from kParkingScene, so the modes must be numbered in the
    // same order as the competition scenes.
    const auto mode = static_cast<Mode>(run.scene - kParkingScene);
    prepareSaveFor(bench, mode, kLevel);
    openLevel(bench, mode, kLevel);
    stopwatch.driving = true;
    driveLevel(bench, mode, kLevel);
}

// Plays the run once on a fresh workbench, with each frame going through the stopwatch.
Timings timeRun(const WorkbenchOptions& options, const Run& run, bool drawing) {
    Workbench bench(onScratchSave(options));
    Stopwatch stopwatch(bench.engine(), run.scene, drawing);
    bench.frameRunner = [&](float seconds) { stopwatch.runFrame(seconds); };
    try {
        (run.scene == kFreeRideScene ? driveFreeRide : driveCompetition)(bench, run, stopwatch);
    } catch (const Stopwatch::Enough&) {
    }
    if (stopwatch.timings.frameMs.size() < kTimedFrames / 2)
        throw std::runtime_error("the drive ended too soon to be timed");
    return stopwatch.timings;
}

long peakMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss / 1024;
}

bool measure(const WorkbenchOptions& options, const Run& run) {
    const Timings drawn = timeRun(options, run, true);
    // Read before the second pass, because a peak never falls and would then cover both.
    const long megabytes = peakMegabytes();
    // The same drive without pictures, which leaves the cost of the game's own frame. Its mean
    // becomes sim_ms.
    const std::vector<double> undrawn = timeRun(options, run, false).frameMs;
    const double fps = 1000 / percentile(drawn.frameMs, 0.5), p99 = percentile(drawn.frameMs, 0.99);
    const double simMs = std::reduce(undrawn.begin(), undrawn.end()) / undrawn.size();
    fmt::print(
        "bench scene={} map={} fps={:.1f} p99_ms={:.1f} sim_ms={:.3f} load_ms={:.0f} rss_mb={} "
        "run={} worst_ms={:.0f} cpu_ms={:.1f} triangles={:.0f} draws={:.0f}\n",
        static_cast<int>(run.scene), run.map, fps, p99, simMs, drawn.loadMs, megabytes, run.name,
        percentile(drawn.frameMs, 1), percentile(drawn.processorMs, 0.5),
        percentile(drawn.triangles, 0.5), percentile(drawn.draws, 0.5));
    return fps >= (run.lowest ? kLeastFpsAtLowest : kLeastFps) && p99 < kMostP99Ms &&
           simMs <= kMostSimMs && drawn.loadMs <= kMostLoadMs && megabytes <= kMostMegabytes;
}

bool runBench(const WorkbenchOptions& options, const Arguments& names) {
    // All names are checked before the first run, so a misspelt one does not surface after minutes
    // of timing.
    for (const std::string& name : names)
        if (std::ranges::count(kRuns, name, &Run::name) == 0)
            throw std::runtime_error("there is no run " + name);
    bool passed = true;
    // Runs go in the order of kRuns, and a name given twice runs once. A spread of a single job
    // gives each run a new process, so its peak memory is its own. A failed run does not keep the
    // later ones from being measured.
    for (const Run& run : kRuns)
        if (names.empty() || std::ranges::count(names, run.name) > 0)
            passed &= runSpread(1, [&](int) { return measure(options, run); });
    return passed;
}

const Command kBench{"bench", "[RUN...]", runBench};

}  // namespace
}  // namespace tamrin
