#include <map>

#include "content/art/kit/mesh_builder.h"
#include "content/art/kit/painter.h"
#include "content/maps/kit/wayside.h"

namespace tamrin {
namespace {

constexpr Vec2 kNameBoard{3.2f, 1.2f}, kDirectionBoard{4.2f, 1.05f};  // metres, for each line
constexpr float kFace = 0.06f;      // metres from a board's middle to its face
constexpr float kClearance = 2.1f;  // under a board
constexpr Vec2 kLine{384, 96};      // pixels
constexpr Color kBlue = rgb(0x1d62c4), kYellow = rgb(0xffe07a);

/// Both languages, as road signs have them.
void paintName(Painter& p, const NamedPlace& place, Vec2 centre, float width) {
    p.text(place.russian, centre - Vec2(0, 15), {.size = 36, .maxWidth = width}, kWhite);
    p.text(place.english, centre + Vec2(0, 20),
           {.size = 27, .face = Typeface::Medium, .maxWidth = width}, kYellow);
}

void paintBoard(Painter& p, Vec2 size) {
    p.rect({}, size, kBlue).stroke(Path::rect({5, 5}, size - 10.f, 8), kWhite, 4);
}

/// The back of a direction board: galvanised sheet in vertical pans, riveted to its rails, with
/// the dull patches and rain streaks of a few winters.
void paintBack(Painter& p, int lines) {
    constexpr float kPan = 64;  // pixels between seams
    const Vec2 size = p.size();
    p.fill(Brush::linear({0, 0}, {0, size.y}, rgb(0xa9b1b8), rgb(0x8e979f)))
        .mottle(rgb(0x808990, 0.4f), 5, lines)
        .mottle(rgb(0xc3c9ce, 0.4f), 9, lines + 7);
    for (float x = kPan; x < size.x; x += kPan) {
        p.line({x - 1.5f, 0}, {x - 1.5f, size.y}, rgb(0x6f7880), 2);
        p.line({x + 1, 0}, {x + 1, size.y}, rgb(0xc4cbd0), 1.5f);
    }
    // Rivets where the rails cross behind, a quarter and three quarters down each line.
    for (int line = 0; line < lines; ++line)
        for (const float share : {0.25f, 0.75f})
            for (float x = kPan / 2; x < size.x; x += kPan) {
                const Vec2 at{x, kLine.y * (float(line) + share)};
                p.circle(at, 3, rgb(0x6a737a)).circle(at - Vec2(0.8f), 1.5f, rgb(0xd0d6da));
            }
    p.stroke(Path::rect({2, 2}, size - 4.f), rgb(0x747d85), 4).grain(0.05f, lines);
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

/// One for each number of lines, shared by all the boards that have as many.
const MaterialPtr& backOf(int lines) {
    static std::map<int, MaterialPtr> backs;
    MaterialPtr& back = backs[lines];
    if (!back)
        back = makeMaterial(
            {.mainTexture = paintTexture(int(kLine.x), int(kLine.y) * lines,
                                         [lines](Painter& p) { paintBack(p, lines); })});
    return back;
}

TexturePtr directionsOf(const MapPlan& plan, const Fingerpost& post) {
    const Vec2 face = kLine * Vec2(1, post.lines);
    return paintTexture(int(face.x), int(face.y), [&plan, post, face](Painter& p) {
        paintBoard(p, face);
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

void addPosts(MeshBuilder& mesh, Vec2 size) {
    for (const float side : {-1.f, 1.f})
        mesh.box({side * size.x / 2, (kClearance + size.y) / 2 - 0.3f, 0},
                 {0.1f, kClearance + size.y + 0.6f, 0.14f});
}

/// Lit as the ground is, so that a board with its back to the sun can still be read.
MeshPtr litAsGround(MeshBuilder& mesh) {
    mesh.edit([](Vertex& vertex) { vertex.normal = glm::normalize(vertex.normal + kUp * 2.f); });
    return mesh.share();
}

/// A place's name on both sides.
MeshPtr nameBoardMesh(Vec2 size) {
    const Vec3 centre{0, kClearance + size.y / 2, 0};
    MeshBuilder mesh;
    mesh.panel(centre + kForward * kFace, size, kForward);
    mesh.panel(centre - kForward * kFace, size, -kForward);
    mesh.uv(UvRect::point({5 / kLine.x, 0.5f})).color(rgb(0x8d949c));  // the white border
    addPosts(mesh, size);
    return litAsGround(mesh);
}

/// The painted back, which its own material covers.
MeshPtr directionBackMesh(Vec2 size) {
    MeshBuilder mesh;
    mesh.panel({0, kClearance + size.y / 2, 0}, size, -kForward);
    return litAsGround(mesh);
}

/// Directions on the face, two rails for each line behind, and a rim along the top and bottom,
/// coloured from the face's white border.
MeshPtr directionBoardMesh(Vec2 size, int lines) {
    constexpr float kRail = 0.08f, kRim = 0.05f;  // metres
    const Vec3 centre{0, kClearance + size.y / 2, 0};
    const UvRect border = UvRect::point({5 / kLine.x, 0.5f / float(lines)});
    MeshBuilder mesh;
    mesh.panel(centre + kForward * kFace, size, kForward);
    mesh.uv(border).color(rgb(0x7f878e));
    for (const float edge : {-0.5f, 0.5f})
        mesh.box(centre + Vec3(0, edge * (size.y + kRim), kFace / 2), {size.x, kRim, kFace + 0.02f},
                 face::all & ~face::left & ~face::right);
    mesh.color(rgb(0x5c646b));
    const float lineHeight = size.y / float(lines);
    for (int line = 0; line < lines; ++line)
        for (const float share : {0.25f, 0.75f}) {
            const float y = kClearance + size.y - lineHeight * (float(line) + share);
            mesh.box({0, y, -kRail / 2}, {size.x, kRail, kRail},
                     face::back | face::top | face::bottom);
        }
    mesh.uv(border).color(rgb(0x8d949c));
    addPosts(mesh, size);
    return litAsGround(mesh);
}

Object& addBoard(Object& parent, Vec3 position, float heading, MeshPtr mesh, TexturePtr picture) {
    Object& board = parent.addChild("signpost", position, yaw(heading));
    board.add<MeshRenderer>(std::move(mesh), makeMaterial({.mainTexture = std::move(picture)}))
        .castsShadow = false;
    return board;
}

}  // namespace

void addSignposts(Object& parent, const MapPlan& plan) {
    static const MeshPtr nameBoard = nameBoardMesh(kNameBoard);
    for (const Signpost& post : plan.signposts) {
        addBoard(parent, post.position, post.heading, nameBoard,
                 paintTexture(256, int(kLine.y), [&place = plan.places[post.place]](Painter& p) {
                     paintBoard(p, p.size());
                     paintName(p, place, p.size() / 2.f, 226);
                 }));
    }
    for (const Fingerpost& post : plan.fingerposts) {
        const Vec2 size = kDirectionBoard * Vec2(1, post.lines);
        Object& board = addBoard(parent, post.position, post.heading,
                                 directionBoardMesh(size, post.lines), directionsOf(plan, post));
        board.add<MeshRenderer>(directionBackMesh(size), backOf(post.lines)).castsShadow = false;
    }
}

}  // namespace tamrin
