#include "content/art/car/paints.h"
#include "content/cars/ai_car.h"
#include "content/levels/racing/racing.h"
#include "data/garage.h"
#include "data/tags.h"

namespace tamrin {
namespace {

struct GridPlace {
    float behind;  ///< m from the front row

    float speedShare;  ///< of the best rival's
};

/// In the lane beside the player's, the quickest in front, so that none has to overtake.
constexpr GridPlace kGrid[] = {{-2, 1}, {5, 0.94f}, {12, 0.88f}};

/// By tier: silver leaves less and less time to spare.
constexpr float kTorques[] = {1750, 1850, 2150};
constexpr float kPullPerTorque =
    0.00146f;  // m/s², with the gear changes and the easing off in bends
constexpr Pace kRivalPace{6.3f, 6.5f};
/// A driver stays well under a brake zone's speed, so the zone asks for more than the bend allows.
constexpr float kZoneAllowance = 1.12f;
/// m/s²: a driver brakes harder than it corners, and eases off to a crawl in a zone that begins
/// too soon.
constexpr float kZoneBraking = 8.5f;
constexpr float kWaypointSpacing = 4;  // m
/// The drivers ease off below their limit, and settle at about this share of it.
constexpr float kCruisingShare = 0.95f;

/// The cruising speed that gets a rival round in that time.
float cruiseKmh(const RaceCourse& course, float torque, float seconds) {
    float slow = 40, fast = 125;
    for (int halving = 0; halving < 7; ++halving) {
        const float kmh = (slow + fast) / 2;
        const auto times =
            timeDrive(course, course.centre, {kRivalPace, kmh, torque * kPullPerTorque, 0.07f});
        (times[static_cast<std::size_t>(course.finish / kPlanSpacing)] > seconds ? slow : fast) =
            kmh;
    }
    return (slow + fast) / 2;
}

void addBrakeZones(Object& parent, const RaceCourse& course, float cruise) {
    constexpr float kLeastGap = 9;  // m; leaving one zone inside the next would end both
    std::vector<float> speeds = bendSpeeds(course.centre, kRivalPace);
    brakeInTime(speeds, kRivalPace);
    auto& zones = parent.add<VHCAIBrakeZonesContainer>().brakeZones;
    float freeFrom = RaceCourse::kStart;
    for (std::size_t i = 1; i + 1 < speeds.size(); ++i) {
        const float apex = static_cast<float>(i) * kPlanSpacing, speed = speeds[i];
        if (speed > cruise * 0.9f || speed > speeds[i - 1] || speed >= speeds[i + 1]) continue;
        const float braking = (cruise * cruise - speed * speed) / (2 * kZoneBraking);
        const float from = std::max(freeFrom, apex - braking);
        if (apex - from < 6) continue;
        const Vec3 entry = course.centre.at(from), exit = course.centre.at(apex);
        const float bulge =
            glm::distance(course.centre.at((from + apex) / 2), (entry + exit) / 2.0f);
        zones.emplace_back(addBrakeZone(parent, (entry + exit) / 2.0f,
                                        headingOf(planOf(exit - entry)),
                                        {2 * bulge + 14, 14, glm::distance(entry, exit)},
                                        speed * kKmhPerMetreASecond * kZoneAllowance));
        freeFrom = apex + kLeastGap;
    }
}

/// From the grid to a place of the rival's own in the run-out.
std::vector<Vec3> waypointsFor(const RaceCourse& course, const GridPlace& place) {
    const DrivingLine line = course.lineFrom(-RaceCourse::kLane, 0);
    std::vector<Vec3> points;
    const float end = course.finish + RaceCourse::kRunOut / 2 - 2 * place.behind;
    for (int point = 0; RaceCourse::kStart + kWaypointSpacing * float(point) < end; ++point)
        points.push_back(line.at(RaceCourse::kStart + kWaypointSpacing * float(point)));
    return points;
}

}  // namespace

void addOpponents(Object& parent, const RaceCourse& course, float bestSeconds) {
    const float torque = kTorques[(course.level - 1) / kLevelsPerTier];
    const float kmh = cruiseKmh(course, torque, bestSeconds);
    addBrakeZones(parent.addChild("Brake zones"), course, kmh / kKmhPerMetreASecond);
    int look = course.level * static_cast<int>(std::size(kGrid));
    for (const GridPlace& place : kGrid) {
        const float at = RaceCourse::kPole - place.behind;
        Object& car =
            parent.addChild("Rival", course.beside(at, -RaceCourse::kLane), course.rotationAt(at));
        // Later tiers bring out the team colours.
        const TexturePtr skin = course.level > kLevelsPerTier
                                    ? carLivery(1 + ++look % 17)
                                    : carPaint(++look * 4 % static_cast<int>(kPaints.size()));
        const AiCar rival = addRivalCar(car, AIDriver::Kind::FreeRide, skin);
        rival.controller.engineTorque = torque * place.speedShare;
        rival.controller.headLightsOn = shared.MENU_MANAGER.WEATHER != kSunny;
        AIDriver& driver = rival.driver;
        driver.waypointsContainer = addRoute(parent, waypointsFor(course, place));
        driver.nextWaypointPassRadius = 13;
        driver.stopsAtEnd = driver.limitSpeed = true;
        driver.maximumSpeed = kmh * place.speedShare / kCruisingShare;
        driver.obstacleLayers = 1u << kAiCarLayer | 1u << kPlayerLayer;
        driver.wideRayLength = driver.tightRayLength = 8;
        driver.sideRayLength = 2;
    }
}

}  // namespace tamrin
