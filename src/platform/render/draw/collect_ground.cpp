// The terrain's patches and the tufts on them.

#include <optional>

#include "platform/core/random.h"
#include "platform/render/draw/collect.h"
#include "platform/render/draw/lighting.h"
#include "platform/render/draw/per_terrain.h"
#include "platform/render/draw/quality.h"
#include "platform/render/draw/texture_cache.h"
#include "platform/render/stage.h"
#include "platform/render/terrain_patch.h"

namespace tamrin::render {
namespace {

/// Metres that a patch may be out, for each metre of distance and unit of
/// Terrain::heightmapPixelError: at the finest setting, 0.4 m at 100 m, about two lines of a
/// 720-line picture. A coarse patch lies below the true ground, so that a road is never buried.
constexpr float kErrorPerMetre = 4e-4f;
/// However coarse the setting, what stands on the ground should not be seen to float.
constexpr float kMostError = 0.75f;  // metres
constexpr float kTuftCell = 8;       ///< metres
constexpr int kTuftsPerCell = 40;
constexpr float kLeastGrassWeight = 0.9f;
constexpr std::size_t kMostTuftCells = 600;
constexpr Vec3 kWetGrass{0.8f, 0.84f, 0.86f};

class Ground {
public:
    // A row of n samples has n - 1 cells, so the patch count is (n - 1) / kPatchCells rounded up.
    // If a patch were 32 cells wide, 65 columns would give 95 / 32 = 2 patches and 66 columns 96 /
    // 32 = 3.
    explicit Ground(const Terrain& terrain)
        : terrain_(terrain),
          data_(*terrain.data),
          patchCount_((glm::ivec2{data_.field.columns, data_.field.rows} + (kPatchCells - 2)) /
                      kPatchCells) {
        const std::array<std::uint8_t, 4> firstLayerOnly{255};
        const bool mapped = !data_.splat.empty();
        glBindTexture(GL_TEXTURE_2D, splat_);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, mapped ? data_.splatColumns : 1,
                     mapped ? data_.splatRows : 1, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     mapped ? data_.splat.data() : &firstLayerOnly);
        // OpenGL's default minifying filter expects mipmaps; none are made here, so without this
        // line the texture would be incomplete.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    }

    void collectPatches(DrawList& list, const View& view) {
        static const Material kPlain;
        const Mat4 placing = transformOf(origin());
        forCellsNear(planOf(view.eye - origin()), view.reach, kPatchCells * data_.field.spacing,
                     patchCount_, [&](glm::ivec2 cell) {
                         Patch& patch = patchAt(cell);
                         const Bounds bounds = transformed(patch.shape.bounds, placing);
                         if (!view.sees(bounds)) return;
                         const float distance = view.distanceTo(bounds);
                         // With a heightmapPixelError of 5, a patch 100 m away may be out by 100 *
                         // 5 * 0.0004 = 0.2 m, and one at 500 m by 1 m, cut to 0.75 m.
                         const float allowed = std::min(
                             distance * terrain_.heightmapPixelError * kErrorPerMetre, kMostError);
                         // Tries the coarsest level first and stops at the first one within the
                         // allowance. Level 0 is taken whatever its error.
                         int level = kPatchLevels - 1;
                         while (level > 0 && patch.shape.error[level] > allowed) --level;
                         // Builds and uploads the mesh when the level differs from the last one.
                         // The initial -1 matches no level, so a patch first seen gets its mesh
                         // here.
                         if (std::exchange(patch.level, level) != level) {
                             if (!patch.mesh) patch.mesh.emplace();
                             patch.mesh->upload(patchMesh(data_.field, cell * kPatchCells, level,
                                                          data_.field.spacing));
                         }
                         // Once for each Ground, at the first patch seen, a look with each of
                         // these layer counts is rehearsed. There is no 1, because patchLook()
                         // raises a single layer to two.
                         if (!std::exchange(rehearsed_, true)) {
                             for (const int layerCount : {0, 2, 3, 4}) {
                                 GroundLook variant = patchLook(patch, view, true);
                                 variant.layerCount = layerCount;
                                 list.rehearse(kPlain, list.keep(variant));
                             }
                         }
                         const GroundLook* look =
                             list.keep(patchLook(patch, view, distance < terrain_.basemapDistance));
                         // The mesh lives inside patches_, whose elements stay where they are as
                         // the map grows, so this pointer outlasts the patches added after it.
                         list.add({.mesh = &*patch.mesh,
                                   .material = &kPlain,
                                   .bounds = bounds,
                                   .transform = placing,
                                   .ground = look});
                     });
    }

