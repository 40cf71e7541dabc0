// Checks the racing and rally scenes: their landscapes, every course, and every rival.

#include <set>

#include "content/levels/racing/racing.h"
#include "content/levels/rally/rally.h"
#include "data/place_limits.h"
#include "play/gates.h"
#include "playtest/autopilot/levels.h"
#include "playtest/map_audit.h"
#include "vehicle/ai_driver.h"

namespace tamrin {
namespace {

constexpr float kNearSilver = 0.06f;  // the best rival's time, as a share of the limit either way
// Share of the silver time after which the wait for rivals ends. With silver at 100 s, a rival
// still on the road at 130 s is reported as not having come home.
constexpr float kSlowestRival = 1.3f;

/// Nothing solid may stand on the middle five metres of the road.
void checkWayIsClear(const RaceCourse& course, const ReportProblem& report) {
    constexpr float kStep = 3;  // metres between the places tried
    // The search runs on through the first half of the run-out, since cars are still moving fast
    // past the finish.
    const float end = course.finish + RaceCourse::kRunOut / 2;
    // Each place is worked out from a whole step number, so rounding errors do not pile up over a
    // long course.
    for (int step = 0; RaceCourse::kStart + kStep * float(step) < end; ++step) {
        const float at = RaceCourse::kStart + kStep * float(step);
        if (course.isHazard(at)) continue;  // a jump is meant to be in the way
        // The box is 5 m wide, 0.6 m high and 3 m long. Raised by 1.2 m, it spans 0.9 m to 1.5 m
        // above the road, and its length equals the step, so neighbouring boxes meet on a
        // straight.
        const Vec3 centre = course.centre.at(at) + kUp * 1.2f;
        // Colliders with a body and the terrain itself do not count. The first obstacle ends the
        // check, so one long object gives one report and not one for each step.
        for (const Collider* found :
             physics::overlapBox(centre, {5, 0.6f, 3}, course.rotationAt(at)))
            if (!found->body() && !dynamic_cast<const TerrainCollider*>(found))
                return report(
                    fmt::format("{} blocks the way at {:.0f} m", found->object().name, at));
    }
}

/// The player only sets the clock going, and leaves the road to the rivals.
void checkRivals(Workbench& bench, const RaceCourse& course, const ReportProblem& report) {
    // The message has to be closed before the pedals are used.
    bench.tapWhenReachable("CLOSE_SMS");
    bench.frames(2);
    bench.hold("gas");
    // The clock leaves zero only once the race is running. The gas is held until then, for at most
    // 600 frames, and the handbrake then keeps the player near the grid.
    bench.runUntil([] { return shared.TIMER.sec > 0; }, 600);
    bench.release("gas");
    bench.hold("handbrake");

    std::vector<AIDriver*> racing = findAll<AIDriver>();
    if (racing.size() < 3) report("fewer than three rivals");
    const auto silver = static_cast<float>(publishedLimits().second);
    std::vector<float> times;
    // Ends early once each rival is home; otherwise the clock ends it.
    while (!racing.empty() && shared.TIMER.sec < silver * kSlowestRival) {
        bench.frames(3);
        // Being within 7 m of the finish point counts as home. The rival is erased at that moment,
        // so it cannot be counted twice.
        const auto home = std::erase_if(racing, [&](const AIDriver* rival) {
            return glm::distance(rival->object().position(), course.centre.at(course.finish)) < 7;
        });
        // Adds the present clock once for each rival that came home in these three frames. The
        // list therefore grows in order of arrival, and its first entry is the best time.
        times.insert(times.end(), home, shared.TIMER.sec);
    }
    for (const AIDriver* rival : racing)
        report(fmt::format("a rival is still at ({:.0f}, {:.0f})", rival->object().position().x,
                           rival->object().position().z));
    // With silver at 100 s, a best time from 94 s to 106 s passes. When nobody came home there is
    // no first entry to read, and the reports above already tell of it.
    if (!times.empty() && std::abs(times[0] / silver - 1) > kNearSilver)
        report(fmt::format("the best rival takes {:.1f} s, and silver is {}", times[0], silver));
}

void auditCourses(Mode mode, const WorkbenchOptions& options, const ReportProblem& report) {
    auditMap(mode == Mode::Racing ? racingPlan() : rallyPlan(), report);
    // Kept outside the loop, so that each level is compared with those before it.
    std::set<std::vector<int>> routes;
    for (int level = 1; level <= kLevelCount; ++level) {
        const ReportProblem reportHere = [&](const std::string& problem) {
            report(fmt::format("level {}: {}", level, problem));
        };
        const RaceCourse course = courseOf(mode, level);
        std::vector<int> links;
        for (const RouteLeg& leg : course.route) links.push_back(leg.link);
        // Two levels clash when they use the same links in the same order; the insertion fails on
        // the second of them.
        if (!routes.insert(links).second) reportHere("an earlier level has the same route");

        Workbench bench{options};
        jumpToLevel(bench, mode, level);
        if (std::ssize(findAll<Gate>()) !=
            findAll<checkpoint_control>(true).front()->ALL_CHECKOINTS)
            reportHere("the counter and the gates disagree");
        checkWayIsClear(course, reportHere);
        bench.frames(120);
        // After 120 frames to settle, an upward component of 0.98 allows a lean of about 11
        // degrees.
        if (playerSpeed() > 0.5f || bench.car().up().y < 0.98f)
            reportHere("the car does not stand level and still");
        // Comes last because it drives the car off its starting place and uses up the race clock.
        if (mode == Mode::Racing) checkRivals(bench, course, reportHere);
    }
}

// The check's signature has no room for a mode, so a small lambda fixes it.
const AuditCheck kRacing{"racing", kRacingScene,
                         [](const WorkbenchOptions& options, const ReportProblem& report) {
                             auditCourses(Mode::Racing, options, report);
                         }};
const AuditCheck kRally{"rally", kRallyScene,
                        [](const WorkbenchOptions& options, const ReportProblem& report) {
                            auditCourses(Mode::Rally, options, report);
                        }};

}  // namespace
}  // namespace tamrin
