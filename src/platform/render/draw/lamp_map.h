#pragma once

#include "platform/render/draw/gpu_mesh.h"
#include "platform/render/draw/lighting.h"
#include "platform/render/gl/render_target.h"

namespace tamrin::render {

/// The pools of all the fixed lamps round the camera, seen from above: their light in rgb and their
/// height in alpha. A surface then needs one look-up, however many lamps there are.
class LampMap {
public:
    LampMap();

    /// Draws the map and enters it in the lighting.
    void draw(const View& view, Lighting& lighting);

private:
    gl::Program program_;
    gl::RenderTarget target_;
    GpuMesh pools_;
};

}  // namespace tamrin::render
