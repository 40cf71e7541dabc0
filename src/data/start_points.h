#pragma once

#include <span>

#include "platform/core/math.h"

namespace tamrin {

/// Where the car is put down, a little above the ground.
struct StartPoint {
    Vec3 position{0};
    float heading = 0;  ///< degrees; may be more than a whole turn
};

/// Where a free ride on that map (a MapCode) may begin.
std::span<const StartPoint> startPoints(int map);

/// The two ends of the tunnel.
inline const StartPoint kSummerArrival{{2095, 20.76f, 180.77f}, 270};
inline const StartPoint kSecondMapArrival{{2194, 20.76f, 190.74f}, 90};

/// Where the winter map's mini-games begin.
inline const StartPoint kIceDriftStart{{910, 11.2f, 3480.5f}, 0};
inline const StartPoint kRallyGameStart{{1112.3f, 21.6f, 2618}, 89.5f};

}  // namespace tamrin
