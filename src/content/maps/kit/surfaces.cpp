/*
 * Gathers map geometry into one mesh for each pair of look and 80 m ground cell. Strips of rows
 * and finished parts both find their mesh by position and are appended to it, with indices shifted
 * past the vertices already there. A plot is first cut into a grid of rows and then joined as a
 * strip.
 */
#include "content/maps/kit/surfaces.h"

namespace tamrin {
namespace {

constexpr float kCellSize = 80;  // metres

}  // namespace

Mesh& Surfaces::meshAt(Look look, Vec2 point) {
    // Floor, not a bare cast, keeps -10 m in column -1 instead of sharing column 0 with +10 m. A
    // missing mesh is created empty, and std::map keeps references to its elements valid as others
    // are added, so sheet can compare addresses.
    return meshes[{look, int(std::floor(point.x / kCellSize)),
                   int(std::floor(point.y / kCellSize))}];
}

void Surfaces::sheet(Look look, const std::vector<Row>& rows) {
    const Mesh* previous = nullptr;
    for (size_t n = 1; n < rows.size(); ++n) {
        const auto width = std::uint32_t(rows[n].size());
        Mesh& mesh = meshAt(look, planOf(rows[n][width / 2].position));
        // The middle of a row picks its cell. On entering another mesh the row behind is copied
        // there too, so that the strip has no gap; otherwise that row is already the mesh's tail.
        if (&mesh != previous)
            mesh.vertices.insert(mesh.vertices.end(), rows[n - 1].begin(), rows[n - 1].end());
        const auto ahead = std::uint32_t(mesh.vertices.size()), behind = ahead - width;
        mesh.vertices.insert(mesh.vertices.end(), rows[n].begin(), rows[n].end());
        for (std::uint32_t i = 0; i + 1 < width; ++i) {
            mesh.indices.insert(mesh.indices.end(), {behind + i, ahead + i, ahead + i + 1});
            if (rows[n - 1][i].position !=
                rows[n - 1][i + 1].position)  // a fan starts from a point
                mesh.indices.insert(mesh.indices.end(),
                                    {behind + i, ahead + i + 1, behind + i + 1});
        }
        previous = &mesh;
    }
}

void Surfaces::add(Look look, const Mesh& part) {
    if (part.vertices.empty()) return;
    Mesh& mesh = meshAt(look, planOf(part.vertices.front().position));
    // Indices go first, while the vertex count is still the offset of this part.
    for (const std::uint32_t index : part.indices)
        mesh.indices.push_back(index + std::uint32_t(mesh.vertices.size()));
    mesh.vertices.insert(mesh.vertices.end(), part.vertices.begin(), part.vertices.end());
}

void Surfaces::cover(Look look, const Plot& plot, float spacing,
                     const std::function<Vertex(Vec2, Vec2)>& make) {
    // Rounding up makes the real spacing at most the one asked for: 10 m at a spacing of 3 gives 4
    // steps of 2.5 m.
    const glm::ivec2 steps(glm::ceil(plot.size / spacing));
    std::vector<Row> rows(steps.y + 1);
    for (int row = 0; row <= steps.y; ++row) {
        for (int column = 0; column <= steps.x; ++column) {
            const Vec2 unit = Vec2(column, row) / Vec2(steps);
            rows[row].push_back(make(plot.toWorld((unit - 0.5f) * plot.size), unit));
        }
    }
    sheet(look, rows);
}

Vertex Surfaces::draped(Vec2 point, float lift, float tile, Color color) const {
    return {plan.ground(point) + kUp * lift, plan.groundNormal(point), point / tile,
            toRgba8(color)};
}

}  // namespace tamrin
