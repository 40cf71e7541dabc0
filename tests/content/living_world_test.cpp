/*
 * Checks traffic, police, animals and street lamps in free ride, with just the parts switched on
 * that a test needs. The local launch sets those switches before the map opens, and the tests then
 * look the objects up in the running scene. Traffic is watched from a driven car, or as a relay
 * spread along its routes. Police chases are provoked at a post, and end in an arrest or an
 * escape. Positions are compared with the MapPlan, and shared holds the state of the chase and of
 * being wanted.
 */
#include <fmt/core.h>
#include <gtest/gtest.h>

#include "content/maps/living/circuit.h"
#include "content/maps/maps.h"
#include "data/keys.h"
#include "data/tags.h"
#include "missions/knock_over.h"
#include "platform/physics/character_controller.h"
#include "platform/physics/physics.h"
#include "platform/render/light.h"
#include "play/game_manager.h"
#include "playtest/autopilot/driver.h"
#include "playtest/autopilot/speeding.h"
#include "world/animals/roaming.h"
#include "world/animals/wandering.h"
#include "world/distance_switch.h"
#include "world/police/police.h"
#include "world/traffic/traffic.h"
#include "world/traffic/traffic_car.h"

namespace tamrin {
namespace {

constexpr int kSecond = 60;  // frames

/// Free ride without the story, and with only the named parts of the living world.
void launch(Workbench& bench, int map, std::initializer_list<IntKey> switchedOn,
            WeatherCode weather = kSunny) {
    bench.skipFirstLaunch();
    // All four are cleared first, so whatever isn't named is off whatever the save held.
    for (const IntKey& key : {keys::STORY, keys::TRAFFIC, keys::POLICE, keys::ANIMALS}) key.set(0);
    for (const IntKey& key : switchedOn) key.set(1);
    launchFreeRide(bench, map, weather);
}

/// Whether there is asphalt, or another car, under the middle of the car. A ray can slip through a
/// seam of the road, so there are two.
bool isOnRoad(const Object& car, bool orShoulder = false) {
    // The rays go down 0.1 m behind and ahead of the middle, and one good hit is enough. They
    // start 1 m up and reach 4 m, so they end about 3 m below the car's origin, and the car itself
    // is left out.
    return std::ranges::any_of(std::array{-0.1f, 0.1f}, [&](float z) {
        const auto hit =
            physics::raycast({car.toWorld({0, 1, z}), -kUp}, 4, physics::kAllLayers, &car);
        // No hit at all is treated like terrain, so a car over nothing counts as off the road.
        // With orShoulder, anything that isn't terrain will do.
        const std::string ground = hit ? hit->collider->object().name : "terrain";
        return ground == "road" || (orShoulder && ground != "terrain") ||
               (hit && hit->collider->body());
    });
}

std::string where(const Object& object) {
    return fmt::format("at {:.0f}, {:.0f}", object.position().x, object.position().z);
}

struct Outing {
    int map;
    WeatherCode weather;
};

class TrafficOnMap : public testing::TestWithParam<Outing> {
protected:
    // The member hides the free function of the same name, so the call has to be qualified.
    void launch() { tamrin::launch(bench, GetParam().map, {keys::TRAFFIC}, GetParam().weather); }

    const MapPlan& plan = mapPlan(GetParam().map);
    /// Takes the player's car out of the traffic's way.
    void park() { bench.place(plan.places[0].stop + kUp * 0.3f, 0); }

