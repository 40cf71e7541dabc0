/*
 * Works out a mesh's bounding box and its vertex normals from the positions and indices it holds
 * now; nothing is cached.
 */
#include "platform/render/mesh.h"

namespace tamrin {

Bounds Mesh::bounds() const {
    // An empty mesh gives a box of no size at the origin.
    if (vertices.empty()) return {};
    Bounds box{vertices[0].position, vertices[0].position};
    for (const Vertex& vertex : vertices) {
        box.min = glm::min(box.min, vertex.position);
        box.max = glm::max(box.max, vertex.position);
    }
    return box;
}

void Mesh::recomputeNormals() {
    std::vector<Vec3> sums(vertices.size(), Vec3{0});
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
        const Vec3 a = vertices[indices[i]].position;
        // Its length is twice the triangle's area, so large triangles weigh more in the sum.
        const Vec3 byArea = glm::cross(vertices[indices[i + 1]].position - a,
                                       vertices[indices[i + 2]].position - a);
        for (std::size_t corner = i; corner < i + 3; ++corner) sums[indices[corner]] += byArea;
    }
    // A vertex with no triangle, or only flat ones, keeps the normal it had.
    for (std::size_t i = 0; i < vertices.size(); ++i)
        if (glm::dot(sums[i], sums[i]) > 0) vertices[i].normal = glm::normalize(sums[i]);
}

}  // namespace tamrin
