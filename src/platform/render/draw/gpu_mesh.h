#pragma once

#include "platform/render/gl/objects.h"
#include "platform/render/mesh.h"

namespace tamrin::render {

/// A mesh in the driver's hands. Attributes: 0 position, 1 normal, 2 uv, 3 colour.
class GpuMesh {
public:
    GpuMesh();
    explicit GpuMesh(const Mesh& mesh) : GpuMesh() { upload(mesh); }

    static constexpr GLenum kIndexType = GL_UNSIGNED_INT;

    void upload(const Mesh& mesh, GLenum usage = GL_STATIC_DRAW);
    /// Makes its layout the current one, as for a draw.
    void bind() const { glBindVertexArray(layout_); }
    void draw(int firstIndex, int indexCount) const;
    void draw() const { draw(0, indexCount_); }
    int indexCount() const { return indexCount_; }

private:
    gl::VertexArray layout_;
    gl::Buffer vertices_;
    gl::Buffer indices_;
    int indexCount_ = 0;
};

}  // namespace tamrin::render
