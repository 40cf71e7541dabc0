#include <fmt/core.h>
#include <gtest/gtest.h>

#include "content/maps/living/circuit.h"
#include "content/maps/maps.h"
#include "data/keys.h"
#include "data/tags.h"
#include "platform/physics/physics.h"
#include "play/game_manager.h"
#include "playtest/autopilot/roaming.h"
#include "world/animals/roaming.h"
#include "world/animals/wandering.h"
#include "world/police/police.h"
#include "world/traffic/traffic.h"
#include "world/traffic/traffic_car.h"

namespace tamrin {
namespace {

constexpr int kSecond = 60;  // frames

/// Free ride without the story, and with only the named parts of the living world.
void launch(Workbench& bench, int map, std::initializer_list<IntKey> switchedOn) {
    bench.skipFirstLaunch();
    for (const IntKey& key : {keys::STORY, keys::TRAFFIC, keys::POLICE, keys::ANIMALS}) key.set(0);
    for (const IntKey& key : switchedOn) key.set(1);
    launchFreeRide(bench, map);
}

/// Whether there is asphalt, or another car, under the middle of the car. A ray can slip through a
/// seam of the road, so there are two.
bool isOnRoad(const Object& car, bool orShoulder = false) {
    return std::ranges::any_of(std::array{-0.1f, 0.1f}, [&](float z) {
        const auto hit =
            physics::raycast({car.toWorld({0, 1, z}), -kUp}, 4, physics::kAllLayers, &car);
        const std::string ground = hit ? hit->collider->object().name : "terrain";
        return ground == "road" || (orShoulder && ground != "terrain") ||
               (hit && hit->collider->body());
    });
}

std::string where(const Object& object) {
    return fmt::format("at {:.0f}, {:.0f}", object.position().x, object.position().z);
}

class TrafficOnMap : public testing::TestWithParam<int> {
protected:
    const MapPlan& plan = mapPlan(GetParam());
    /// Takes the player's car out of the traffic's way.
    void park() { bench.place(plan.places[0].stop + kUp * 0.3f, 0); }

    Workbench bench;
};

TEST_P(TrafficOnMap, IsMetAtLeastTwiceAMinuteOnTheMainRoads) {
    constexpr int kMinutes = 10;
    launch(bench, GetParam(), {keys::TRAFFIC});
    std::vector<Ref<Object>> met;
    const long end = frameCount() + kMinutes * 60 * kSecond;
    const auto watch = [&] {
        if (!everyNthFrame(20)) return false;
        for (Object* car : findAllTagged(kTrafficTag)) {
            const bool known = std::ranges::any_of(
                met, [&](const Ref<Object>& other) { return other.get() == car; });
            if (!known && glm::distance(car->position(), bench.car().position()) < 25)
                met.emplace_back(car);
            EXPECT_GT(car->up().y, 0.8f) << where(*car);
            EXPECT_TRUE(isOnRoad(*car) || !car->get<AI_Traffic_Car_PRO>()->enabled())
                << where(*car);
        }
        return frameCount() >= end || HasFailure();
    };
    Roamer roamer(bench);
    while (frameCount() < end && !HasFailure())
        ASSERT_TRUE(roamer.drive(circuitOver(plan.roads, isMainRoad), {.until = watch}))
            << roamer.trouble();
    RecordProperty("met", static_cast<int>(met.size()));
    EXPECT_GE(met.size(), 2 * kMinutes);
}

/// A relay of cars that pass through each other, each driving a share of a route.
TEST_P(TrafficOnMap, KeepsToTheRoadAllRoundBothRoutes) {
    constexpr float kShare = 800;  // metres: a little over 70 s
    launch(bench, GetParam(), {keys::TRAFFIC});
    park();
    std::array<Template, 2> makers;
    for (const TRAFFIC_POINT* point : findAll<TRAFFIC_POINT>()) {
        Object& sample = instantiate(point->TRAFFIC_CARS.back());
        makers[sample.get<AI_Traffic_Car_PRO>()->INVER] = point->TRAFFIC_CARS.back();
        destroy(sample);
    }
    destroy(find<TRAFFIC>()->OBJ2);
    for (Object* car : findAllTagged(kTrafficTag)) destroy(car);

    std::vector<Object*> cars;
    for (const int lane : {0, 1}) {
        const std::vector<Object*>& points =
            findObject(lane == 0 ? kTrafficRoute : kOppositeTrafficRoute)->children();
        float since = kShare;
        for (int i = 1; i < std::ssize(points); ++i) {
            const Vec3 from = points[i - 1]->position(), step = points[i]->position() - from;
            if ((since += glm::length(step)) < kShare) continue;
            since = 0;
            Object& car = instantiate(makers[lane], from + kUp, yaw(headingOf(planOf(step))));
            car.get<AI_Traffic_Car_PRO>()->currentWaypoint = i;
            car.get<TRAFFIC_DESTROYS>()->setEnabled(false);
            for (Object* other : cars)
                physics::ignoreCollision(*car.getBelow<BoxCollider>(),
                                         *other->getBelow<BoxCollider>());

            cars.push_back(&car);
        }
    }
    bench.frames(5 * kSecond);
    for (int look = 0; look < 85 * 5; ++look) {
        bench.frames(kSecond / 5);
        std::erase_if(cars, [&](const Object* car) {
            const float kmh = glm::length(car->get<RigidBody>()->velocity()) * kKmhPerMetreASecond;
            const bool astray = !isOnRoad(*car) || car->up().y < 0.95f || kmh < 15;
            EXPECT_FALSE(astray) << where(*car) << ", at " << kmh << " km/h";
            return astray;
        });
    }
}

INSTANTIATE_TEST_SUITE_P(LivingWorld, TrafficOnMap, testing::Values(kSummerMap, kWinterMap));

TEST(LivingWorld, PostsAreManyAndFarApart) {
    for (const auto& [map, least] : {std::pair{kSummerMap, 3}, {kWinterMap, 2}}) {
        Workbench bench;
        launch(bench, map, {keys::POLICE});
        const std::vector posts = findAll<POLICE_CONTROL>();
        EXPECT_GE(posts.size(), least);
        for (const POLICE_CONTROL* a : posts)
            for (const POLICE_CONTROL* b : posts)
                EXPECT_TRUE(a == b ||
                            glm::distance(a->object().position(), b->object().position()) > 350);
    }
}

TEST(LivingWorld, EachSwitchRemovesWhatItNames) {
    const IntKey switches[] = {keys::TRAFFIC, keys::POLICE, keys::ANIMALS};
    for (int on = 0; on < 3; ++on) {
        Workbench bench;
        launch(bench, kSummerMap, {switches[on]});
        EXPECT_EQ(find<TRAFFIC_POINT>() != nullptr, on == 0);
        EXPECT_EQ(find<VHCAICarController>() != nullptr, on == 0);
        EXPECT_EQ(find<POLICE_CONTROL>() != nullptr, on == 1);
        EXPECT_EQ(find<ANIMAL_CONTROL3>() != nullptr, on == 2);
        EXPECT_EQ(find<CRWOS>() != nullptr, on == 2);
    }
}

TEST_P(TrafficOnMap, TheCruiserLapsTheRingRoad) {
    launch(bench, GetParam(), {keys::TRAFFIC});
    park();
    const VHCAICarController& driver = *find<VHCAICarController>();

    Roamer(bench).waitUntil(
        [&] { return driver.lap > 0 || (everyNthFrame(30) && !isOnRoad(driver.object(), true)); },
        600);
    EXPECT_EQ(driver.lap, 1) << where(driver.object());
}

/// Speeds past a post on the summer map's highway.
class PoliceChase : public testing::Test {
protected:
    void SetUp() override {
        launch(bench, kSummerMap, {keys::POLICE});
        roamer.emplace(bench);
        post = find<POLICE_CONTROL>();
        const Vec2 spot = planOf(post->object().position());
        const RoadPoint road = plan.roads.nearest(spot);
        way = plan.roads.links[road.link].line.directionAt(road.along);
        if (glm::dot(way, directionOf(post->rot)) < 0) way = -way;
        bench.place(plan.roads.positionOf(plan.roads.nearest(spot - way * 550.0f)) + kUp * 0.3f,
                    headingOf(way));
        ASSERT_TRUE(roamer->driveTo(plan.ground(spot + way * 200.0f),
                                    {.stop = false, .hurryKmh = 110, .until = chased}));
        ASSERT_TRUE(chased());
    }

