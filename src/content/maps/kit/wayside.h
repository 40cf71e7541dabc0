#pragma once

#include "content/maps/kit/plan.h"
#include "platform/render/static_batch.h"

// The small things along the roads that are only to be looked at.
namespace tamrin {

/// The boards with the places' names, and those that point the way before junctions.
void addSignposts(Object& parent, const MapPlan& plan);
/// From each power pole to the next.
void addWires(StaticBatch& batch, const MapPlan& plan);
/// Along highways, round the bends of country roads, at jumps, and as snow poles in winter.
void addMarkerPosts(StaticBatch& batch, const MapPlan& plan);
/// Over factory chimneys and camp fires.
void addSmoke(Object& parent, const MapPlan& plan);

}  // namespace tamrin
