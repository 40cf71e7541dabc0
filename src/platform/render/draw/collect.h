#pragma once

// Each of these adds to a list what the view sees of one kind of thing on stage.

#include "platform/render/draw/draw_list.h"

namespace tamrin::render {

struct Lighting;

/// `eye` is the camera's, by which levels of detail are chosen in the shadow passes too.
void collectMeshes(DrawList& list, const View& view, Vec3 eye, Purpose purpose);
void collectBatches(DrawList& list, const View& view, Purpose purpose);
void collectGround(DrawList& list, const View& view);
void collectPlants(DrawList& list, const View& view, Purpose purpose);
void collectParticles(DrawList& list, const View& view, const Lighting& lighting);
/// Sprites, texts, contact shadows and the halos of lamps.
void collectSprites(DrawList& list, const View& view);

/// Before plants are collected.
void refreshPlantCards(const Lighting& lighting);
/// Changes whenever scenery is added, shown or hidden.
std::size_t scenerySignature();
std::vector<const Material*> batchMaterials();
/// Frees the merged meshes that have not been drawn since the last call.
void forgetUnseenBatches();

}  // namespace tamrin::render
