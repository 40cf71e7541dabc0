// Bandits in a step.

#include "content/cars/ai_car.h"
#include "content/story/stage.h"
#include "missions/bandits.h"
#include "platform/render/camera.h"

namespace tamrin::story {
namespace {

// A player who keeps going gets away: the bandits keep below the pace of the road where they
// wait, which on snow is slow.
constexpr float kChaseKmh = 85;  // at most
constexpr float kShareOfThePace = 0.9f;
constexpr float kChaseTorque = 3400;

/// Takes the bandit bar away with its step. For guards it shows the bar too, and leaves only the
/// nearest of them on watch, since the others would drain the bar faster than he fills it.
class BanditWatch : public Component {
public:
    WIRE(Object, bar);
    std::vector<Ref<BANDIT_AI1>> guards;

    void onDisable() override { hide(bar); }
    void onLateFrame() override {
        constexpr float kWarning = 35;  // metres
        std::erase_if(guards, [](const Ref<BANDIT_AI1>& guard) { return !guard; });
        if (guards.empty()) return;
        const auto range = [](const Ref<BANDIT_AI1>& guard) {
            return glm::distance(guard->object().position(), cameraPosition());
        };
        const Ref<BANDIT_AI1>& nearest = *std::ranges::min_element(guards, {}, range);
        for (const Ref<BANDIT_AI1>& guard : guards) guard->setEnabled(&guard == &nearest);
        setShown(bar, range(nearest) < kWarning || (shown(bar) && shared.BANDIT_UI.fill > 0));
    }
};

/// Once his goal has been reached a guard walks off, and soon stops watching. Otherwise merely
/// turning round in his yard would end the ride.
class GoesOffDuty : public Component {
public:
    WIRE(Object, goal);
    float heading = 0;  ///< of his way out

    void onFrame() override {
        constexpr float kPace = 1.3f, kSeconds = 4.5f;
        if (goal) return;
        Object& man = object();
        if (walked_ == 0) man.get<Animator>()->crossFade(personClip(Gesture::Walk), 0.2f);
        walked_ += frameTime();
        man.setPose(man.position() + man.forward() * (kPace * frameTime()),
                    slerpRotation(man.rotation(), yaw(heading), 6 * frameTime()));
        if (walked_ < kSeconds) return;
        man.get<Animator>()->crossFade(personClip(Gesture::Stand), 0.2f);
        destroyComponent(*man.get<BANDIT_AI1>());
        setEnabled(false);
    }

private:
    float walked_ = 0;  ///< seconds
};

/// Starts its car once the player has driven past.
class LyingInWait : public Component {
public:
    WIRE(Object, quarry);
    WIRE(AIDriver, driver);

    void onFrame() override {
        constexpr float kSight = 30;  // metres
        const Vec3 seen = object().toLocal(quarry->position());
        if (glm::length(seen) > kSight || seen.z < 3) return;
        driver->setEnabled(true);
        setEnabled(false);
    }
};

BanditWatch& watchOf(Stage& stage) {
    auto& watch = stage.step.ensure<BanditWatch>();
    watch.bar = stage.banditBar;
    return watch;
}

/// Halfway between the two goals of the course on either side of the point, where there is a
/// course there: a car that swerves round the bandits' car would miss a goal close by it, and then
/// have to turn back into their arms.
Vec2 betweenGoals(const Stage& stage, Vec2 at) {
    constexpr float kOnCourse = 15;  // metres
    const Polyline& course = stage.guide.course;
    if (course.size() < 2) return at;
    const auto near = course.nearest(at);
    std::vector<float> goals;
    for (const Guide::Goal& goal : stage.guide.goals)
        if (goal.passedWithin == 0) goals.push_back(goal.along);
    std::ranges::sort(goals);
    const auto next = std::ranges::upper_bound(goals, near.along);
    if (near.distance > kOnCourse || next == goals.begin() || next == goals.end()) return at;
    return planOf(course.at((*std::prev(next) + *next) / 2));
}

}  // namespace

Piece guard() {
    return [](Stage& stage) {
        const Vec2 at = stage.spot.toWorld({4.2f, 2});
        Object& man =
            stage.step.addChild("guard", stage.ground(at), yaw(headingOf(stage.spot.centre - at)));
        BanditWatch& watch = watchOf(stage);
        addPerson(man, Person::Bandit, Gesture::Stand, int(watch.guards.size()));
        watch.guards.emplace_back(man.add<BANDIT_AI1>());
        auto& duty = man.add<GoesOffDuty>();
        duty.goal = stage.guide.goals.back().object;
        duty.heading = stage.spot.heading + 180;
    };
}

Piece ambush(Vec2 waitingNear, Vec2 towards) {
    return [=](Stage& stage) {
        const Vec2 at = betweenGoals(stage, waitingNear);
        const RoadNetwork& roads = stage.plan.roads;
        const Polyline way = roads.lineOf(roads.route(at, towards), Lane::Centre);
        // Wholly off the carriageway, or the player would have to swerve round it.
        constexpr float kOffTheEdge = 0.3f;  // metres
        const RoadStandard& road = standardOf(roads.links[roads.nearest(at).link].kind);
        const float aside = road.halfWidth + kOffTheEdge + vehicleSize(Vehicle::Bandit).size.x / 2;
        Object& car =
            stage.step.addChild("bandits", stage.ground(way.beside(0, aside)) + kUp * 0.2f,
                                yaw(headingOf(way.directionAt(0))));
        const AiCar chaser = addAiVehicle(car, AIDriver::Kind::Chaser, Vehicle::Bandit);
        chaser.driver.CUSTOM_WAYPOINTS = addChaseRoute(stage.step, stage.guide.car);
        chaser.controller.engineTorque = kChaseTorque;
        chaser.driver.limitSpeed = true;
        chaser.driver.maximumSpeed = std::min(kChaseKmh, kShareOfThePace * road.cruiseKmh);
        chaser.driver.setEnabled(false);
        show(chaser.model.runningLights);

        auto& wait = car.add<LyingInWait>();
        wait.quarry = stage.guide.car;
        wait.driver = chaser.driver;

        auto& bandits = car.add<BANDIT_AI>();
        bandits.BANDIT_UI_ = watchOf(stage).bar;
        bandits.CAR = stage.guide.car;
        bandits.END_UI = stage.failurePanel;
        bandits.ZAD_UI = stage.closingMessage;
    };
}

}  // namespace tamrin::story
