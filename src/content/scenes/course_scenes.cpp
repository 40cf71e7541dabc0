// The racing and rally scenes: one landscape each, and a course through it for every level.

#include "content/levels/level_layouts.h"
#include "content/levels/racing/racing.h"
#include "content/levels/rally/rally.h"
#include "content/maps/kit/map_builder.h"
#include "content/maps/living/living_world.h"
#include "content/scenes/play_scene.h"
#include "content/scenes/scenes.h"
#include "data/place_limits.h"
#include "platform/scene/scene.h"
#include "play/gates.h"
#include "play/level_setup.h"

namespace tamrin {
namespace {

// Runs once the level is known and fits the shared parts to its course. The one marker is moved to
// this course's pole position, in the player's lane, and the gate total goes to the counter on the
// HUD.
void buildLevel(Object& layout, Mode mode, int level, Object& marker, checkpoint_control& counter) {
    const RaceCourse course = courseOf(mode, level);
    marker.setPose(course.beside(RaceCourse::kPole, course.playerLane()),
                   course.rotationAt(RaceCourse::kPole));
    // Taken from the same course that addGates() places, so the total and the gates on the ground
    // agree.
    counter.ALL_CHECKOINTS = static_cast<int>(course.gates.size());
    dressCourse(layout, course);
    addGates(layout, course);
    if (mode == Mode::Racing)
        addOpponents(layout, course, static_cast<float>(placeLimits(mode, level).second));
}

void buildCourseScene(Mode mode, const MapPlan& plan) {
    // Needs a plan with at least one road link: the car first stands 20 along the line of the
    // first one, at heading 0.
    const PlayScene scene = buildPlayScene({.start = {plan.roads.links.front().line.at(20), 0}});
    buildMap(Object::create("Landscape"), plan);
    if (mode == Mode::Racing) addAnimals(scene.animals, scene, plan, kSummerMap);

    auto& selector = Object::create("Level set-up").add<RouteSelector>();
    selector.PLAYER_CAR = scene.car;
    selector.FX = scene.flash;
    // Only the chosen level is built, so one marker serves them all.
    Object& marker = Object::create("Start");
    // Each level index holds this same marker, so the pose that buildLevel() gives it applies
    // whichever index is looked up.
    selector.POSITIONS.assign(kLevelCount, marker);
    // The layouts are built after this function has returned, so the callback keeps its own copy
    // of the counter's pointer. buildLevel() gets it dereferenced: sceneIndex() must belong to
    // Racing or Rally, or buildPlayScene() leaves it null.
    selector.LEVELS =
        levelLayouts([mode, &marker, counter = scene.gateCounter](Object& layout, int level) {
            buildLevel(layout, mode, level, marker, *counter);
        });
}

}  // namespace

void buildRacingScene() { buildCourseScene(Mode::Racing, racingPlan()); }
void buildRallyScene() { buildCourseScene(Mode::Rally, rallyPlan()); }

}  // namespace tamrin
