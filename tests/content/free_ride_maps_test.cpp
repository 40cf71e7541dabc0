/*
 * Checks the three free ride maps, both as plans and as running scenes. Some tests just read a
 * MapPlan, while the others launch the map, set the car down at a point of that plan and let
 * frames pass or hand the wheel to the Roamer. The plan also supplies the expected ground height,
 * so scene and plan are held against each other. Tests of what all maps share run once per map
 * through EachMap; those about one place use FreeRide directly.
 */
#include <gtest/gtest.h>

#include <set>

#include "content/maps/kit/ground_looks.h"
#include "content/maps/kit/planning.h"
#include "content/maps/maps.h"
#include "data/keys.h"
#include "platform/physics/rigid_body.h"
#include "platform/scene/scene.h"
#include "playtest/autopilot/roaming.h"

namespace tamrin {
namespace {

class FreeRide : public testing::Test {
protected:
    void launch(int map) {
        bench.skipFirstLaunch();
        // Story, police and traffic are off so that they can't disturb a drive. The keys are set
        // before the launch, so the map opens with them.
        for (const auto& key : {keys::STORY, keys::POLICE, keys::TRAFFIC}) key.set(0);
        launchFreeRide(bench, map);
    }
    Vec3 carPosition() const { return bench.car().position(); }
    // Finds the nearest road and moves metresOn along its line, where a negative number goes back.
    // The car faces the way the distance grows, so -15 leaves the point 15 m ahead. It is set down
    // 0.3 m up and gets 30 frames to land.
    void standOnRoadNear(const MapPlan& plan, Vec2 point, float metresOn) {
        const RoadPoint road = plan.roads.nearest(point);
        const Polyline& line = plan.roads.links[road.link].line;
        bench.place(line.at(road.along + metresOn) + kUp * 0.3f,
                    headingOf(line.directionAt(road.along + metresOn)));
        bench.frames(30);
    }

