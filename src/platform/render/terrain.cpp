/*
 * Answers questions about the ground under a point: its height, interpolated on the same triangles
 * that are drawn, and the layer weights of its splat cell. World points are first made relative to
 * the terrain object's position. Enabled terrains enter the stage, and the one enabled first is
 * the active one.
 */
#include "platform/render/terrain.h"

#include "platform/render/stage.h"

namespace tamrin {

float HeightField::heightAt(Vec2 local) const {
    if (columns < 2 || rows < 2) return heights.empty() ? 0 : heights[0];
    const float x = clamp(local.x / spacing, 0, columns - 1.f);
    const float z = clamp(local.y / spacing, 0, rows - 1.f);
    // The last sample starts no cell, so a point on the far edge uses the cell before it, with u
    // or v at 1.
    const int column = std::clamp(static_cast<int>(x), 0, columns - 2);
    const int row = std::clamp(static_cast<int>(z), 0, rows - 2);
    const float* near = &heights[static_cast<std::size_t>(row) * columns + column];
    const float* far = near + columns;
    const float u = x - column, v = z - row;
    // Each triangle is a plane through its own three corners. On the shared diagonal, u + v = 1,
    // both formulas agree.
    if (u + v <= 1) return near[0] + (near[1] - near[0]) * u + (far[0] - near[0]) * v;
    return far[1] + (far[0] - far[1]) * (1 - u) + (near[1] - far[1]) * (1 - v);
}

float Terrain::sampleHeight(Vec3 worldPoint) const {
    return data->field.heightAt(planOf(worldPoint - object().position()));
}

std::array<float, TerrainData::kMostLayers> Terrain::weightsAt(Vec3 worldPoint) const {
    std::array<float, TerrainData::kMostLayers> weights{};
    if (data->splat.empty()) return weights;
    const HeightField& field = data->field;
    const Vec2 share = planOf(worldPoint - object().position()) /
                       (Vec2{field.columns - 1, field.rows - 1} * field.spacing);
    const auto cellOf = [](float at, int count) {
        // A share of exactly 1 would give `count`, one past the end: with 64 cells, 64 becomes 63.
        return std::clamp(static_cast<int>(clamp01(at) * count), 0, count - 1);
    };
    const auto& cell = data->splat[static_cast<std::size_t>(cellOf(share.y, data->splatRows)) *
                                       data->splatColumns +
                                   cellOf(share.x, data->splatColumns)];
    std::ranges::transform(cell, weights.begin(),
                           [](std::uint8_t weight) { return weight / 255.f; });
    return weights;
}

void Terrain::onEnable() { render::enterStage(this); }
void Terrain::onDisable() { render::leaveStage(this); }

Terrain* activeTerrain() {
    const auto& terrains = render::onStage<Terrain>();
    return terrains.empty() ? nullptr : terrains.front();
}

}  // namespace tamrin