    Workbench bench;
};

TEST_P(TrafficOnMap, IsMetAtLeastTwiceAMinuteOnTheMainRoads) {
    constexpr int kMinutes = 10;
    launch();
    // Remembers which cars have been near, so one that stays alongside or comes by again counts
    // once.
    std::vector<Ref<Object>> met;
    const long end = frameCount() + kMinutes * 60 * kSecond;
    const auto watch = [&] {
        // Three looks a second are enough here and keep the ten minutes cheap.
        if (!everyNthFrame(20)) return false;
        for (Object* car : findAllTagged(kTrafficTag)) {
            const bool known = std::ranges::any_of(
                met, [&](const Ref<Object>& other) { return other.get() == car; });
            if (!known && glm::distance(car->position(), bench.car().position()) < 25)
                met.emplace_back(car);
            // 0.8 allows a lean of about 37 degrees. A car whose driving script is off may be away
            // from the road, but must still be upright.
            EXPECT_GT(car->up().y, 0.8f) << where(*car);
            EXPECT_TRUE(isOnRoad(*car) || !car->get<AI_Traffic_Car_PRO>()->enabled())
                << where(*car);
        }
        // Stops at the first failure too, or the same car would be reported again and again for
        // the rest of the ten minutes.
        return frameCount() >= end || HasFailure();
    };
    Roamer roamer(bench);
    // One circuit may take less than the ten minutes, so it is driven again until the time is up.
    while (frameCount() < end && !HasFailure())
        ASSERT_TRUE(roamer.drive(circuitOver(plan.roads, isMainRoad), {.until = watch}))
            << roamer.trouble();
    RecordProperty("met", static_cast<int>(met.size()));
    EXPECT_GE(met.size(), 2 * kMinutes);
}

/// A relay of cars that pass through each other, each driving a share of a route.
TEST_P(TrafficOnMap, KeepsToTheRoadAllRoundBothRoutes) {
    constexpr float kShare = 800;  // metres: a little over 70 s
    launch();
    park();
    std::array<Template, 2> makers;
    // Which way a car drives is read from INVER on an instance, so one sample of each is made,
    // looked at and destroyed. INVER then serves as the index, and has to match the lane numbers
    // used below.
    for (const TRAFFIC_POINT* point : findAll<TRAFFIC_POINT>()) {
        Object& sample = instantiate(point->TRAFFIC_CARS.back());
        makers[sample.get<AI_Traffic_Car_PRO>()->INVER] = point->TRAFFIC_CARS.back();
        destroy(sample);
    }
    // The templates are kept by now, so the game's own traffic can go. Cars left over from it
    // would get in the way of the relay.
    destroy(find<TRAFFIC>()->OBJ2);
    for (Object* car : findAllTagged(kTrafficTag)) destroy(car);

    std::vector<Object*> cars;
    for (const int lane : {0, 1}) {
        const std::vector<Object*>& points =
            findObject(lane == 0 ? kTrafficRoute : kOppositeTrafficRoute)->children();
        // Begins full, so the first leg gets a car at once. After that the legs are added up until
        // they reach kShare: with legs of 300 m, cars start on legs 1, 4 and 7, as 300 and 600
        // fall short and 900 doesn't.
        float since = kShare;
        for (int i = 1; i < std::ssize(points); ++i) {
            const Vec3 from = points[i - 1]->position(), step = points[i]->position() - from;
            if ((since += glm::length(step)) < kShare) continue;
            since = 0;
            Object& car = instantiate(makers[lane], from + kUp, yaw(headingOf(planOf(step))));
            // The car stands at point i - 1 and faces point i, so that is the one to head for.
            car.get<AI_Traffic_Car_PRO>()->currentWaypoint = i;
            car.get<TRAFFIC_DESTROYS>()->setEnabled(false);
            // Pairs the new car with each earlier one. As this is done for every car, in the end
            // no two of them collide, and one that catches up doesn't spoil the other's run.
            for (Object* other : cars)
                physics::ignoreCollision(*car.getBelow<BoxCollider>(),
                                         *other->getBelow<BoxCollider>());

            // Added after the loop above, so a car is never paired with itself.
            cars.push_back(&car);
        }
    }
    // Time to land and gather speed, or the 15 km/h floor below would fail cars that have just
    // started.
    bench.frames(5 * kSecond);
    // Five looks a second for 85 seconds, longer than the 70 or so that a share takes, so each car
    // runs on into the stretch where the next one started.
    for (int look = 0; look < 85 * 5; ++look) {
        bench.frames(kSecond / 5);
        // A car that fails is reported once and then no longer watched, while the others go on. It
        // leaves the list, not the scene.
        std::erase_if(cars, [&](const Object* car) {
            const float kmh = glm::length(car->get<RigidBody>()->velocity()) * kKmhPerMetreASecond;
            const bool astray = !isOnRoad(*car) || car->up().y < 0.95f || kmh < 15;
            EXPECT_FALSE(astray) << where(*car) << ", at " << kmh << " km/h";
            return astray;
        });
    }
}

// Each weather draws its own traffic; in the rain a car knocked across the road was once tipped
// over by the next car.
INSTANTIATE_TEST_SUITE_P(LivingWorld, TrafficOnMap,
                         testing::Values(Outing{kSummerMap, kSunny}, Outing{kSummerMap, kRain},
                                         Outing{kWinterMap, kNight}),
                         [](const testing::TestParamInfo<Outing>& info) {
                             // Built from numbers because the names of parameterised tests may not
                             // hold spaces or punctuation.
                             return fmt::format("Map{}Weather{}", info.param.map,
                                                static_cast<int>(info.param.weather));
                         });

TEST(LivingWorld, PostsAreManyAndFarApart) {
    for (const auto& [map, least] : {std::pair{kSummerMap, 3}, {kWinterMap, 2}}) {
        Workbench bench;
        launch(bench, map, {keys::POLICE});
        const std::vector posts = findAll<POLICE_CONTROL>();
        EXPECT_GE(posts.size(), least);
        // Goes through every ordered pair; a == b lets a post pass against itself, where the
        // distance is 0.
        for (const POLICE_CONTROL* a : posts)
            for (const POLICE_CONTROL* b : posts)
                EXPECT_TRUE(a == b ||
                            glm::distance(a->object().position(), b->object().position()) > 350);
    }
}

/// What there is of each part of the living world. Animals and birds are built only near the
/// camera, so only those by the first herd count; hidden ones count as gone.
std::array<std::size_t, 3> livingThings() {
    const auto all = [](auto... counts) { return (counts + ...); };
    // The order is traffic, police, animals, the same as in the switches array of the test below,
    // which compares the two by index.
    return {
        all(findAllTagged(kTrafficTag).size(), findAll<TRAFFIC_POINT>(true).size(),
            std::size_t{findObject("Cruiser") != nullptr}),
        all(findAll<POLICE_CONTROL>(true).size(), findAll<POLICE_AI>(true).size(),
            findAll<police_ai2>(true).size(), findAllTagged(kRoadBlockTag).size()),
        all(findAll<ANIMAL_CONTROL3>().size(), findAll<ANIMAL_CONTROL2>().size(),
            findAll<ANIMAL_CONTROL4>().size(), findAll<CRWOS>().size(),
            findAll<WanderBehavior>().size(), findAll<Wander1>().size(), findAll<bird>().size())};
}

TEST(LivingWorld, EachSwitchRemovesWhatItNames) {
    const IntKey switches[] = {keys::TRAFFIC, keys::POLICE, keys::ANIMALS};
    for (const int map : {kSummerMap, kSecondMap, kWinterMap}) {
        // One switch at a time, so a part that shows up under another's switch is caught as well
        // as one that is missing.
        for (int on = 0; on < 3; ++on) {
            SCOPED_TRACE(fmt::format("map {}, switch {} on", map, on));
            Workbench bench;
            launch(bench, map, {switches[on]});
            const MapPlan& plan = mapPlan(map);
            // Asked for with true because the herd's place is needed in the runs with the animals
            // switched off too.
            const Vec3 herd = findAll<ANIMAL_CONTROL3>(true).at(0)->object().position();
            bench.place(plan.roads.positionOf(plan.roads.nearest(planOf(herd))) + kUp * 0.3f, 0);
            bench.frames(5 * kSecond);
            const std::array counts = livingThings();
            // On the second map the traffic and police switches must therefore leave all three
            // counts at 0, and the animals switch just the last one above it.
            for (int part = 0; part < 3; ++part) {
                // The second map is back country, without traffic or police.
                const bool expected = part == on && (part == 2 || map != kSecondMap);
                EXPECT_EQ(counts[part] > 0, expected) << "part " << part << ": " << counts[part];
            }
        }
    }
}

TEST_P(TrafficOnMap, TheCruiserLapsTheRingRoad) {
    launch();
    park();
    const VHCAICarController& driver = *find<VHCAICarController>();

    // Ends with the first lap, or as soon as a look every half second finds the car off road and
    // shoulder. In that case lap is still 0, so the check below fails and tells where it happened.
    Roamer(bench).waitUntil(
        [&] { return driver.lap > 0 || (everyNthFrame(30) && !isOnRoad(driver.object(), true)); },
        600);
    EXPECT_EQ(driver.lap, 1) << where(driver.object());
}

bool chased() { return shared.GAME_MANAGER.CHASE == 1; }

TEST(PoliceChase, EveryPatrolCarFollowsAndArrestsWhoeverStops) {
    for (const auto& [map, posts] : {std::pair{kSummerMap, 4}, {kWinterMap, 2}}) {
        for (int index = 0; index < posts; ++index) {
            Workbench bench;
            launch(bench, map, {keys::POLICE});
            // Takes the road blocks out of it, so that the chase is left to the patrol car.
            for (Object* trigger : findAllTagged(kRoadBlockTag)) destroy(trigger);
            const POLICE_CONTROL& post = *findAll<POLICE_CONTROL>().at(index);
            SCOPED_TRACE("the post " + where(post.object()));
            Roamer roamer(bench);
            const Route onwards = provokePolice(bench, roamer, mapPlan(map), post);
            // The log already holds the metres driven to provoke the police, so the chase is
            // measured from here.
            const float start = roamer.log().metres;
            // Ends when the chase does or after 1200 m. The route may run out earlier, which is
            // why at least 250 m are asked for below.
            roamer.drive(onwards, {.mostKmh = 60, .until = [&] {
                                       return !chased() || roamer.log().metres > start + 1200;
                                   }});
            ASSERT_TRUE(chased()) << "lost " << where(*post.CAR);
            EXPECT_GT(roamer.log().metres - start, 250) << roamer.trouble();
            Driver(bench).halt();
            const long stopped = frameCount();
            // runUntil counts frames, hence the factor, while the roamer's waitUntil takes
            // seconds.
            EXPECT_TRUE(
                bench.runUntil([] { return shown(find<GAME_MANAGER>()->FALIED); }, 40 * kSecond))
                << where(*post.CAR) << where(bench.car());
            RecordProperty(fmt::format("map{}_post{}", map, index),
                           fmt::format("followed {:.0f} m, arrested {:.1f} s after stopping",
                                       roamer.log().metres - start,
                                       static_cast<float>(frameCount() - stopped) / kSecond));
        }
    }
}

TEST(PoliceChase, FollowsRoundTheCornersIntoTown) {
    const MapPlan& plan = mapPlan(kSummerMap);
    Workbench bench;
    launch(bench, kSummerMap, {keys::POLICE});
    Roamer roamer(bench);
    const POLICE_CONTROL& post = *find<POLICE_CONTROL>();
    provokePolice(bench, roamer, plan, post);
    // The route is asked for with the car's present heading, since the provocation leaves it
    // somewhere on the road and already moving.
    const Vec3 square = plan.place("square").stop;
    const Route route = plan.roads.route(planOf(bench.car().position()), planOf(square),
                                         planOf(bench.car().forward()), 1e4f);
    roamer.drive(route, {.mostKmh = 70, .until = [] { return !chased(); }});
    ASSERT_TRUE(chased()) << "lost " << where(*post.CAR);
    EXPECT_TRUE(bench.runUntil([] { return shown(find<GAME_MANAGER>()->FALIED); }, 40 * kSecond));
    // The patrol car itself has to be in town: being arrested alone wouldn't show that it came
    // round the corners.
    EXPECT_LT(glm::distance(post.CAR->position(), square), 60);
}

TEST(PoliceChase, GettingAwayLeavesThePlayerWantedForFourMinutes) {
    Workbench bench;
    launch(bench, kSummerMap, {keys::POLICE});
    Roamer roamer(bench);
    const POLICE_CONTROL& post = *find<POLICE_CONTROL>();
    const Route onwards = provokePolice(bench, roamer, mapPlan(kSummerMap), post);
    // The drive is cut short by the end of the chase, so arriving there means having got away.
    // With 90 seconds at most, a chase that drags on fails.
    ASSERT_TRUE(roamer.drive(
        onwards, {.hurryKmh = 110, .mostSeconds = 90, .until = [] { return !chased(); }}))
        << roamer.trouble();
    EXPECT_TRUE(roamer.waitUntil([&] { return shown(post.WANTED_IMG); }, 2));
    const long escaped = frameCount();
    const auto cleared = [] { return shared.POLICE_CONTROL.WANTED == 0; };
    // Still wanted after 220 seconds and cleared within 40 more, so the end has to fall between
    // 220 and 260 seconds, round the four minutes of the name.
    EXPECT_FALSE(roamer.waitUntil(cleared, 220));
    EXPECT_TRUE(roamer.waitUntil(cleared, 40));
    RecordProperty("wanted_seconds", static_cast<int>((frameCount() - escaped) / kSecond));
    EXPECT_FALSE(shown(post.WANTED_IMG));
}

/// Puts the car `runUp` metres before the target and holds the gas until it is past. Returns its
/// km/h.
float ram(Workbench& bench, const MapPlan& plan, Vec3 target, Vec2 direction, float runUp) {
    // The direction has to be of length 1, or runUp and the 4 m below would no longer be metres.
    bench.place(plan.ground(planOf(target) - direction * runUp) + kUp * 0.4f, headingOf(direction));
    bench.frames(kSecond);
    bench.hold("gas");
    // The product is the distance beyond the target along the run: negative before it, 0 level
    // with it. A car that gets stuck is given up after nine seconds, and its low speed then tells
    // the caller.
    bench.runUntil([&] { return glm::dot(planOf(bench.car().position() - target), direction) > 4; },
                   9 * kSecond);
    bench.releaseAll();
    return playerSpeed();
}

TEST(LivingWorld, AStreetLampGivesWayToTheCarAndGoesOut) {
    const MapPlan& plan = mapPlan(kSummerMap);
    Workbench bench;
    launch(bench, kSummerMap, {});
    const DESTROY_LIGHT& lamp = *findAll<DESTROY_LIGHT>().at(2);
    // Adds up the lamps of all fields, so it doesn't matter which field the felled one belonged
    // to.
    const auto lampsLit = [] {
        std::size_t count = 0;
        for (const LampField* field : findAll<LampField>(true)) count += field->lamps.size();
        return count;
    };
    const std::size_t before = lampsLit();
    // More than 30 km/h behind the post shows that it gave way and didn't stop the car.
    EXPECT_GT(
        ram(bench, plan, lamp.object().position(),
            planOf(glm::normalize(lamp.object().right() - lamp.object().forward() * 0.3f)), 35),
        30);
    // Time for the post to fall and come to rest. It then has to lean by more than 60 degrees,
    // must not have sunk into the ground, and exactly one light has to be gone.
    bench.frames(6 * kSecond);
    EXPECT_LT(lamp.object().up().y, 0.5f);
    EXPECT_GT(lamp.object().position().y, plan.groundHeight(planOf(lamp.object().position())) - 1);
    EXPECT_EQ(lampsLit(), before - 1);
}

TEST(LivingWorld, AnimalsKeepToTheirPasturesAndOnTheGround) {
    for (const int map : {kSummerMap, kSecondMap, kWinterMap}) {
        const MapPlan& plan = mapPlan(map);
        Workbench bench;
        launch(bench, map, {keys::ANIMALS});
        const std::vector herds = findAll<ANIMAL_CONTROL3>();
        ASSERT_GE(herds.size(), 8) << map;
        // The check above also guarantees that there are four herds to take, which first needs.
        for (const ANIMAL_CONTROL3* herd : std::span(herds).first(4)) {
            const Vec3 centre = herd->object().position();
            // The car waits on the nearest road, because the animals aren't built until the camera
            // is close.
            bench.place(plan.roads.positionOf(plan.roads.nearest(planOf(centre))) + kUp * 0.3f, 0);
            bench.frames(40 * kSecond);
            const std::vector animals = herd->object().allBelow<CharacterController>();
            // Without this a herd with no animals would pass, as the loop below would have nothing
            // to check.
            EXPECT_GE(animals.size(), 2);
            for (const CharacterController* animal : animals) {
                const Vec3 at = animal->object().position();
                EXPECT_LT(glm::distance(at, centre), 11) << where(animal->object());
                EXPECT_NEAR(at.y, plan.groundHeight(planOf(at)), 0.2f) << where(animal->object());
            }
        }
    }
}

}  // namespace
}  // namespace tamrin
