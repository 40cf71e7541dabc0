// Racing and rally: flat out along the course's racing line.

#include "content/levels/courses/course.h"
#include "playtest/autopilot/driver.h"
#include "playtest/autopilot/levels.h"

namespace tamrin {
namespace {

void pilotCourse(Workbench& bench, const RaceCourse& course, const LevelWatch& over) {
    const DrivingLine line = course.racingLine();
    std::vector<Vec3> points = line.points();
    // Drops what lies before the point nearest the car, so that the leg starts where the car is.
    points.erase(points.begin(), std::ranges::min_element(points, {}, [&](Vec3 point) {
                     return glm::distance(point, bench.car().position());
                 }));
    // Built from the same trimmed points as the leg, because the driver asks for caps by metres
    // along its own line. Measured on the whole racing line, the same metres would mean a place
    // further back.
    const DrivingLine ahead{points};
    Driver{bench}.drive({.line = points,
                         .pace = kRacingPace,
                         .grip = course.grip(),
                         .capKmh = [&](float metres) { return course.safeKmh(ahead.at(metres)); }},
                        over);
}

}  // namespace

void pilotRacing(Workbench& bench, int level, const LevelWatch& over) {
    pilotCourse(bench, courseOf(Mode::Racing, level), over);
}

void pilotRally(Workbench& bench, int level, const LevelWatch& over) {
    pilotCourse(bench, courseOf(Mode::Rally, level), over);
}

}  // namespace tamrin
