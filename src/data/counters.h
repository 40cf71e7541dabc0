#pragma once

#include "data/blackboard.h"

namespace tamrin {

/// The six mission counters on the blackboard, for tables to name them by.
enum class Counter { Boxes, Medicine, Deliveries, Evidence, Attention, Billboards };

/// 0 empty, 1 full.
inline float& valueOf(Counter counter) {
    switch (counter) {
        case Counter::Boxes: return shared.ACCESORIES.boxes;
        case Counter::Medicine: return shared.ACCESORIES1.boxes2;
        case Counter::Deliveries: return shared.ACCESORIES2.boxes3;
        case Counter::Evidence: return shared.ACCESORIES3.boxes3;
        case Counter::Attention: return shared.ATTENTION_TIMER.attention_timer;
        default: return shared.BILLLBOARDS.billboard;
    }
}

inline void emptyCounters() {
    for (int i = 0; i <= static_cast<int>(Counter::Billboards); ++i)
        valueOf(static_cast<Counter>(i)) = 0;
}

/// The flag that says that the current step of a map's chapter is done.
inline int& stepCompleteFlag(int map) {
    if (map == kWinterMap) return shared.MISSION_MANAGER3.ZADANIE_COMPLETE;
    if (map == kSecondMap) return shared.MISSION_MANAGER2.ZADANIE_COMPLETE;
    return shared.MISSION_MANAGER.ZADANIE_COMPLETE;
}

}  // namespace tamrin
