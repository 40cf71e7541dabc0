#pragma once

#include <deque>
#include <span>
#include <vector>

#include "platform/render/draw/gpu_mesh.h"
#include "platform/render/material.h"
#include "platform/render/view.h"

namespace tamrin::render {

/// The maps and layers of a terrain, as one of its patches or its tufts use them.
struct GroundLook {
    GLuint splat = 0;
    TexturePtr tint;
    Vec4 mapFromPlan{0};  ///< the maps' uv is (x, z) relative to the eye, times xy, plus zw
    int layerCount = 0;   ///< 2 to 4; 0 draws the layers' average colours
    std::array<TexturePtr, 4> layers{};
    std::array<Vec4, 4> layerTiling{};  ///< the same, for each layer
    Mat4 layerWeights{0};  ///< a column for each layer, which picks its weight from a splat texel
    Mat4 layerColors{1};
};

/// One call to the driver. What it points at lasts until the frame is drawn.
struct Draw {
    const GpuMesh* mesh = nullptr;
    const Material* material = nullptr;
    Bounds bounds{};  ///< world
    Mat4 transform{1};
    int firstIndex = 0;
    int indexCount = -1;  ///< -1 for the whole mesh
    GLuint cards = 0;     ///< a premultiplied picture in place of the material's texture
    const GroundLook* ground = nullptr;
    int overlay = 0;  ///< from 1: drawn over the same mesh
    bool takesShadows = true;
};

/// What a pass will draw.
class DrawList {
public:
    void clear();
    void add(const Draw& draw) { draws_.push_back(draw); }
    /// Keep a material or a look until the list is cleared.
    const Material* keep(Material material) {
        return &materials_.emplace_back(std::move(material));
    }
    const GroundLook* keep(GroundLook look) { return &looks_.emplace_back(std::move(look)); }

    /// A draw that covers nothing, so that its shader is compiled now, while the scene loads.
    void rehearse(const Material& material, const GroundLook* ground = nullptr);

    /// Adds a quad, in world space, to those that the next endQuads() draws. It shows the texture
    /// from uv.min at its top left to uv.max.
    void addQuad(Vec3 centre, Vec3 halfRight, Vec3 halfUp, Color color,
                 Area uv = {Vec2{0}, Vec2{1}});
    /// Makes one draw of those quads, if there are any. Its mesh, range and bounds are filled in.
    void endQuads(Draw draw);

    /// Uploads the quads and puts the draws in order: the solid ones from the front, then the
    /// blended ones from the back.
    void finish(const View& view);
    std::span<const Draw* const> all() const { return ordered_; }
    std::span<const Draw* const> solid() const { return std::span(ordered_).first(solidCount_); }
    std::span<const Draw* const> blended() const {
        return std::span(ordered_).subspan(solidCount_);
    }

private:
    std::vector<Draw> draws_;
    std::vector<const Draw*> ordered_;
    std::size_t solidCount_ = 0;
    std::deque<Material> materials_;
    std::deque<GroundLook> looks_;
    Mesh quads_;
    std::size_t quadsDrawn_ = 0;
    GpuMesh quadMesh_;
};

inline bool isBlended(const Material& material) {
    return material.blend == Blend::Alpha || material.blend == Blend::Additive ||
           material.blend == Blend::Multiply;
}

/// What a pass wants of the scenery.
enum class Purpose { Picture, Shadow };

}  // namespace tamrin::render
