#pragma once

#include <map>

#include "platform/render/camera.h"
#include "platform/render/gl/render_target.h"

namespace tamrin::render {

/// Scales the 3D view to the screen, through the full-screen effects.
class Post {
public:
    /// `camera` is the object that may carry effects.
    void present(const gl::RenderTarget& view, const Object& camera, GLuint screen,
                 glm::ivec2 screenSize);

private:
    /// Draws a picture over the bound target with the shader's steps that `defines` switches on.
    void pass(const std::string& defines, const gl::RenderTarget& source, Vec4 parameters);
    void drawGlow(const gl::RenderTarget& view, const BloomEffect& bloom);
    const gl::RenderTarget& smoothed(const gl::RenderTarget& view);

    std::map<std::string, gl::Program> programs_;
    gl::VertexArray noVertices_;
    std::optional<gl::RenderTarget> glow_, halfBlurred_, smoothed_;
};

}  // namespace tamrin::render
