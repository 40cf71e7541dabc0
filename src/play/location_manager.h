#pragma once

#include "data/blackboard.h"
#include "platform/scene/scene.h"
#include "play/start_position.h"

namespace tamrin {

class GAME_MANAGER;

/// Builds the chosen free-ride map, before anything else in the scene is created. What belongs to
/// the other maps is removed, and what belongs to this one is shown.
class LOCATION_MANAGER : public Component {
public:
    LOCATION_MANAGER() { order = -100; }

    WIRE(FREEMODE_CAR_POS, POSITION_SCRIPT);
    WIRE(Object, CAR);

    // Each chapter's two objects.
    Ref<Object> MISSION_NMANAGER2, MISSION_NMANAGER;   ///< summer
    Ref<Object> MISSION_NMANAGER3, MISSION_NMANAGER4;  ///< the second map
    Ref<Object> MISSION_NMANAGER5, MISSION_NMANAGER6;  ///< winter

    Ref<Object> OLD_MAP, OLD_MAP2, SUMMER_ROAD, WAYPOINT_SUMMER;  ///< the summer map
    Template NEW_MAP;                                             ///< the second map
    Template NEW_MAP2;                                            ///< the winter map
    Ref<Object> SNOW_ROAD, WAYPOINT_SNOW, WAYPOINT_SNOW2;

    void onCreate() override;

private:
    void keepChapter(int map);
    void buildMap(int map);
    void arrive(int map);
};

/// A trigger in the tunnel that changes the map, from one side only.
class MapGate : public Component {
public:
    WIRE(Object, UI);
    WIRE(Object, LOADING);
    WIRE(GAME_MANAGER, GAME);

    void onTriggerEnter(Collider& other) override;

protected:
    MapGate(MapCode from, MapCode to) : from_(from), to_(to) {}

private:
    MapCode from_, to_;
};

struct load_map : MapGate {
    load_map() : MapGate(kSummerMap, kSecondMap) {}
};

struct free_map : MapGate {
    free_map() : MapGate(kSecondMap, kSummerMap) {}
};

}  // namespace tamrin
