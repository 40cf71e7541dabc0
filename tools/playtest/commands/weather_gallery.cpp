// Every map in every weather, from the road.

#include "content/maps/maps.h"
#include "playtest/autopilot/roaming.h"
#include "playtest/command.h"

namespace tamrin {
namespace {

struct Viewpoint {
    const char* map;
    const char* from;  ///< the car is on its way between two places
    const char* to;
    float metresToGo;
};
// Indexed by map code, so the order must follow the codes.
constexpr Viewpoint kViewpoints[] = {{"summer", "works", "square", 170},
                                     {"second", "camp", "hamlet", 80},
                                     {"winter", "depot", "square", 130}};
// Indexed by the weather's distance from kSunny, in the order of the codes.
constexpr const char* kWeatherNames[] = {"sunny", "rain", "fog", "night"};

// Uses a workbench of its own for each picture, drives a short run towards the viewpoint and
// shoots on arrival.
void shootWeather(const WorkbenchOptions& options, const TakeShot& shoot, int map,
                  WeatherCode weather) {
    Workbench bench(options);
    bench.skipFirstLaunch();
    launchFreeRide(bench, map, weather);
    const Viewpoint& view = kViewpoints[map];
    const MapPlan& plan = mapPlan(map);
    const Route route =
        plan.roads.route(planOf(plan.place(view.from).stop), planOf(plan.place(view.to).stop));
    const Polyline lane = plan.roads.lineOf(route, Lane::Right);
    constexpr float kRunUp = 50;  // metres, in which the camera settles behind the car
    // Measured back from the end of the lane: on a 400 m lane with 170 m to go, the picture is
    // taken at 230 and the run starts at 180. The lane must be longer than metresToGo and the
    // run-up together.
    const float along = lane.length() - view.metresToGo;
    const Vec3 start = lane.at(along - kRunUp);
    // The heading comes from a point 3 m further on, so the car starts in line with the lane.
    bench.place(start + kUp * 0.3f, headingOf(planOf(lane.at(along - kRunUp + 3) - start)));
    // The car does not stop at the viewpoint, so the picture shows it on the move.
    Roamer(bench).driveTo(lane.at(along), {.stop = false, .mostSeconds = 30});
    shoot(bench, fmt::format("weather_{}_{}", view.map, kWeatherNames[weather - kSunny]));
}

template <int map>
void shootMap(const WorkbenchOptions& options, const TakeShot& shoot) {
    for (const WeatherCode weather : {kSunny, kRain, kFog, kNight})
        shootWeather(options, shoot, map, weather);
}

const GallerySet kSummer{"weather_summer", shootMap<kSummerMap>};
const GallerySet kSecond{"weather_second", shootMap<kSecondMap>};
const GallerySet kWinter{"weather_winter", shootMap<kWinterMap>};

}  // namespace
}  // namespace tamrin
