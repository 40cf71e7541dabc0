#pragma once

#include <algorithm>

#include "platform/render/settings.h"

namespace tamrin::render {

/// What a quality level pays for.
struct Quality {
    int movingShadowSize;   ///< texels across
    int sceneryShadowSize;  ///< 0: scenery casts none
    float treeMeshReach;    ///< metres; trees beyond it are cards
    float grassReach;
    float detailReach;  ///< multiplies every draw distance
    bool trilinear;
    bool smoothEdges;
};

inline const Quality& quality() {
    static constexpr Quality kLevels[] = {
        {512, 0, 25, 20, 0.6f, false, false},
        {1024, 1024, 40, 30, 0.8f, true, false},
        {1024, 2048, 55, 42, 1, true, true},
    };
    return kLevels[std::clamp(graphicsSettings().qualityLevel, 0, 2)];
}

}  // namespace tamrin::render
