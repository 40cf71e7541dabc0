/*
 * Gathers a pass's draws and sorts them into the order in which they are to be drawn. Loose quads
 * pile up in one shared mesh, and each endQuads() makes a draw of those added since the last.
 * finish() must follow the last add, since the ordered list points into draws_, and as it appends,
 * clear() must come before the next filling.
 */
#include "platform/render/draw/draw_list.h"

namespace tamrin::render {
namespace {

/// The terrain follows what stands and lies on it, which hides much of its costly shading.
enum Queue { kSolid, kGround, kCutout, kDecals, kWater, kTranslucent };

// Compared in member order: the queue, then the rank, and last the index, so that equals keep the
// order in which they were added.
struct Place {
    Queue queue;
    float rank;
    std::size_t index;

    // The check takes the 0 that the defaulted comparison is tested against for a null pointer.
    auto operator<=>(const Place&) const = default;  // NOLINT(modernize-use-nullptr)
};

Place placeOf(const Draw& draw, std::size_t index, const View& view) {
    const Material& material = *draw.material;
    if (material.blend == Blend::Cutout) return {kCutout, view.distanceTo(draw.bounds), index};
    if (!isBlended(material) && !draw.overlay)
        return {draw.ground ? kGround : kSolid, view.distanceTo(draw.bounds), index};
    if (material.decalLayer > 0 || draw.overlay)
        return {kDecals, static_cast<float>(material.decalLayer), index};
    // Negated, so that the farthest sorts first: 30 m gives -30, ahead of -10 for 10 m. Water
    // still precedes the other translucent draws at any distance.
    return {material.ripples ? kWater : kTranslucent,
            -glm::distance(view.eye, centreOf(draw.bounds)), index};
}

}  // namespace

void DrawList::clear() {
    draws_.clear();
    ordered_.clear();
    materials_.clear();
    looks_.clear();
    quads_.vertices.clear();
    quads_.indices.clear();
    solidCount_ = quadsDrawn_ = 0;
}

void DrawList::addQuad(Vec3 centre, Vec3 halfRight, Vec3 halfUp, Color color, Area uv) {
    const auto first = static_cast<std::uint32_t>(quads_.vertices.size());
    const Rgba8 tint = toRgba8(color);
    quads_.vertices.insert(quads_.vertices.end(),
                           {{centre - halfRight - halfUp, kUp, {uv.min.x, uv.max.y}, tint},
                            {centre - halfRight + halfUp, kUp, uv.min, tint},
                            {centre + halfRight + halfUp, kUp, {uv.max.x, uv.min.y}, tint},
                            {centre + halfRight - halfUp, kUp, uv.max, tint}});
    quads_.indices.insert(quads_.indices.end(),
                          {first, first + 1, first + 2, first, first + 2, first + 3});
}

// With 3 quads already drawn and 2 added since, the new draw starts at vertex 12 and index 18 and
// has 12 indices.
void DrawList::endQuads(Draw draw) {
    const std::size_t total = quads_.vertices.size() / 4;
    if (total == quadsDrawn_) return;
    const auto vertices = std::span(quads_.vertices).subspan(quadsDrawn_ * 4);
    draw.bounds = cubeRound(vertices[0].position, 0);
    for (const Vertex& vertex : vertices)
        draw.bounds = joined(draw.bounds, {vertex.position, vertex.position});
    draw.mesh = &quadMesh_;
    draw.firstIndex = static_cast<int>(quadsDrawn_ * 6);
    draw.indexCount = static_cast<int>((total - quadsDrawn_) * 6);
    quadsDrawn_ = total;
    add(draw);
}

// The quad has all its corners in one point. Quads still open would be taken into this draw, so
// end them first.
void DrawList::rehearse(const Material& material, const GroundLook* ground) {
    addQuad(Vec3{0}, Vec3{0}, Vec3{0}, kClear);
    endQuads({.material = &material, .ground = ground});
}

void DrawList::finish(const View& view) {
    if (quadsDrawn_ > 0) quadMesh_.upload(quads_, GL_STREAM_DRAW);
    std::vector<Place> places;
    places.reserve(draws_.size());
    for (const Draw& draw : draws_) places.push_back(placeOf(draw, places.size(), view));
    std::sort(places.begin(), places.end());
    for (const Place& place : places) {
        ordered_.push_back(&draws_[place.index]);
        // The queues before kDecals sort first, so their count alone splits the list.
        if (place.queue < kDecals) ++solidCount_;
    }
}

}  // namespace tamrin::render
