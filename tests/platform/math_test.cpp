/*
 * Checks the axis conventions, the Euler angle conversions and the random integer range by turning
 * known vectors, reading angles back and counting draws. Vectors are compared through near, which
 * prints the first one when they differ.
 */
#include "platform/core/math.h"

#include <gtest/gtest.h>

#include "platform/core/random.h"

namespace tamrin {
namespace {

testing::AssertionResult near(Vec3 a, Vec3 b) {
    if (glm::distance(a, b) < 1e-2f) return testing::AssertionSuccess();
    return testing::AssertionFailure() << a.x << ' ' << a.y << ' ' << a.z;
}

TEST(Axes, YawTurnsRightAndEulerAnglesApplyRollThenPitchThenYaw) {
    EXPECT_TRUE(near(yaw(90) * kForward, kRight));
    EXPECT_TRUE(near(euler(90, 0, 0) * kForward, -kUp));
    // Roll takes right to up, pitch takes that to forward, and yaw takes that to right.
    EXPECT_TRUE(near(euler(90, 90, 90) * kRight, kRight));
    EXPECT_TRUE(near(lookRotation({1, 1, 0}) * kForward, glm::normalize(Vec3{1, 1, 0})));
    EXPECT_TRUE(near(rotationBetween(kUp, -kUp) * kUp, -kUp));
    // A zero quaternion has no length to divide by, so it has to come out as a rotation that
    // leaves forward in place.
    EXPECT_TRUE(near(unitRotation(Quat{0, 0, 0, 0}) * kForward, kForward));
}

TEST(Axes, EulerAnglesReadBackFrom0To360) {
    const std::pair<Vec3, Vec3> cases[] = {{{0, -90, 0}, {0, 270, 0}},
                                           {{-10, 717, 200}, {350, 357, 200}},
                                           {{0, 1080, 0}, {0, 0, 0}},
                                           {{90, 40, 0}, {90, 40, 0}}};
    for (const auto& [set, read] : cases) EXPECT_TRUE(near(eulerAnglesOf(euler(set)), read));
    // The short way from 350 to 10 is 20 degrees up, and three quarters of that gives 365, which
    // is not wrapped to 5.
    EXPECT_FLOAT_EQ(lerpAngle(350, 10, 0.75f), 365);
}

TEST(Random, IntegerRangesLeaveOutTheirUpperBound) {
    Random random{5};
    std::map<int, int> seen;
    for (int i = 0; i < 3000; ++i) ++seen[random.integer(-1, 2)];
    EXPECT_EQ(seen.size(), 3u);
    for (const int value : {-1, 0, 1}) EXPECT_NEAR(seen[value], 1000, 100);
}

}  // namespace
}  // namespace tamrin
