/*
 * Spawns traffic cars as the player drives through points on the road, varies their looks at
 * random, and removes traffic objects when the setting is off. The points share one pause timer,
 * so a spawn at one holds back the others.
 */
#include "world/traffic/traffic.h"

#include "data/blackboard.h"
#include "data/keys.h"
#include "data/tags.h"
#include "platform/physics/physics.h"
#include "platform/render/mesh_renderer.h"
#include "world/traffic/traffic_car.h"

namespace tamrin {
namespace {

constexpr float kLeastSpawnSpeed = 40;  // km/h
constexpr float kSpawnPause = 2;        // seconds, for all points together
constexpr float kDropHeight = 2;
const Vec3 kRoomForACar{2.5f, 4,
                        24};  // long enough that nobody runs into it before it is up to speed

}  // namespace

void TRAFFIC::onCreate() {
    if (keys::TRAFFIC.get() != 0) return;
    destroy(OBJ1);
    destroy(OBJ2);
}

// The pause must be exactly 0 for a spawn. Both it and create are set even if spawn() finds the
// spot taken, so a blocked passage is not tried again until the player has left the trigger.
void TRAFFIC_POINT::onTriggerEnter(Collider& other) {
    float& pause = shared.GAME_MANAGER.TRAFFIC_TIMER;
    if (!isPlayer(other) || create || playerSpeed() <= kLeastSpawnSpeed || miniGameRunning() ||
        pause != 0)
        return;
    spawn();
    pause = kSpawnPause;
    create = true;
}

void TRAFFIC_POINT::onTriggerExit(Collider& other) {
    if (isPlayer(other)) create = false;
}

void TRAFFIC_POINT::spawn() {
    // Only colliders with a rigid body block the spot; the road itself would otherwise prevent
    // each spawn.
    const auto near = physics::overlapBox(object().position(), kRoomForACar, object().rotation());
    if (TRAFFIC_CARS.empty() ||
        std::ranges::any_of(near, [](const Collider* solid) { return solid->body() != nullptr; }))
        return;
    Object& car = instantiate(chance().pick(TRAFFIC_CARS), object().position() + kUp * kDropHeight,
                              object().rotation());
    // The driver adds 1 to this on its first frame: a point set to 4 sends its car to route point
    // 5.
    if (auto* driver = car.get<AI_Traffic_Car_PRO>()) driver->currentWaypoint = CURRENT_WAYPOINT;
}

void AI_STYLE_SELECTOR::onFirstFrame() {
    if (!TEXTURE.empty())
        object().get<MeshRenderer>()->ownMaterial().mainTexture = chance().pick(TEXTURE);
}

void COLOR_CHANGER::onFirstFrame() {
    if (!COLOR.empty()) object().get<MeshRenderer>()->ownMaterial().color = chance().pick(COLOR);
}

void COLLIDER_CHECK::onTriggerEnter(Collider& other) {
    if (other.object().tag == kTrafficCarTag) destroy(OBJ);
}

}  // namespace tamrin
