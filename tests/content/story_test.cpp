#include <fmt/core.h>
#include <gtest/gtest.h>

#include "content/art/vehicles/vehicles.h"
#include "content/maps/maps.h"
#include "content/story/guide.h"
#include "data/keys.h"
#include "missions/knock_over.h"
#include "missions/mission_engine.h"
#include "platform/physics/physics.h"
#include "platform/ui/graphics.h"
#include "playtest/autopilot/roaming.h"

namespace tamrin {
namespace {

/// Whether a vehicle of that kind, driven along the line, ever touches the collider.
bool touches(Vehicle vehicle, const Polyline& line, const Collider& collider) {
    const VehicleSize size = vehicleSize(vehicle);
    for (float along = 0; along < line.length(); along += 0.5f) {
        const Quat facing = yaw(headingOf(line.directionAt(along)));
        const Vec3 centre = line.at(along) + facing * size.centre;
        const std::vector<Collider*> touched = physics::overlapBox(centre, size.size, facing);
        if (std::ranges::find(touched, &collider) != touched.end()) return true;
    }
    return false;
}

/// A free ride without traffic, whose missions wait until a test shows one of their steps.
MissionEngine& rideWithMissionsHeld(Workbench& bench, MapCode map) {
    bench.skipFirstLaunch();
    keys::TRAFFIC.set(0);
    launchFreeRide(bench, map);
    MissionEngine& engine = *find<MissionEngine>();
    engine.setEnabled(false);
    return engine;
}

const BoxCollider& bodyOf(const Object& board) {
    for (Component* part : board.components())
        if (auto* box = dynamic_cast<BoxCollider*>(part); box && !box->isTrigger()) return *box;
    throw std::logic_error(board.name + " is not solid");
}

// The traffic does not knock the boards over: a lorry that ran into one would stay jammed against
// it, between the board and the player, and the step could not be finished.
TEST(Story, BillboardsStandInTheWayOfTheCarButClearOfTheTraffic) {
    constexpr float kSweep = 6;  // metres either side of a board
    const struct {
        MapCode map;
        std::vector<std::string_view> steps;
        std::size_t boards;
    } chapters[] = {{kSummerMap, {"ZADANIE_6_1", "ZADANIE_6_2"}, 20},
                    {kSecondMap, {"ZADANIE_6_1"}, 20}};
    for (const auto& chapter : chapters) {
        Workbench bench;
        MissionEngine& engine = rideWithMissionsHeld(bench, chapter.map);
        const RoadNetwork& roads = mapPlan(chapter.map).roads;
        std::size_t boards = 0;
        for (const std::string_view step : chapter.steps) {
            show(engine.named(step));
            bench.frames(2);
            const Polyline& way = engine.named(step)->get<Guide>()->course;
            for (const DESTROY_3* board : findAll<DESTROY_3>()) {
                const Object& object = board->object();
                const Vec2 foot = planOf(object.position());
                const std::string where =
                    fmt::format("{} board at ({:.0f}, {:.0f})", step, foot.x, foot.y);
                const float at = way.nearest(foot, 0, way.length()).along;
                EXPECT_TRUE(touches(Vehicle::Tamrin, way.section(at - kSweep, at + kSweep, 0.5f),
                                    bodyOf(object)))
                    << where << " is out of the car's way";

                // The lane of the traffic that comes the way of the step.
                const RoadPoint point = roads.nearest(foot);
                const RoadLink& link = roads.links[point.link];
                const bool forwards =
                    glm::dot(link.line.directionAt(point.along), way.directionAt(at)) > 0;
                const float offset = standardOf(link.kind).laneOffset * (forwards ? 1.f : -1.f);
                std::vector<Vec3> lane;
                for (float along = point.along - kSweep; along <= point.along + kSweep; along += 1)
                    lane.push_back(atHeight(link.line.beside(along, offset), object.position().y));
                EXPECT_FALSE(touches(Vehicle::Lorry, Polyline(lane), bodyOf(object)))
                    << where << " stands in the traffic's lane";
            }
            boards += findAll<DESTROY_3>().size();
            hide(engine.named(step));
            while (Object* backdrop = findObject("backdrop")) destroy(backdrop);
            bench.frames(1);
        }
        EXPECT_EQ(boards, chapter.boards);
    }
}

/// Whether a car can make straight from one point to the other: every metre of the line between
/// them is on a road, or on the corners by which the roads' edges round off where they meet.
bool keepsToTheRoads(const RoadNetwork& roads, Vec2 from, Vec2 to) {
    const auto onARoad = [&](Vec2 point) {
        return std::ranges::any_of(roads.links, [&](const RoadLink& link) {
            const RoadStandard& standard = standardOf(link.kind);
            const float width = standard.outerWidth() + standard.cornerRadius;
            return link.line.distanceToBounds(point) < width &&
                   link.line.nearest(point).distance < width;
        });
    };
    const float length = glm::distance(from, to);
    for (float along = 0; along <= length; along += 1)
        if (!onARoad(glm::mix(from, to, along / length))) return false;
    return true;
}

/// Whether something solid stands on the straight line between the two, at the height of a car.
bool blocked(Vec3 from, Vec3 to, const Object& car) {
    constexpr float kBonnet = 1;  // metres over the ground
    const Vec3 start = from + kUp * kBonnet, end = to + kUp * kBonnet;
    return physics::raycast({start, glm::normalize(end - start)}, glm::distance(start, end),
                            physics::kAllLayers, &car)
        .has_value();
}

// A player who drives to the marker, again and again, keeps to the roads and comes to the goal,
// however far off across fields and walls it lies, and also after a wrong turning; near the goal
// the marker stands on it.
TEST(Story, TheMarkerLeadsToAFarGoalByRoad) {
    constexpr float kHop = 90;   // metres: the furthest that the marker stands along the way
    constexpr float kNear = 12;  // metres: that the marker stands from the goal at the end
    Workbench bench;
    MissionEngine& engine = rideWithMissionsHeld(bench, kSummerMap);
    const RoadNetwork& roads = mapPlan(kSummerMap).roads;
    const NamedPlace& workshop = mapPlan(kSummerMap).place("workshop");
    const NamedPlace& wrongTurning = mapPlan(kSummerMap).place("hospital");
    show(engine.named("ZADANIE_1"));  // the Filling station, 700 m south of the Workshop
    bench.place(workshop.stop, 0);
    bench.frames(2);
    const Guide& guide = *engine.named("ZADANIE_1")->get<Guide>();
    const Vec3 goal = guide.next()->object->position();
    const WaypointMarker& marker = *guide.marker;
    ASSERT_GT(glm::distance(planOf(goal), planOf(workshop.stop)), 500);

    int hops = 0;
    bool fromTheRoad = false;  // the car stands where the marker stood
    for (; marker.metres >= 0; ++hops) {
        ASSERT_LT(hops, 80) << "the marker leads nowhere";
        const Vec2 car = planOf(bench.car().position()), next = planOf(marker.object().position());
        const RoadPoint road = roads.nearest(next);
        EXPECT_LT(road.distance, standardOf(roads.links[road.link].kind).outerWidth())
            << "the marker is off the road";
        EXPECT_LE(glm::distance(car, next), kHop + 1);
        if (fromTheRoad) {
            EXPECT_TRUE(keepsToTheRoads(roads, car, next)) << fmt::format(
                "the way from ({:.0f}, {:.0f}) to the marker cuts a corner", car.x, car.y);
        }
        EXPECT_GE(marker.metres, glm::distance(car, planOf(goal)));
        fromTheRoad = hops != 3;
        if (hops == 3) bench.place(wrongTurning.stop, 0);
        else bench.place(marker.object().position() - kUp * 4.5f, headingOf(next - car));
        bench.frames(2);
    }
    EXPECT_LT(glm::distance(planOf(marker.object().position()), planOf(goal)), kNear)
        << "the last stretch shows the goal itself";
    EXPECT_GT(hops, 6);
}

// From the side street west of the Workshop the goal lies 65 m off across a corner plot and the
// yard's fence, and over 100 m off by road: the marker leads round the corner, along the yard's
// street and in by its drive, and a car that makes straight for it runs into nothing.
TEST(Story, TheMarkerLeadsRoundAYardFenceToTheGate) {
    constexpr float kHeight = 4.5f;  // metres: the marker over the ground
    Workbench bench;
    MissionEngine& engine = rideWithMissionsHeld(bench, kSummerMap);
    const NamedPlace& workshop = mapPlan(kSummerMap).place("workshop");
    show(engine.named("ZADANIE_2"));
    // On the side street that comes down to the yard's street 65 m west of its drive.
    const RoadNetwork& roads = mapPlan(kSummerMap).roads;
    const Vec3 start = roads.positionOf(roads.nearest(planOf(workshop.stop) + Vec2{-65, 0}));
    bench.place(start, headingOf(Vec2{0, 1}));
    bench.frames(2);
    const Guide& guide = *engine.named("ZADANIE_2")->get<Guide>();
    const Vec3 goal = guide.next()->object->position();
    const WaypointMarker& marker = *guide.marker;
    ASSERT_TRUE(blocked(start, goal, bench.car())) << "nothing stands between";

    int hops = 0;
    for (; marker.metres >= 0; ++hops) {
        ASSERT_LT(hops, 10) << "the marker leads nowhere";
        const Vec3 car = bench.car().position(), next = marker.object().position() - kUp * kHeight;
        EXPECT_FALSE(blocked(car, next, bench.car()))
            << "the marker stands across something from (" << car.x << ", " << car.z << ")";
        bench.place(next, headingOf(planOf(next - car)));
        bench.frames(2);
    }
    EXPECT_GT(hops, 0) << "the goal was shown over the fence";
    EXPECT_LT(glm::distance(planOf(bench.car().position()), planOf(goal)), 30);

    // A car that overshoots the goal and runs on across the yard, or out into the open, is still
    // shown the goal while nothing stands between, and is not led off by some other street.
    int tried = 0;
    for (float bearing = 0; bearing < 360; bearing += 15) {
        const Vec3 across = mapPlan(kSummerMap).ground(planOf(goal) + directionOf(bearing) * 27.f);
        if (blocked(goal, across, bench.car())) continue;
        bench.place(across, bearing);
        bench.frames(2);
        EXPECT_LT(marker.metres, 0) << "from " << bearing << " degrees across the yard";
        ++tried;
    }
    EXPECT_GT(tried, 0);
}

}  // namespace
}  // namespace tamrin