    void collectTufts(DrawList& list, const View& view) {
        const float reach = quality().grassReach;
        const Vec3 across = unitOrZero({view.right.x, 0, view.right.z});
        const Vec3 shade = sheen();
        if (tufts_.size() > kMostTuftCells) tufts_.clear();
        forCellsNear(
            planOf(view.eye - origin()), reach, kTuftCell, extentOf(data_.field) / kTuftCell,
            [&](glm::ivec2 cell) {
                for (const Tuft& tuft : tuftsAt(cell)) {
                    if (!view.sees(tuft.foot, tuft.height)) continue;
                    // They sink into the ground with distance, the small ones first.
                    const float grown = clamp01(
                        (1 - glm::distance(tuft.foot, view.eye) / (reach * tuft.lasting)) * 4);
                    // With a reach of 60 m and a `lasting` of 0.5, a tuft stands full height up to
                    // 22.5 m and is gone at 30 m.
                    if (grown <= 0) continue;
                    const Vec3 half = kUp * (tuft.height * grown / 2),
                               color = shade * tuft.brightness;
                    list.addQuad(tuft.foot + half, across * tuft.halfWidth, half,
                                 {color.r, color.g, color.b});
                }
            });
        Material material = *data_.grass;
        material.blend = Blend::Cutout;
        material.doubleSided = true;
        list.endQuads({.material = list.keep(material), .ground = list.keep(tintedLook(view))});
    }

private:
    struct Patch {
        PatchShape shape;
        std::vector<int> layers;  ///< those that show on it
        std::optional<GpuMesh> mesh{};
        int level = -1;
    };
    struct Tuft {
        Vec3 foot;
        float height, halfWidth;  ///< metres; a negative width mirrors it
        float brightness;
        float lasting;  ///< the share of the reach to which it is seen
    };

    Vec3 origin() const { return terrain_.object().position(); }
    // Mixed channel by channel: a sheen of 0 in red gives 0.8, 0.5 gives 0.9 and 1 leaves the
    // grass as it is.
    Vec3 sheen() const {
        return data_.grassSheen
                   ? glm::mix(kWetGrass, Vec3{1}, Vec3{vectorOf(data_.grassSheen->color)})
                   : Vec3{1};
    }

    // Layers with some weight in a texel under the patch, in rising order. With no splat map the
    // first layer alone starts as present. `bounds` must be in the terrain's own space, and one
    // texel is added all round for what linear filtering draws in from beyond the edge.
    std::vector<int> layersOn(const Bounds& bounds) const {
        std::array<bool, TerrainData::kMostLayers> present{data_.splat.empty()};
        const glm::ivec2 count{data_.splatColumns, data_.splatRows};
        const Vec2 toTexels = Vec2{count} / extentOf(data_.field);
        const Vec2 half = planOf(bounds.max - bounds.min) * toTexels / 2.f;
        forCellsNear(planOf(centreOf(bounds)) * toTexels, std::max(half.x, half.y) + 1, 1, count,
                     [&](glm::ivec2 texel) {
                         for (std::size_t i = 0; i < present.size(); ++i)
                             present[i] |= data_.splat[texel.y * count.x + texel.x][i] > 0;
                     });
        std::vector<int> layers;
        for (std::size_t i = 0; i < std::min(present.size(), data_.layers.size()); ++i)
            if (present[i] && data_.layers[i].texture) layers.push_back(i);
        return layers;
    }

    Patch& patchAt(glm::ivec2 cell) {
        const int key = cell.y * patchCount_.x + cell.x;
        if (const auto found = patches_.find(key); found != patches_.end()) return found->second;
        const PatchShape shape = measurePatch(data_.field, cell * kPatchCells);
        return patches_.emplace(key, Patch{shape, layersOn(shape.bounds)}).first->second;
    }

