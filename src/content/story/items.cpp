/*
 * Builds the meshes of the small mission props and hands them out as ready models. itemModel uses
 * the item's number to pick one of the drawing functions, runs it on a fresh MeshBuilder the first
 * time that item is asked for, and keeps the result in a static map. Later calls return the same
 * model, so callers share its mesh, and the models share one material.
 */
#include <map>

#include "content/art/kit/mesh_builder.h"
#include "content/story/models.h"

namespace tamrin::story {
namespace {

constexpr Color kDark = rgb(0x20242c), kPaper = rgb(0xfff8e6), kRed = rgb(0xe0342c);

void chequeredFlag(MeshBuilder& mesh) {
    constexpr float kSquare = 0.3f;
    mesh.color(rgb(0xffb21f)).cylinder({-0.75f, -1, 0}, {-0.75f, 1, 0}, 0.05f, 6);
    // Squares are coloured by parity: column 0, row 0 gives 0 and is white, its neighbours give 1
    // and are dark. Column 0 spans x -0.7 to -0.4, so the cloth starts right at the pole's side
    // (-0.75 + 0.05). The sine shifts whole columns in z for a ripple.
    for (int column = 0; column < 5; ++column)
        for (int row = 0; row < 4; ++row)
            mesh.color((column + row) % 2 ? kDark : kWhite)
                .box({-0.55f + column * kSquare, 0.8f - row * kSquare,
                      0.06f * std::sin(column * 1.4f)},
                     {kSquare, kSquare, 0.08f});
}

void medicineCase(MeshBuilder& mesh) {
    mesh.color(kWhite).bevelBox({0, 0, 0}, {1.4f, 1, 0.5f}, 0.08f);
    // The cross goes right through the case, 0.53 and 0.54 deep against 0.5, so it shows on both
    // faces. The two bars differ in depth because equal ones would flicker where they overlap.
    mesh.color(rgb(0x1fae5b)).box({0, 0, 0}, {0.7f, 0.22f, 0.53f});
    mesh.box({0, 0, 0}, {0.22f, 0.7f, 0.54f});
    mesh.color(kDark).tube({{-0.3f, 0.5f, 0}, {-0.25f, 0.7f, 0}, {0.25f, 0.7f, 0}, {0.3f, 0.5f, 0}},
                           0.05f);
}

void folder(MeshBuilder& mesh) {
    mesh.color(kPaper).box({0.04f, 0.03f, 0}, {1.06f, 1.42f, 0.2f});
    mesh.color(rgb(0x2f7de0)).box({-0.55f, 0, 0}, {0.06f, 1.44f, 0.3f});
    // Depths are stacked from the cover outwards: the cover's outer face is at 0.15, flush with
    // the spine, the label's at 0.16 and the dark lines' at 0.17.
    for (const float z : {-0.13f, 0.13f}) {
        mesh.color(rgb(0x2f7de0)).box({0, 0, z}, {1.1f, 1.44f, 0.04f});
        mesh.color(kPaper).box({0, 0.3f, z}, {0.7f, 0.4f, 0.06f});
        for (const float y : {0.23f, 0.37f}) mesh.color(kDark).box({0, y, z}, {0.5f, 0.05f, 0.08f});
    }
}

void fuelCan(MeshBuilder& mesh) {
    mesh.color(kRed).bevelBox({0, -0.1f, 0}, {1, 1.25f, 0.45f}, 0.09f);
    mesh.tube({{-0.4f, 0.5f, 0}, {-0.35f, 0.72f, 0}, {0.1f, 0.72f, 0}, {0.15f, 0.5f, 0}}, 0.055f);
    // The lean also alters the depth slightly, to 0.4705 and 0.4895, so that the crossing ribs
    // have no faces in one plane while both still stand out of the 0.45 body.
    for (const float lean : {-38.f, 38.f}) {
        auto rib = mesh.at({0, -0.1f, 0}, {0, 0, lean});
        mesh.color(kRed.shaded(0.7f)).box({0, 0, 0}, {0.1f, 1.05f, 0.48f + lean / 4000});
    }
    mesh.color(rgb(0xffd23f)).cylinder({0.3f, 0.48f, 0}, {0.42f, 0.74f, 0}, 0.11f, 8);
}

void honeyJar(MeshBuilder& mesh) {
    mesh.color(rgb(0xf5a312))
        .lathe({{0, -0.65f}, {0.45f, -0.65f}, {0.55f, -0.5f}, {0.55f, 0.25f}, {0.38f, 0.5f}});
    mesh.color(kPaper).cylinder({0, -0.35f, 0}, {0, 0.1f, 0}, 0.56f, 12, Ends::Open);
    // The lid starts at 0.42, below the rim at 0.5, and covers the mouth, where the profile stops
    // at radius 0.38 without closing.
    mesh.color(kRed).cone({0, 0.42f, 0}, {0, 0.66f, 0}, 0.52f, 0.4f, 12);
}

void moneyBag(MeshBuilder& mesh) {
    mesh.color(rgb(0xc9a56a))
        .lathe({{0, -0.65f},
                {0.5f, -0.6f},
                {0.64f, -0.25f},
                {0.5f, 0.15f},
                {0.16f, 0.45f},
                {0.34f, 0.72f},
                {0, 0.62f}});
    mesh.color(rgb(0x5a3c1c)).torus({0, 0.45f, 0}, 0.18f, 0.05f, 10);
    // One disc along z makes the badge on both sides: it ends at 0.66, just beyond the bag's
    // widest radius of 0.64.
    mesh.color(rgb(0x2e9c55)).cylinder({0, -0.22f, -0.66f}, {0, -0.22f, 0.66f}, 0.22f);
}

void magnifier(MeshBuilder& mesh) {
    mesh.color(rgb(0x7a4a22)).cylinder({-0.12f, -0.12f, 0}, {-0.7f, -0.7f, 0}, 0.09f, 8);
    mesh.color(rgb(0xa8e0ff)).cylinder({0.22f, 0.22f, -0.02f}, {0.22f, 0.22f, 0.02f}, 0.46f, 16);
    // The ring is turned by 90 degrees to lie in the plane of the lens, whose axis is z.
    auto upright = mesh.at({0.22f, 0.22f, 0}, {90, 0, 0});
    mesh.color(rgb(0xffb21f)).torus({0, 0, 0}, 0.48f, 0.08f);
}

}  // namespace

const SceneryModel& itemModel(Item item) {
    // Indexed by the number of the Item, so the order here must be that of the enum.
    constexpr void (*kDesigns[])(MeshBuilder&) = {chequeredFlag, medicineCase, folder,   fuelCan,
                                                  honeyJar,      moneyBag,     magnifier};
    static const MaterialPtr look = makeMaterial({.emission = rgb(0x202020)});
    static std::map<Item, SceneryModel> models;
    // A new key gets an empty model, and empty parts mean "not built yet". References into a
    // std::map survive later insertions, so a returned model stays valid.
    SceneryModel& model = models[item];
    if (model.parts.empty()) {
        MeshBuilder mesh;
        kDesigns[static_cast<int>(item)](mesh);
        model.parts = {{mesh.share(), look}};
    }
    return model;
}

}  // namespace tamrin::story
