// Checks of the parking, drift and drag scenes.

#include <set>

#include "content/levels/drag/strip.h"
#include "content/levels/drift/arena.h"
#include "content/levels/parking/parking_level.h"
#include "platform/physics/physics.h"
#include "playtest/autopilot/levels.h"

namespace tamrin {
namespace {

/// Whatever solid thing, other than the player's car, is in a box that stands just above the
/// ground.
void checkFree(Workbench& bench, const ReportProblem& report, const std::string& what, Vec3 foot,
               Vec3 size, Quat rotation = kNoRotation) {
    // The box begins 0.3 m above the foot, so the ground and low edges do not count: a box 1 m
    // high covers 0.3 m to 1.3 m. Colliders named "deck" are passed over too. Each collider found
    // gives its own report.
    for (const Collider* solid :
         physics::overlapBox(foot + kUp * (0.3f + size.y / 2), size, rotation))
        if (!solid->object().isUnder(bench.car()) && solid->object().name != "deck")
            report(fmt::format("{} is blocked by {}", what, solid->object().path()));
}

void checkStartsAtRest(Workbench& bench, const ReportProblem& report, const std::string& what) {
    // The wait succeeds only if the car passes the speed within 60 frames with no pedal held, so
    // success is the failure here.
    if (bench.runUntil([] { return playerSpeed() > 1; }, 60))
        report(what + ": the car moves by itself, which would start the clock");
}

/// Two stretches of lane that are far apart along the course must not run into each other.
bool hasShortCut(const std::vector<parking::PathPoint>& path) {
    // Twenty metres of lane, counted in path points. If the points were 0.5 m apart this would be
    // 40.
    constexpr int kNear = static_cast<int>(20 / parking::kPathStep);
    // Tells whether the course changes between forward and reverse near both places, where the
    // lane rightly folds back on itself. Only steps within kNear of both ends are looked at. With
    // kNear at 40, places 0 and 60 search steps 20 to 39, while places 80 or more apart have
    // nothing to search and get no such excuse.
    const auto shuntBetween = [&](int from, int to) {
        for (int i = std::max(from, to - kNear); i < std::min(to, from + kNear); ++i)
            if (path[i].reverse != path[i + 1].reverse) return true;
        return false;
    };
    for (int from = 0; from < std::ssize(path); ++from) {
        // Starts kNear points ahead, because places close together along the lane overlap in any
        // case.
        for (int to = from + kNear; to < std::ssize(path); ++to) {
            const float apart = glm::distance(path[from].pose.at, path[to].pose.at);
            // Half a metre must remain between the edges of the lanes: with half widths of 2 m
            // each, middles nearer than 4.5 m count as a short cut.
            if (apart < path[from].halfWidth + path[to].halfWidth + 0.5f && !shuntBetween(from, to))
                return true;
        }
    }
    return false;
}

void auditParking(const WorkbenchOptions& options, const ReportProblem& report) {
    std::set<std::pair<int, int>> bays;
    for (int level = 1; level <= kLevelCount; ++level) {
        const std::string name = fmt::format("level {}", level);
        const parking::Course course = parking::courseOf(level);
        // The conversion drops the fractions, so two bays match when both coordinates have the
        // same whole part: 12.3 and 12.9 both become 12.
        const glm::ivec2 bay = course.bayPose().at;
        if (!bays.emplace(bay.x, bay.y).second) report(name + " ends where another does");
        if (hasShortCut(course.path)) report(name + " has a short cut");
        Workbench bench(options);
        jumpToLevel(bench, Mode::Parking, level);
        checkStartsAtRest(bench, report, name);
        // The car, with a hand's width to spare all round.
        const Vec3 room = atHeight(2.f * parking::kCarHalfSize + 0.5f, 1);
        // Stands the box at each point of the path with the car's own position and heading there,
        // which amounts to driving the course without the pilot.
        for (const parking::PathPoint& point : course.path) {
            const parking::Pose middle = parking::carAt(point).pose;
            checkFree(bench, report, name, onVenue(middle.at, point.height), room,
                      yaw(middle.heading));
        }
        const auto obstacles = parking::layOut(course).obstacles;
        for (const parking::Obstacle& obstacle : obstacles) {
            const Vec3 foot = onVenue(obstacle.pose.at, obstacle.height);
            const auto solids = physics::overlapBox(foot, Vec3{0.15f});
            // Something other than a collider named "solid" must touch the foot of the prop. A
            // foot that touches nothing also gives true here, and is reported.
            if (std::ranges::none_of(
                    solids, [](const Collider* solid) { return solid->object().name != "solid"; }))
                report(name + " has a prop that does not stand on the ground");
        }
    }
}

/// Solids in a box that stands on the ground, other than the player's car.
bool anySolidIn(Workbench& bench, Vec3 foot, Vec3 size, Quat rotation) {
    // The box stands as in checkFree, but the answer is returned and not reported, and decks count
    // as solid.
    return std::ranges::any_of(
        physics::overlapBox(foot + kUp * (0.3f + size.y / 2), size, rotation),
        [&](const Collider* solid) { return !solid->object().isUnder(bench.car()); });
}

/// The line of each bend is clear, and so is the straight on to the next; but the rest of the
/// bend's circle is shut, so that no slide goes round and round.
void checkDriftLine(Workbench& bench, const ReportProblem& report, const std::string& name,
                    int level) {
    constexpr float kStep = 4;       // degrees
    const Vec3 room{2.4f, 1, 1.5f};  // m: a car's width, and a short stretch of its length
    const std::vector<drift_arena::Bend> bends = drift_arena::lineOf(level);
    for (std::size_t i = 0; i < bends.size(); ++i) {
        const drift_arena::Bend& bend = bends[i];
        // The place on the bend's circle after that many degrees of travel, with the turn giving
        // the direction. From 90 with a turn of -1, 30 degrees of travel leads to direction 60.
        const auto placeAt = [&](float done) {
            return bend.centre + directionOf(bend.from + bend.turn * done) * bend.radius;
        };
        bool shut = false;
        for (int step = 0; kStep * float(step) < 360; ++step) {
            const float done = kStep * float(step);
            const Vec2 at = placeAt(done);
            // The car points along the circle, a quarter turn on from the direction of its place
            // as seen from the centre.
            const float heading = bend.from + bend.turn * (done + 90);
            // Up to the sweep each place must be clear. Beyond it a single solid is enough to shut
            // the circle, so the places there are only gathered into one answer.
            if (done <= bend.sweep)
                checkFree(bench, report, fmt::format("{}, bend {} at {}°", name, i + 1, done),
                          onVenue(at), room, yaw(heading));
            else shut = shut || anySolidIn(bench, onVenue(at), room, yaw(heading));
        }
        if (!shut) report(fmt::format("{}: bend {} can be circled for ever", name, i + 1));
        // After the last bend comes the first again, so the line is checked as a closed lap.
        const drift_arena::Bend& next = bends[(i + 1) % bends.size()];
        const Vec2 from = placeAt(bend.sweep);
        const Vec2 to = next.centre + directionOf(next.from) * next.radius;
        // Its end is the next bend's first place, which that bend checks.
        constexpr int kPlaces = 20;
        for (int place = 0; place < kPlaces; ++place) {
            // Runs from 0 to 0.95 along the straight.
            const float share = float(place) / kPlaces;
            checkFree(bench, report, fmt::format("{}, straight after bend {}", name, i + 1),
                      onVenue(from + (to - from) * share), room, yaw(headingOf(to - from)));
        }
    }
}

void auditDrift(const WorkbenchOptions& options, const ReportProblem& report) {
    for (int level = 1; level <= kLevelCount; ++level) {
        const std::string name = fmt::format("level {}", level);
        Workbench bench(options);
        jumpToLevel(bench, Mode::Drift, level);
        if (level == 1) checkStartsAtRest(bench, report, "the arena");
        checkDriftLine(bench, report, name, level);
        // Sends 120 rays out from the starting place, 0.6 m above the ground and three degrees
        // apart. A ray that meets nothing within 400 m has found a gap; the player's own car is
        // left out, as the rays start where it stands.
        for (int heading = 0; heading < 360; heading += 3) {
            const Ray outwards{onVenue(planOf(drift_arena::kStart.position), 0.6f),
                               atHeight(directionOf(float(heading)), 0)};
            if (!physics::raycast(outwards, 400, physics::kAllLayers, &bench.car()))
                report(fmt::format("{}: the wall has a gap at heading {}", name, heading));
        }
    }
}

void auditDrag(const WorkbenchOptions& options, const ReportProblem& report) {
    for (int level = 1; level <= kLevelCount; ++level) {
        const std::string name = fmt::format("level {}", level);
        Workbench bench(options);
        jumpToLevel(bench, Mode::Drag, level);
        checkStartsAtRest(bench, report, name);
        // One long box for each lane. Its middle is half the strip plus 100 m and its length is
        // the strip plus 200 m, so for a strip of 400 m it covers 0 to 600 m, braking ground
        // included.
        for (const float side : {-1.f, 1.f})
            checkFree(bench, report, name,
                      onVenue({side * drag_strip::kLaneOffset, drag_strip::kLength / 2 + 100}),
                      {4, 2, drag_strip::kLength + 200});
    }
}

const AuditCheck kParkingAudit{"parking", kParkingScene, auditParking};
const AuditCheck kDriftAudit{"drift", kDriftScene, auditDrift};
const AuditCheck kDragAudit{"drag", kDragScene, auditDrag};

}  // namespace
}  // namespace tamrin
