#pragma once

#include <optional>

#include "platform/render/draw/gpu_mesh.h"
#include "platform/render/draw/lighting.h"

namespace tamrin::render {

/// The sky is drawn after the solid world, at the distance where that begins to dissolve, and into
/// whatever its alpha has left open. So far things melt into the very clouds behind them, and
/// nothing nearer pays for it.
class SkyDome {
public:
    SkyDome();

    /// The lighting must have been handed to the shaders.
    void draw(const Lighting& lighting);

private:
    GLuint use(bool panorama, bool clouds);

    GpuMesh dome_;
    std::array<std::optional<gl::Program>, 4> programs_;
};

}  // namespace tamrin::render
