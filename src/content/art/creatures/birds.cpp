/*
 * Builds flying birds from a few proportions: two flat wings as limbs, and a body with tail, neck
 * and beak. Shapes are laid out in wing lengths and scaled to metres by the builder, so one
 * outline serves every size. The models are all made on the first call of `birdModel` and kept.
 */
#include "content/art/creatures/animals.h"
#include "content/art/kit/mesh_builder.h"

namespace tamrin {
namespace {

struct Plumage {
    float wing;  ///< metres from the shoulder to the tip
    float neck;  ///< in wing lengths
    Color body;
    Color wingTips;
    Color beak;
    float beat;   ///< seconds
    float sweep;  ///< degrees each way
};

BirdModel modelOf(const Plumage& plumage) {
    BirdModel model;
    MeshBuilder mesh;
    // Set once, before anything is added, and relied on by both wings and the body.
    mesh.scale(Vec3(plumage.wing));
    for (const float side : {-1.0f, 1.0f}) {
        // A scale of -1 in x turns the outline into the left wing. Both wings hinge on the bird's
        // origin, so their joint is zero.
        const auto mirrored = mesh.at(Vec3(0), Vec3(0), {side, 1, 1});
        useCoat(mesh, plumage.body)
            .polygon({{0, 0, 0.18f}, {0.5f, 0.04f, 0.26f}, {0.55f, 0.04f, -0.16f}, {0, 0, -0.18f}});
        useCoat(mesh, plumage.wingTips)
            .polygon({{0.5f, 0.04f, 0.26f},
                      {1.05f, 0, 0.1f},
                      {0.86f, 0, 0.04f},
                      {0.98f, 0, -0.06f},
                      {0.76f, 0.01f, -0.05f},
                      {0.82f, 0.01f, -0.18f},
                      {0.55f, 0.04f, -0.16f}});
        model.figure.addLimb(side < 0 ? "Left wing" : "Right wing", Vec3(0), mesh.doubleSide());
    }
    // The neck moves the head forward and also lengthens the beak by half as much. With 0.25 the
    // head is at 0.57 and the beak's tip at 0.915, against 0.32 and 0.54 without.
    const float head = 0.32f + plumage.neck;
    useCoat(mesh, plumage.wingTips)
        .triangle({0, 0, -0.25f}, {0.17f, 0, -0.66f}, {-0.17f, 0, -0.66f})
        .doubleSide();
    useCoat(mesh, plumage.body)
        .taperedTube({{0, 0, -0.42f},
                      {0, -0.02f, 0},
                      {0, 0, 0.27f},
                      {0, 0.02f, head},
                      {0, 0.02f, head + 0.1f}},
                     {0.03f, 0.12f, 0.06f, 0.07f, 0.035f}, 6);
    useCoat(mesh, plumage.beak)
        .cone({0, 0.02f, head + 0.1f}, {0, 0, head + 0.22f + plumage.neck / 2}, 0.035f, 0, 4,
              Ends::Open);
    model.figure.setBody(mesh);
    // Opposite signs make the wings rise together. A sweep of 38 about the raised middle of 8 goes
    // from 30 degrees below level to 46 above.
    model.fly = makeClip("fly", plumage.beat, true,
                         {swing("Left wing", plumage.beat, {0, 0, -8}, {0, 0, -plumage.sweep}),
                          swing("Right wing", plumage.beat, {0, 0, 8}, {0, 0, plumage.sweep})});
    return model;
}

}  // namespace

const BirdModel& birdModel(Bird bird) {
    // In the order of `Bird`, whose value is the index.
    static const BirdModel models[] = {
        modelOf({0.55f, 0, rgb(0x26272d), rgb(0x131317), rgb(0x3c3c40), 0.42f, 38}),
        modelOf({1.0f, 0, rgb(0x7a5533), rgb(0x3d2a1a), rgb(0xe5b734), 2.2f, 9}),
        modelOf({1.15f, 0.25f, rgb(0xf4f2ec), rgb(0x1c1c20), rgb(0xdd4a2c), 1.1f, 24})};
    return models[static_cast<int>(bird)];
}

}  // namespace tamrin
