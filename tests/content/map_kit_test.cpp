/*
 * Plans one small layout and checks what the planner derives from it: junctions, road heights, a
 * route, ground paint and the audit's verdict. The tests read one shared plan, built on first use;
 * the test that needs a broken map plans another. Positions on the map are x and z pairs, and
 * height is y.
 */
#include <gtest/gtest.h>

#include "content/maps/kit/ground_looks.h"
#include "content/maps/kit/site.h"
#include "content/maps/kit/surfaces.h"
#include "playtest/map_audit.h"

namespace tamrin {
namespace {

/// A street that crosses a river on a bridge, a country road across it, and a track that fords the
/// river.
MapLayout valley() {
    MapLayout map;
    map.high = {600, 500};
    map.rivers = {{{{400, -100}, {410, 250}, {400, 600}}, 20, {15, 2.5f, 80}}};
    map.fords = {{{405, 400}}};
    // The street's first point carries a height, 24, which the finished road must keep. The track
    // begins at x = 156, 6 beyond the country road's 150, so they meet only if near ends are
    // joined.
    map.roads = {{RoadKind::Street, {{50, 100, 24}, {560, 100}}},
                 {RoadKind::Country, {{150, 20}, {150, 460}}},
                 {RoadKind::Dirt, {{156, 400}, {560, 400}}}};
    map.starts = {{{80, 22, 300}, 0}};
    map.places = {
        {"shop", "Shop", "Магазин", {200, 250}, {24, 20}, Surface::Asphalt, [](Site& site) {
             site.behind(Scenery::Shop);
         }}};
    map.frontages = {{{60, 100}, {330, 100}, Side::Both, {Scenery::TownHouse}}};
    return map;
}

const MapPlan& valleyPlan() {
    static const MapPlan plan = planMap(valley());
    return plan;
}

std::string problemsOf(const MapPlan& plan) {
    std::string problems;
    auditMap(plan, [&](const std::string& problem) { problems += problem + "\n"; });
    return problems;
}

TEST(MapKit, MakesJunctionsWhereRoadsCrossOrNearlyMeet) {
    const auto armsAt = [](Vec2 point) {
        for (const Junction& junction : valleyPlan().roads.junctions)
            if (glm::distance(planOf(junction.position), point) < 1)
                return int(junction.arms.size());
        return 0;
    };
    EXPECT_EQ(armsAt({150, 100}), 4);
    // The country road runs on both ways and the track ends here: 2 + 1 arms. A point with no
    // junction within 1 gives 0 arms.
    EXPECT_EQ(armsAt({150, 400}), 3);
    EXPECT_EQ(armsAt({150, 250}), 3) << "the shop's drive";
}

TEST(MapKit, RoadsKeepToTheirPinsAndCrossWaterAsAsked) {
    const RoadNetwork& roads = valleyPlan().roads;
    const auto heightAt = [&](Vec2 point) { return roads.positionOf(roads.nearest(point)).y; };
    EXPECT_NEAR(heightAt({50, 100}), 24, 0.2f);
    EXPECT_NEAR(heightAt({407, 400}), 15 - 0.35f, 0.1f);
    EXPECT_GT(heightAt({408, 100}), 17.5f);
    EXPECT_LT(valleyPlan().groundHeight({408, 100}), 14) << "the river flows on under the bridge";
}

TEST(MapKit, ARouteKeepsRightAndEndsAtItsGoal) {
    const RoadNetwork& roads = valleyPlan().roads;
    const Polyline line =
        roads.lineOf(roads.route({300, 100}, planOf(valleyPlan().place("shop").stop)), Lane::Right);
    EXPECT_GT(line.at(20).z, 101) << "westbound";
    EXPECT_GT(line.at(220).x, 151) << "northbound";
    EXPECT_LT(glm::distance(planOf(line.at(line.length())), Vec2(200, 250)), 2);
    // Along centre lines the way is 150 on the street, 150 up the country road and about 50 of
    // drive; lengths from 325 to 355 pass.
    EXPECT_NEAR(line.length(), 340, 15);
}

TEST(MapKit, TheGroundIsPaintedForItsGrip) {
    const TerrainData terrain = terrainOf(valleyPlan());
    const auto weight = [&](Vec2 point, SplatLayer layer) {
        // Turns a map point into a splat cell by its share of the map's size, rounded down. The
        // point must lie inside the map, as nothing clamps it.
        const glm::ivec2 cell((point - valleyPlan().heights.origin) / valleyPlan().heights.size() *
                              Vec2(terrain.splatColumns, terrain.splatRows));
        return terrain.splat[cell.y * terrain.splatColumns + cell.x][layer];
    };
    EXPECT_GT(weight({250, 400}, kSandLayer), 128);
    EXPECT_GT(weight({250, 412}, kGrassLayer), 128);
}

TEST(MapKit, TheAuditPassesASoundMapAndCatchesASpoiltOne) {
    EXPECT_EQ(problemsOf(valleyPlan()), "");

    static MapPlan spoilt = planMap(valley());
    // One defect for each message expected below: a shed 2 from the country road's centre line, a
    // crate lifted off the ground and a start raised by 1.
    spoilt.things.push_back({Scenery::Shed, 0, spoilt.ground({152, 180})});
    spoilt.things.push_back({Scenery::Crate, 0, spoilt.ground({250, 300}) + kUp});
    spoilt.layout.starts.front().position.y += 1;
    const std::string problems = problemsOf(spoilt);
    for (const char* expected : {"is blocked", "floats", "above the ground"})
        EXPECT_NE(problems.find(expected), std::string::npos) << problems;
}

}  // namespace
}  // namespace tamrin
