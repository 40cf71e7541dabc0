#pragma once

#include "platform/physics/collider.h"

namespace tamrin {

inline constexpr const char* kPlayerTag = "PLAYER";          ///< the player car's one collider
inline constexpr const char* kTrafficTag = "TRAFFIC";        ///< a traffic car's body
inline constexpr const char* kTrafficCarTag = "TrafficCar";  ///< its collider, as triggers see it
inline constexpr const char* kFinishedStepTag = "COG";       ///< removed when a mission step ends
inline constexpr const char* kRoadBlockTag = "PP";           ///< a police road-block trigger

inline constexpr int kAiCarLayer = 8;  ///< cars whose landings make no sound
inline constexpr int kTreeLayer = 10;  ///< leaves or snow fall when it is hit

inline bool isPlayer(const Collider& collider) { return collider.object().tag == kPlayerTag; }

}  // namespace tamrin
