#include "playtest/autopilot/mini_games.h"

#include "content/maps/winter/venues.h"
#include "content/maps/winter/winter_map.h"
#include "data/start_points.h"
#include "platform/scene/scene.h"
#include "playtest/autopilot/drift_driver.h"
#include "playtest/autopilot/driver.h"

namespace tamrin {
namespace {

constexpr float kDriftSeconds = 203;  // with the countdown
constexpr int kRallyLaps = 5;

bool onOffer(const Workbench& bench) {
    return bench.visible("START_DRIFT") || bench.visible("START_RALLY");
}

/// One run, from its start button to its result.
class Run {
public:
    Run(Workbench& bench, const char* start, const char* close) : bench_(bench), close_(close) {
        bench.tapWhenReachable(start);
        began_ = gameTime();
        bench.runUntil([&] { return isOver() || bench.reachable("gas"); }, 10 * 60);
    }

    float seconds() const { return float(gameTime() - began_); }

    /// To be asked every frame: it also answers the panels that interrupt a run.
    bool isOver() {
        if (timeScale() == 0) answerPanel(bench_);
        const bool sliding = shared.DRIFT_SCORES.DRIFTING == kDrifting;
        slide_ = sliding ? slide_ + frameTime() : 0;
        longestSlide_ = std::max(longestSlide_, slide_);
        return timeScale() == 0 && bench_.visible(close_);
    }

    MiniGameRun close(const std::function<bool()>& finished) {
        if (!bench_.runUntil([&] { return isOver(); }, 60 * 60))
            throw std::runtime_error("the mini-game did not end");
        const MiniGameRun result{finished(), seconds(), longestSlide_};
        bench_.tapWhenReachable(close_);
        return result;
    }

private:
    Workbench& bench_;
    const char* close_;
    double began_ = 0;
    float slide_ = 0, longestSlide_ = 0;
};

/// Points on the circle ahead of the car, the way the circle turns.
std::vector<Vec3> arcAhead(const Object& car, const DriftCircle& circle, float degrees) {
    constexpr float kStep = 15;  // degrees
    const float from = headingOf(planOf(car.position()) - circle.centre);
    std::vector<Vec3> points{car.position()};
    for (int step = 1; kStep * float(step) <= degrees; ++step) {
        const float turned = kStep * float(step);
        points.push_back(
            atHeight(circle.centre + directionOf(from + circle.turn * turned) * circle.radius, 0));
    }
    return points;
}

/// Whether the car has swung out so far that braking now would only just keep it on the ice.
bool shoreAhead(const Object& car) {
    constexpr float kShare = 0.6f;  // of the lake's extent, squared
    const Vec2 out = (planOf(car.position()) - kIceLake.at) / kIceLake.radii;
    return glm::dot(out, out) > kShare;
}

/// Once through all the bonus gates, then sideways round a circle. A crash would throw the open
/// combo away, so it slides in spells and comes to rest after each until the combo is banked: one
/// slip then costs one spell. The last spell ends in time for its combo to be banked.
MiniGameRun playIceDrift(Workbench& bench) {
    constexpr float kIceGrip = 0.33f, kSecondsToBank = 14;
    constexpr float kSpell = 30, kShortestSpell = 10;  // seconds of sliding
    constexpr float kRunUp = 120;                      // degrees of the circle, to get going again
    constexpr float kRunUpSeconds = 8;
    Run run(bench, "START_DRIFT", "CLOSE_DRIFT");
    const auto over = [&] { return run.isOver(); };
    const Polyline& loop = iceLoop();
    Driver driver(bench);
    driver.drive({.line = loop.points(), .topKmh = 50, .stopAtEnd = false, .grip = kIceGrip}, over);

    const DriftCircle circle{
        .centre = kIcePivots[0], .radius = 40, .slide = 22, .gain = 0.02f, .lead = 0.6f};
    for (bool first = true; !run.isOver(); first = false) {
        const auto left = [&] { return kDriftSeconds - kSecondsToBank - run.seconds(); };
        if (left() < kShortestSpell + (first ? 0 : kRunUpSeconds)) break;
        if (!first)
            driver.drive({.line = arcAhead(bench.car(), circle, kRunUp),
                          .topKmh = 45,
                          .stopAtEnd = false,
                          .grip = kIceGrip},
                         over);
        // A spell that swings out towards the shore is cut short, for the car to stay on the ice.
        const auto nearShore = [&] { return over() || shoreAhead(bench.car()); };
        DriftDriver(bench, circle).drive(std::min(kSpell, left()), nearShore);
        if (!run.isOver()) driver.halt();
        bench.runUntil(over, 5 * 60);  // the combo is banked after four seconds without a slide
    }
    // Back to where the run began, too slowly to slide, and so on the way off the ice.
    driver.drive(
        {.line = {bench.car().position(), kIceDriftStart.position}, .topKmh = 20, .grip = kIceGrip},
        over);
    if (!run.isOver()) driver.halt();
    return run.close([&] { return run.seconds() > kDriftSeconds - 2; });
}

MiniGameRun playRally(Workbench& bench) {
    Run run(bench, "START_RALLY", "CLOSE_RALLY");
    Leg laps{.stopAtEnd = false, .pace = kRacingPace, .grip = 0.6f};
    for (int lap = 0; lap <= kRallyLaps; ++lap)
        laps.line.insert(laps.line.end(), rallyLoop().points().begin(),
                         rallyLoop().points().end() - 1);
    Driver(bench).drive(laps, [&] { return run.isOver(); });
    return run.close([] { return shared.GAME_MANAGER.RALLY_LAP > kRallyLaps; });
}

}  // namespace

void goToMiniGame(Workbench& bench, Roamer& roamer, MiniGame game) {
    const auto offered = [&] { return timeScale() == 0 && onOffer(bench); };
    if (!roamer.driveTo(miniGameZone(game), {.until = offered}) || !roamer.waitUntil(offered, 10))
        throw std::runtime_error("no mini-game was offered: " + roamer.trouble());
}

MiniGameRun playOfferedMiniGame(Workbench& bench) {
    return bench.visible("START_DRIFT") ? playIceDrift(bench) : playRally(bench);
}

}  // namespace tamrin
