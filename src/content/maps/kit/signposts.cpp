#include <map>

#include "content/art/kit/mesh_builder.h"
#include "content/art/kit/painter.h"
#include "content/maps/kit/wayside.h"

namespace tamrin {
namespace {

constexpr Vec2 kNameBoard{3.2f, 1.2f}, kDirectionBoard{4.2f, 1.05f};  // metres, for each line
constexpr float kClearance = 2.1f;                                    // under a board
constexpr Vec2 kLine{384, 96};                                        // pixels
constexpr Color kBlue = rgb(0x1d62c4), kYellow = rgb(0xffe07a);

/// Both languages, as road signs have them.
void paintName(Painter& p, const NamedPlace& place, Vec2 centre, float width) {
    p.text(place.russian, centre - Vec2(0, 15), {.size = 36, .maxWidth = width}, kWhite);
    p.text(place.english, centre + Vec2(0, 20),
           {.size = 27, .face = Typeface::Medium, .maxWidth = width}, kYellow);
}

void paintBoard(Painter& p) {
    p.fill(kBlue).stroke(Path::rect({5, 5}, p.size() - 10.f, 8), kWhite, 4);
}

struct Pointing {
    const NamedPlace* place = nullptr;
    float metres = 1e9f;
    float turn = 0;  ///< degrees to the right
};

/// For each way out of the junction ahead, the nearest place that is best reached by it.
std::vector<Pointing> waysOn(const MapPlan& plan, const Fingerpost& post) {
    const Vec2 travel = -directionOf(post.heading);
    const Vec2 from = planOf(plan.roads.positionOf(plan.roads.nearest(planOf(post.position))));
    std::map<int, Pointing> byLink;
    for (const NamedPlace& place : plan.places) {
        const Route route = plan.roads.route(from, planOf(place.stop), travel, 1e4f);
        if (route.size() < 2) continue;
        const Polyline line = plan.roads.lineOf(route, Lane::Centre);
        Pointing& way = byLink[route[1].link];
        const float past = std::abs(route[0].to - route[0].from) + 22;
        if (line.length() < way.metres)
            way = {&place, line.length(),
                   deltaAngle(headingOf(travel), headingOf(line.directionAt(past)))};
    }
    std::vector<Pointing> ways;
    ways.reserve(byLink.size());
    for (const auto& [link, way] : byLink) ways.push_back(way);
    std::ranges::sort(ways, {}, [](const Pointing& way) { return std::abs(way.turn + 5); });
    return ways;
}

TexturePtr directionsOf(const MapPlan& plan, const Fingerpost& post) {
    return paintTexture(int(kLine.x), int(kLine.y) * post.lines, [&plan, post](Painter& p) {
        paintBoard(p);
        Vec2 middle = kLine / 2.f;
        for (const Pointing& way : waysOn(plan, post)) {
            const float hand = way.turn > 25 ? 1 : -1;
            paintName(p, *way.place, middle - Vec2(hand * 36, 0), kLine.x - 110);
            const auto scope = p.scope();
            p.translate(middle + Vec2(hand * (kLine.x / 2 - 48), 0))
                .rotate(45 * std::round(way.turn / 45));
            p.polygon({{0, -30}, {23, -3}, {8, -3}, {8, 29}, {-8, 29}, {-8, -3}, {-23, -3}},
                      kWhite);
            middle.y += kLine.y;
        }
    });
}

MeshPtr boardMesh(Vec2 size, bool twoSided) {
    const Vec3 centre{0, kClearance + size.y / 2, 0};
    MeshBuilder mesh;
    mesh.panel(centre + kForward * 0.06f, size, kForward);
    if (twoSided) mesh.panel(centre - kForward * 0.06f, size, -kForward);
    mesh.uv(UvRect::point({5 / kLine.x, 0.5f})).color(rgb(0x8d949c));  // the white border
    if (!twoSided) mesh.panel(centre, size, -kForward);
    for (const float side : {-1.f, 1.f})
        mesh.box({side * size.x / 2, (kClearance + size.y) / 2 - 0.3f, 0},
                 {0.1f, kClearance + size.y + 0.6f, 0.14f});
    // Lit as the ground is, so that a board with its back to the sun can still be read.
    mesh.edit([](Vertex& vertex) { vertex.normal = glm::normalize(vertex.normal + kUp * 2.f); });
    return mesh.share();
}

void addBoard(Object& parent, Vec3 position, float heading, MeshPtr mesh, TexturePtr picture) {
    parent.addChild("signpost", position, yaw(heading))
        .add<MeshRenderer>(std::move(mesh), makeMaterial({.mainTexture = std::move(picture)}))
        .castsShadow = false;
}

}  // namespace

void addSignposts(Object& parent, const MapPlan& plan) {
    static const MeshPtr nameBoard = boardMesh(kNameBoard, true);
    for (const Signpost& post : plan.signposts) {
        addBoard(parent, post.position, post.heading, nameBoard,
                 paintTexture(256, int(kLine.y), [&place = plan.places[post.place]](Painter& p) {
                     paintBoard(p);
                     paintName(p, place, p.size() / 2.f, 226);
                 }));
    }
    for (const Fingerpost& post : plan.fingerposts)
        addBoard(parent, post.position, post.heading,
                 boardMesh(kDirectionBoard * Vec2(1, post.lines), false), directionsOf(plan, post));
}

}  // namespace tamrin
