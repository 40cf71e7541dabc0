/*
 * Turns built meshes into jointed figures, puts them into a scene and makes the clips that move
 * them. A figure keeps its limbs as separate meshes for close by and one merged mesh for far away.
 * `addFigure` names the child objects after the limbs, and the tracks of a clip refer to those
 * names. Figures share one material, and differ by vertex colour and by the cell of its texture
 * that `useCoat` picks.
 */
#include "content/art/creatures/figure.h"

#include "content/art/kit/mesh_builder.h"
#include "content/art/kit/noise.h"
#include "content/art/kit/painter.h"

namespace tamrin {
namespace {

constexpr float kLimbRange = 60;  // metres; beyond it a figure is one stiff mesh
constexpr float kFigureRange = 220;

/// Four cells: plain, patched, woolly, plain.
void paintCoats(Painter& p) {
    p.pixels([](Vec2 uv, Color) {
        const Vec2 inCell = glm::fract(uv * 2.0f);
        // The cells here and in `useCoat` must agree: patched is column 1 of row 0, woolly column
        // 0 of row 1.
        if (uv.x > 0.5f && uv.y < 0.5f)
            return mix(kWhite, rgb(0x2a2422),
                       glm::smoothstep(0.52f, 0.54f, tileNoise(inCell, 4, 2, 11)));
        if (uv.x < 0.5f && uv.y > 0.5f)
            return kWhite.shaded(1.05f - 0.4f * cellNoise(inCell * 14.0f, 1, 14).distance);
        return kWhite;
    });
}

}  // namespace

// Vertices are moved so that the joint becomes the limb's origin, about which it then turns. A
// hoof on the ground under a hip at 0.937 m ends up at -0.937.
void Figure::addLimb(std::string name, Vec3 joint, MeshBuilder& mesh) {
    limbs.push_back({std::move(name), joint,
                     mesh.edit([&](Vertex& vertex) { vertex.position -= joint; }).share()});
}

// Call this after the last `addLimb`: a limb added later would be missing from `whole`, and so
// vanish in the distance.
void Figure::setBody(MeshBuilder& mesh) {
    body = mesh.share();
    MeshBuilder all;
    all.append(*body);
    for (const Limb& limb : limbs) {
        const auto placed = all.at(limb.joint);
        all.append(*limb.mesh);
    }
    whole = all.share();
}

const MaterialPtr& figureMaterial() {
    static const MaterialPtr material =
        makeMaterial({.mainTexture = paintTexture(256, 256, paintCoats)});
    return material;
}

MeshBuilder& useCoat(MeshBuilder& mesh, Color color, Coat coat) {
    mesh.color(color);
    // A single point within a white cell, so that the vertex colour shows unaltered.
    if (coat == Coat::Plain) return mesh.uv(UvRect::point({0.25f, 0.25f}));
    return mesh.uv(coat == Coat::Patched ? UvRect::cell(1, 0, 2, 2, 0.01f)
                                         : UvRect::cell(0, 1, 2, 2, 0.01f));
}

Animator& addFigure(Object& object, const Figure& figure, const AnimationClipPtr& clip) {
    // The limbs hang below this child, so a "Body" track carries the whole animal, as when it
    // keels over.
    Object& body = object.addChild("Body");
    auto& renderer = body.add<MeshRenderer>(figure.body, figureMaterial());
    renderer.farMesh = figure.plain ? figure.plain : figure.whole;
    renderer.farFrom = kLimbRange;
    renderer.drawDistance = kFigureRange;
    // The limbs stay a little longer than needed, so that there is never a moment without them.
    for (const Figure::Limb& limb : figure.limbs)
        body.addChild(limb.name, limb.joint)
            .add<MeshRenderer>(limb.mesh, figureMaterial())
            .drawDistance = kLimbRange + 2;
    auto& animator = object.add<Animator>();
    animator.play(clip);
    return animator;
}

AnimationClip::Track swing(std::string part, float length, Vec3 middle, Vec3 reach, float phase,
                           int beats) {
    // Eight keys a beat and one more to close. With whole beats the last key equals the first, so
    // a loop has no jump. Two beats in 3 s make 17 keys, 0.1875 s apart.
    const int keys = 8 * beats;
    AnimationClip::Track track{.part = std::move(part)};
    for (int key = 0; key <= keys; ++key) {
        const float share = static_cast<float>(key) / keys;
        track.keys.push_back(
            {share * length, middle + reach * std::sin(2 * kPi * (share * beats + phase))});
    }
    return track;
}

AnimationClipPtr makeClip(std::string name, float length, bool loops,
                          std::vector<AnimationClip::Track> tracks) {
    return std::make_shared<AnimationClip>(
        AnimationClip{std::move(name), length, loops, std::move(tracks)});
}

}  // namespace tamrin
