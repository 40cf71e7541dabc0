#include <gtest/gtest.h>

#include "platform/render/mesh_renderer.h"
#include "playtest/proving_ground.h"
#include "vehicle/tyres.h"

namespace tamrin {
namespace {

constexpr int kCornersOfAQuad = 4;

/// Lays a straight trail northwards from `z`, and returns the index of its last mark.
int layTrail(VHCSkidmarks& marks, float z, int length, float intensity = 0.3f) {
    int last = VHCSkidmarks::kNoMark;
    for (int i = 0; i < length; ++i)
        last = marks.AddSkidMark({0, 0, z + 0.1f * i}, kUp, intensity, last);
    return last;
}

TEST(SkidMarks, JoinATrailHideInDirtAndGiveTheOldestPlacesToNewMarks) {
    ProvingGround track;
    VHCSkidmarks& marks = *find<VHCSkidmarks>();
    const MeshRenderer& renderer = *marks.object().get<MeshRenderer>();
    const auto quads = [&] {
        track.frames(1);
        return std::ssize(renderer.mesh->vertices) / kCornersOfAQuad;
    };

    EXPECT_EQ(marks.AddSkidMark(Vec3{0}, kUp, -0.1f, VHCSkidmarks::kNoMark), VHCSkidmarks::kNoMark);
    EXPECT_EQ(layTrail(marks, 0, 3, 0.8f), 2);
    EXPECT_EQ(quads(), 2);
    const Vertex& corner = renderer.mesh->vertices[0];
    EXPECT_NEAR(corner.color.a, 128, 1);  // the darkest that a mark may be
    EXPECT_NEAR(corner.position.y, marks.groundOffset, 1e-6f);
    EXPECT_NEAR(std::abs(corner.position.x), marks.markWidth / 2, 1e-6f);

    // Laid in a dirt zone, they only show once the car has left it.
    shared.DIRT_ZONE.GRAZZ = true;
    layTrail(marks, 10, 2);
    EXPECT_EQ(quads(), 2);
    shared.DIRT_ZONE.GRAZZ = false;
    EXPECT_EQ(quads(), 3);

    // Five marks so far. A trail of a whole ring's length takes every place; its own first quad
    // goes too, since the mark before it will be the next to give way.
    layTrail(marks, 20, marks.maxMarks);
    EXPECT_EQ(quads(), marks.maxMarks - 2);
}

}  // namespace
}  // namespace tamrin
