// Pictures of the camera views and the controls, and of the courses from the driver's seat.

#include "content/levels/courses/course.h"
#include "content/maps/maps.h"
#include "data/keys.h"
#include "platform/scene/scene.h"
#include "playtest/autopilot/levels.h"
#include "playtest/autopilot/roaming.h"
#include "vehicle/camera_manager.h"
#include "vehicle/car_controller.h"

namespace tamrin {
namespace {

// Indexed by cameraChangeCount, so the names must stay in the order of the views.
constexpr const char* kViewNames[] = {"chase", "orbit", "bonnet", "in_car", "trackside"};

// Returns once the race timer is past kGoTime, so that what the callers do next happens after the
// start.
void setOff(Workbench& bench) {
    bench.tapWhenReachable("CLOSE_SMS");
    bench.runUntil([] { return shared.GAME_MANAGER.start__race_timer > kGoTime; }, 600);
}

/// Smoke and spray move only in frames that are drawn.
void drawFrames(Workbench& bench, int count) {
    // The game moves on two frames for each one drawn: a count of 20 takes it 40 frames further.
    for (int i = 0; i < count; ++i) {
        bench.frames(2);
        bench.engine().draw();
    }
}

void showViews(const WorkbenchOptions& options, const TakeShot& shot) {
    for (const Mode mode : {Mode::Racing, Mode::Parking, Mode::Drift}) {
        Workbench bench{options};
        jumpToLevel(bench, mode, 3);
        setOff(bench);
        const VHCCamManager& views = *find<VHCCamManager>();
        // The picture comes before the tap, and the loop ends when the taps have come round to the
        // chase view. Testing first would end it at once in a level that opens in that view.
        do {
            bench.frames(30);
            shot(bench, fmt::format("view_{}_{}", ladderOf(mode).name,
                                    kViewNames[views.cameraChangeCount]));
            bench.tap("ChangeCamera");
            bench.frames(1);
        } while (views.cameraChangeCount != VHCCamManager::kChase);
    }
    for (const auto& [control, name] : {std::pair{1, "wheel"}, {2, "tilt"}}) {
        Workbench bench{options};
        jumpToLevel(bench, Mode::Racing, 1, kRussian);
        // These are set when the level is already open, so the scene is loaded again below to
        // start with them.
        keys::CONTROL.set(control);
        keys::GEAR.set(1);
        keys::ZADANIE[6].set(1);
        loadScene(kRacingScene);
        bench.frames(2);
        setOff(bench);
        bench.hold("gas");
        bench.frames(200);
        shot(bench, fmt::format("controls_{}", name));
    }
}

/// Backing hard into a spruce by the road, with the chase view behind: it must stay out of the
/// boughs.
void backIntoSpruce(const WorkbenchOptions& options, const TakeShot& shot) {
    Workbench bench(options);
    bench.skipFirstLaunch();
    launchFreeRide(bench, kWinterMap);
    const MapPlan& plan = mapPlan(kWinterMap);
    constexpr float kLeastGap = 8, kMostGap = 11;  // metres from the trunk to the road's middle
    // Takes the first match in the order of the plan, so the pictures show the same tree for as
    // long as the plan stays the same. A spruce 9 m from the road's middle will do, one at 8 m
    // will not.
    const auto spruce = std::ranges::find_if(plan.plants, [&](const Placement& plant) {
        const float gap = plan.roads.nearest(planOf(plant.position)).distance;
        return plant.kind == Scenery::Spruce && gap > kLeastGap && gap < kMostGap;
    });
    if (spruce == plan.plants.end()) throw std::runtime_error("no spruce by a road");
    const Vec3 road = plan.roads.positionOf(plan.roads.nearest(planOf(spruce->position)));
    // Points from the trunk to the road. The car faces this way, which turns its tail to the tree.
    const Vec2 away = glm::normalize(planOf(road - spruce->position));
    bench.place(road + kUp * 0.3f, headingOf(away));
    bench.frames(60);
    // From a standstill, holding the brake drives the car backwards.
    bench.hold("brake");
    // As it gathers speed, the view swings round past the tree to look the way that it goes.
    bench.frames(100);
    shot(bench, "car_backing_into_spruce");
    // Waits for the tree to stop the car. The 100 frames above matter here too: at a standstill
    // the condition would hold at once.
    bench.runUntil([] { return playerSpeed() < 1; }, 600);
    bench.frames(30);
    shot(bench, "car_backed_into_spruce");
}

/// A slide with the debug panel up, and the dents of the crash that follows.
void showMishaps(const WorkbenchOptions& options, const TakeShot& shot) {
    Workbench bench{options};
    jumpToLevel(bench, Mode::Drift, 1);
    setOff(bench);
    auto& car = *bench.car().get<VHCCarControllerV2>();
    bench.hold("gas");
    bench.runUntil([] { return playerSpeed() > 62; }, 900);
    bench.hold("left");
    bench.frames(90);
    // The turn so far ran without drawing, so the smoke has to build up here before the picture.
    drawFrames(bench, 20);
    shot(bench, "car_sliding");
    car.demoGUI = true;
    bench.frames(1);
    shot(bench, "car_debug_panel");
    car.demoGUI = false;

    bench.release("left");
    // The gas is still held and the steering let go, so the car runs on until it hits something.
    // The repaired flag going false is the sign of the crash.
    bench.runUntil([&] { return !car.repaired; }, 1800);
    bench.release("gas");
    bench.hold("brake");
    bench.frames(260);
    shot(bench, "car_dented");
}

// Lists the sights by their distance along the course, then lets the autopilot drive the level
// while a watch takes a picture at each.
void showCourse(const WorkbenchOptions& options, const TakeShot& shot, Mode mode, int level,
                WeatherCode weather) {
    Workbench bench{options};
    jumpToLevel(bench, mode, level);
    shared.MENU_MANAGER.WEATHER = weather;
    // Loaded a second time so that the scene starts in the weather just chosen.
    loadScene(ladderOf(mode).scene);
    bench.frames(2);
    setOff(bench);

    const RaceCourse course = courseOf(mode, level);
    // Each point lies short of what it shows, so that the thing is ahead of the driver: a gate at
    // 300 is pictured from 255. The course needs at least three gates and two junctions.
    std::vector<std::pair<float, const char*>> sights{{RaceCourse::kPole, "start"},
                                                      {course.gates[2] - 45, "gate"},
                                                      {course.junctions[1] - 28, "junction"},
                                                      {course.finish - 40, "finish"}};
    // A walk along the course that leaps on past each hazard it finds: no count of steps.
    // NOLINTNEXTLINE(clang-analyzer-security.FloatLoopCounter)
    for (float at = RaceCourse::kStart; at < course.finish; at += 4)
        if (course.isHazard(at)) {
            // A hazard where the centre line is lower than 12 is named a ford, any other a jump.
            sights.emplace_back(at + 22, course.centre.at(at).y < 12 ? "ford" : "jump");
            // With the loop's own step, the search goes on 124 further along, so a long hazard is
            // not pictured twice.
            at += 120;
        }
    // The watch waits for one sight at a time, so they must be in the order in which the car meets
    // them. The hazards were added at the end.
    std::ranges::sort(sights);
    auto next = sights.begin();
    // Returns true once the last sight is taken. It must not be called after that, since next then
    // stands at the end of the list.
    const LevelWatch watch = [&] {
        takeLevelUp(bench);
        // The car has to come within 8 of the sight's point on the centre line before the watch
        // moves on to the next.
        if (glm::distance(bench.car().position(), course.centre.at(next->first)) > 8) return false;
        drawFrames(bench, 8);
        shot(bench, fmt::format("{}_{:02}_{}", ladderOf(mode).name, level, next->second));
        return ++next == sights.end();
    };
    (mode == Mode::Racing ? pilotRacing : pilotRally)(bench, level, watch);
}

void showCourses(const WorkbenchOptions& options, const TakeShot& shot) {
    showCourse(options, shot, Mode::Racing, 3, kSunny);
    showCourse(options, shot, Mode::Racing, 22, kSunny);
    showCourse(options, shot, Mode::Racing, 32, kNight);
    showCourse(options, shot, Mode::Rally, 2, kSunny);
    showCourse(options, shot, Mode::Rally, 29, kRain);
}

const GallerySet kViews{"views", showViews};
const GallerySet kMishaps{"mishaps", showMishaps};
const GallerySet kBacking{"backing", backIntoSpruce};
const GallerySet kCourses{"courses", showCourses};

}  // namespace
}  // namespace tamrin
