/*
 * Holds the finished content to its limits: scenery models to a triangle budget and shared
 * materials, book stories to a length, and the second map to dry land that stays above a set
 * height. These checks walk the data without running a game. The last test starts a ride on a
 * workbench, lets a Driver follow lines through the fords and into the river, and reads the
 * outcome from the shared state of the car and the water.
 */
#include <gtest/gtest.h>

#include <set>
#include <sstream>

#include "content/art/scenery/catalogue.h"
#include "content/collectibles/book_texts.h"
#include "content/maps/second/second_map.h"
#include "data/keys.h"
#include "platform/scene/scene.h"
#include "playtest/autopilot/collecting.h"
#include "playtest/autopilot/driver.h"
#include "world/weather/water.h"

namespace tamrin {
namespace {

TEST(Scenery, EveryModelIsSoundCheapAndBatches) {
    std::set<MaterialPtr> materials;
    // The sweep ends at PuzzlePiece; a kind listed after it would not be checked.
    for (int index = 0; index <= int(Scenery::PuzzlePiece); ++index) {
        const auto kind = Scenery(index);
        // Each look is a variant with a yes-or-no choice: look 5 is variant 2 with the flag set.
        for (int look = 0; look < 2 * sceneryVariants(kind); ++look) {
            SCOPED_TRACE(testing::Message() << "design " << index << ", look " << look);
            const SceneryModel& model = sceneryModel(kind, look / 2, look % 2);
            size_t triangles = 0;
            for (const SceneryModel::Part& part : model.parts) {
                materials.insert(part.material);
                triangles += part.mesh->indices.size() / 3;
                // One NaN or infinity in any component spoils the sum, so a single test covers the
                // whole vertex.
                for (const Vertex& v : part.mesh->vertices)
                    ASSERT_TRUE(
                        std::isfinite(glm::length(v.position + v.normal) + glm::length(v.uv)));
            }
            EXPECT_LE(triangles, isPlant(kind) ? 130u : 1400u);
            EXPECT_GT(std::min({model.size.x, model.size.y, model.size.z}), 0);
            if (!isBuilding(kind)) continue;
            EXPECT_FALSE(model.colliders.empty());
            EXPECT_LT(model.parts.front().mesh->bounds().min.y, -0.25f)
                << "it would float on a slope";
        }
    }
    // All the models together use three material objects, which is what lets them be drawn in
    // batches.
    EXPECT_EQ(materials.size(), 3u);
}

TEST(Books, EveryPageHasFiftyToNinetyWordsInBothLanguages) {
    for (int book = 1; book <= kBookCount; ++book) {
        for (const std::string& story :
             {bookText(book).story.english, bookText(book).story.russian}) {
            std::istringstream text(story);
            // Words are split at white space, so a dash standing alone counts as one.
            const auto words = std::distance(std::istream_iterator<std::string>(text), {});
            EXPECT_TRUE(words >= 50 && words <= 90) << words << " words in book " << book;
        }
    }
}

TEST(SecondMap, NoDryLandIsLowEnoughToCountAsWater) {
    const MapPlan& plan = secondPlan();
    float lowest = 1e9f;
    plan.heights.everywhere([&](Vec2, size_t i) {
        if (plan.shores.values[i].distance > 25) lowest = std::min(lowest, plan.heights.values[i]);
    });
    EXPECT_GT(lowest, 11.5f);
}

TEST(SecondMap, FordsSplashAndCanBeCrossedButTheRiverDrowns) {
    Workbench bench;
    launchQuietRide(bench, kSecondMap);
    const MapPlan& plan = secondPlan();
    bool splashed = false;
    const auto drives = [&](const std::vector<Vec3>& line) {
        // The line needs at least two points, as the first two give the heading.
        bench.place(line.front() + kUp, headingOf(planOf(line[1] - line[0])));
        splashed = false;
        return Driver(bench).drive({.line = line, .topKmh = 25}, [&] {
            splashed |= shared.VHCCarControllerV2.IN_WATER == 1;
            return shared.WATER_CONTROL.WATER_FALIED == 1;
        }) == Driver::Outcome::Arrived;
    };
    // line is a component type here; the parameter of drives() hides that name inside the lambda.
    const std::vector<line*> currents = findAll<line>();
    EXPECT_EQ(currents.size(), plan.layout.fords.size());
    for (const Ford& ford : plan.layout.fords) {
        const RoadPoint crossing = plan.roads.nearest(ford.at);
        const Polyline& road = plan.roads.links[crossing.link].line;
        // Foam runs across the road, just above the water that covers it there.
        const auto isOver = [&](const line* current) {
            // The current must lie over this very road, less than 1 above its surface, and run
            // within about 6 degrees of square to it: a dot product of 0.1 is the cosine of 84
            // degrees.
            const RoadPoint under = plan.roads.nearest(planOf(current->object().position()));
            const float above = current->object().position().y - road.at(under.along).y;
            return under.link == crossing.link && under.distance < 1 && above > 0 && above < 1 &&
                   std::abs(glm::dot(planOf(current->object().forward()),
                                     road.directionAt(under.along))) < 0.1f;
        };
        EXPECT_EQ(std::ranges::count_if(currents, isOver), 1) << "at x = " << ford.at.x;
        EXPECT_TRUE(drives(plan.roads.links[crossing.link]
                               .line.section(crossing.along - 45, crossing.along + 45, 3)
                               .points()));
        EXPECT_TRUE(splashed) << "at x = " << ford.at.x;
    }
    const Vec2 ford = plan.layout.fords.front().at;
    // Leaves the ford for a point 60 away, off the track, and must fail by drowning; the flag
    // checked next tells that from merely getting stuck.
    EXPECT_FALSE(drives({plan.ground(ford), plan.ground(ford - Vec2{0, 60})}));
    EXPECT_EQ(shared.WATER_CONTROL.WATER_FALIED, 1);
}

}  // namespace
}  // namespace tamrin
