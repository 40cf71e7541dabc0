/*
 * Turns a finished plan into objects in a scene. `assetsOf` makes the heavy meshes once and hands
 * them out again while the same map is rebuilt; the `add` functions then hang ground, surfaces,
 * scenery, lamps, walls and trigger zones under the parent. Scenery is drawn through one shared
 * batch. Small things and plants collide through merged meshes, while buildings and roadside
 * things get colliders of their own. The plan's layout and placements are read and not changed;
 * just its handle on the assets is updated.
 */
#include "content/maps/kit/map_builder.h"

#include "content/art/kit/mesh_builder.h"
#include "content/art/vehicles/vehicles.h"
#include "content/maps/kit/planning.h"
#include "content/maps/kit/surfaces.h"
#include "content/maps/kit/wayside.h"
#include "content/weather/weather.h"
#include "data/tags.h"
#include "platform/navigation/navigation.h"
#include "platform/physics/collider.h"
#include "platform/render/static_batch.h"
#include "world/weather/water.h"

namespace tamrin {

// What does not depend on `MapOptions`, so that builds of one plan with different options can
// share it.
struct MapAssets {
    std::shared_ptr<const TerrainData> terrain;
    std::vector<std::pair<Look, MeshPtr>> surfaces;
    MeshPtr clutter;  ///< the collision shapes of fences and small things
    MeshPtr trunks;
    MeshPtr tracks;  ///< unpaved roads, for navigation
};

namespace {

/// Trees that are not drawn are not in the way either.
class TrunksFollowFoliage : public Component {
public:
    WIRE(Terrain, terrain);
    WIRE(Object, trunks);

