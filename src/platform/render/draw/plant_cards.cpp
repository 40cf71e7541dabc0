/*
 * Paints each kind of plant once, seen from the side, into its own tile of an atlas. The
 * constructor measures the meshes and lays out the tiles; refresh() paints them, so it must run
 * before the texture is used. Kinds, cards and tiles share one index, and the kinds are held by
 * reference, so the terrain's list must outlive this object.
 */
#include "platform/render/draw/plant_cards.h"

#include <bit>

#include "platform/render/draw/mesh_cache.h"
#include "platform/render/draw/surfaces.h"

namespace tamrin::render {
namespace {

constexpr int kCardTexels = 128;
constexpr int kColumns = 8;
constexpr float kMargin = 1.06f;  ///< keeps neighbours apart in the smaller mipmaps

// The rows are rounded up to a power of two: 20 kinds need 20 / 8 + 1 = 3, which becomes 4, so the
// atlas is 1024 by 512.
glm::ivec2 atlasSize(std::size_t kinds) {
    return glm::ivec2{kColumns, std::bit_ceil(kinds / kColumns + 1)} * kCardTexels;
}
glm::ivec2 cornerOf(int kind) { return glm::ivec2{kind % kColumns, kind / kColumns} * kCardTexels; }

}  // namespace

PlantCards::PlantCards(const Terrain& terrain)
    : kinds_(terrain.data->plantKinds),
      atlas_(atlasSize(kinds_.size()), gl::RenderTarget::Kind::MipmappedColourAndDepth) {
    for (const PlantKind& kind : kinds_) {
        const Bounds& box = meshCache().boundsOf(kind.mesh);
        // The card is centred on the plant's origin, so the farther side counts: a box from -1 to
        // 3 m gives 3, not 2.
        const Vec2 spread = glm::max(glm::abs(planOf(box.min)), glm::abs(planOf(box.max)));
        const float middle = centreOf(box).y, half = (box.max.y - middle) * kMargin;
        const Vec2 low = Vec2{cornerOf(cards_.size())} / Vec2{atlas_.size()};
        const Vec2 high = low + Vec2{kCardTexels} / Vec2{atlas_.size()};
        // The uv's min is the top left of the picture, while GL counts rows from the bottom, hence
        // the swapped y.
        cards_.push_back({std::max(spread.x, spread.y) * kMargin,
                          middle - half,
                          middle + half,
                          {{low.x, high.y}, {high.x, low.y}}});
    }
}

void PlantCards::refresh(const Lighting& lighting) {
    const Vec4 light = lighting.uniforms.sun + lighting.uniforms.ambientAbove;
    if (std::exchange(takenIn_, light) == light) return;
    atlas_.bind();
    glClearColor(0, 0, 0, 0);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    Lighting clearAir{.uniforms = lighting.uniforms};
    clearAir.uniforms.fog = clearAir.uniforms.fogColor = Vec4{0};
    // Lit from the side: halfway between how a tree looks towards the sun and away from it.
    const Quat facing = yaw(headingOf(planOf(lighting.uniforms.toSun)) + 90);
    for (std::size_t i = 0; i < kinds_.size(); ++i) {
        const Card& card = cards_[i];
        const View view = View::parallel(
            Vec3{0}, facing, {{-card.halfWidth, card.bottom}, {card.halfWidth, card.top}},
            card.halfWidth * 2);
        clearAir.uniforms.viewProjection = view.viewProjection;
        // Each tile has a view of its own, so the lighting is set again before every draw.
        surfaces().setLighting(clearAir);
        glViewport(cornerOf(i).x, cornerOf(i).y, kCardTexels, kCardTexels);
        const Draw draw{&meshCache().uploaded(kinds_[i].mesh), kinds_[i].material.get()};
        surfaces().draw(std::array{&draw}, view, clearAir);
    }
    glBindTexture(GL_TEXTURE_2D, atlas_.texture());
    glGenerateMipmap(GL_TEXTURE_2D);
}

}  // namespace tamrin::render