    // Scale and offset from a plan position measured from the eye to 0..1 across the terrain. On a
    // 1000 m terrain with the eye at 250 m, a point 100 m further on maps to 0.1 + 0.25 = 0.35.
    GroundLook tintedLook(const View& view) const {
        const Vec2 extent = extentOf(data_.field);
        return {.tint = data_.tint,
                .mapFromPlan = {1.f / extent, planOf(view.eye - origin()) / extent}};
    }

    GroundLook patchLook(const Patch& patch, const View& view, bool textured) const {
        GroundLook look = tintedLook(view);
        if (patch.layers.empty()) return look;
        look.splat = splat_;
        look.layerCount = textured ? std::max<int>(patch.layers.size(), 2) : 0;
        for (std::size_t slot = 0; slot < look.layers.size(); ++slot) {
            // Slots past the patch's layers repeat its last one with a weight of 0, so layers 0
            // and 3 fill the slots as 0, 3, 3 and so on, with weight in the first two only.
            const int index = patch.layers[std::min(slot, patch.layers.size() - 1)];
            const TerrainLayer& layer = data_.layers[index];
            look.layers[slot] = layer.texture;
            // A whole number of tiles changes nothing in a repeating texture, so only the fraction
            // is passed and the numbers stay small: an eye at 1001 m with 4 m tiles gives 250.25,
            // hence 0.25.
            look.layerTiling[slot] = {Vec2{1 / layer.tileSize},
                                      glm::fract(planOf(view.eye) / layer.tileSize)};
            look.layerWeights[slot][index] = slot < patch.layers.size();
            look.layerColors[slot] = Vec4{index == data_.grassLayer ? sheen() : Vec3{1}, 1};
            if (!textured)
                look.layerColors[slot] *=
                    vectorOf(textureCache().averageOf(layer.texture).withAlpha(1));
        }
        return look;
    }

    // Asks for nearly full grass weight at four points 0.8 m away, so that tufts keep back from
    // the edge of another layer.
    bool grassyRound(Vec3 point) const {
        constexpr float kMargin = 0.8f;  // metres
        return std::ranges::all_of(
            std::array{kRight, -kRight, kForward, -kForward}, [&](Vec3 side) {
                return terrain_.weightsAt(point + side * kMargin)[data_.grassLayer] >
                       kLeastGrassWeight;
            });
    }

    const std::vector<Tuft>& tuftsAt(glm::ivec2 cell) {
        // Unique while both indices stay below 65536. It also seeds the random numbers, so a cell
        // dropped from the store comes back with the same tufts.
        const int key = cell.y << 16 | cell.x;
        const auto [found, fresh] = tufts_.try_emplace(key);
        if (!fresh) return found->second;
        Random random(key);
        for (int i = 0; i < kTuftsPerCell; ++i) {
            const Vec2 local = (Vec2{cell} + Vec2{random.unit(), random.unit()}) * kTuftCell;
            const Vec3 foot = origin() + atHeight(local, data_.field.heightAt(local) - 0.03f);
            // Squaring makes low tufts the commoner: a size of 0.5 gives 0.28 + 0.42 * 0.25 =
            // 0.385 m, where a plain mix would give 0.49 m.
            const float size = random.unit(), height = lerp(0.28f, 0.7f, size * size);
            const Tuft tuft{foot, height, random.oneIn(2) ? height : -height, random.real(0.85f, 1),
                            lerp(0.5f, 1, size)};
            // Comes after all the draws, so that a tuft refused here does not shift the random
            // numbers of those that follow.
            if (grassyRound(foot)) found->second.push_back(tuft);
        }
        return found->second;
    }

    const Terrain& terrain_;
    const TerrainData& data_;
    glm::ivec2 patchCount_;
    gl::Texture splat_;
    bool rehearsed_ = false;
    std::unordered_map<int, Patch> patches_;
    std::unordered_map<int, std::vector<Tuft>> tufts_;
};

}  // namespace

void collectGround(DrawList& list, const View& view) {
    for (const Terrain* terrain : onStage<Terrain>()) {
        auto& ground = keptFor<Ground>(*terrain);
        ground.collectPatches(list, view);
        if (terrain->drawTreesAndFoliage && terrain->data->grass) ground.collectTufts(list, view);
    }
}

}  // namespace tamrin::render
