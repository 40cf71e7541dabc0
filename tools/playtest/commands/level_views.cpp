// Pictures and checks of the parking, drift and drag scenes, and of the play scenes' panels.

#include <set>

#include "content/levels/drag/strip.h"
#include "content/levels/drift/arena.h"
#include "content/levels/parking/parking_level.h"
#include "platform/physics/physics.h"
#include "platform/render/camera.h"
#include "platform/render/settings.h"
#include "platform/ui/inspection.h"
#include "platform/ui/rect.h"
#include "play/game_manager.h"
#include "playtest/autopilot/levels.h"

namespace tamrin {
namespace {

using Visit = std::function<void(Workbench&, const std::string& name)>;

/// From straight above, without haze or panels. It spoils the scene for play.
void lookDownOn(Workbench& bench, Area area) {
    constexpr float kFieldOfView = 30;
    for (Canvas* canvas : findAll<Canvas>()) canvas->setEnabled(false);
    mainCamera()->setEnabled(false);
    const Vec2 size = bench.options().size;
    // Whichever side of the area is the tighter fit decides. At 800 by 600, a square of 100 m
    // needs its full 100 m of depth, since its width asks for only 75 m, and the eye goes up about
    // 187 m.
    const float span = std::max(area.size().y, area.size().x * size.y / size.x);
    const float height = span / 2 / std::tan(radians(kFieldOfView / 2));
    Object& eye = Object::create("plan view");
    eye.setPose(onVenue(area.centre(), height), euler(90, 0, 0));
    auto& camera = eye.add<Camera>();
    camera.fieldOfView = kFieldOfView;
    // Only what lies between half the eye's height and 10 m below the venue is drawn, so tall
    // things near the eye do not hide the plan.
    camera.nearClip = height / 2;
    camera.farClip = height + 10;
    renderSettings().fog = false;
}

/// Runs the pilot for some seconds from the go.
void driveFor(Workbench& bench, int level, float seconds, decltype(pilotDrag) pilot) {
    // Time is counted on the race timer from the go, not from this call, so the countdown is not
    // part of the seconds. The end of the level also stops the pilot.
    pilot(bench, level,
          [=] { return shared.GAME_MANAGER.start__race_timer > kGoTime + seconds || levelOver(); });
}

void visitCompetitionPanels(const WorkbenchOptions& options, LanguageCode language,
                            const Visit& look) {
    // One level of each mode is driven to its end, because the result panel comes up only after a
    // finished run.
    for (const Mode mode : {Mode::Parking, Mode::Drift, Mode::Drag}) {
        Workbench bench(options);
        jumpToLevel(bench, mode, 12, language);
        bench.frames(10);
        look(bench, fmt::format("{}_intro", ladderOf(mode).name));
        driveLevel(bench, mode, 12);
        bench.frames(10);
        look(bench, fmt::format("{}_result", ladderOf(mode).name));
    }
    // A second parking level, started afresh, gives the start lights, the pause menus and the
    // failure.
    Workbench bench(options);
    jumpToLevel(bench, Mode::Parking, 3, language);
    bench.tap("CLOSE_SMS");
    bench.frames(150);
    look(bench, "start_lights");
    // The order matters: each question is opened and then declined, which leads back to the menu
    // that holds the next button. The answers and the last button only close things, so they are
    // tapped but not shown to the visitor.
    for (const char* button :
         {"PAUSE", "RESTART_PHONE", "RESTART_PHONE_NO", "MAINMENU_PHONE", "MAINMENU_PHONE_NO",
          "QUIT_PHONE", "QUIT_PHONE_NO", "FOTO_MODE", "FOTO_MODE_BACK", "CLOSE_PHONE"}) {
        bench.tap(button);
        bench.frames(10);
        const std::string name = button;
        if (!name.ends_with("_NO") && !name.ends_with("_BACK") && name != "CLOSE_PHONE")
            look(bench, name);
    }
    // Holding the gas with nobody steering ends the level in failure. The wait gives up after 1200
    // frames.
    bench.hold("gas");
    bench.runUntil(levelOver, 1200);
    bench.frames(10);
    look(bench, "failure");
}

void visitFreeRidePanels(const WorkbenchOptions& options, LanguageCode language,
                         const Visit& look) {
    Workbench bench(options);
    bench.skipFirstLaunch();
    // Sets the language in both places at once, the running menu state and the saved key. This and
    // the settings below come before the scene is loaded, as the scene reads them while it starts.
    keys::LANGUAGE.set(shared.MENU_MANAGER.LANGUNAGE = language);
    shared.MENU_MANAGER.WEATHER = kSunny;
    keys::MAP.set(kWinterMap);
    keys::STORY.set(0);
    keys::XP.set(1);
    loadScene(kFreeRideScene);
    // Lets that many frames pass before the look, so that a panel has time to open or a run has
    // time to get going.
    const auto after = [&](int frames, const char* name) {
        bench.frames(frames);
        look(bench, name);
    };
    bench.tapWhenReachable("UPGRADE_ENGINE");
    after(10, "level_up");
    bench.tap("CLOSE_UPGARDE_PANEL");
    bench.tapWhenReachable("SHOW_PANEL");
    // The value is set by hand, which saves driving the car into things to get the damage display.
    shared.GAME_MANAGER.CAR_LEVEL_ = 0.2f;
    after(90, "experience_and_damage");

    auto& zone = shared.MINIGAME_ZONE;
    // Raising the flag brings up the offer without a drive to the zone; the rally below does the
    // same.
    zone.IN_DRIFT_ZONE = true;
    after(10, "ice_drift_offer");
    bench.tap("START_DRIFT");
    after(150, "mini_game_countdown");
    after(400, "ice_drift_run");
    // The result panel stops time, so a time scale of zero tells that the run is over. The limit
    // of 13000 frames is there for a run that must play out in full.
    bench.runUntil([&] { return timeScale() == 0; }, 13000);
    after(10, "ice_drift_result");
    bench.tap("CLOSE_DRIFT");

    zone.IN_RALLY_ZONE = true;
    after(10, "winter_rally_offer");
    bench.tap("START_RALLY");
    after(400, "winter_rally_run");
    // Moving the lap counter on by hand brings the rally to its result without driving the laps.
    shared.GAME_MANAGER.RALLY_LAP = 6;
    after(10, "winter_rally_result");
    bench.tap("CLOSE_RALLY");

    GAME_MANAGER& game = *find<GAME_MANAGER>();
    // These failure panels are opened directly. Each is hidden again before the next, so that two
    // never overlap in a picture or in a layout check.
    for (const Ref<Object>& panel :
         std::initializer_list<Ref<Object>>{game.FALIED, game.FALIED2, game.BANDIT_FALIED}) {
        // Freezes the world and raises the failed state first, so the panel appears over a stopped
        // game as it would after a real failure.
        game.freezeWorld();
        shared.GAME_MANAGER.PARKOVKA_FALIED = kRaised;
        show(panel);
        // The object's own name labels the panel, so renaming it in the scene renames the picture
        // too.
        after(10, panel->name.c_str());
        hide(panel);
    }
}

void visitPanels(const WorkbenchOptions& options, const Visit& look) {
    for (const LanguageCode language : {kEnglish, kRussian}) {
        // Adds the language to the name, so the drift intro becomes play_drift_intro_en or
        // play_drift_intro_ru and the two rounds do not overwrite each other.
        const Visit named = [&](Workbench& bench, const std::string& name) {
            look(bench, fmt::format("play_{}_{}", name, language == kRussian ? "ru" : "en"));
        };
        visitCompetitionPanels(options, language, named);
        visitFreeRidePanels(options, language, named);
    }
}

void shootParkingPlans(const WorkbenchOptions& options, const TakeShot& shoot) {
    for (int level = 1; level <= kLevelCount; ++level) {
        Workbench bench(options);
        jumpToLevel(bench, Mode::Parking, level);
        // The area comes from the level's own layout, so each picture is scaled to its yard and
        // two plans need not share a scale.
        lookDownOn(bench, parking::yardFor(parking::layOut(parking::courseOf(level))));
        shoot(bench, fmt::format("parking_plan_{:02}", level));
    }
}

void shootDrives(const WorkbenchOptions& options, const TakeShot& shoot) {
    // Each row holds a level, the seconds after the go at which to stop, and the pilot for its
    // mode. The pilots share one signature, which is why the type of one serves for the whole
    // column.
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
        {Mode::Drift, 3, 14, pilotDrift},     {Mode::Drag, 1, -0.2f, pilotDrag},
        {Mode::Drag, 14, 9, pilotDrag},       {Mode::Drag, 27, 16, pilotDrag},
    };
    for (const auto& [mode, level, seconds, pilot] : moments) {
        // A copy, so that the change of seed does not run on from one row to the next.
        WorkbenchOptions own = options;
        own.seed += level;
        Workbench bench(own);
        jumpToLevel(bench, mode, level);
        bench.tap("CLOSE_SMS");
        driveFor(bench, level, seconds, pilot);
        shoot(bench, fmt::format("{}_drive_{:02}", ladderOf(mode).name, level));
    }
    // Starts again from a new workbench, since the ones above were driven and this picture needs
    // the untouched arena.
    Workbench bench(options);
    jumpToLevel(bench, Mode::Drift, 1);
    lookDownOn(bench, {{-130, -75}, {130, 75}});
    shoot(bench, "drift_plan");
}

/// Whatever solid thing, other than the player's car, is in a box that stands just above the
/// ground.
void checkFree(Workbench& bench, const ReportProblem& report, const std::string& what, Vec3 foot,
               Vec3 size, Quat rotation = kNoRotation) {
    // The lowest 0.3 m are left out, otherwise the ground would block each place. A prop lower
    // than that goes unnoticed.
    for (const Collider* solid :
         physics::overlapBox(foot + kUp * (0.3f + size.y / 2), size, rotation))
        if (!solid->object().isUnder(bench.car()) && solid->object().name != "deck")
            report(fmt::format("{} is blocked by {}", what, solid->object().path()));
}

void checkStartsAtRest(Workbench& bench, const ReportProblem& report, const std::string& what) {
    // The clock starts when the car moves, so a car that rolls off by itself within 60 frames
    // would cost the player time.
    if (bench.runUntil([] { return playerSpeed() > 1; }, 60))
        report(what + ": the car moves by itself, which would start the clock");
}

void auditParking(const WorkbenchOptions& options, const ReportProblem& report) {
    std::set<std::pair<int, int>> bays;
    for (int level = 1; level <= kLevelCount; ++level) {
        const std::string name = fmt::format("level {}", level);
        const parking::Course course = parking::courseOf(level);
        // Whole numbers make the position usable as a key in the set. Bays whose coordinates
        // differ only in their fractions count as the same one.
        const glm::ivec2 bay = course.bayPose().at;
        if (!bays.emplace(bay.x, bay.y).second) report(name + " ends where another does");
        Workbench bench(options);
        jumpToLevel(bench, Mode::Parking, level);
        checkStartsAtRest(bench, report, name);
        // The car, with a hand's width to spare all round.
        const Vec3 room = atHeight(2.f * parking::kCarHalfSize + 0.5f, 1);
        // Every point is tried with its own height, so courses that climb onto a deck are checked
        // up there and not on the ground below.
        for (const parking::PathPoint& point : course.path) {
            const parking::Pose middle = parking::carAt(point).pose;
            checkFree(bench, report, name, onVenue(middle.at, point.height), room,
                      yaw(middle.heading));
        }
        const auto obstacles = parking::layOut(course).obstacles;
        for (const parking::Obstacle& obstacle : obstacles) {
            const Vec3 foot = onVenue(obstacle.pose.at, obstacle.height);
            // A small box right at the foot of the prop, without the lift that checkFree gives,
            // because here it is contact with the ground that is wanted.
            const auto solids = physics::overlapBox(foot, Vec3{0.15f});
            // True also for an empty list, so a prop that hangs in the air is reported along with
            // one that touches only colliders named "solid".
            if (std::ranges::none_of(
                    solids, [](const Collider* solid) { return solid->object().name != "solid"; }))
                report(name + " has a prop that does not stand on the ground");
        }
    }
}

void auditDrift(const WorkbenchOptions& options, const ReportProblem& report) {
    Workbench bench(options);
    jumpToLevel(bench, Mode::Drift, 1);
    checkStartsAtRest(bench, report, "the arena");
    for (float heading = 0; heading < 360; heading += 3) {
        // The rays leave from the centre of the pad at 0.6 m, low enough to meet a wall and high
        // enough to clear the ground.
        const Ray outwards{onVenue(drift_arena::kPadCentre, 0.6f),
                           atHeight(directionOf(heading), 0)};
        const auto hit = physics::raycast(outwards, 400, physics::kAllLayers, &bench.car());
        // One ray answers two questions. No hit within 400 m is a gap in the wall, and a hit
        // nearer than the pad's radius is something standing on the open ground. With a radius of
        // 50 m, a hit at 40 m is reported and one at 60 m is taken for the wall.
        if (!hit) report(fmt::format("the wall has a gap at heading {}", heading));
        else if (hit->distance < drift_arena::kPadRadius) report("the open ground is blocked");
    }
}

void auditDrag(const WorkbenchOptions& options, const ReportProblem& report) {
    for (int level = 1; level <= kLevelCount; ++level) {
        const std::string name = fmt::format("level {}", level);
        Workbench bench(options);
        jumpToLevel(bench, Mode::Drag, level);
        checkStartsAtRest(bench, report, name);
        // The lanes lie at equal distances on either side of the middle. Each box starts at the
        // line and reaches 200 m past the end of the strip, so the ground for slowing down is
        // checked as well.
        for (const float side : {-1.f, 1.f})
            checkFree(bench, report, name,
                      onVenue({side * drag_strip::kLaneOffset, drag_strip::kLength / 2 + 100}),
                      {4, 2, drag_strip::kLength + 200});
    }
}

void auditPanels(const WorkbenchOptions& options, const ReportProblem& report) {
    // A narrow 4:3 screen and a very wide one: panels that fit both extremes have been tried
    // against lack of width and lack of height.
    for (const glm::ivec2 size : {glm::ivec2{800, 600}, glm::ivec2{2520, 1080}}) {
        WorkbenchOptions sized = options;
        sized.size = size;
        // Goes through the same panels in both languages, but looks for layout problems where the
        // gallery would take a picture. They must be read inside the visit, while the panel is
        // still open.
        visitPanels(sized, [&](Workbench&, const std::string& name) {
            for (const std::string& problem : ui::layoutProblems()) report(name + ": " + problem);
        });
    }
}

// The panel tour serves as a picture set as it stands, because taking a shot needs the same
// arguments as a visit.
const GallerySet kPanelShots{"play_panels", visitPanels};
const GallerySet kPlanShots{"parking_plans", shootParkingPlans};
const GallerySet kDriveShots{"level_drives", shootDrives};
const AuditCheck kParkingAudit{"parking", kParkingScene, auditParking};
const AuditCheck kDriftAudit{"drift", kDriftScene, auditDrift};
const AuditCheck kDragAudit{"drag", kDragScene, auditDrag};
const AuditCheck kPanelAudit{"play_panels", kFreeRideScene, auditPanels};

}  // namespace
}  // namespace tamrin
