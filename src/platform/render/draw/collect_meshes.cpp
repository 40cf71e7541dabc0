/*
 * Turns the staged mesh renderers that matter to a view into draws. Each is tested for a material
 * that shows, for shadows also for whether it stops the sun, then for sight, distance and size.
 * What remains gets its near, far or shadow mesh from the mesh cache, and in the picture its
 * overlays follow it.
 */
#include "platform/render/draw/collect.h"
#include "platform/render/draw/mesh_cache.h"
#include "platform/render/draw/quality.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/stage.h"

namespace tamrin::render {
namespace {

/// Radians across. Anything smaller covers no more than a pixel or two.
constexpr float kSmallestSeen = 0.004f;

bool isClear(const Material& material) { return isBlended(material) && material.color.a <= 0; }

/// Of what is blended, only glass: sun through a car's windows would cut its shadow to shreds.
bool blocksSun(const Material& material) {
    return !isBlended(material) || (material.gloss > 0 && material.decalLayer == 0);
}

}  // namespace

void collectMeshes(DrawList& list, const View& view, Vec3 eye, Purpose purpose) {
    MeshCache& cache = meshCache();
    const float detail = quality().detailReach;
    for (const MeshRenderer* renderer : onStage<MeshRenderer>()) {
        const Material* material = renderer->material.get();
        if (!renderer->mesh || !material || isClear(*material)) continue;
        if (purpose == Purpose::Shadow && !(renderer->castsShadow && blocksSun(*material)))
            continue;
        const Mat4& transform = renderer->object().worldMatrix();
        const Bounds bounds = transformed(cache.boundsOf(renderer->mesh), transform);
        if (!view.sees(bounds)) continue;
        // Measured to the nearest point of the box, so it is 0 with the eye inside. A box 0.4 m
        // from corner to corner is dropped beyond 0.4 / 0.004 = 100 m.
        const float distance = glm::distance(eye, glm::clamp(eye, bounds.min, bounds.max));
        if (distance > renderer->drawDistance * detail ||
            glm::distance(bounds.min, bounds.max) < distance * kSmallestSeen)
            continue;

        const bool far = renderer->farMesh && distance > renderer->farFrom * detail;
        const MeshPtr& shown = far ? renderer->farMesh : renderer->mesh;
        const bool proxy = purpose == Purpose::Shadow && renderer->shadowMesh;
        Draw draw{&cache.uploaded(proxy ? renderer->shadowMesh : shown), material, bounds,
                  transform};
        list.add(draw);
        if (purpose == Purpose::Shadow) continue;
        for (const MaterialPtr& overlay : renderer->overlays) {
            // Counted before the test, so an empty or clear overlay still uses up its number and
            // the others keep theirs.
            ++draw.overlay;
            draw.material = overlay.get();
            if (overlay && overlay->color.a > 0) list.add(draw);
        }
    }
}

}  // namespace tamrin::render
