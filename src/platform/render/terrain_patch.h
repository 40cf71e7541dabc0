#pragma once

// A terrain is drawn in square patches, each as coarsely as its distance allows.

#include "platform/render/terrain.h"

namespace tamrin::render {

inline constexpr int kPatchCells = 16;
inline constexpr int kPatchLevels = 4;  ///< each has half as many cells across as the last

struct PatchShape {
    Bounds bounds;  ///< relative to the terrain's origin
    std::array<float, kPatchLevels>
        error{};  ///< metres by which each level may miss the true ground
};

/// `corner` is the patch's first sample.
PatchShape measurePatch(const HeightField& field, glm::ivec2 corner);
/// Never above the true ground, so that roads are not buried; a skirt hides the steps between
/// levels.
Mesh patchMesh(const HeightField& field, glm::ivec2 corner, int level, float skirtDepth);

}  // namespace tamrin::render
