// Pictures of the living world where it stands.

#include "content/maps/maps.h"
#include "data/keys.h"
#include "data/tags.h"
#include "platform/physics/rigid_body.h"
#include "playtest/autopilot/roaming.h"
#include "playtest/command.h"
#include "world/ambient.h"
#include "world/animals/roaming.h"
#include "world/distance_switch.h"
#include "world/police/police.h"
#include "world/police/road_block.h"
#include "world/traffic/traffic.h"
#include "world/traffic/traffic_light.h"

namespace tamrin {
namespace {

// Passed to frames() after the car is put down and before the picture, so whatever depends on the
// car's distance can switch first.
constexpr int kSettleFrames = 210;  // for the distance switches to notice

/// Stands the car that far from the subject, towards the nearest road and then along it, facing it.
void approach(Workbench& bench, const MapPlan& plan, Vec3 subject, float along, float across = 0) {
    const RoadPoint road = plan.roads.nearest(planOf(subject));
    const Polyline& line = plan.roads.links[road.link].line;
    // `across` blends from the road's line (0) to the subject (1), and the step back by `along`
    // comes after the blend. With a subject 20 off the road, along 8 and across 0.5 give a spot 10
    // towards it and 8 back down the line.
    const Vec2 spot = glm::mix(planOf(line.at(road.along)), planOf(subject), across) -
                      line.directionAt(road.along) * along;
    // Dropped from slightly above the ground rather than set into it. The heading is 14 degrees
    // off the straight bearing to the subject.
    bench.place(plan.ground(spot) + kUp * 0.3f, headingOf(planOf(subject) - spot) + 14);
    bench.frames(kSettleFrames);
}

// Needs a map that holds both a POLICE_CONTROL and a POLICE_TRIGGER, as both are dereferenced
// unchecked.
void shootChase(Workbench& bench, const MapPlan& plan, const TakeShot& shot,
                const std::string& prefix) {
    approach(bench, plan, find<POLICE_CONTROL>()->object().position(), 12);
    shot(bench, prefix + "police_post");
    shared.GAME_MANAGER.CHASE = 1;
    // Waits for the arrest bar to pass 0.4, but for 900 frames at most. The outcome is not looked
    // at, so the picture is taken either way.
    bench.runUntil([] { return shared.POLICE_UI.fill > 0.4f; }, 900);
    shot(bench, prefix + "arrest");

    // The block is built straight from the trigger's own object, place and turn, so nobody has to
    // drive through the trigger to raise it.
    const POLICE_TRIGGER& trigger = *find<POLICE_TRIGGER>();
    const Object& block =
        instantiate(trigger.OBJ, {trigger.X, trigger.Y, trigger.Z}, yaw(trigger.ROT));
    // In the block's own frame this is 16 behind it and 2 to the side. Sharing its heading, the
    // car looks at it.
    bench.place(block.toWorld({2, 0.3f, -16}), trigger.ROT);
    bench.frames(kSettleFrames);
    shot(bench, prefix + "road_block");
}

void shootRoads(Workbench& bench, const MapPlan& plan, const TakeShot& shot,
                const std::string& prefix) {
    // A map without a traffic light just goes without this picture, while the traffic point below
    // must exist.
    if (const TrafficLight* light = find<TrafficLight>()) {
        bench.place(light->object().toWorld({4, 0.5f, 14}), light->object().eulerAngles().y + 180);
        bench.frames(kSettleFrames);
        shot(bench, prefix + "traffic_light");
    }
    TRAFFIC_POINT& point = *find<TRAFFIC_POINT>();
    // The spot is 32 in front of the point and 4 aside, and the car is turned by 180 degrees to
    // look back at it. Only the plan position is kept; the height is taken from the ground there.
    const Vec3 ahead = point.object().toWorld({-4, 0, 32});
    bench.place(plan.ground(planOf(ahead)) + kUp * 0.3f, point.object().eulerAngles().y + 180);
    bench.frames(kSettleFrames);
    // Spawned only after the car has settled, then given 190 frames to come into view.
    point.spawn();
    bench.frames(190);
    shot(bench, prefix + "traffic");
    // The chase goes last because it raises CHASE and adds a road block, and nothing here takes
    // them back.
    shootChase(bench, plan, shot, prefix);
}

void shootLiving(const WorkbenchOptions& options, const TakeShot& shot) {
    const struct {
        int map;
        WeatherCode weather;
        std::string prefix;
    } visits[] = {{kSummerMap, kSunny, "living_summer_"},
                  {kSecondMap, kSunny, "living_second_"},
                  {kWinterMap, kNight, "living_winter_"}};
    for (const auto& [map, weather, prefix] : visits) {
        Workbench bench(options);
        bench.skipFirstLaunch();
        keys::STORY.set(0);
        launchFreeRide(bench, map, weather);
        const MapPlan& plan = mapPlan(map);
        const std::vector herds = findAll<ANIMAL_CONTROL3>();
        // At most four herds on the summer map and one elsewhere; with no herds the loop does not
        // run.
        for (std::size_t i = 0; i < std::min<std::size_t>(herds.size(), map == kSummerMap ? 4 : 1);
             ++i) {
            approach(bench, plan, herds[i]->object().position(), 8, 0.5f);
            shot(bench, fmt::format("{}herd_{}", prefix, i));
        }
        if (const rotate* turbine = find<rotate>()) {
            approach(bench, plan, turbine->object().position(), 70);
            shot(bench, prefix + "turbines");
        }
        if (map != kSecondMap) shootRoads(bench, plan, shot, prefix);
    }
}

const GallerySet kLiving{"living", shootLiving};

}  // namespace
}  // namespace tamrin
