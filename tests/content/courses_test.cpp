/*
 * Checks that a race or rally can be finished only after every gate has been passed, by setting
 * the car down at points of the course instead of driving it there. A first run is driven to a
 * medal, and the same level is then opened again in the same bench. The second run visits the
 * finish with no gates, with all but one, and at last with all.
 */
#include <gtest/gtest.h>

#include "content/levels/courses/course.h"
#include "platform/scene/scene.h"
#include "platform/ui/graphics.h"
#include "playtest/autopilot/levels.h"

namespace tamrin {
namespace {

void standAt(Workbench& bench, const RaceCourse& course, float distance) {
    bench.place(course.centre.at(distance), headingOf(planOf(course.centre.direction(distance))));
    // Gives the gate or finish at this spot a few frames to notice the car.
    bench.frames(10);
}

float metresToMarker(Vec3 point) {
    // Height is ignored. With no marker, or more than one, the huge distance fails the check for
    // less than a metre.
    const auto markers = findAll<WaypointMarker>();
    return markers.size() == 1 ? glm::length(planOf(markers[0]->object().position() - point))
                               : 1e9f;
}

// Each mode's second run starts with all the gates of the first one still counted.
TEST(Courses, ASecondRunFinishesOnlyOnceItsSkippedGateIsPassed) {
    for (const Mode mode : {Mode::Racing, Mode::Rally}) {
        SCOPED_TRACE(ladderOf(mode).name);
        const int level = mode == Mode::Racing ? 27 : 36;
        Workbench bench;
        prepareSaveFor(bench, mode, level);
        ASSERT_EQ(playLevel(bench, mode, level).medal, 1);

        const RaceCourse course = courseOf(mode, level);
        openLevel(bench, mode, level);
        standAt(bench, course, course.finish);
        tapThroughPopUps(bench, "CLOSE_SMS");
        bench.frames(240);
        EXPECT_FALSE(levelOver());

        const float skipped = course.gates[1];
        for (const float gate : course.gates)
            if (gate != skipped) standAt(bench, course, gate);
        standAt(bench, course, course.finish);
        EXPECT_FALSE(levelOver());
        EXPECT_LT(metresToMarker(course.centre.at(skipped)), 1);

        // The missed gate may be made up after the later ones, but the finish has to be visited
        // again afterwards.
        standAt(bench, course, skipped);
        standAt(bench, course, course.finish);
        EXPECT_TRUE(levelOver());
    }
}

}  // namespace
}  // namespace tamrin
