#pragma once

#include "content/art/coachwork/body_shape.h"
#include "content/art/kit/mesh_builder.h"
#include "platform/render/material.h"

namespace tamrin {

/// Polished paint.
MaterialPtr paintMaterial(const TexturePtr& skin, Color tint = kWhite);
// These show the trim sheet, and are shared.
const MaterialPtr& trimMaterial();
const MaterialPtr& mattTrimMaterial();
const MaterialPtr& glassMaterial();

/// A wheel of a few triangles on the trim sheet, turning about x, with a face on both sides.
void addPlainWheel(MeshBuilder& mesh, Vec3 centre, float radius, int segments);

}  // namespace tamrin
