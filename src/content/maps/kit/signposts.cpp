#include "content/art/kit/mesh_builder.h"
#include "content/art/kit/painter.h"
#include "content/maps/kit/map_builder.h"
#include "platform/render/mesh_renderer.h"

namespace tamrin {
namespace {

constexpr Vec2 kBoard{3.2f, 1.2f};  // metres
constexpr float kBoardHeight = 2.7f;

/// Both languages, as road signs have them.
TexturePtr boardOf(const NamedPlace& place) {
    return paintTexture(256, 96, [english = place.english, russian = place.russian](Painter& p) {
        p.fill(rgb(0x1a58b0)).stroke(Path::rect({5, 5}, {246, 86}, 8), kWhite, 3);
        p.text(russian, {128, 34}, {.size = 34, .maxWidth = 226}, kWhite);
        p.text(english, {128, 68}, {.size = 25, .face = Typeface::Medium, .maxWidth = 226},
               rgb(0xffe07a));
    });
}

MeshPtr signpostMesh() {
    MeshBuilder mesh;
    for (const float side : {-1.f, 1.f})
        mesh.panel({0, kBoardHeight, side * 0.06f}, kBoard, side * kForward);
    mesh.uv(UvRect::point({0.5f, 0.052f})).color(rgb(0xa9b0b8));
    for (const float side : {-1.f, 1.f})
        mesh.box({side * kBoard.x / 2, 1.4f, 0}, {0.1f, 3.9f, 0.14f});
    return mesh.share();
}

}  // namespace

void addSignposts(Object& parent, const MapPlan& plan) {
    static const MeshPtr mesh = signpostMesh();
    for (const Signpost& post : plan.signposts) {
        const TexturePtr board = boardOf(plan.places[post.place]);
        parent.addChild("signpost", post.position, yaw(post.heading))
            .add<MeshRenderer>(mesh, makeMaterial({.mainTexture = board}));
    }
}

}  // namespace tamrin
