/*
 * Builds the meshes of bridges, tunnels, humps and water and hands them to the shared Surfaces,
 * sorted by look. Solid parts are gathered in a MeshBuilder, while ground-hugging parts are sheets
 * whose vertices come from a height function given for each point. The plan is only read, so its
 * ground heights, shores and roads must be settled beforehand.
 */
#include "content/art/kit/mesh_builder.h"
#include "content/maps/kit/carriageway.h"
#include "content/maps/kit/planning.h"

namespace tamrin {
namespace {

// All in metres.

constexpr float kTurfTile = 8;

void raiseBridge(Surfaces& surfaces, const RoadLink& link, RoadLink::Span span) {
    constexpr float kBay = 3, kDeck = 0.9f, kRail = 1.05f;
    constexpr int kBaysPerPier = 4;
    const RoadStandard& standard = standardOf(link.kind);
    const Color steel = standard.paved ? rgb(0x4f86b8) : rgb(0x9a7448);
    // Rounds down and adds one, so there is at least one bay and none is longer than 3 metres: a
    // span of 20 gives 7 bays of 2.86.
    const int bays = int((span.to - span.from) / kBay) + 1;
    const auto at = [&](int bay, float offset, float rise) {
        const float along = lerp(span.from, span.to, float(bay) / float(bays));
        return atHeight(link.line.beside(along, offset), link.line.at(along).y + rise);
    };
    const float edge = standard.outerWidth() + 0.1f;
    MeshBuilder mesh;
    mesh.worldUv(3);
    std::vector<Surfaces::Row> roadway;
    for (int bay = 0; bay <= bays; ++bay) {
        // Gathered for every bridge, but laid only on unpaved ones, at the end.
        roadway.push_back(
            {{at(bay, -edge, 0), kUp, {0, bay * 0.4f}}, {at(bay, edge, 0), kUp, {1, bay * 0.4f}}});
        // Deck and rails join the previous bay to this one, so the first has nothing to join. The
        // deck is lowered by half its thickness and 12 centimetres more, which keeps its top under
        // the roadway.
        if (bay > 0)
            mesh.color(kWhite.shaded(0.8f))
                .beam(at(bay - 1, 0, -0.12f - kDeck / 2), at(bay, 0, -0.12f - kDeck / 2),
                      {2 * edge + 0.5f, kDeck});
        for (const float x : {-edge, edge}) {
            const bool end = bay == 0 || bay == bays;
            mesh.color(end ? kWhite : steel)
                .box(at(bay, x, 0.3f), end ? Vec3{0.6f, 2, 0.6f} : Vec3{0.14f, 1.5f, 0.14f});
            // Piers stand at bays 2, 6, 10 and so on, which keeps them off the near end. They
            // reach 11 metres below the road, so they hold only over ground less deep than that.
            if (bay % kBaysPerPier == 2)
                mesh.color(kWhite.shaded(0.75f))
                    .cylinder(at(bay, x * 0.65f, -11), at(bay, x * 0.65f, -0.5f), 0.6f, 8);
            if (bay == 0) continue;
            mesh.color(kWhite).beam(at(bay - 1, x, 0.1f), at(bay, x, 0.1f), {0.4f, 0.7f});
            for (const float rise : {kRail, kRail - 0.3f})
                mesh.color(steel).beam(at(bay - 1, x, rise), at(bay, x, rise), {0.1f, 0.1f});
        }
    }
    surfaces.add(Look::Concrete, mesh.mesh());
    if (!standard.paved) surfaces.sheet(Look::Earth, roadway);
}

/// Covers the cutting that the road runs in with a hill, which ends in a wall at the mouth.
void raiseTunnel(Surfaces& surfaces, const Tunnel& tunnel) {
    constexpr float kSpacing = 2;
    const MapPlan& plan = surfaces.plan;
    const Plot hill = planning::plotOf(tunnel);
    // The height at the mouth is the zero of everything built below.
    const float floor = plan.groundHeight(tunnel.mouth);
    const auto hillAt = [&](Vec2 point) { return planning::hillOver(tunnel, plan, point); };
    surfaces.cover(Look::Turf, hill, 2 * kSpacing, [&](Vec2 point, Vec2) {
        // The slope comes from the change over one metre along x and z. Ground rising to the east
        // gives a negative x, so the normal leans west.
        const Vec3 normal{hillAt(point) - hillAt(point + Vec2(1, 0)), 1,
                          hillAt(point) - hillAt(point + Vec2(0, 1))};
        return Vertex{atHeight(point, hillAt(point)), glm::normalize(normal), point / kTurfTile};
    });

    MeshBuilder mesh;
    // From here on, coordinates are relative to the mouth: x across, y above the floor and z into
    // the hill.
    mesh.translate(atHeight(tunnel.mouth, floor))
        .rotate({0, tunnel.heading, 0})
        .worldUv(4)
        .color(kWhite);
    const auto topAt = [&](float x) {
        // Follows the hill's front edge and stands 0.3 metres above it, so that the turf ends
        // behind the wall.
        return Vec2{x, hillAt(hill.toWorld({x, -hill.size.y / 2})) - floor + 0.3f};
    };
    const float left = -hill.size.x / 2;
    for (int slice = 0; left + kSpacing * float(slice) < hill.size.x / 2; ++slice) {
        const float x = left + kSpacing * float(slice);
        // A slice whose middle falls within the tunnel starts at the roof and leaves the opening;
        // the others go 6 metres below the floor so that no gap shows under the wall.
        const float bottom = std::abs(x + kSpacing / 2) < kTunnelHalfWidth ? kTunnelHeight : -6;
        mesh.extrude({{x, bottom}, topAt(x), topAt(x + kSpacing), {x + kSpacing, bottom}}, -0.3f,
                     0.3f);
    }
    // Starts before the mouth, so it is already about 0.07 dark at the entrance. It is half dark
    // at 17 metres and fully dark at 42.
    const auto darknessAt = [](float depth) { return glm::smoothstep(-8.f, 42.f, depth); };
    for (int bay = 0; 2 * kSpacing * float(bay) < kTunnelLength; ++bay) {
        const float z = 2 * kSpacing * float(bay);
        // The extra 0.3 metres is half the thickness of the portal wall, so the lining begins at
        // its inner face.
        const float middle = z + kSpacing + 0.3f;
        mesh.color(kWhite.shaded(0.7f * (1 - darknessAt(z))));
        mesh.panel({0, kTunnelHeight, middle}, {2 * kTunnelHalfWidth, 2 * kSpacing}, -kUp);
        for (const float hand : {-1.f, 1.f})
            mesh.panel({hand * kTunnelHalfWidth, 3, middle}, {2 * kSpacing, kTunnelHeight + 2},
                       -hand * kRight);
    }
    // Closes the far end: 4 metres thick and centred 2 metres past the length, its near face lies
    // exactly at the end of the tunnel.
    mesh.color(kBlack).box({0, 3, kTunnelLength + 2}, {2 * kTunnelHalfWidth, kTunnelHeight + 2, 4});
    surfaces.add(Look::Concrete, mesh.mesh());

    const Plot inside{tunnel.mouth + directionOf(tunnel.heading) * (kTunnelLength / 2),
                      {2 * kTunnelHalfWidth, kTunnelLength},
                      tunnel.heading};
    // Darkens the road in step with the walls, from an opacity of about 0.35 at the mouth to 1
    // deep inside.
    surfaces.cover(Look::Shade, inside, 4, [&](Vec2 point, Vec2 unit) {
        return surfaces.draped(point, kPavingLift + 0.03f, 1,
                               kWhite.withAlpha(0.3f + 0.7f * darknessAt(unit.y * kTunnelLength)));
    });
}

void raiseHump(Surfaces& surfaces, const Hump& hump) {
    const auto riseAt = [&](Vec2 point) {
        // 0 on the centre lines and 1 at the edges, along each axis of the plot.
        const Vec2 share = glm::abs(hump.plot.toLocal(point)) / (hump.plot.size / 2.f);
        // Steepest at the crest, which throws a car best and meets the road without a knock.
        const float profile = std::pow(clamp01((1 - share.y) * 1.08f), 1.35f);
        // A hump of height 1 peaks at 1.02. At the edges the product is 0 and only -0.03 is left,
        // which sinks the rim under the ground and hides the seam. The flanks begin to fall at
        // 0.62 of the half width.
        return (hump.height + 0.05f) * profile * (1 - glm::smoothstep(0.62f, 1.f, share.x)) - 0.03f;
    };
    // The ruts are 2 metres narrower on each side and lie 4 centimetres above the earth, so that
    // the two sheets do not fight for the same depth.
    surfaces.cover(Look::Ruts, {hump.plot.centre, hump.plot.size - Vec2(4, 0), hump.plot.heading},
                   1, [&](Vec2 point, Vec2 unit) {
                       Vertex vertex =
                           surfaces.draped(point, riseAt(point) + 0.04f, 1,
                                           kWhite.shaded(1 - 0.4f * riseAt(point) / hump.height));
                       vertex.uv = unit;
                       return vertex;
                   });
    surfaces.cover(Look::Earth, hump.plot, 1, [&](Vec2 point, Vec2) {
        const float rise = riseAt(point);
        Vertex vertex =
            surfaces.draped(point, rise, kTurfTile, kWhite.shaded(1 - 0.3f * rise / hump.height));
        // Draping knows only the ground's slope, so the hump's own is added. Differences are taken
        // over half a metre, and the factor 2 turns them into rise per metre.
        vertex.normal =
            glm::normalize(vertex.normal + 2.f * Vec3{rise - riseAt(point + Vec2(0.5f, 0)), 0,
                                                      rise - riseAt(point + Vec2(0, 0.5f))});
        return vertex;
    });
}

}  // namespace

void raiseStructures(Surfaces& surfaces) {
    for (const RoadLink& link : surfaces.plan.roads.links)
        for (const RoadLink::Span& span : link.bridges) raiseBridge(surfaces, link, span);
    for (const Tunnel& tunnel : surfaces.plan.layout.tunnels) raiseTunnel(surfaces, tunnel);
    for (const Hump& hump : surfaces.plan.humps) raiseHump(surfaces, hump);
}

void pourWater(Surfaces& surfaces) {
    constexpr float kRippleTile = 14, kOpaqueDepth = 0.7f, kUnderBank = 5;
    const MapPlan& plan = surfaces.plan;
    const float step = plan.shores.step;
    plan.shores.everywhere([&](Vec2 corner, size_t i) {
        const Shore& shore = plan.shores.values[i];
        // Water continues up to 5 metres under the bank, so the visible shoreline is wherever the
        // ground rises through the level sheet.
        if (shore.frozen || shore.distance > kUnderBank) return;
        const auto at = [&](float x, float z) {
            const Vec2 point = corner + Vec2(x, z) * step;
            const float depth = shore.level - plan.groundHeight(point);
            // Opacity grows with depth: 0.4 at the very edge, 0.67 at 0.35 metres and 0.94 at 0.7.
            // Texture coordinates come from the world position, so ripples run on from one cell to
            // the next.
            return Vertex{atHeight(point, shore.level), kUp, point / kRippleTile,
                          toRgba8(kWhite.withAlpha(lerp(0.4f, 0.94f, depth / kOpaqueDepth)))};
        };
        surfaces.sheet(Look::Water, {{at(0, 0), at(1, 0)}, {at(0, 1), at(1, 1)}});
    });
    for (const Mud& mud : plan.layout.mud) {
        // The heading is derived from the position, so puddles lie at different angles yet look
        // the same each time the map is built.
        surfaces.cover(Look::Puddle, {mud.at, Vec2(2.5f * mud.radius), mud.at.x * 37}, 2,
                       [&](Vec2 point, Vec2 unit) {
                           Vertex vertex = surfaces.draped(point, 0.04f, 1);
                           vertex.uv = unit;
                           return vertex;
                       });
    }
}

}  // namespace tamrin
