/*
 * Lets computer-driven vans run under physics and judges them by speed, position and gear. The
 * setup function in a Trial runs while the ProvingGround is being built and fills in the caller's
 * driver reference. That is why each test declares the driver first and can use it as soon as the
 * ground exists. The chase tests wrap the same van setup and add a quarry to it.
 */
#include <gtest/gtest.h>

#include "content/cars/ai_car.h"
#include "content/maps/living/props.h"
#include "missions/knock_over.h"
#include "playtest/proving_ground.h"

namespace tamrin {
namespace {

using Kind = AIDriver::Kind;

/// A van 30 m east of the player, with a route north and back.
Trial withVan(SceneId scene, Kind kind, Ref<AIDriver>& driver) {
    // The driver is captured by reference, so the caller's variable has to outlive the Trial.
    return {.scene = scene, .more = [kind, &driver](Player&) {
                Object& van = Object::create("Van");
                van.setPosition({30, 0, 0});
                driver = addAiVehicle(van, kind, Vehicle::Van).driver;
                // The route starts and ends at the van's own place: 400 m north, 60 m across, and
                // back, so a full round can be counted as a lap.
                const Vec3 route[] = {{30, 0, 400}, {90, 0, 400}, {90, 0, 0}, {30, 0, 0}};
                addRoute(Object::create("Routes"), route).object().add<HH>();
            }};
}

float kmhOf(const AIDriver& driver) { return driver.object().get<VHCCarControllerV2>()->speed; }

TEST(AiDriver, SetsOffWhenItsOwnClockRunsAndLeavesThePlayersValuesAlone) {
    struct Case {
        SceneId scene;
        Kind kind;
        float* clock;  ///< null for one that needs none
    };
    for (const Case c : {Case{kRacingScene, Kind::FreeRide, &shared.TIMER.sec},
                         {kDragScene, Kind::Drag, &shared.TIMER3.sec},
                         {kRacingScene, Kind::Racer, nullptr},
                         {kFreeRideScene, Kind::FreeRide, nullptr}}) {
        Ref<AIDriver> driver;
        ProvingGround track{withVan(c.scene, c.kind, driver)};
        // A van without a clock must already be rolling when the ground is ready, while one that
        // waits for its clock must still stand.
        EXPECT_EQ(kmhOf(*driver) < 1, c.clock != nullptr);
        if (c.clock) *c.clock = 1;
        track.runFor(4);
        EXPECT_GT(kmhOf(*driver), 30);
        // Both cars use the same controller class, so this would catch the van's driving being
        // applied to the player's car.
        EXPECT_LT(playerSpeed(), 1);
    }
}

TEST(AiDriver, SlowsInABrakeZoneAndGoesRoundAgain) {
    Ref<AIDriver> driver;
    ProvingGround track{withVan(kRacingScene, Kind::Racer, driver)};
    addBrakeZone(Object::create("Zones"), {30, 0, 300}, 0, {20, 10, 160}, 40);
    // The check at z 340 lies 40 m past the middle of the 160 m zone, so the van has had room to
    // slow but has not left it.
    track.runUntil([&] { return driver->object().position().z > 340; }, 2000);
    EXPECT_NEAR(kmhOf(*driver), 30, 8);
    EXPECT_TRUE(track.runUntil([&] { return driver->lap == 1; }, 6000));
}

TEST(AiDriver, BacksAwayFromAWall) {
    Ref<AIDriver> driver;
    ProvingGround track{withVan(kRacingScene, Kind::Racer, driver)};
    Object::create("Wall").add<BoxCollider>(Vec3{40, 3, 1}, Vec3{30, 1, 30});
    const auto& car = *driver->object().get<VHCCarControllerV2>();
    // The gear alone is not enough: the speed must fall below -2 m/s, so the van really moves away
    // from the wall.
    EXPECT_TRUE(track.runUntil([&] { return car.reverseGear && car.forwardVelocity() < -2; }, 600));
    // Backing must also end, or the van would reverse without limit.
    EXPECT_TRUE(track.runUntil([&] { return !car.reverseGear; }, 130));
}

/// A chaser at the van's place, and the player's car where it is to go.
Trial chasing(Vec3 quarry, Ref<AIDriver>& driver, std::function<void()> more = {}) {
    Trial trial = withVan(kFreeRideScene, Kind::Chaser, driver);
    // The capture copies the earlier setup before the assignment replaces it. That setup has to
    // run first, because it fills in the driver used two lines below.
    trial.more = [van = trial.more, quarry, more, &driver](Player& player) {
        van(player);
        player.car->setPosition(quarry);
        driver->CUSTOM_WAYPOINTS = addChaseRoute(Object::create("Chase"), player.car);
        // The extra step may be empty, and calling an empty std::function throws.
        if (more) more();
    };
    return trial;
}

TEST(AiDriver, AChaserTurnsRoundForItsQuarry) {
    Ref<AIDriver> driver;
    // The quarry is 100 m south of a van that starts facing north, so driving straight on only
    // widens the gap.
    ProvingGround track{chasing({30, 0, -100}, driver)};
    EXPECT_TRUE(track.runUntil(
        [&] { return glm::distance(driver->object().position(), track.position()) < 8; }, 900));
}

/// A post too thin for its rays, straight between it and the quarry: it must not back off and run
/// into it again for ever.
TEST(AiDriver, AChaserGetsRoundAPostInItsWay) {
    Ref<AIDriver> driver;
    ProvingGround track{chasing({30, 0, 90}, driver, [] {
        addProp(Object::create("Roadside"), sceneryModel(Scenery::RoadSign), {30, 0, 20}, 0)
            .add<DESTROY_2>();
    })};
    EXPECT_TRUE(track.runUntil(
        [&] { return glm::distance(driver->object().position(), track.position()) < 8; }, 1800));
}

}  // namespace
}  // namespace tamrin
