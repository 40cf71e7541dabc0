// Pictures of the missions' places and messages, and a check of both.

#include "content/maps/maps.h"
#include "content/story/guide.h"
#include "missions/mission_engine.h"
#include "platform/physics/physics.h"
#include "platform/ui/inspection.h"
#include "playtest/autopilot/roaming.h"
#include "playtest/command.h"

namespace tamrin {
namespace {

// Starts a free ride on the map without traffic or police and returns the engine that the ride
// created. The settings are written before the launch so that the ride starts with them. The
// engine belongs to the running game, so the reference must not outlive the bench.
MissionEngine& openChapter(Workbench& bench, int map, LanguageCode language) {
    bench.skipFirstLaunch();
    keys::LANGUAGE.set(language);
    keys::TRAFFIC.set(0);
    keys::POLICE.set(0);
    launchFreeRide(bench, map);
    return *find<MissionEngine>();
}

/// Puts the car on the way to a goal, a little short of it.
void approach(Workbench& bench, const MapPlan& plan, const Guide& guide, const Guide::Goal& goal) {
    constexpr float kShortOfCourseGoal = 10, kShortOfSpot = 11;  // metres
    const Vec2 target = planOf(goal.object->position());
    Polyline way = guide.course;
    // On a course, a goal with passedWithin set is approached from 100 m along; any other from 10
    // m before it, so a goal at 240 puts the car at 230.
    float along = goal.passedWithin > 0 ? 100 : goal.along - kShortOfCourseGoal;
    if (way.size() == 0) {
        // Without a course the way is routed over the roads to the goal, and the car stands 11 m
        // before its end.
        way = plan.roads.lineOf(
            plan.roads.route({plan.layout.low.x, plan.layout.high.y / 2}, target), Lane::Centre);
        along = way.length() - kShortOfSpot;
    }
    // The car is set down slightly above the road and the frames that follow let it drop and come
    // to rest before the picture.
    bench.place(way.at(along) + kUp * 0.2f, headingOf(way.directionAt(along)));
    bench.frames(70);
}

/// The step that this message ends, with its bar.
void shootStep(Workbench& bench, MissionEngine& engine, const story::Message& message,
               const std::vector<std::string_view>& bars, const std::function<void()>& take) {
    const std::vector<std::string_view>& alsoEnded = message.arrival.hidden;
    const bool endsWithBar = message.arrival.name.ends_with("_UI");
    // A message may arrive on a bar, whose name ends in _UI. The step itself is then the first
    // object that the arrival hides, so such a message must hide at least one.
    const Ref<Object> step = engine.named(endsWithBar ? alsoEnded.front() : message.arrival.name);
    show(step);
    for (const std::string_view bar : bars) show(engine.named(bar));
    const Guide& guide = *step->get<Guide>();
    // A guide with a least speed is pictured at its second goal and so needs two; the others use
    // the first.
    approach(bench, mapPlan(engine.chapter.map), guide, guide.goals[guide.leastKmh > 0 ? 1 : 0]);
    take();
    // The step and its bars go away again so that they do not show in the next picture.
    hide(step);
    for (const std::string_view bar : bars) hide(engine.named(bar));
    while (Object* backdrop = findObject("backdrop")) destroy(backdrop);
}

// Pictures each mission's steps and then its offer. The map is a template argument, so that each
// instance has the plain signature that a GallerySet takes.
template <MapCode kMap>
void shootChapter(const WorkbenchOptions& options, const TakeShot& take) {
    Workbench bench(options);
    MissionEngine& engine = openChapter(bench, kMap, kMap == kSecondMap ? kRussian : kEnglish);
    // With the engine off the missions do not move on by themselves; panels are shown and hidden
    // by hand below.
    engine.setEnabled(false);
    int number = 0;
    for (const story::Mission& mission : engine.chapter.missions) {
        const std::string name = fmt::format("story_{}_{:02}", int(kMap), ++number);
        // Message 0 is the offer, pictured after the steps, so the steps start at 1.
        for (std::size_t page = 1; page < mission.messages.size(); ++page) {
            if (mission.messages[page].arrival.kind == story::Row::Kind::Chained) continue;
            // The bars on screen during a step are those that the reply to the message before it
            // brought up.
            std::vector<std::string_view> bars = mission.messages[page - 1].reply.shown;
            std::erase_if(bars, [](std::string_view shown) { return !shown.ends_with("_UI"); });
            shootStep(bench, engine, mission.messages[page], bars,
                      [&] { take(bench, fmt::format("{}_step{}", name, page)); });
        }
        const Ref<Object> offer = engine.named(mission.messages.front().panel);
        show(offer);
        shared.MISSION_MANAGER.BUSY_NOW = 1;
        bench.frames(10);
        take(bench, name + "_offer");
        shared.MISSION_MANAGER.BUSY_NOW = 0;
        hide(offer);
    }
}

// Reports a guide without goals, and goals that miss the ground or lack a label in either
// language. The ray starts 0.6 m above the goal and is 1 m long, so the ground must lie between
// 0.6 m above the goal and 0.4 m below it.
void checkGoals(const Guide& guide, const ReportProblem& report) {
    const std::string& step = guide.object().name;
    if (guide.goals.empty()) report(step + " has no goal");
    for (const Guide::Goal& goal : guide.goals) {
        const Vec3 at = goal.object->position();
        const auto ground = physics::raycast({at + kUp * 0.6f, -kUp}, 1);
        const std::string where = fmt::format("{} at ({:.0f}, {:.0f})", step, at.x, at.z);
        if (!ground) report(where + " floats or is buried");
        if (goal.label.english.empty() || goal.label.russian.empty())
            report(where + " has no label");
    }
}

template <MapCode kMap>
void auditChapter(const WorkbenchOptions& options, const ReportProblem& report) {
    Workbench bench(options);
    MissionEngine& engine = openChapter(bench, kMap, kEnglish);
    engine.setEnabled(false);
    // Asks for the chapter's objects by name before the loops below, which go through
    // engine.objects.
    for (const std::string_view name : engine.chapter.objectNames()) engine.named(name);
    for (const LanguageCode language : {kEnglish, kRussian}) {
        // Switching the language in the shared state lets one ride serve both passes.
        shared.MENU_MANAGER.LANGUNAGE = language;
        for (const auto& entry : engine.objects) {
            const Ref<Object>& object = entry.second;
            show(object);
            bench.frames(10);
            if (const Guide* guide = object->get<Guide>()) {
                // Goals are checked in one pass only, as checkGoals looks at both languages'
                // labels itself and the ground does not depend on the language.
                if (language == kEnglish) checkGoals(*guide, report);
            } else {
                for (const std::string& problem : ui::layoutProblems(*object))
                    report(object->name + ": " + problem);
            }
            hide(object);
        }
    }
}

const GallerySet kSummerPictures{"story_summer", shootChapter<kSummerMap>};
const GallerySet kSecondPictures{"story_second", shootChapter<kSecondMap>};
const GallerySet kWinterPictures{"story_winter", shootChapter<kWinterMap>};
const AuditCheck kSummerCheck{"story_summer", kFreeRideScene, auditChapter<kSummerMap>};
const AuditCheck kSecondCheck{"story_second", kFreeRideScene, auditChapter<kSecondMap>};
const AuditCheck kWinterCheck{"story_winter", kFreeRideScene, auditChapter<kWinterMap>};

}  // namespace
}  // namespace tamrin