    // Has to stay above the roamer, which is built from it: members are constructed in the order
    // they are declared.
    Workbench bench;
    Roamer roamer{bench};
};

// The plan is at hand before any launch, so a test that just counts things needs no scene.
class EachMap : public FreeRide, public testing::WithParamInterface<int> {
protected:
    const MapPlan& plan = mapPlan(GetParam());
};
INSTANTIATE_TEST_SUITE_P(FreeRide, EachMap, testing::Values(kSummerMap, kSecondMap, kWinterMap));

TEST_P(EachMap, HasEnoughToExplore) {
    EXPECT_GE(plan.roads.totalLength(), GetParam() == kSummerMap ? 14000 : 10000);
    EXPECT_GE(plan.places.size(), 12u);
    EXPECT_GE(plan.repairPoints.size(), 2u);
    if (GetParam() != kSummerMap) return;
    // The multiset keeps duplicates, so its size is the number of buildings, while the set made
    // from it counts the kinds: three alike add 3 to one and 1 to the other. Kinds listed before
    // Shed count as buildings, so the order of that enum matters here.
    std::multiset<Scenery> buildings;
    for (const Placement& thing : plan.things)
        if (thing.kind < Scenery::Shed) buildings.insert(thing.kind);
    EXPECT_GE(buildings.size(), 200u);
    EXPECT_GE(std::set(buildings.begin(), buildings.end()).size(), 15u);
}

TEST_P(EachMap, TheCarSettlesUprightAtEveryStartPoint) {
    launch(GetParam());
    for (const StartPoint& start : startPoints(GetParam())) {
        SCOPED_TRACE(testing::Message() << start.position.x << ", " << start.position.z);
        bench.place(start.position, start.heading);
        bench.frames(120);
        // 0.98 allows a lean of about 11 degrees.
        EXPECT_GT(bench.car().up().y, 0.98f);
        EXPECT_LT(glm::distance(carPosition(), start.position), 2);
        EXPECT_NEAR(carPosition().y, plan.groundHeight(planOf(carPosition())), 0.3f);
    }
}

TEST_P(EachMap, TheCarCannotBeThrownOutOrThroughTheGround) {
    constexpr float kFasterThanNitro = 80;  // m/s
    launch(GetParam());
    activeTerrain()->drawTreesAndFoliage = false;  // or the trees would stop it first
    const Vec2 middle = (plan.layout.low + plan.layout.high) / 2.f,
               half = plan.layout.high - middle;
    for (float heading = 0; heading < 360; heading += 45) {
        SCOPED_TRACE(heading);
        const Vec2 out = directionOf(heading);
        // Rounding turns a diagonal such as (0.71, 0.71) into (1, 1), so the eight headings start
        // 50 m inside the four sides and the four corners.
        bench.place(plan.freeSpotNear(middle + glm::round(out) * (half - 50.f), 3) + kUp * 0.3f,
                    heading);
        for (int frame = 0; frame < 180; ++frame) {
            // The push is renewed every 30 frames, six times in all, because the first impact
            // takes the speed away. The vertical speed is kept, so the car goes on falling or
            // climbing as it was.
            RigidBody& body = *bench.car().get<RigidBody>();
            if (frame % 30 == 0)
                body.setVelocity(atHeight(out * kFasterThanNitro, body.velocity().y));
            answerPanel(bench);
            bench.frames(1);
            ASSERT_LT(planning::beyondEdge(plan.layout, planOf(carPosition())), kEdgeMargin + 1);
            ASSERT_GT(carPosition().y, plan.groundHeight(planOf(carPosition())) - 1.5f);
        }
    }
}

TEST_P(EachMap, ARepairPointCanBeDrivenIntoAndMendsTheCar) {
    launch(GetParam());
    for (const Vec3& point : plan.repairPoints) {
        standOnRoadNear(plan, planOf(point), -15);
        // Damaged on purpose, or the full value expected below would prove nothing.
        shared.GAME_MANAGER.CAR_LEVEL_ = 0.6f;
        EXPECT_TRUE(roamer.driveTo(point, {.mostSeconds = 60})) << roamer.trouble();
        EXPECT_EQ(shared.GAME_MANAGER.CAR_LEVEL_, 1) << point.x << ", " << point.z;
    }
}

TEST_F(FreeRide, TheTunnelLeadsToTheSecondMapAndBack) {
    launch(kSummerMap);
    // The crossings follow on from each other: the second one starts where the first arrived.
    for (const auto& [map, arrival] :
         {std::pair{kSecondMap, kSecondMapArrival}, {kSummerMap, kSummerArrival}}) {
        ASSERT_TRUE(roamer.crossTunnel()) << roamer.trouble();
        bench.frames(120);
        EXPECT_EQ(shared.LOCATION_MANAGER.CURRENT_MAP, map);
        EXPECT_LT(glm::distance(carPosition(), arrival.position), 2);
    }
    EXPECT_EQ(roamer.log().stuck, 0);
}

TEST_F(FreeRide, TheHighwayAllowsAMinuteAboveAHundred) {
    launch(kSummerMap);
    bench.place(kSummerArrival.position, kSummerArrival.heading);
    int frames = 0;
    // Counts fast frames in a row. One frame at 100 or less sets the count back to 0, even after
    // 3599 good ones.
    const auto fastForAMinute = [&] {
        return (frames = playerSpeed() > 100 ? frames + 1 : 0) >= 60 * 60;
    };
    roamer.drive(mapPlan(kSummerMap).roads.routeThrough({{2090, 180}, {700, 180}, {170, 1400}}),
                 {.until = fastForAMinute});
    // The drive can also end because the route does, so the count itself is checked.
    EXPECT_GE(frames, 60 * 60);
}

TEST_F(FreeRide, TheAutopilotGetsThereWithoutAKnock) {
    launch(kSummerMap);
    const MapPlan& plan = mapPlan(kSummerMap);
    // The wall stands at z 1400, between the start at 1330 and the goal at 1450 of the second
    // drive, so the car has to leave its lane and come back to it.
    build([&] {
        Object::create("wall")
            .addChild("", plan.ground({1002.5f, 1400}))
            .add<BoxCollider>(Vec3{5, 4, 1});
    });
    // The first goal lies behind the car, which faces 0 while z has to fall from 960 to 925, so it
    // must turn round.
    const struct {
        const char* what;
        Vec2 from;
        float heading;
        Vec2 to;
    } drives[]{
        {"turning round in a street", {1002, 960}, 0, {998, 925}},
        {"past a blocked lane", {1002, 1330}, 0, {1002, 1450}},
        {"round a village's fences", {1938, 820}, 180, planOf(plan.freeSpotNear({1882, 726}, 4))},
    };
    for (const auto& drive : drives) {
        SCOPED_TRACE(drive.what);
        bench.place(plan.ground(drive.from) + kUp * 0.3f, drive.heading);
        EXPECT_TRUE(roamer.driveTo(plan.ground(drive.to), {.mostSeconds = 120}))
            << roamer.trouble();
        EXPECT_LT(glm::distance(planOf(carPosition()), drive.to), 2);
        EXPECT_EQ(roamer.log().stuck, 0);
    }
}

TEST_F(FreeRide, FordsSplashAndTheLakeDrowns) {
    launch(kSecondMap);
    const MapPlan& plan = mapPlan(kSecondMap);
    ASSERT_FALSE(plan.layout.fords.empty());
    for (const Ford& ford : plan.layout.fords) {
        standOnRoadNear(plan, ford.at, -60);
        const RoadPoint road = plan.roads.nearest(ford.at);
        bool splashed = false;
        const auto watch = [&] {
            // The flag is latched, as the car is in the water for just part of the drive. The
            // comma then yields false, so the watcher never ends the drive.
            return splashed |= shared.VHCCarControllerV2.IN_WATER == 1, false;
        };
        EXPECT_TRUE(
            roamer.driveTo(plan.roads.positionOf({road.link, road.along + 60}), {.until = watch}))
            << roamer.trouble();
        EXPECT_TRUE(splashed) << ford.at.x << ", " << ford.at.y;
    }
    // Dropped into the lake from a height of 12; WATER_FALIED has to follow within 240 frames.
    bench.place(atHeight(plan.layout.lakes.front().at, 12), 0);
    EXPECT_TRUE(bench.runUntil([] { return shared.WATER_CONTROL.WATER_FALIED == 1; }, 240));
}

TEST_F(FreeRide, TheWinterGroundFitsItsFixedPoints) {
    launch(kWinterMap);
    const Terrain& terrain = *activeTerrain();
    EXPECT_FLOAT_EQ(terrain.object().position().y, -9.1f);
    // Sampled heights count from the terrain's own position, hence the -9.1. The ground may lie
    // from level with the start to 1.5 m below it: for a start at 2 m, anywhere from 0.5 to 2.
    for (const StartPoint& start : {kIceDriftStart, kRallyGameStart})
        EXPECT_NEAR(terrain.sampleHeight(start.position) - 9.1f, start.position.y - 0.75f, 0.75f);
    EXPECT_GT(terrain.weightsAt(kIceDriftStart.position)[kSandLayer], 0.9f);
}

}  // namespace
}  // namespace tamrin
