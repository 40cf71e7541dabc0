/*
 * Checks the art helpers by properties that can be measured, without stored reference pictures.
 * Solids are reduced to a signed volume, which exposes holes and inverted faces. Pictures are
 * compared pixel by pixel, and noise is sampled on both sides of its seam. The skins are probed at
 * the ends of their ranges, where a saved choice could miss its texture.
 */
#include <gtest/gtest.h>

#include <thread>

#include "content/art/car/paints.h"
#include "content/art/kit/mesh_builder.h"
#include "content/art/kit/noise.h"
#include "content/art/kit/painter.h"
#include "data/garage.h"

namespace tamrin {
namespace {

/// Positive only if the mesh is closed and its faces look outwards.
float volumeOf(const Mesh& mesh) {
    float volume = 0;
    for (std::size_t i = 0; i < mesh.indices.size(); i += 3) {
        const auto corner = [&](int k) { return mesh.vertices[mesh.indices[i + k]]; };
        const Vec3 face = glm::cross(corner(1).position - corner(0).position,
                                     corner(2).position - corner(0).position);
        // The cross product is left unnormalised because only its sign counts here. A triangle
        // without area gives zero and passes.
        for (const int k : {0, 1, 2}) EXPECT_GE(glm::dot(face, corner(k).normal), 0);
        // Each face adds the signed volume of the tetrahedron it forms with the origin. On a
        // closed mesh the parts outside the solid cancel, so the origin may lie anywhere, as it
        // does once the solid is moved.
        volume += glm::dot(corner(0).position, face) / 6;
    }
    return volume;
}

TEST(MeshBuilder, SolidsAreClosedAndFaceOutwardsUnderAnyTransform) {
    const std::vector<Vec2> ell{{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}};
    const struct {
        const char* name;
        std::function<void(MeshBuilder&)> add;
        float volume;
    } solids[] = {
        {"box",
         [](auto& m) {
             m.box(Vec3(0), {1, 2, 3});
         },
         6},
        {"bevelled box",
         [](auto& m) {
             m.bevelBox(Vec3(0), {1, 2, 3}, 0.02f);
         },
         6},
        {"pyramid", [](auto& m) { m.taperedBox(Vec3(0), Vec2(2), Vec2(0), 3); }, 4},
        {"beam",
         [](auto& m) {
             // The distance to {0, 3, 4} is 5, and the section is 1 by 1, which gives the volume
             // of 5.
             m.beam(Vec3(0), {0, 3, 4}, Vec2(1));
         },
         5},
        {"cone",
         [](auto& m) {
             m.cone(Vec3(0), {3, 0, 0}, 1, 0, 48);
         },
         kPi},
        {"sphere",
         [](auto& m) {
             m.sphere(Vec3(0), {1, 1, 3}, 48, 24);
         },
         4 * kPi},
        {"torus", [](auto& m) { m.torus(Vec3(0), 2, 0.5f, 48, 32); }, kPi * kPi},
        {"tube",
         [](auto& m) {
             m.tube({Vec3(0), {0, 0, 2}, {0.2f, 0, 4}}, 0.5f, 32);
         },
         kPi},
        {"extrusion", [&](auto& m) { m.extrude(ell, 0, 2); }, 6},
        {"extrusion, the other way round",
         [&](auto& m) {
             // Outline and depth are both reversed, yet the faces must still look outwards: the
             // same area of 3 over a depth of 2 gives 6, not -6.
             m.extrude({ell.rbegin(), ell.rend()}, 2, 0);
         },
         6},
        {"mirror image",
         [](auto& m) {
             // Two unit boxes make 2, so the mirroring has to keep the original beside its image.
             m.box({2, 0, 0}, Vec3(1)).mirrorX();
         },
         2},
    };
    for (const auto& solid : solids) {
        for (const float hand : {1.0f, -1.0f}) {
            SCOPED_TRACE(solid.name);
            MeshBuilder mesh;
            // A hand of -1 mirrors the solid, which turns its triangles inside out unless their
            // winding is reversed too. Moving, turning and mirroring leave the volume's size
            // alone, so the table serves both hands.
            const auto placed = mesh.at({5, -3, 2}, {20, 50, 10}, {hand, 1, 1});
            solid.add(mesh);
            // The two per cent covers flat facets and bevels. A circle of 48 sides, for instance,
            // lacks about 0.3 per cent of its area.
            EXPECT_NEAR(volumeOf(mesh.mesh()), solid.volume, solid.volume * 0.02f);
        }
    }
}

TEST(Painter, GivesStraightAlphaWithoutDarkFringes) {
    const Bitmap picture = paintBitmap(8, 8, [](Painter& p) {
        p.rect({0, 0}, {8, 4}, Color{1, 0, 0, 0.5f});
    });
    // The red stays at 255 beside an alpha of 128; premultiplied colour would have halved it.
    EXPECT_EQ(picture.at(3, 0), (Rgba8{255, 0, 0, 128}));
    // An unpainted pixel carries the red at zero alpha, so filtering across the edge does not mix
    // in black.
    EXPECT_EQ(picture.at(3, 7), (Rgba8{255, 0, 0, 0}));
}

TEST(Painter, WritesTheSameOnSeveralThreadsAtOnce) {
    std::array<Bitmap, 4> pictures;
    {
        // The threads join when this vector goes out of scope, so the pictures are finished before
        // they are compared.
        std::vector<std::jthread> painters;
        for (Bitmap& picture : pictures)
            painters.emplace_back([&] {
                picture = paintBitmap(64, 32, [](Painter& p) {
                    p.text("Ёж 42", {32, 16}, {}, kWhite);
                });
            });
    }
    EXPECT_GT(std::ranges::count(pictures[0].pixels, Rgba8{}), 100);
    for (const Bitmap& picture : pictures) EXPECT_TRUE(picture.pixels == pictures[0].pixels);
}

TEST(Noise, TilesWithoutASeam) {
    for (const float along : {0.1f, 0.55f}) {
        // The two samples lie almost a whole tile apart, so they agree only if the noise repeats
        // after exactly 1.
        EXPECT_NEAR(tileNoise({0, along}, 5), tileNoise({0.99999f, along}, 5), 1e-3f);
        EXPECT_NEAR(tileNoise({along, 0}, 5), tileNoise({along, 0.99999f}, 5), 1e-3f);
    }
}

TEST(CarSkins, ExistForEverySavedChoiceAndNoOther) {
    EXPECT_EQ(carPaint(11), carPaint(RED_TEX));
    for (const TexturePtr& none :
         {carPaint(-1), carPaint(12), carLivery(0), carLivery(kLiveryCount + 1)})
        EXPECT_FALSE(none);
    // Liveries count from 1, so kLiveryCount is itself a valid choice, while 0 and kLiveryCount +
    // 1 have no texture.
    EXPECT_TRUE(carLivery(1) && carLivery(kLiveryCount));
}

}  // namespace
}  // namespace tamrin
