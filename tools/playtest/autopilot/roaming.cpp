#include "playtest/autopilot/roaming.h"

#include <fmt/core.h>

#include "content/maps/maps.h"
#include "platform/scene/scene.h"
#include "platform/ui/ui.h"
#include "playtest/autopilot/cross_country.h"
#include "playtest/autopilot/driver.h"
#include "playtest/autopilot/lookout.h"
#include "vehicle/car_controller.h"
#include "vehicle/controls.h"

namespace tamrin {
namespace {

// Lengths are metres.
constexpr float kHorizon = 320;  // of course handed to the driver at a time
constexpr float kOffCourse = 13;
constexpr float kTurningRadius = 4.6f;
constexpr int kFramesPerLook = 8, kFramesToBeStuck = 150, kLongestHold = 90 * 60,
              kLongestWait = 10 * 60;

const MapPlan& plan() { return mapPlan(shared.LOCATION_MANAGER.CURRENT_MAP); }

/// Thrown through the manoeuvres when the errand is over, for good or ill.
struct ErrandOver {
    std::string trouble;
};

}  // namespace

struct Roamer::State {
    Roamer& roamer;
    Workbench& bench;
    std::optional<Driver> driver{};
    Log log{};
    std::string trouble{};

    Errand errand{};
    Ref<VHCCarControllerV2> car{};
    int framesLeft = 0, framesStill = 0;
    bool down = false;  ///< overturned or under the ground

    Vec2 position() const { return planOf(car->object().position()); }
    Vec2 facing() const { return glm::normalize(planOf(car->object().forward()) + 1e-5f); }
    bool held() const {
        return suspended() || timeScale() == 0 || !car->gasPedalUI ||
               !car->gasPedalUI->object().active();
    }

    bool run(const Errand& wanted, const std::function<void()>& job);
    void checkOver();
    void sitOutPanels();
    void frame();

