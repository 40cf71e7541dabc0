#pragma once

#include <functional>
#include <set>
#include <span>
#include <tuple>

#include "platform/render/draw/draw_list.h"
#include "platform/render/draw/lighting.h"

namespace tamrin::render {

/// Draws meshes with their materials, each with the plainest shader that will do.
class Surfaces {
public:
    /// Hands the frame's light to every shader that has the block `Frame`.
    void setLighting(const Lighting& lighting);
    /// Into the bound target.
    void draw(std::span<const Draw* const> draws, const View& view, const Lighting& lighting);
    void drawDepth(std::span<const Draw* const> draws, const View& view);

private:
    struct Program {
        gl::Program name;
        GLint model, look, finish, mapFromPlan, layerTiling, layerWeights, layerColors;
    };

    const Program& use(unsigned features);
    /// Has the shaders for those of `draws` that are new compiled side by side, before they are
    /// drawn one after another. `prepare` sets what a draw of those features needs besides its
    /// program and textures.
    void compileAhead(std::span<const Draw* const> draws,
                      const std::function<unsigned(const Draw&)>& featuresOf,
                      void (*prepare)(const Draw&, unsigned));
    void submit(const Draw& draw, const View& view, unsigned features, int lights = 0);

    std::unordered_map<unsigned, Program> programs_;
    /// Features, mipmaps, target and material of every draw met in this scene.
    std::set<std::tuple<unsigned, int, GLint, const Material*>> seen_;
    gl::Buffer frame_;
};

Surfaces& surfaces();

}  // namespace tamrin::render
