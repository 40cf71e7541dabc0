// Pictures of the competition scenes.

#include <set>

#include "content/art/kit/mesh_builder.h"
#include "content/levels/courses/course.h"
#include "content/levels/parking/parking_level.h"
#include "platform/render/camera.h"
#include "platform/render/settings.h"
#include "platform/scene/scene.h"
#include "platform/ui/graphics.h"
#include "platform/ui/rect.h"
#include "playtest/autopilot/levels.h"

namespace tamrin {
namespace {

/// From straight above ground at that height, without haze or panels. It spoils the scene for play.
void lookDownOn(Workbench& bench, Area area, float ground = kVenueHeight) {
    constexpr float kFieldOfView = 30;
    for (Canvas* canvas : findAll<Canvas>()) canvas->setEnabled(false);
    mainCamera()->setEnabled(false);
    const Vec2 size = bench.options().size;
    // The depth of ground that the picture must show. At 1600 by 900, an area 200 m wide and 100 m
    // deep needs 112.5 m to fit its width, which puts the eye about 210 m up.
    const float span = std::max(area.size().y, area.size().x * size.y / size.x);
    const float height = span / 2 / std::tan(radians(kFieldOfView / 2));
    Object& eye = Object::create("plan view");
    eye.setPose(atHeight(area.centre(), ground + height), euler(90, 0, 0));
    auto& camera = eye.add<Camera>();
    camera.fieldOfView = kFieldOfView;
    // The near plane cuts off whatever reaches above half the eye's height, and the far plane lies
    // 10 m below the given ground. Ground that falls further than that is not drawn.
    camera.nearClip = height / 2;
    camera.farClip = height + 10;
    renderSettings().fog = false;
}

/// Runs the pilot for some seconds from the go.
void driveFor(Workbench& bench, int level, float seconds, decltype(pilotDrag) pilot) {
    // A negative number of seconds stops the pilot before the go. If the level ends first, the
    // drive stops there too, so the wait cannot outlast it.
    pilot(bench, level,
          [=] { return shared.GAME_MANAGER.start__race_timer > kGoTime + seconds || levelOver(); });
}

void shootParkingPlans(const WorkbenchOptions& options, const TakeShot& shoot) {
    for (int level = 1; level <= kLevelCount; ++level) {
        // A new workbench for each level, as the view from above leaves the panels and the main
        // camera switched off.
        Workbench bench(options);
        jumpToLevel(bench, Mode::Parking, level);
        lookDownOn(bench, parking::yardFor(parking::layOut(parking::courseOf(level))));
        shoot(bench, fmt::format("parking_plan_{:02}", level));
    }
}

/// A thread above the centre line: magenta up to the finish, grey beyond it.
void traceCourse(const RaceCourse& course) {
    constexpr float kStep = 4, kAbove = 4, kThickness = 1.2f;  // m
    // Lays one tube over a stretch of the centre line. The end itself is not included, so a thread
    // can stop up to 4 m short of it.
    const auto thread = [&](float from, float to, Color color) {
        std::vector<Vec3> path;
        for (int step = 0; from + kStep * float(step) < to; ++step)
            path.push_back(course.centre.at(from + kStep * float(step)) + kUp * kAbove);
        Object::create("course trace")
            .add<MeshRenderer>(MeshBuilder{}.tube(path, kThickness).share(),
                               makeMaterial({.color = color, .lit = false}))
            .castsShadow = false;
    };
    // The two threads share the finish as their border, so the change of colour shows where it is.
    thread(RaceCourse::kPole, course.finish, rgb(0xff2bd6));
    thread(course.finish, course.centre.length(), rgb(0x707070));
}

/// The whole of each course, from the grid to the end of its run-out, with markers left out.
template <Mode mode>
void shootCoursePlans(const WorkbenchOptions& options, const TakeShot& shoot) {
    constexpr float kMargin = 60;  // m
    for (int level = 1; level <= kLevelCount; ++level) {
        Workbench bench(options);
        jumpToLevel(bench, mode, level);
        const RaceCourse course = courseOf(mode, level);
        // Starts inside out, so that the first point sets both corners whatever its coordinates
        // are.
        Area area{Vec2{1e9f}, Vec2{-1e9f}};
        // The lowest point serves as the ground for the view. Were a higher one used, the low
        // parts of a hilly course could fall behind the far plane.
        float lowest = 1e9f;
        for (const Vec3 point : course.centre.points()) {
            // The margin is added around each point, which leaves 60 m free beyond the outermost
            // ones.
            area.min = glm::min(area.min, planOf(point) - kMargin);
            area.max = glm::max(area.max, planOf(point) + kMargin);
            lowest = std::min(lowest, point.y);
        }
        lookDownOn(bench, area, lowest);
        traceCourse(course);
        for (WaypointMarker* marker : findAll<WaypointMarker>()) marker->setEnabled(false);
        shoot(bench, fmt::format("{}_plan_{:02}", ladderOf(mode).name, level));
    }
}

void shootDrives(const WorkbenchOptions& options, const TakeShot& shoot) {
    // The moments worth a picture: how long after the go to stop, and which pilot drives until
    // then. At -0.2 the car is still waiting on the line.
    const struct {
        Mode mode;
        int level;
        float seconds;
        decltype(&pilotDrag) pilot;
    } moments[] = {
        {Mode::Parking, 3, 1, pilotParking},  {Mode::Parking, 4, 7.5f, pilotParking},
        {Mode::Parking, 17, 2, pilotParking}, {Mode::Parking, 25, 5, pilotParking},
        {Mode::Parking, 30, 9, pilotParking}, {Mode::Parking, 36, 12, pilotParking},
        {Mode::Drift, 1, -0.2f, pilotDrift},  {Mode::Drift, 2, 9, pilotDrift},
        {Mode::Drift, 30, 14, pilotDrift},    {Mode::Drag, 1, -0.2f, pilotDrag},
        {Mode::Drag, 14, 10.8f, pilotDrag},   {Mode::Drag, 27, 16, pilotDrag},
        {Mode::Racing, 9, 24, pilotRacing},   {Mode::Racing, 28, 41, pilotRacing},
        {Mode::Rally, 13, 37, pilotRally},    {Mode::Rally, 33, 58, pilotRally},
    };
    // Modes that already have their picture from the driver's seat.
    std::set<Mode> fromTheSeat;
    for (const auto& [mode, level, seconds, pilot] : moments) {
        WorkbenchOptions own = options;
        // The seed moves with the level, so different levels do not share one run of chance while
        // each picture can still be repeated.
        own.seed += level;
        Workbench bench(own);
        jumpToLevel(bench, mode, level);
        bench.tap("CLOSE_SMS");
        driveFor(bench, level, seconds, pilot);
        shoot(bench, fmt::format("{}_drive_{:02}", ladderOf(mode).name, level));
        // Only the first drive of each mode goes on to the seat view; later ones are finished
        // here.
        if (!fromTheSeat.insert(mode).second) continue;
        // Two taps lead from the starting camera to the one in the seat, and the frames after them
        // let the view settle.
        for (int view = 0; view < 2; ++view) bench.tap("ChangeCamera");
        bench.frames(5);
        shoot(bench, fmt::format("{}_seat", ladderOf(mode).name));
    }
    // The arena of each tier, with the most doubling gates of that tier.
    for (const int level : {12, 24, 36}) {
        Workbench bench(options);
        jumpToLevel(bench, Mode::Drift, level);
        // A fixed area of 260 m by 150 m around the origin, so the plans of the three tiers can be
        // laid side by side at one scale.
        lookDownOn(bench, {{-130, -75}, {130, 75}});
        shoot(bench, fmt::format("drift_plan_{:02}", level));
    }
}

const GallerySet kPlanShots{"parking_plans", shootParkingPlans};
const GallerySet kDriveShots{"level_drives", shootDrives};
const GallerySet kRacingPlans{"racing_plans", shootCoursePlans<Mode::Racing>};
const GallerySet kRallyPlans{"rally_plans", shootCoursePlans<Mode::Rally>};

}  // namespace
}  // namespace tamrin