    static bool chased() { return shared.GAME_MANAGER.CHASE == 1; }
    Route onwardsTo(Vec3 goal) const {
        return plan.roads.route(planOf(bench.car().position()), planOf(goal), way, 1e4f);
    }
    float gap() const { return glm::distance(post->CAR->position(), bench.car().position()); }

    const MapPlan& plan = mapPlan(kSummerMap);
    Workbench bench;
    std::optional<Roamer> roamer;
    POLICE_CONTROL* post = nullptr;
    Vec2 way{0};
};

TEST_F(PoliceChase, FollowsRoundCornersAndArrestsWhoeverStops) {
    const Vec3 square = plan.place("square").stop;
    const auto lostThem = [&] { return !chased(); };
    ASSERT_TRUE(roamer->drive(onwardsTo(square), {.mostKmh = 70, .until = lostThem}) ||
                shared.GAME_MANAGER.PARKOVKA_FALIED)
        << roamer->trouble();
    ASSERT_TRUE(chased()) << "the patrol car was lost " << where(*post->CAR) << ", the player "
                          << where(bench.car());
    EXPECT_LT(glm::distance(bench.car().position(), square), 250) << where(bench.car());
    EXPECT_TRUE(
        bench.runUntil([] { return shared.GAME_MANAGER.PARKOVKA_FALIED == kRaised; }, 40 * kSecond))
        << gap();
    bench.frames(2);
    EXPECT_TRUE(shown(find<GAME_MANAGER>()->FALIED));
}

TEST_F(PoliceChase, GettingAwayLeavesThePlayerWantedForAWhile) {
    ASSERT_TRUE(roamer->drive(onwardsTo(plan.place("cafe").stop),
                              {.hurryKmh = 110, .until = [] { return !chased(); }}))
        << roamer->trouble();
    ASSERT_FALSE(chased()) << gap();
    roamer->waitUntil([] { return false; }, 2);
    EXPECT_EQ(shared.POLICE_CONTROL.WANTED, 1);
    EXPECT_TRUE(shown(post->WANTED_IMG));
    EXPECT_FALSE(roamer->waitUntil([] { return shared.POLICE_CONTROL.WANTED == 0; }, 200));
    EXPECT_TRUE(roamer->waitUntil([] { return shared.POLICE_CONTROL.WANTED == 0; }, 60));
    EXPECT_FALSE(shown(post->WANTED_IMG));
}

}  // namespace
}  // namespace tamrin
