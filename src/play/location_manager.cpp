/*
 * Turns the saved map code into a built scene: it publishes the map, keeps or destroys the objects
 * tied to it, and settles how the car arrives. MapGate closes the loop by saving a destination and
 * an arrival flag and loading the scene again, where arrive() uses up the flag. CURRENT_MAP must
 * be published before FREEMODE_CAR_POS draws a start from it.
 */
#include "play/location_manager.h"

#include "data/tags.h"
#include "play/game_manager.h"
#include "vehicle/repair_point.h"

namespace tamrin {
namespace {

constexpr int kLastWinterMission = 11;

// What is not kept is destroyed, not hidden, so nothing later in the same scene can show it again.
void keepIf(bool kept, std::initializer_list<Ref<Object>> objects) {
    for (const Ref<Object>& object : objects) kept ? show(object) : destroy(object);
}

}  // namespace

void LOCATION_MANAGER::onCreate() {
    const int saved = keys::MAP.get();
    const int map = saved == kSecondMap || saved == kWinterMap ? saved : kSummerMap;
    shared.LOCATION_MANAGER.CURRENT_MAP = map;
    buildMap(map);
    if (sceneIndex() == kFreeRideScene) keepChapter(map);
    arrive(map);
    // After the arrival, so that the flush also carries the cleared arrival flag.
    if (map == kSummerMap) {
        // Also stores the code when the fallback chose it, because MapGate compares the saved key
        // and not CURRENT_MAP.
        keys::MAP.set(kSummerMap);
        prefs::flush();
    }
}

void LOCATION_MANAGER::keepChapter(int map) {
    const bool story = keys::STORY.get() == 1;
    // Zero means the last winter mission is still open. Once it is not, the winter mission objects
    // go, even in story mode.
    const bool winterOpen = keys::ZADANIE3[kLastWinterMission].get() == 0;
    keepIf(story && map == kSummerMap, {MISSION_NMANAGER2, MISSION_NMANAGER});
    keepIf(story && map == kSecondMap, {MISSION_NMANAGER3, MISSION_NMANAGER4});
    keepIf(story && map == kWinterMap && winterOpen, {MISSION_NMANAGER5, MISSION_NMANAGER6});
}

void LOCATION_MANAGER::buildMap(int map) {
    keepIf(map == kSummerMap, {OLD_MAP, OLD_MAP2, SUMMER_ROAD, WAYPOINT_SUMMER});
    if (map == kSecondMap && NEW_MAP) instantiate(NEW_MAP, Vec3{0}, object().rotation());
    if (map == kWinterMap && NEW_MAP2) instantiate(NEW_MAP2);
    keepIf(map == kWinterMap, {SNOW_ROAD, WAYPOINT_SNOW, WAYPOINT_SNOW2});
}

void LOCATION_MANAGER::arrive(int map) {
    const bool byGate = keys::AFTER_LOADING.get() == 1;
    // A gate arrival on the winter map still repairs the car and clears the flag, but leaves the
    // start position to POSITION_SCRIPT.
    const bool byTunnel = byGate && map != kWinterMap;
    // Left enabled, the script would draw a random start over the tunnel arrival.
    POSITION_SCRIPT->setEnabled(!byTunnel);
    if (byTunnel) {
        reportAchievement(achievement_traveler);
        putDown(*CAR, map == kSummerMap ? kSummerArrival : kSecondMapArrival);
    }
    if (byGate) {
        repairCar(*CAR);
        keys::AFTER_LOADING.set(0);
    }
}

void MapGate::onTriggerEnter(Collider& other) {
    // The key changes to the destination below, so a second contact before the new scene loads
    // stops here.
    if (!isPlayer(other) || keys::MAP.get() != from_) return;
    GAME->setEnabled(false);
    if (to_ == kSecondMap) shared.GAME_MANAGER.CAR_LEVEL_ = 1;
    hide(UI);
    show(LOADING);
    keys::AFTER_LOADING.set(1);
    keys::MAP.set(to_);
    prefs::flush();
    audio::setListenerVolume(0);
    audio::setListenerEnabled(false);
    loadScene(kFreeRideScene);
}

}  // namespace tamrin