    enum class Halt { Arrived, Stuck, Lost };
    void travel(const std::vector<Vec3>& points, bool avoidsFixedThings);
    Halt keepTo(const Course& course, float& along, bool avoidsFixedThings);
    void handOver(const Course& course, float along, const Lookout::Advice& advice);
    bool creep(Leg leg);
    float sweep(float side, bool backwards, float mostDegrees);
    void turnTowards(Vec2 target);
    void backAway(int attempt);
};

bool Roamer::State::run(const Errand& wanted, const std::function<void()>& job) {
    errand = wanted;
    car = bench.car().get<VHCCarControllerV2>();
    driver.emplace(bench);
    framesLeft = int(errand.mostSeconds * 60);
    framesStill = 0;
    trouble.clear();
    try {
        sitOutPanels();
        job();
    } catch (const ErrandOver& over) {
        trouble = over.trouble;
        if (!trouble.empty() && car)
            trouble += fmt::format(" at ({:.0f}, {:.0f})", position().x, position().y);
    }
    driver->liftFingers();
    return trouble.empty();
}

void Roamer::State::checkOver() {
    if (errand.until && errand.until()) throw ErrandOver{};
    if (!car) throw ErrandOver{"the scene changed"};
    if (shared.GAME_MANAGER.PARKOVKA_FALIED != kRunning)
        throw ErrandOver{shared.WATER_CONTROL.WATER_FALIED ? "drowned" : "caught"};
    if (framesLeft < 0) throw ErrandOver{"out of time"};
}

void Roamer::State::sitOutPanels() {
    for (int waited = 0; checkOver(), held(); ++waited) {
        driver->liftFingers();
        framesStill = 0;
        if (waited % 5 == 0 && (answerPanel(bench) || (roamer.onPanel && roamer.onPanel())))
            continue;
        if (waited > kLongestHold) {
            std::string controls;
            for (const ui::VisibleControl& shown : ui::visibleControls())
                controls += " " + shown.control->object().name;
            throw ErrandOver{"held by a panel with" + controls};
        }
        bench.frames(1);
    }
}

void Roamer::State::frame() {
    const Vec2 before = position();
    bench.frames(1);
    --framesLeft;
    sitOutPanels();
    log.metres += glm::distance(before, position());
    framesStill = car->speed < 1.5f ? framesStill + 1 : 0;
    const bool wasDown = down;
    down = car->object().up().y < (down ? 0.9f : 0.2f) ||
           car->object().position().y < plan().groundHeight(position()) - 1.5f;
    if (down && !wasDown) ++log.fell;
    if (down) framesStill = 0;  // the game rights the car by itself
}

/// False if the car stuck on the way.
bool Roamer::State::creep(Leg leg) {
    leg.getsUnstuck = false;
    driver->begin(std::move(leg));
    framesStill = 0;
    for (int frames = 0; frames < 10 * 60 && framesStill < kFramesToBeStuck; ++frames) {
        if (!driver->step()) return true;
        frame();
    }
    return false;
}

/// Swings the nose to that side (1 is right) on full lock, as far as there is room. Returns the
/// degrees tried.
float Roamer::State::sweep(float side, bool backwards, float mostDegrees) {
    constexpr float kStep = 7, kAxleToMiddle = 1.2f;  // degrees, metres
    const float heading = headingOf(facing()), pivotSide = backwards ? -side : side;
    const Vec2 pivot =
        position() - facing() * kAxleToMiddle + rightOf(facing()) * pivotSide * kTurningRadius;
    Leg leg{.topKmh = 11, .reverse = backwards, .byRearAxle = true};
    float turned = 0;
    for (; turned <= mostDegrees; turned += kStep) {
        const Vec2 nose = directionOf(heading + side * turned),
                   axle = pivot - rightOf(nose) * pivotSide * kTurningRadius;
        const Vec2 probe = axle + nose * (kAxleToMiddle + (backwards ? -0.6f : 0.6f));
        if (turned > kStep && !hasRoomAt(plan(), car->object(), probe, heading + side * turned))
            break;
        leg.line.push_back(atHeight(axle, 0));
    }
    if (leg.line.size() < 3) return 0;
    creep(std::move(leg));
    return turned;
}

/// A U-turn, or as many shunts as the room calls for.
void Roamer::State::turnTowards(Vec2 target) {
    constexpr float kNearEnough = 55;  // degrees
    const auto error = [&] {
        return deltaAngle(headingOf(facing()), headingOf(target - position()));
    };
    if (std::abs(error()) < kNearEnough + 20) return;
    if (car->speed > 12)
        creep({.line = {car->object().position(),
                        car->object().position() + car->object().forward()}});
    for (int waited = 0; waited < kLongestWait && trafficIsComing(position(), 7);
         waited += kFramesPerLook) {
        driver->liftFingers();
        bench.hold("handbrake");
        for (int n = 0; n < kFramesPerLook; ++n) frame();
    }
    // Straight behind, turn to the left, across the road.
    const float side = error() > 0 && error() < 150 ? 1 : -1;
    for (int shunt = 0; shunt < 8 && std::abs(error()) > kNearEnough; ++shunt) {
        const float left = std::fmod(error() * side + 360, 360.f);
        if (left > 270) break;
        const bool backwards = shunt % 2 == 1;
        sweep(side, backwards, backwards ? std::min(left - 20, 80.f) : left - 15);
    }
}

void Roamer::State::backAway(int attempt) {
    const Vec3 from = car->object().position(), nose = atHeight(facing(), 0);
    // Each try goes further and to another side.
    const float distance = 7 + 2 * float(attempt % 4), aside = attempt == 0  ? 0
                                                               : attempt % 2 ? 3
                                                                             : -3;
    const Vec3 right = atHeight(rightOf(facing()), 0) * aside;
    if (!creep({.line = {from, from - nose * 2.f, from - nose * distance + right},
                .topKmh = 14,
                .reverse = true}))
        creep({.line = {from, from + nose * 2.f, from + nose * distance + right}, .topKmh = 25});
}

void Roamer::State::handOver(const Course& course, float along, const Lookout::Advice& advice) {
    const float from = std::max(along - 4, 0.f),
                to = std::min(along + kHorizon, course.line.length());
    Leg leg{.topKmh = advice.capKmh,
            .stopAtEnd = errand.stop && to == course.line.length(),
            .getsUnstuck = false};
    const int steps = int((to - from) / 2) + 1;
    for (int step = 0; step <= steps; ++step) {
        const float at = lerp(from, to, float(step) / float(steps));
        leg.line.push_back(atHeight(course.line.beside(at, advice.swerve.offsetAt(at, course)), 0));
    }
    leg.capKmh = [&course, from](float metres) {
        // The driver feels poor grip only once it is on it, so the bends there are slowed for here.
        const float at = from + metres, grip = course.gripAt(at);
        if (grip == 1) return course.capKmhAt(at);
        return std::min(course.capKmhAt(at),
                        std::sqrt(4.5f * grip / (std::abs(course.line.curvatureAt(at)) + 1e-4f)) *
                            kKmhPerMetreASecond);
    };
    driver->begin(std::move(leg));
}

Roamer::State::Halt Roamer::State::keepTo(const Course& course, float& along,
                                          bool avoidsFixedThings) {
    constexpr float kRenewAfter = 60, kLastStretch = 6;
    Lookout lookout(plan(), course, car->object(), avoidsFixedThings);
    Lookout::Advice advice;
    float handedAt = -1e9f;
    framesStill = 0;
    for (int frames = 0;; ++frames) {
        const auto near = course.line.nearest(position(), along - 1, along + 6);
        along = near.along;
        const bool nearlyThere = course.line.length() - along < kLastStretch;
        if (near.distance > kOffCourse) return Halt::Lost;
        if (framesStill > kFramesToBeStuck) return nearlyThere ? Halt::Arrived : Halt::Stuck;
        if (frames == 0 || (frames % kFramesPerLook == 0 && !nearlyThere)) {
            const Lookout::Advice next = lookout.advise(along, advice.swerve);
            if (next.swerve.to != advice.swerve.to || next.capKmh != advice.capKmh ||
                along > handedAt + kRenewAfter) {
                handOver(course, along, advice = next);
                handedAt = along;
            }
        }
        if (advice.capKmh == 0) framesStill = 0;
        if (!driver->step()) return Halt::Arrived;
        frame();
    }
}

void Roamer::State::travel(const std::vector<Vec3>& points, bool avoidsFixedThings) {
    constexpr float kLookAhead = 11, kThere = 2.5f;
    Course course(plan(), points, errand);
    Vec2 lastStuck{-1e9f};
    for (int attempt = 0;;) {
        if (course.line.length() < kThere) {
            if (errand.stop)
                creep({.line = {car->object().position(),
                                car->object().position() + car->object().forward() * 0.1f}});
            return;
        }
        turnTowards(planOf(course.line.at(kLookAhead)));
        float along = course.line.nearest(position(), 0, 2 * kLookAhead).along;
        const Halt halt = keepTo(course, along, avoidsFixedThings);
        if (halt == Halt::Arrived) return;
        if (halt == Halt::Stuck) {
            ++log.stuck;
            log.stuckAt.push_back(position());
            attempt = glm::distance(lastStuck, position()) < 15 ? attempt + 1 : 0;
            lastStuck = position();
            backAway(attempt);
        }
        frame();
        // After two tries at the same spot, aim for the course well beyond it.
        along = attempt < 2 ? course.line.nearest(position(), along - 20, along + 20).along
                            : std::min(along + 8 * float(attempt), course.line.length());
        course = Course(plan(), joining(plan(), position(), course.line, along), errand);
    }
}

Roamer::Roamer(Workbench& bench) : state_(new State{*this, bench}) {}
Roamer::~Roamer() = default;
const Roamer::Log& Roamer::log() const { return state_->log; }
const std::string& Roamer::trouble() const { return state_->trouble; }

bool Roamer::driveTo(Vec3 goal, const Errand& errand) {
    State& s = *state_;
    return s.run(errand, [&] {
        s.travel(wayTo(plan(), s.position(), s.facing(), planOf(goal), errand.byRoad), true);
    });
}

bool Roamer::drive(const Route& route, const Errand& errand) {
    State& s = *state_;
    return s.run(errand, [&] {
        constexpr float kCloseBy = 25;
        const Polyline lane = plan().roads.lineOf(route, Lane::Right);
        if (lane.size() < 2) throw ErrandOver{"no route"};
        if (glm::distance(s.position(), planOf(lane.at(0))) > kCloseBy)
            s.travel(wayTo(plan(), s.position(), s.facing(), planOf(lane.at(0)), true), true);
        s.travel(joining(plan(), s.position(), lane, lane.nearest(s.position(), 0, kCloseBy).along),
                 true);
    });
}

bool Roamer::follow(const std::vector<Vec3>& line, const Errand& errand) {
    State& s = *state_;
    return s.run(errand, [&] {
        std::vector<Vec3> points = line;
        if (line.size() < 2 || glm::distance(planOf(line.front()), s.position()) > 6)
            points.insert(points.begin(), s.car->object().position());
        s.travel(points, false);
    });
}

bool Roamer::waitUntil(const std::function<bool()>& condition, float mostSeconds) {
    State& s = *state_;
    return s.run({.mostSeconds = mostSeconds, .until = condition}, [&] {
        for (;; s.frame()) s.bench.hold("handbrake");
    });
}

bool Roamer::crossTunnel() {
    const int map = shared.LOCATION_MANAGER.CURRENT_MAP;
    const Tunnel& tunnel = plan().layout.tunnels.at(0);
    const Vec3 deepInside =
        plan().ground(tunnel.mouth + directionOf(tunnel.heading) * (kTunnelLength - 15));
    return driveTo(deepInside,
                   {.stop = false,
                    .until = [map] { return shared.LOCATION_MANAGER.CURRENT_MAP != map; }}) &&
           waitUntil([this] { return state_->bench.reachable("gas"); }, 30);
}

}  // namespace tamrin
