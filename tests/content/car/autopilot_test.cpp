/*
 * Builds lines out of straights and arcs and has the autopilot drive them on a ProvingGround. The
 * same country road is driven at different paces and on different grounds, so the limits show what
 * each costs in accuracy and time. The short yard lines are steered by the rear axle instead of
 * the car's origin. A second test puts an obstacle on the line and counts how often the driver
 * gets stuck.
 */
#include <gtest/gtest.h>

#include "playtest/autopilot/driver.h"
#include "playtest/proving_ground.h"

namespace tamrin {
namespace {

/// A line from the origin northwards, of stretches (length, radius); a negative radius bends left.
std::vector<Vec3> course(std::initializer_list<Vec2> stretches, Vec2 at = Vec2{0},
                         float heading = 0) {
    // The starting point goes in first, so even a course without stretches has a last point to aim
    // for.
    std::vector<Vec3> line{atHeight(at, 0)};
    for (const Vec2 stretch : stretches)
        for (float done = 0; done < stretch.x; done += 0.5f) {
            // Each half metre turns the heading by arc over radius: at radius 80 that is 0.5 / 80
            // rad, about 0.36 degrees. A radius of 0 marks a straight and must not reach the
            // division.
            if (stretch.y != 0) heading += degrees(0.5f / stretch.y);
            line.push_back(atHeight(at += directionOf(heading) * 0.5f, 0));
        }
    return line;
}

// The bends range from wide to tight: 16 m at radius 10 is a right turn of about 92 degrees, and
// 47 m at radius -15 is a left hairpin of about 180.
const std::vector<Vec3> kCountryRoad = course({{300, 0},
                                               {120, 80},
                                               {60, -40},
                                               {100, 0},
                                               {16, 10},
                                               {80, 0},
                                               {47, -15},
                                               {40, 25},
                                               {40, -25},
                                               {200, 150},
                                               {60, 0}});

TEST(Autopilot, KeepsToItsLineAndStopsAtTheEnd) {
    struct Case {
        const char* name;
        Trial trial;
        Leg leg;
        // Metres and seconds of game time; both are upper limits that the run must stay under.
        float mostOffLine, mostSeconds;
    };
    const Case cases[] = {
        {"easy", {}, {.line = kCountryRoad}, 0.7f, 80},
        {"racing", {.scene = kRacingScene}, {.line = kCountryRoad, .pace = kRacingPace}, 1.2f, 68},
        {"dirt",
         {.scene = kRallyScene, .ground = groundPhysics().sand},
         {.line = kCountryRoad, .pace = kRacingPace},
         1.4f,
         80},
        {"ice",
         {.map = kWinterMap, .ground = groundPhysics().ice},
         {.line = kCountryRoad},
         1.2f,
         115},
        {"yard",
         {},
         {.line = course({{6, 0}, {8, 5}, {8, -5}, {6, 0}}, {0, -1.21f}), .byRearAxle = true},
         0.35f,
         11},
        {"reverse",
         {},
         {.line = course({{5, 0}, {8, 5}, {5, 0}}, {0, -1.21f}, 180),
          .topKmh = 12,
          .reverse = true,
          .byRearAxle = true},
         0.25f,
         10},
    };
    for (const auto& [name, trial, leg, mostOffLine, mostSeconds] : cases) {
        SCOPED_TRACE(name);
        ProvingGround track{trial};
        Driver driver{track};
        // The clock is read after the ground has been set up, so that time does not count against
        // the drive.
        const double start = gameTime();
        float offLine = 0;
        const auto watch = [&] {
            // Keeps the worst distance on either side during the whole drive, since a car that cut
            // a corner may be back on its line by the end.
            offLine = std::max(offLine, std::abs(driver.offLine()));
            return false;
        };
        EXPECT_EQ(driver.drive(leg, watch), Driver::Outcome::Arrived);
        EXPECT_LT(offLine, mostOffLine);
        EXPECT_LT(gameTime() - start, mostSeconds);
        // The rear axle sits 1.21 m behind the car's origin, which is also why the lines steered
        // by it start at z -1.21.
        const Vec3 point = track.player.car->toWorld({0, 0, leg.byRearAxle ? -1.21f : 0});
        EXPECT_LT(glm::distance(point, leg.line.back()), 0.3f);
    }
}

TEST(Autopilot, TurnsRoundAndBacksAwayFromWhatIsInItsWay) {
    const auto addCrate = [](Player&) {
        // A 2 m cube resting on the ground halfway along the 120 m line, which leads south while
        // the car starts facing north.
        Object::create("Crate").add<BoxCollider>(Vec3{2}, Vec3{0, 1, -60});
    };
    ProvingGround track{{.more = addCrate}};
    Driver driver{track};
    EXPECT_EQ(driver.drive({.line = course({{120, 0}}, {0, 0}, 180), .topKmh = 25}),
              Driver::Outcome::Arrived);
    EXPECT_NEAR(track.position().z, -120, 0.5f);
    // One bump is expected, and backing away once must be enough to get past.
    EXPECT_EQ(driver.timesStuck(), 1);
}

}  // namespace
}  // namespace tamrin
