/*
 * Puts a mesh into GL buffers and draws ranges of it. The constructor records the vertex layout
 * once, in a vertex array that also remembers the index buffer; after that upload() only replaces
 * the buffers' contents, and draw() needs just the vertex array bound.
 */
#include "platform/render/draw/gpu_mesh.h"

#include <cstddef>
#include <span>

#include "platform/core/service.h"
#include "platform/render/renderer.h"

namespace tamrin::render {
namespace {

/// GL takes offsets into the bound buffers as pointers.
const void* byteOffset(std::size_t bytes) {
    return reinterpret_cast<const void*>(bytes);  // NOLINT(performance-no-int-to-ptr)
}

void describeAttribute(GLuint index, int components, GLenum type, std::size_t offset) {
    glEnableVertexAttribArray(index);
    // Everything but floats is normalised, so a colour byte of 255 reaches the shader as 1.0.
    glVertexAttribPointer(index, components, type, type != GL_FLOAT, sizeof(Vertex),
                          byteOffset(offset));
}

}  // namespace

GpuMesh::GpuMesh() {
    glBindVertexArray(layout_);
    glBindBuffer(GL_ARRAY_BUFFER, vertices_);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices_);
    describeAttribute(0, 3, GL_FLOAT, offsetof(Vertex, position));
    describeAttribute(1, 3, GL_FLOAT, offsetof(Vertex, normal));
    describeAttribute(2, 2, GL_FLOAT, offsetof(Vertex, uv));
    describeAttribute(3, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, color));
}

void GpuMesh::upload(const Mesh& mesh, GLenum usage) {
    glBindVertexArray(layout_);
    glBindBuffer(GL_ARRAY_BUFFER, vertices_);
    glBufferData(GL_ARRAY_BUFFER, std::span(mesh.vertices).size_bytes(), mesh.vertices.data(),
                 usage);
    // The index buffer needs no binding here, because it comes with the vertex array bound above.
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, std::span(mesh.indices).size_bytes(), mesh.indices.data(),
                 usage);
    indexCount_ = static_cast<int>(mesh.indices.size());
}

// Takes a true count: the -1 that a Draw has for the whole mesh must be replaced by indexCount()
// first.
void GpuMesh::draw(int firstIndex, int indexCount) const {
    bind();
    glDrawElements(GL_TRIANGLES, indexCount, kIndexType,
                   byteOffset(firstIndex * sizeof(std::uint32_t)));
    auto& counts = service<Statistics>();
    ++counts.draws;
    counts.triangles += indexCount / 3;
}

}  // namespace tamrin::render
