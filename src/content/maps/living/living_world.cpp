/*
 * Builds a map's moving things from its plan, one part after another, and stops short of traffic
 * and police on `kSecondMap`. The animals hang under `scene.animals` rather than `world`.
 */
#include "content/maps/living/living_world.h"

namespace tamrin {

void addLivingWorld(Object& world, const PlayScene& scene, const MapPlan& plan, MapCode map) {
    scene.game.object().addChild("TLL").setActive(shared.MENU_MANAGER.WEATHER == kNight);
    addRoadsideProps(world, plan);
    addTrafficLights(world, plan);
    addBystanders(world, plan);
    addAnimals(scene.animals, scene, plan, map);
    addAircraftAndTurbines(world, plan, map);
    if (map == kSecondMap) return;  // back country
    addTraffic(world, plan, scene.car);
    addPolice(world, scene, plan, map == kSummerMap ? 4 : 2);
}

}  // namespace tamrin
