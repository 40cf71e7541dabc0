/*
 * Takes pictures of the three free-ride maps: one from overhead, one at each named place and, for
 * the summer map, one that looks over the road. The overhead picture builds the map alone in a
 * scene of its own. The others launch free ride, set the car down where the view is wanted, let it
 * settle and answer any panel before the shot. The map code chosen by the template picks both the
 * plan and the name used in the pictures.
 */
#include "content/maps/kit/map_builder.h"
#include "content/maps/maps.h"
#include "content/weather/weather.h"
#include "data/keys.h"
#include "platform/render/camera.h"
#include "playtest/autopilot/roaming.h"
#include "playtest/command.h"

namespace tamrin {
namespace {

// Indexed by map code, so the order must follow the codes.
constexpr const char* kMapNames[]{"summer", "second", "winter"};

// Takes the options by value, because it changes the size and the scene for this picture only.
void fromAbove(WorkbenchOptions options, const TakeShot& shoot, int map) {
    const MapPlan& plan = mapPlan(map);
    options.size.y = options.size.x;
    options.scenes = {[&plan] {
        const Vec2 size = plan.layout.high - plan.layout.low;
        const float height = size.y * 0.95f;
        auto& camera = Object::create("camera").add<Camera>();
        camera.object().setPose(atHeight(plan.layout.low + size / 2.f, height), euler(90, 0, 0));
        // For a plan 1000 m deep the eye is at 950 m and sees from 800 m to 1900 m away, so
        // whatever rises above 150 m is cut off. The narrow range also spares depth precision.
        camera.nearClip = height - 150;
        camera.farClip = height * 2;
        addDaylight();
        renderSettings().fog = false;
        buildMap(Object::create("map"), plan);
    }};
    Workbench bench(options);
    bench.frames(2);
    shoot(bench, fmt::format("map_{}_from_above", kMapNames[map]));
}

/// As the player sees each on the way in.
void namedPlaces(const WorkbenchOptions& options, const TakeShot& shoot, int map) {
    Workbench bench(options);
    bench.skipFirstLaunch();
    keys::STORY.set(0);
    launchFreeRide(bench, map);
    const MapPlan& plan = mapPlan(map);
    for (const NamedPlace& place : plan.places) {
        // A point 3 m outside the front edge of the yard, with the car turned round to face it.
        // For a yard 40 m deep that is 23 m from its middle. The small lift lets the car drop onto
        // its wheels.
        bench.place(plan.ground(place.yard.toWorld({0, place.yard.size.y / 2 + 3})) + kUp * 0.3f,
                    place.yard.heading + 180);
        bench.frames(90);
        answerPanel(bench);
        shoot(bench, fmt::format("map_{}_{}", kMapNames[map], place.id));
    }
}

/// The houses over the road from a place, close up: the car stands at the front of its yard and
/// looks out.
void acrossFrom(const WorkbenchOptions& options, const TakeShot& shoot, int map,
                std::string_view id) {
    Workbench bench(options);
    bench.skipFirstLaunch();
    keys::STORY.set(0);
    launchFreeRide(bench, map);
    const NamedPlace& place = mapPlan(map).place(id);
    // Here the point is 4 m inside the front edge, 16 m from the middle of a yard 40 m deep, and
    // the heading is left as it is so that the car looks outwards.
    const Vec2 front = place.yard.toWorld({0, place.yard.size.y / 2 - 4});
    bench.place(mapPlan(map).ground(front) + kUp * 0.3f, place.yard.heading);
    bench.frames(90);
    answerPanel(bench);
    shoot(bench, fmt::format("map_{}_{}_across", kMapNames[map], id));
}

template <MapCode map>
void pictures(const WorkbenchOptions& options, const TakeShot& shoot) {
    fromAbove(options, shoot, map);
    namedPlaces(options, shoot, map);
    if (map == kSummerMap) acrossFrom(options, shoot, map, "dachas");
}

const GallerySet kSummer{"summer_map", pictures<kSummerMap>};
const GallerySet kSecond{"second_map", pictures<kSecondMap>};
const GallerySet kWinter{"winter_map", pictures<kWinterMap>};

}  // namespace
}  // namespace tamrin
