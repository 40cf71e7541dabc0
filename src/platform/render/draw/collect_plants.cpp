/*
 * Draws each terrain's plants as meshes near the eye and as flat cards beyond, and in shadow
 * passes as cards throughout. Plants are filed once in a grid kept for the terrain; plantsSeen()
 * looks through the cells near the view and sorts what it finds by distance, and collectPicture()
 * or collectShadows() adds them to the list. The cards come from a PlantCards kept for the same
 * terrain, which refreshPlantCards() updates beforehand. Cards gather as quads until
 * collectPlants() ends them with that terrain's card texture.
 */
#include <cstddef>

#include "platform/render/draw/collect.h"
#include "platform/render/draw/mesh_cache.h"
#include "platform/render/draw/per_terrain.h"
#include "platform/render/draw/plant_cards.h"
#include "platform/render/draw/quality.h"
#include "platform/render/stage.h"

namespace tamrin::render {
namespace {

constexpr float kCellSize = 32;  ///< metres
constexpr float kWidestPlant = 12;
/// In a thick wood only the nearest trees are meshes, however many are within the quality level's
/// reach.
constexpr int kMostMeshTriangles = 14000;

/// A terrain's plants by cell of the ground plan.
struct PlantGrid {
    // Adding 1 before the fraction is cut off leaves room for a last partial cell: 100 m / 32 + 1
    // = 4.125 gives 4. The cells point into the terrain's plant list, which must not be
    // reallocated while the grid is kept.
    explicit PlantGrid(const Terrain& terrain)
        : origin(planOf(terrain.object().position())),
          count(extentOf(terrain.data->field) / kCellSize + 1.f),
          cells(static_cast<std::size_t>(count.x) * count.y) {
        for (const Plant& plant : terrain.data->plants) {
            const auto cell = glm::clamp(glm::ivec2{(planOf(plant.position) - origin) / kCellSize},
                                         glm::ivec2{0}, count - 1);
            cells[cell.y * count.x + cell.x].push_back(&plant);
        }
    }

    Vec2 origin;
    glm::ivec2 count;
    std::vector<std::vector<const Plant*>> cells;
};

struct SeenPlant {
    float distance;
    const Plant* plant;
};

/// Nearest first.
std::vector<SeenPlant> plantsSeen(const Terrain& terrain, const PlantCards& cards,
                                  const View& view) {
    const PlantGrid& grid = keptFor<PlantGrid>(terrain);
    std::vector<SeenPlant> seen;
    // Cells hold plants by their foot, so the reach is widened for crowns that lean into view from
    // outside it.
    forCellsNear(planOf(view.eye) - grid.origin, view.reach + kWidestPlant, kCellSize, grid.count,
                 [&](glm::ivec2 cell) {
                     for (const Plant* plant : grid.cells[cell.y * grid.count.x + cell.x]) {
                         const PlantCards::Card& card = cards[plant->kind];
                         const float half = card.top / 2 * plant->scale;
                         if (view.sees(plant->position + kUp * half,
                                       std::max(half, card.halfWidth * plant->scale) * 1.2f))
                             seen.push_back({glm::distance(plant->position, view.eye), plant});
                     }
                 });
    std::ranges::sort(seen, {}, &SeenPlant::distance);
    return seen;
}

void addCard(DrawList& list, const Plant& plant, const PlantCards::Card& card, Vec3 across,
             Vec3 up) {
    // The whole part of the heading picks the mirroring, 37 being flipped and 38 not, so that one
    // picture gives two shapes of plant.
    const float mirror = static_cast<int>(plant.heading) % 2 ? -1 : 1;
    list.addQuad(plant.position + up * ((card.top + card.bottom) / 2 * plant.scale),
                 across * (card.halfWidth * plant.scale * mirror),
                 up * ((card.top - card.bottom) / 2 * plant.scale), kWhite, card.uv);
}

void addMesh(DrawList& list, const Plant& plant, const PlantKind& kind) {
    const Mat4 transform = transformOf(plant.position, yaw(plant.heading), Vec3{plant.scale});
    // Cards take no shadows, so neither do the meshes that they turn into.
    list.add({.mesh = &meshCache().uploaded(kind.mesh),
              .material = kind.material.get(),
              .bounds = transformed(meshCache().boundsOf(kind.mesh), transform),
              .transform = transform,
              .takesShadows = false});
}

void collectPicture(DrawList& list, const Terrain& terrain, const PlantCards& cards,
                    const View& view) {
    int triangles = 0;
    for (const auto& [distance, plant] : plantsSeen(terrain, cards, view)) {
        const PlantKind& kind = terrain.data->plantKinds[plant->kind];
        // Goes on rather than stops, since a farther plant may be of a kind with a longer
        // drawDistance.
        if (distance > kind.drawDistance * quality().detailReach) continue;
        // The nearest plants spend the budget first, which needs the sorted order. It is checked
        // before adding, so at 13900 triangles a tree of 900 still becomes a mesh.
        if (distance < quality().treeMeshReach && triangles < kMostMeshTriangles) {
            triangles += kind.mesh->indices.size() / 3;
            addMesh(list, *plant, kind);
            continue;
        }
        // A unit ray, so ray.y is the sine of its slope and the -0.5 below means looking down by
        // more than 30 degrees.
        const Vec3 ray = (plant->position - view.eye) / distance;
        const Vec3 across = unitOrZero(glm::cross(kUp, ray));
        // Seen from high above, a card leans back rather than thin to a line.
        addCard(list, *plant, cards[plant->kind], across,
                ray.y < -0.5f ? glm::cross(ray, across) : kUp);
    }
}

void collectShadows(DrawList& list, const Terrain& terrain, const PlantCards& cards,
                    const View& fromSun) {
    // No limit by drawDistance here, and the cards stand square to the sun's view, whose right
    // they span.
    for (const SeenPlant& seen : plantsSeen(terrain, cards, fromSun))
        addCard(list, *seen.plant, cards[seen.plant->kind], fromSun.right, kUp);
}

bool hasPlants(const Terrain& terrain) {
    return terrain.drawTreesAndFoliage && !terrain.data->plants.empty();
}

}  // namespace

void refreshPlantCards(const Lighting& lighting) {
    for (const Terrain* terrain : onStage<Terrain>())
        if (hasPlants(*terrain)) keptFor<PlantCards>(*terrain).refresh(lighting);
}

void collectPlants(DrawList& list, const View& view, Purpose purpose) {
    static const Material kCard{.blend = Blend::Cutout, .lit = false, .doubleSided = true};
    for (const Terrain* terrain : onStage<Terrain>()) {
        if (!hasPlants(*terrain)) continue;
        const PlantCards& cards = keptFor<PlantCards>(*terrain);
        (purpose == Purpose::Picture ? collectPicture : collectShadows)(list, *terrain, cards,
                                                                        view);
        list.endQuads({.material = &kCard, .cards = cards.texture()});
    }
}

}  // namespace tamrin::render