    // Looked up each frame, so a change to the terrain's setting takes effect while the map is
    // running.
    void onFrame() override { setShown(trunks, terrain->drawTreesAndFoliage); }
};

const SceneryModel& modelOf(const Placement& thing, const MapPlan& plan) {
    return sceneryModel(thing.kind, thing.variant, plan.layout.snowy);
}

// Adds a box without its underside, which nothing on the ground can hit. The bits of a corner's
// number are its x, y and z, so corner 5 is at high x, low y and high z.
void appendBox(Mesh& mesh, const Mat4& unitCubeToWorld) {
    constexpr std::uint32_t kWallsAndTop[]{0, 2, 3, 0, 3, 1, 5, 7, 6, 5, 6, 4, 4, 6, 2,
                                           4, 2, 0, 1, 3, 7, 1, 7, 5, 2, 6, 7, 2, 7, 3};
    // The indices go in before the vertices, while the vertex count is still the number of this
    // box's first corner.
    for (const std::uint32_t corner : kWallsAndTop)
        mesh.indices.push_back(corner + std::uint32_t(mesh.vertices.size()));
    for (int corner = 0; corner < 8; ++corner)
        mesh.vertices.push_back(
            {unitCubeToWorld * Vec4(Vec3(corner & 1, corner >> 1 & 1, corner >> 2) - 0.5f, 1)});
}

void appendColliders(Mesh& mesh, const Placement& thing, const SceneryModel& model) {
    // Applied from right to left: the unit cube becomes the model's box, which then goes to where
    // the thing stands.
    for (const SceneryModel::Box& box : model.colliders)
        appendBox(mesh, thing.matrix() * transformOf(box.centre, box.rotation, box.size));
}

/// Three walls are enough to stop a car, and there are tens of thousands of trees.
void appendTrunk(Mesh& mesh, const Placement& tree, float radius) {
    // Builds a tall pyramid: three corners half a metre below the ground and a tip 12 m up. A
    // triangle's sides lie at half the distance of its corners, so with a radius of 1 the corners
    // are at 1.4 and the walls at 0.7.
    const auto first = std::uint32_t(mesh.vertices.size());
    for (std::uint32_t side = 0; side < 3; ++side) {
        mesh.vertices.push_back(
            {tree.position +
             atHeight(directionOf(120.f * float(side)) * radius * 1.4f * tree.scale.x, -0.5f)});
        // `first + 3` is the tip, which is added after the loop.
        mesh.indices.insert(mesh.indices.end(), {first + side, first + (side + 1) % 3, first + 3});
    }
    mesh.vertices.push_back({tree.position + kUp * 12.f});
}

// Lays a ribbon of quads along unpaved roads and a quad over each unpaved yard. Paved ones are
// left out because `addSurfaces` passes their drawn meshes to navigation.
Mesh tracksOf(const MapPlan& plan) {
    MeshBuilder mesh;
    for (const RoadLink& link : plan.roads.links) {
        if (standardOf(link.kind).paved) continue;
        const float width = standardOf(link.kind).outerWidth();
        // Both edges take the height of the road's own point, so the ribbon is level from side to
        // side.
        const auto at = [&](size_t n, float offset) {
            return atHeight(link.line.beside(link.line.alongAt(n), offset),
                            link.line.points()[n].y);
        };
        for (size_t n = 1; n < link.line.size(); ++n)
            mesh.quad(at(n - 1, -width), at(n, -width), at(n, width), at(n - 1, width));
    }
    for (const Yard& yard : plan.yards) {
        const auto at = [&](float x, float y) {
            return atHeight(yard.plot.toWorld(yard.plot.size * Vec2(x, y) / 2.f), yard.height);
        };
        // Relies on the order of `Surface`, where dirt and grass come last.
        if (yard.surface >= Surface::Dirt) mesh.quad(at(-1, -1), at(-1, 1), at(1, 1), at(1, -1));
    }
    return mesh.build();
}

MapAssets makeAssets(const MapPlan& plan) {
    MapAssets assets;
    TerrainData terrain = terrainOf(plan);
    terrain.grass = groundMaterials().GRAAZ_MAT;
    terrain.grassSheen = groundMaterials().GRASS_COLOR;
    assets.terrain = std::make_shared<const TerrainData>(std::move(terrain));

    // The three calls below all add to the same set of meshes, so they must be done before the
    // meshes are moved out.
    Surfaces surfaces(plan);
    paveRoads(surfaces);
    raiseStructures(surfaces);
    pourWater(surfaces);
    for (auto& [key, mesh] : surfaces.meshes)
        assets.surfaces.emplace_back(key.look, shareMesh(std::move(mesh)));

    Mesh clutter, trunks;
    // Buildings are skipped because `addThings` gives them colliders, and they would otherwise
    // collide twice.
    for (const Placement& thing : plan.things)
        if (!isBuilding(thing.kind)) appendColliders(clutter, thing, modelOf(thing, plan));
    for (const Placement& plant : plan.plants) {
        const SceneryModel& model = modelOf(plant, plan);
        // The edge walls stand at this margin, so a car cannot get to the plants beyond it.
        if (planning::beyondEdge(plan.layout, planOf(plant.position)) > kEdgeMargin) continue;
        // Plants without a trunk use the boxes of their model.
        if (model.trunkRadius > 0) appendTrunk(trunks, plant, model.trunkRadius);
        else appendColliders(trunks, plant, model);
    }
    assets.clutter = shareMesh(std::move(clutter));
    assets.trunks = shareMesh(std::move(trunks));
    assets.tracks = shareMesh(tracksOf(plan));
    return assets;
}

/// Only the latest map's are kept, so that memory does not grow with each map visited.
const MapAssets& assetsOf(const MapPlan& plan) {
    // The plan's own handle does not keep the assets alive. It expires when another map takes over
    // `latest`, so a handle that is still alive refers to `latest`. The returned reference is good
    // until another map's assets are asked for.
    static std::shared_ptr<MapAssets> latest;
    if (plan.assets.expired()) {
        // Let go before the new ones are made, so that two maps' assets are not held at once.
        latest.reset();
        plan.assets = latest = std::make_shared<MapAssets>(makeAssets(plan));
    }
    // The terrain holds two materials that belong to the running engine, so a new engine needs its
    // own.
    if (latest->terrain->grass != groundMaterials().GRAAZ_MAT) {
        // Works on a copy, because objects built earlier may still share the old data.
        auto terrain = std::make_shared<TerrainData>(*latest->terrain);
        terrain->grass = groundMaterials().GRAAZ_MAT;
        terrain->grassSheen = groundMaterials().GRASS_COLOR;
        latest->terrain = terrain;
    }
    return *latest;
}

void addGround(Object& parent, const MapPlan& plan, const MapAssets& assets) {
    // The terrain starts at the corner of the height raster, and its zero height is the layout's
    // `terrainOriginY`.
    Object& ground =
        parent.addChild("terrain", atHeight(plan.heights.origin, plan.layout.terrainOriginY));
    auto& terrain = ground.add<Terrain>(assets.terrain);
    ground.add<TerrainCollider>(assets.terrain).material = terrainPhysicMaterial();

    // An object of its own, so that hiding the trunks leaves the ground in place.
    Object& trunks = parent.addChild("trunks");
    trunks.layer = kTreeLayer;
    // A map without plants gives an empty mesh, which gets no collider.
    if (!assets.trunks->indices.empty()) trunks.add<MeshCollider>(assets.trunks);
    auto& follower = ground.add<TrunksFollowFoliage>();
    follower.terrain = terrain;
    follower.trunks = trunks;
}

void addSurfaces(Object& parent, const MapPlan& plan, const MapAssets& assets) {
    constexpr float kKerbDistance = 130, kPaintDistance = 170;
    // Fetched once, so that the pieces of road share one material.
    const MaterialPtr road = materialOf(Look::Asphalt, plan.layout.snowy);
    for (const auto& [look, mesh] : assets.surfaces) {
        Object& piece = parent.addChild(look == Look::Asphalt ? "road"
                                        : look == Look::Water ? "water"
                                                              : "surface");
        // Water is handed over whole and gets no ordinary renderer or collider here.
        if (look == Look::Water) {
            addWater(piece, mesh);
            continue;
        }
        auto& renderer = piece.add<MeshRenderer>(
            mesh, look == Look::Asphalt ? road : materialOf(look, plan.layout.snowy));
        renderer.castsShadow = look == Look::Concrete;
        // Kerbs and paint are too slight to see from afar. Other looks keep the renderer's own
        // distance.
        if (look == Look::Kerb || look == Look::Markings)
            renderer.drawDistance = look == Look::Kerb ? kKerbDistance : kPaintDistance;
        // Relies on the order of `Look`: markings and whatever follows them are not solid.
        if (look < Look::Markings) piece.add<MeshCollider>(mesh);
        // Kerbs and concrete are solid but are not offered to navigation as ground to drive on.
        if (look == Look::Asphalt || look == Look::Paving || look == Look::Gravel)
            addNavigableSurface(mesh);
    }
    addNavigableSurface(assets.tracks);
}

/// Small things vanish sooner.
BatchOptions batchingOf(const SceneryModel& model) {
    // Goes by the model's unscaled height: 1 m is drawn up to 80 m away, 2 m up to 130, and from 3
    // m upwards there is in effect no limit.
    return {.drawDistance = model.size.y < 1.4f ? 80 : model.size.y < 3 ? 130 : 1e9f};
}

// Draws every thing through the batch. `ownColliders` is false for `plan.things`, whose small ones
// are already in the clutter mesh, and true for roadside things, which are not.
void addThings(Object& parent, StaticBatch& batch, const MapPlan& plan,
               const std::vector<Placement>& things, bool ownColliders) {
    for (const Placement& thing : things) {
        const SceneryModel& model = modelOf(thing, plan);
        addToBatch(batch, model, thing.matrix(), batchingOf(model));
        if (ownColliders || isBuilding(thing.kind))
            addColliders(parent.addChild(isBuilding(thing.kind) ? "building" : "furniture",
                                         thing.position, yaw(thing.heading)),
                         model);
    }
}

void addParkedCars(Object& parent, StaticBatch& batch, const MapPlan& plan) {
    constexpr float kDrawDistance = 90;
    // Seeded from the layout, so a map shows the same cars each time. A further draw inside the
    // loop would change the cars that come after it.
    Random random(plan.layout.seed);
    for (const Plot& bay : plan.parkedCars) {
        const Vehicle vehicle = random.pick(kSmallVehicles);
        const ParkedVehicle car = parkedVehicle(vehicle);
        // The car is first turned to its bay and then tilted to the slope. The lift puts it just
        // above the paving.
        Object& object =
            parent.addChild("parked car", plan.ground(bay.centre) + kUp * (kPavingLift + 0.02f),
                            rotationBetween(kUp, plan.groundNormal(bay.centre)) * yaw(bay.heading));
        // The body takes a random colour, and the trim keeps its own.
        batch.add(car.body, car.bodyMaterial, object.worldMatrix(),
                  {.drawDistance = kDrawDistance, .tint = random.pick(vehicleColors())});
        batch.add(car.trim, car.trimMaterial, object.worldMatrix(),
                  {.drawDistance = kDrawDistance});
        object.add<BoxCollider>(vehicleSize(vehicle).size, vehicleSize(vehicle).centre);
    }
}

void addLamps(Object& parent, const MapPlan& plan, const MapOptions& options) {
    LampField& field = addStreetLamps(parent);
    for (const std::vector<Placement>* things : {&plan.things, &plan.roadside}) {
        // Without the roadside things there are no posts, so their lights are left out too.
        if (things == &plan.roadside && !options.fixedRoadside) continue;
        for (const Placement& thing : *things) {
            const std::optional<Vec3>& bulb = modelOf(thing, plan).lamp;
            // The light reaches 1.7 times as far as the bulb is high, within 6 to 16 m: a bulb at
            // 5 m lights 8.5 m.
            if (bulb)
                field.lamps.push_back({.position = thing.matrix() * Vec4(*bulb, 1),
                                       .radius = clamp(bulb->y * 1.7f, 6, 16)});
        }
    }
}

// Closes the map with four tall boxes whose inner faces lie `kEdgeMargin` outside the driven part.
void addEdgeWalls(Object& parent, const MapLayout& layout) {
    constexpr float kThickness = 20, kHeight = 600;
    const Vec2 centre = (layout.low + layout.high) / 2.f,
               inner = layout.high - layout.low + 2 * kEdgeMargin;
    for (const Vec2 out : {Vec2{1, 0}, Vec2{-1, 0}, Vec2{0, 1}, Vec2{0, -1}}) {
        // `out` is 1 along one axis, where the wall takes its thickness, and 0 along the other,
        // where it takes the full length. With an inner size of 1000 that is 20 by 1040, which
        // closes the corners.
        const Vec2 size = glm::mix(inner + 2 * kThickness, Vec2(kThickness), glm::abs(out));
        parent
            .addChild("edge",
                      atHeight(centre + out * (inner + kThickness) / 2.f, layout.baseHeight))
            .add<BoxCollider>(atHeight(size, kHeight));
    }
}

void addDirtZones(Object& parent, const MapPlan& plan) {
    for (const Mud& mud : plan.layout.mud) {
        Object& zone = parent.addChild("mud", plan.ground(mud.at));
        // Smaller than the patch, so that brushing its rim does not count: a radius of 12 triggers
        // at 10.2.
        zone.add<SphereCollider>(mud.radius * 0.85f).setTrigger(true);
        zone.add<DIRT_ZONE>();
    }
}

/// The stretch of a road that runs through the water of a ford, by distance along its link.
struct Wading {
    int link = -1;
    float from = 0, to = -1;  ///< none while `to` is below `from`
    float level = 0;
};

// Walks the nearest road in 1 m steps, up to 60 m either way, and notes the first and last points
// in open water. With water at 95 to 104 m along, `from` is 95 and `to` is 104. A dry gap between
// two wet stretches is counted in.
Wading wadingAt(const MapPlan& plan, const Ford& ford) {
    constexpr float kReach = 60, kStep = 1;  // metres
    const RoadPoint near = plan.roads.nearest(ford.at);
    const Polyline& road = plan.roads.links[near.link].line;
    Wading wading{.link = near.link};
    const float first = std::max(0.f, near.along - kReach),
                end = std::min(road.length(), near.along + kReach);
    for (int step = 0; first + kStep * float(step) < end; ++step) {
        const float along = first + kStep * float(step);
        const Shore& shore = plan.shores.nearest(planOf(road.at(along)));
        // Ice is driven on, so it does not count as wading.
        if (shore.distance > 0 || shore.frozen) continue;
        // True just at the first wet point; later ones move `to` alone.
        if (wading.to < wading.from) wading.from = along;
        wading.to = along;
        wading.level = shore.level;
    }
    return wading;
}

/// What turns the normal (-y, x) of a road heading along `road` downstream: 1 or -1.
float downstreamSign(const MapLayout& layout, Vec2 point, Vec2 road) {
    // The direction comes from the nearest piece of any river, taking its points as listed from
    // source to mouth. Without rivers the sign stays 1.
    float nearest = 1e9f, sign = 1;
    for (const River& river : layout.rivers)
        for (size_t i = 0; i + 1 < river.points.size(); ++i) {
            const Vec2 from = river.points[i].at, to = river.points[i + 1].at;
            // The lower bound avoids dividing by zero where two river points coincide.
            const float t = glm::clamp(
                glm::dot(point - from, to - from) / glm::max(glm::dot(to - from, to - from), 1e-6f),
                0.f, 1.f);
            const float distance = glm::distance(point, glm::mix(from, to, t));
            if (distance >= nearest) continue;
            nearest = distance;
            sign = glm::dot(Vec2(-road.y, road.x), to - from) < 0 ? -1.f : 1.f;
        }
    return sign;
}

/// A level sheet whose edges fade out over `fade` metres, centred on the origin.
MeshPtr fadedSheet(Vec2 half, float fade, Vec2 metresPerTile) {
    // Builds a grid of four by four points whose outer ring is transparent and whose inner four
    // are opaque. With a half size of 10 and a fade of 3 the lines lie at -10, -7, 7 and 10.
    MeshBuilder mesh;
    const auto at = [&](int i, float halfSize) {
        return std::array{-halfSize, fade - halfSize, halfSize - fade, halfSize}[i];
    };
    std::array<std::array<std::uint32_t, 4>, 4> grid{};
    for (int row = 0; row < 4; ++row)
        for (int column = 0; column < 4; ++column) {
            const bool edge = row == 0 || row == 3 || column == 0 || column == 3;
            const Vec3 point{at(column, half.x), 0, at(row, half.y)};
            // The colour applies to the vertices added after it, so it has to be set first.
            mesh.color(kWhite.withAlpha(edge ? 0 : 1));
            // u grows against +z, so that the scrolled foam runs along +z.
            grid[row][column] =
                mesh.vertex(point, kUp, {-point.z / metresPerTile.y, point.x / metresPerTile.x});
        }
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 3; ++column)
            mesh.index(grid[row][column], grid[row + 1][column + 1], grid[row][column + 1])
                .index(grid[row][column], grid[row + 1][column], grid[row + 1][column + 1]);
    return mesh.share();
}

/// Foam running across the road at each ford, so that a ford reads as a stream and not a pool.
void addCurrents(Object& parent, const MapPlan& plan) {
    // Metres: the stream runs one tile's length a second.
    const Vec2 kTile{3.6f, 2.2f};  // across the stream, along it
    constexpr float kFade = 3, kAboveWater = 0.03f;
    for (const Ford& ford : plan.layout.fords) {
        const Wading wading = wadingAt(plan, ford);
        // No open water was found near the ford, so there is nothing to run.
        if (wading.to < wading.from) continue;
        const RoadLink& link = plan.roads.links[wading.link];
        const float middle = (wading.from + wading.to) / 2;
        const Vec2 along = link.line.directionAt(middle), centre = planOf(link.line.at(middle));
        // The road's normal, turned round if it points upstream.
        const Vec2 flow = Vec2(-along.y, along.x) * downstreamSign(plan.layout, centre, along);
        // Local x runs along the road, z down the stream.
        const Vec2 half{(wading.to - wading.from) / 2 + 1, standardOf(link.kind).outerWidth() + 3};
        // Raised 3 cm, so that the foam does not fight with the water's surface.
        Object& current = parent.addChild("current", atHeight(centre, wading.level + kAboveWater),
                                          yaw(headingOf(flow)));
        addCurrent(current, fadedSheet(half, kFade, kTile));
    }
}

}  // namespace

// Builds the scene for a plan. The options decide whether roadside things appear, together with
// their lights and colliders.
void buildMap(Object& parent, const MapPlan& plan, const MapOptions& options) {
    const MapAssets& assets = assetsOf(plan);
    addGround(parent, plan, assets);
    addSurfaces(parent, plan, assets);

    Object& scenery = parent.addChild("scenery");
    auto& batch = scenery.add<StaticBatch>();
    // One collider serves all the small things, so they need no objects of their own.
    scenery.add<MeshCollider>(assets.clutter);
    addThings(scenery, batch, plan, plan.things, false);
    if (options.fixedRoadside) addThings(scenery, batch, plan, plan.roadside, true);
    addParkedCars(scenery, batch, plan);
    addSignposts(scenery, plan);
    // Wires and marker posts go straight into the batch, without objects under `scenery`.
    addWires(batch, plan);
    addMarkerPosts(batch, plan);
    addSmoke(scenery, plan);

    addLamps(parent, plan, options);
    addEdgeWalls(parent, plan.layout);
    addDirtZones(parent, plan);
    addCurrents(parent, plan);
}

}  // namespace tamrin
