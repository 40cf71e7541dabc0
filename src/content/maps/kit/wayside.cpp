/*
 * Dresses the roadsides from the plan: wires between power poles, marker posts at road edges and
 * jumps, and smoke or flames over chimneys and camp fires. Wires and posts go into the static
 * batch, while smoke and flames become child objects with effects of their own. Materials and post
 * meshes are built on first use and then shared by later calls.
 */
#include "content/maps/kit/wayside.h"

#include "content/art/effects/effects.h"
#include "content/art/kit/mesh_builder.h"
#include "content/art/kit/painter.h"
#include "world/weather/weather_props.h"

namespace tamrin {
namespace {

const MaterialPtr& plainPaint() {
    static const MaterialPtr material = makeMaterial();
    return material;
}

/// A wire is a line on a wide, clear ribbon: from afar it fades, where a thin mesh would break into
/// dots.
const MaterialPtr& wirePaint() {
    static const MaterialPtr material =
        makeMaterial({.mainTexture = paintTexture(32, 32,
                                                  [](Painter& p) {
                                                      // The line fills 3 of the 32 pixel rows, so on a
                                                      // ribbon 0.4 m high the wire looks about 4 cm thick.
                                                      p.rect({0, 14.5f}, {32, 3}, rgb(0x2c3036));
                                                  }),
                      .blend = Blend::Alpha,
                      .lit = false,
                      .doubleSided = true});
    return material;
}

Mesh wiresBetween(const Placement& from, const Placement& to) {
    constexpr int kPieces = 5;
    constexpr float kSag = 0.8f, kHalfRibbon = 0.2f;  // metres
    MeshBuilder mesh;

    // Places of the wires in the pole's own frame: a pair at 8 m and one above the middle. The
    // last component of 1 makes the matrix move the point as well as turn it.
    for (const Vec4 insulator :
         {Vec4{-0.95f, 8, 0, 1}, Vec4{0.95f, 8, 0, 1}, Vec4{0, 8.75f, 0, 1}}) {
        std::vector<Vec3> path;
        for (int piece = 0; piece <= kPieces; ++piece) {
            const float t = float(piece) / kPieces;
            // 4t(1 - t) is 0 at the poles and 1 halfway, so the ends stay on their insulators.
            // With five pieces the lowest points are at t = 0.4 and 0.6, where the wire hangs 0.77
            // m down. The sag doesn't depend on the span.
            path.push_back(Vec3(glm::mix(from.matrix() * insulator, to.matrix() * insulator, t)) -
                           kUp * kSag * 4.f * t * (1 - t));
        }
        const Vec3 up = kUp * kHalfRibbon;
        for (int piece = 0; piece < kPieces; ++piece)
            mesh.quad(path[piece] - up, path[piece] + up, path[piece + 1] + up,
                      path[piece + 1] - up);
    }
    return mesh.build();
}

MeshPtr markerPost(bool snowy) {
    MeshBuilder mesh;
    const float height = snowy ? 1.7f : 0.95f, width = snowy ? 0.07f : 0.13f;
    // The box runs from 0.2 m below the ground to the full height, so the foot stays hidden on a
    // slope.
    mesh.color(rgb(snowy ? 0xe8542a : 0xf4f2ec))
        .box({0, height / 2 - 0.1f, 0}, {width, height + 0.2f, 0.07f}, face::standing);
    // The dark band stands out 6 mm on each side; at the post's own width the two surfaces would
    // coincide and flicker.
    mesh.color(rgb(0x22252a))
        .box({0, height - 0.24f, 0}, {width + 0.012f, 0.22f, 0.082f}, face::walls);
    return mesh.share();
}

}  // namespace

void addWires(StaticBatch& batch, const MapPlan& plan) {
    constexpr float kLongestSpan = 100,
                    kDrawDistance = 60;  // metres
    const Placement* previous = nullptr;
    for (const Placement& pole : plan.things) {
        if (pole.kind != Scenery::PowerPole) continue;
        // Poles are joined in the order of the plan, not by nearness, so poles of one line must
        // follow each other there. A distance of 100 m or more starts a new line.
        if (previous && glm::distance(previous->position, pole.position) < kLongestSpan) {
            // The box reaches 9 m above the higher pole's foot to take in the top wire at 8.75 m.
            const Bounds bounds{glm::min(previous->position, pole.position) - 1.f,
                                glm::max(previous->position, pole.position) + Vec3{1, 9, 1}};
            // The closure copies both poles, so the mesh can be built after this loop has ended.
            batch.addLazy(bounds, [from = *previous, pole] { return wiresBetween(from, pole); },
                          wirePaint(), {.drawDistance = kDrawDistance, .castsShadow = false});
        }
        previous = &pole;
    }
}

void addMarkerPosts(StaticBatch& batch, const MapPlan& plan) {
    constexpr float kOnStraights = 36, kInBends = 13, kBend = 1.f / 280, kDrawDistance = 70;
    static const MeshPtr post = markerPost(false), snowPole = markerPost(true);
    // Jumps get the tall pole in any season, 1 m inside each side of the plot and stretched to
    // about 3.2 m. These posts are given no draw distance.
    for (const Hump& hump : plan.humps)
        for (const float hand : {-1.f, 1.f})
            batch.add(
                snowPole, plainPaint(),
                transformOf(plan.ground(hump.plot.toWorld({hand * (hump.plot.size.x / 2 - 1), 0})),
                            yaw(hump.plot.heading), {2, 1.9f, 2}));
    for (const RoadLink& link : plan.roads.links) {
        if (link.kind != RoadKind::Highway && link.kind != RoadKind::Country &&
            link.kind != RoadKind::Snow)
            continue;
        for (float along = link.open.from + 2; along < link.open.to;) {
            // A bend is a curve with a radius under 280 m.
            const bool bend = std::abs(link.line.curvatureAt(along, 30)) > kBend;
            for (const float hand : {-1.f, 1.f}) {
                const Vec2 at =
                    link.line.beside(along, hand * (standardOf(link.kind).outerWidth() + 0.3f));
                // Each side is judged by itself, so a junction on the left leaves the post on the
                // right in place. The step below is taken either way, which keeps the spacing
                // after a skipped post.
                if (link.onBridge(along) || plan.use.nearest(at) != LandUse::Verge ||
                    (link.kind == RoadKind::Country && !bend))
                    continue;
                batch.add(
                    plan.layout.snowy ? snowPole : post, plainPaint(),
                    transformOf(plan.ground(at), yaw(headingOf(link.line.directionAt(along)))),
                    {.drawDistance = kDrawDistance});
            }
            along += bend ? kInBends : kOnStraights;
        }
    }
}

// Positions from the plan are used unchanged as places within the parent, so the parent has to
// stand unturned at the world's origin.
void addSmoke(Object& parent, const MapPlan& plan) {
    for (const Placement& thing : plan.things) {
        if (thing.kind == Scenery::Chimney)
            effects::chimneySmoke(
                parent.addChild("smoke", thing.position + kUp * sceneryModel(thing.kind).size.y));
        if (thing.kind != Scenery::Campfire) continue;
        Object& flames = parent.addChild("camp fire", thing.position + kUp * 0.2f);
        effects::fire(flames, 0.8f);
        flames.add<fire_control>();
    }
}

}  // namespace tamrin
