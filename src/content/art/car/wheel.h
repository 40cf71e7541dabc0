#pragma once

#include "platform/render/mesh.h"
#include "platform/render/texture.h"

namespace tamrin {

// The Tamrin's wheel turns about x; `side` is the sign of x on which its face lies.

inline constexpr float kTyreWidth = 0.2f;

Mesh tyreMesh(float side);
/// White where the rim's colour shows.
Mesh rimMesh(float side);

enum class TyreState { Clean, Muddy, Snowy };
TexturePtr tyreTexture(TyreState state);
/// What sticks in the tread off the road; transparent elsewhere.
TexturePtr treadDirtTexture();

}  // namespace tamrin
