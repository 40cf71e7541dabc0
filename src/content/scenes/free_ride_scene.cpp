/*
 * Sets up free ride around a location manager that holds three worlds. The summer world is built
 * into an inactive object when that is shown, while the other two are handed over as builders.
 * Each world lays its map first and then adds life, repair points and collectibles from the same
 * plan. The story chapters are added last, once the manager has its car and maps.
 */
#include "content/collectibles/collectibles.h"
#include "content/maps/kit/map_builder.h"
#include "content/maps/living/living_world.h"
#include "content/maps/maps.h"
#include "content/maps/repair_points.h"
#include "content/maps/winter/attractions.h"
#include "content/scenes/play_scene.h"
#include "content/scenes/scenes.h"
#include "content/story/story.h"
#include "platform/physics/collider.h"
#include "play/location_manager.h"

namespace tamrin {
namespace {

/// A trigger across the tunnel, far enough in for the car to be in the dark.
template <class Gate>
void addTunnelGate(Object& world, const PlayScene& scene, const MapPlan& plan) {
    constexpr float kDepth = 24;  // metres
    for (const Tunnel& tunnel : plan.layout.tunnels) {
        Object& object = world.addChild(
            "map gate", plan.ground(tunnel.mouth + directionOf(tunnel.heading) * kDepth),
            yaw(tunnel.heading));
        object.add<BoxCollider>(Vec3{12, 6, 10}, Vec3{0, 3, 0}).setTrigger(true);
        // Gate can be any component with UI, LOADING and GAME members; the two uses below differ
        // only in which one reacts to the trigger.
        Gate& gate = object.add<Gate>();
        gate.UI = scene.hud;
        gate.LOADING = scene.game.LAODING;
        gate.GAME = scene.game;
    }
}

/// One map with all that lives on it. Only the chosen map's is ever run.
Template worldOf(PlayScene scene, MapCode map) {
    // The scene is captured by copy because the builder outlives buildFreeRideScene()'s local. The
    // copy's references still name the same car, HUD and controller, and mutable lets it be passed
    // on as non-const.
    return [scene, map](Object& world) mutable {
        const MapPlan& plan = mapPlan(map);
        world.name = "map";
        buildMap(world, plan, {.fixedRoadside = false});
        addLivingWorld(world, scene, plan, map);
        addRepairPoints(world, plan);
        addCollectibles(world, scene, plan, map);
        if (map == kWinterMap) addWinterAttractions(world);
        if (map == kSummerMap) addTunnelGate<load_map>(world, scene, plan);
        if (map == kSecondMap) addTunnelGate<free_map>(world, scene, plan);
    };
}

}  // namespace

void buildFreeRideScene() {
    PlayScene scene = buildPlayScene();

    auto& location = Object::create("LOCATION_MANAGER").add<LOCATION_MANAGER>();
    location.CAR = scene.car;
    location.POSITION_SCRIPT = scene.car.add<FREEMODE_CAR_POS>();

    Object& summer = Object::create("map");
    // Must be inactive before the builder is attached, so that the map waits to be shown.
    summer.setActive(false);
    buildWhenShown(summer, worldOf(scene, kSummerMap));
    location.OLD_MAP = summer;
    location.NEW_MAP = worldOf(scene, kSecondMap);
    location.NEW_MAP2 = worldOf(scene, kWinterMap);
    story::addChapters(scene, location);
}

}  // namespace tamrin
