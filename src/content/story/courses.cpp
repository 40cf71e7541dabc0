// Goals along a road.

#include <utility>

#include "content/art/scenery/beacons.h"
#include "content/sound/sounds.h"
#include "content/story/stage.h"
#include "data/tags.h"
#include "missions/knock_over.h"
#include "missions/sensors.h"
#include "platform/physics/physics.h"
#include "platform/physics/rigid_body.h"

namespace tamrin::story {
namespace {

// Lengths are metres.
constexpr int kGoalsToFill = 10;
constexpr float kLeadIn = 45, kRunOut = 25;
constexpr float kRunUpPerKmh = 4.2f;  // twice what a car without upgrades needs
constexpr float kRunOutPerKmh = 2;    // the message comes a moment later, and stops the car

/// A cross-section of the road under a course.
struct Station {
    float along;
    Vec3 middle;
    Vec2 forward;
    RoadStandard road;

    Vec2 beside(float offset) const { return planOf(middle) + rightOf(forward) * offset; }
    Quat facing() const { return yaw(headingOf(forward)); }
};

Station stationAt(const Stage& stage, float along) {
    const Polyline& course = stage.guide.course;
    const RoadPoint point = stage.plan.roads.nearest(planOf(course.at(along)));
    return {along, stage.plan.roads.positionOf(point), course.directionAt(along),
            standardOf(stage.plan.roads.links[point.link].kind)};
}

/// Clear of junctions, bridges, water and jumps.
bool isPlainRoad(const Stage& stage, float along) {
    constexpr float kMargin = 6;
    const Vec3 at = stage.guide.course.at(along);
    const RoadPoint point = stage.plan.roads.nearest(planOf(at));
    const RoadLink& link = stage.plan.roads.links[point.link];
    const auto near = [&](const Hump& hump) {
        return hump.plot.distanceTo(planOf(at)) < 2 * kMargin;
    };
    return point.along > link.open.from + kMargin && point.along < link.open.to - kMargin &&
           !link.onBridge(point.along) && stage.plan.shores.nearest(planOf(at)).distance > 0 &&
           std::ranges::none_of(stage.plan.humps, near);
}

enum class Jumps { Avoided, Sought };

/// About evenly spread over the course, each moved to the nearest fitting stretch.
std::vector<Station> stations(const Stage& stage, int count, Jumps jumps = Jumps::Avoided) {
    const Guide& guide = stage.guide;
    const float first = std::max(kLeadIn, guide.leastKmh * kRunUpPerKmh);
    const float last = guide.course.length() - std::max(kRunOut, guide.leastKmh * kRunOutPerKmh);
    const float spacing = (last - first) / float(count - 1);
    std::vector<Station> found;
    for (int n = 0; n < count; ++n) {
        const float even = first + spacing * float(n);
        float along = even;
        for (float shift = 3; !isPlainRoad(stage, along) && std::abs(shift) < spacing * 0.4f;
             shift = shift > 0 ? -shift : 3 - shift)
            along = even + shift;
        for (const Hump& hump : stage.plan.humps) {
            const auto top =
                guide.course.nearest(hump.plot.centre, even - spacing / 2, even + spacing / 2);
            if (jumps == Jumps::Sought && top.distance < 3) along = top.along;
        }
        found.push_back(stationAt(stage, along));
    }
    return found;
}

SpeedGate& addGateSensor(Object& arch, Banner banner) {
    if (banner == Banner::Ninety) return arch.add<checkpoint_mission>();
    if (banner == Banner::HundredAndTen) return arch.add<checkpoint_mission1>();
    return arch.add<checkpoint_mission2>();
}

MissionPickup& addPickupSensor(Object& pickup, Counter counter) {
    if (counter == Counter::Medicine) return pickup.add<DESTROY_5>();
    if (counter == Counter::Evidence) return pickup.add<DESTROY_6>();
    return pickup.add<DESTROY_4>();
}

/// Sends a board cartwheeling off the road once it is knocked loose. A car that swept it along
/// would jam it against the next one.
class Flung : public Component {
public:
    void onTriggerEnter(Collider& other) override {
        auto* body = object().get<RigidBody>();
        if (!enabled() || !body || !isPlayer(other)) return;
        setEnabled(false);
        physics::ignoreCollision(*object().get<BoxCollider>(), other);
        body->setVelocity(other.body()->velocity() * 0.8f + object().right() * 5.f + kUp * 5.f);
        body->setAngularVelocity(object().right() * 5.f + kUp * 2.f);
    }
};

void addWaypost(Stage& stage, float along, Words label, float passedWithin) {
    stage.guide.goals.push_back(
        {.object = stage.step.addChild("waypost", stage.guide.course.at(along)),
         .label = std::move(label),
         .icon = "speed",
         .along = along,
         .passedWithin = passedWithin});
}

/// Bends the course so that it passes `target`, which lies beside it at `along`.
void swerve(Polyline& course, float along, Vec2 target) {
    constexpr float kFull = 4, kReach = 18;
    const Vec3 shift = atHeight(target - planOf(course.at(along)), 0);
    std::vector<Vec3> points = course.points();
    for (std::size_t i = 0; i < points.size(); ++i)
        points[i] +=
            shift * (1 - glm::smoothstep(kFull, kReach, std::abs(course.alongAt(i) - along)));
    course = Polyline(points);
}

}  // namespace

Piece course(std::vector<Vec2> points) {
    return [points = std::move(points)](Stage& stage) {
        const RoadNetwork& roads = stage.plan.roads;
        stage.guide.course = roads.lineOf(roads.routeThrough(points), Lane::Right);
    };
}

Piece besideCourse(float share) {
    return [share](Stage& stage) {
        const Station station = stationAt(stage, stage.guide.course.length() * share);
        stage.spot = {station.beside(station.road.outerWidth() + 1),
                      {},
                      headingOf(-rightOf(station.forward))};
        stage.peopleThere = 0;
    };
}

Piece runUp(float kmh) {
    return [kmh](Stage& stage) {
        stage.guide.leastKmh = kmh;
        addWaypost(stage, 0, {"Run-up starts", "Начало разгона"}, 60);
    };
}

Piece endToEnd(float kmh, Words label) {
    return [kmh, label = std::move(label)](Stage& stage) {
        stage.guide.leastKmh = kmh;
        for (const float along : {stage.guide.course.length(), 0.f})
            addWaypost(stage, along, label, 120);
    };
}

Piece arches(Banner banner, Words label, std::string icon) {
    return [banner, label = std::move(label), icon = std::move(icon)](Stage& stage) {
        for (const Station& station : stations(stage, kGoalsToFill, Jumps::Sought)) {
            const float width = 2 * station.road.outerWidth() + 2;
            Object& arch = stage.step.addChild("arch", station.middle, station.facing());
            addArch(arch, banner, width);
            arch.add<BoxCollider>(Vec3{width, kArchHeight + 2, 2}, kUp * (kArchHeight / 2))
                .setTrigger(true);
            addGateSensor(arch, banner).FIND = clip(Sound::gate);
            stage.guide.goals.push_back({arch, label, icon, false, station.along});
        }
    };
}

Piece pickups(Counter counter, Item item, Words label, std::string icon) {
    return [counter, item, label = std::move(label), icon = std::move(icon)](Stage& stage) {
        constexpr float kReach = 2.6f;
        for (const Station& station : stations(stage, kGoalsToFill)) {
            Object& pickup = stage.step.addChild("pickup", stage.guide.course.at(station.along));
            addHoveringModel(pickup, itemModel(item), kGoalColour);
            pickup.add<SphereCollider>(kReach, kUp).setTrigger(true);
            addPickupSensor(pickup, counter).SND = clip(Sound::pickup);
            stage.guide.goals.push_back({pickup, label, icon, false, station.along});
        }
    };
}

Piece hoardings(int count, Poster poster) {
    // A board stands in from the verge, where the player can run it down, but clear of the
    // traffic in the right-hand lane: a car that drove into it would stay jammed there, between
    // the board and the player, as the traffic does not knock boards over.
    constexpr float kWidestTraffic = 1.08f;  // half a lorry's width
    constexpr float kRoomForTraffic = 0.7f;
    constexpr float kCarOverlap = 0.3f;  // the player's car aims its middle this far inside
    return [=](Stage& stage) {
        for (const Station& station : stations(stage, count)) {
            const float inner = station.road.laneOffset + kWidestTraffic + kRoomForTraffic;
            const Vec3 foot = stage.ground(station.beside(inner + kHoardingSize.x / 2));
            // What has been knocked over is left lying.
            Object& board =
                addScenery(stage.backdrop, hoardingModel(poster), foot, headingOf(station.forward));
            board.add<BoxCollider>(kHoardingSize + Vec3{0.6f, 0, 3}, kUp * (kHoardingSize.y / 2))
                .setTrigger(true);
            Object& light = stage.step.addChild("light", foot);
            addLightColumn(light, 1.9f, 0.9f, kGoalColour.withAlpha(0.7f));
            board.add<DESTROY_3>().OBJ = light;
            board.add<Flung>();
            swerve(stage.guide.course, station.along, station.beside(inner - kCarOverlap));
            stage.guide.goals.push_back(
                {light, {"Billboard", "Щит"}, "gps_fixed", false, station.along});
        }
    };
}

}  // namespace tamrin::story
