/*
 * Carries out each errand of free ride as a job run inside `State::run`, which prepares the car,
 * the driver and the time limit. The job plans a course; `travel` follows it through `keepTo`,
 * backing away and joining the course again after a halt. `keepTo` hands the driver a window of
 * the course at a time and advances the game through `frame`. Both `frame` and `sitOutPanels` call
 * `checkOver`, which ends the errand from any depth by throwing `ErrandOver`; `run` catches it and
 * turns it into success or trouble.
 */
#include "playtest/autopilot/roaming.h"

#include <fmt/core.h>

#include "platform/ui/ui.h"
#include "playtest/autopilot/roaming_state.h"

namespace tamrin {
namespace {

// Lengths are metres.
constexpr float kHorizon = 320;  // of course handed to the driver at a time
constexpr float kOffCourse = 13;
constexpr int kLongestHold = 90 * 60;  // frames

/// Thrown through the manoeuvres when the errand is over, for good or ill.
struct ErrandOver {
    // Empty when the errand ended as a success.
    std::string trouble;
};

}  // namespace

// A job that returns and one cut short by an empty `ErrandOver` both count as success. The car is
// fetched afresh here, so jobs must not read its position before they are running.
bool Roamer::State::run(const Errand& wanted, const std::function<void()>& job) {
    errand = wanted;
    car = bench.car().get<VHCCarControllerV2>();
    driver.emplace(bench);
    // Counted at 60 frames a second: the default 900 s gives 54000 frames.
    framesLeft = int(errand.mostSeconds * 60);
    framesStill = 0;
    trouble.clear();
    try {
        sitOutPanels();
        job();
    } catch (const ErrandOver& over) {
        trouble = over.trouble;
        // The position is read through the car, so it is added only while the car still exists.
        if (!trouble.empty() && car)
            trouble += fmt::format(" at ({:.0f}, {:.0f})", position().x, position().y);
    }
    driver->liftFingers();
    return trouble.empty();
}

void Roamer::State::checkOver() {
    // Asked before the failures, so a condition met in the same frame as the loss of the car or
    // the end of the time still counts as success.
    if (errand.until && errand.until()) throw ErrandOver{};
    if (!car) throw ErrandOver{"the scene changed"};
    if (shared.GAME_MANAGER.PARKOVKA_FALIED != kRunning)
        throw ErrandOver{shared.WATER_CONTROL.WATER_FALIED ? "drowned" : "caught"};
    if (framesLeft < 0) throw ErrandOver{"out of time"};
}

void Roamer::State::sitOutPanels() {
    // `checkOver` runs before `held` on each pass, because `held` reads through the car.
    for (int waited = 0; checkOver(), held(); ++waited) {
        driver->liftFingers();
        framesStill = 0;
        // Looks for a button on every fifth pass. After a press the count still goes up, so the
        // next pass lets a frame go by.
        if (waited % 5 == 0 && (answerPanel(bench) || (roamer.onPanel && roamer.onPanel())))
            continue;
        // `framesLeft` stands still while the car is held, so this limit is what ends a hold that
        // no button resolves.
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
    // Two thresholds keep the state from flickering: the car counts as down once its up vector
    // falls below 0.2, and as righted only when that is back to 0.9. Thus one tumble adds one to
    // `log.fell`.
    down = car->object().up().y < (down ? 0.9f : 0.2f) ||
           car->object().position().y < plan().groundHeight(position()) - 1.5f;
    if (down && !wasDown) ++log.fell;
    if (down) framesStill = 0;  // the game rights the car by itself
}

void Roamer::State::handOver(const Course& course, float along, const Lookout::Advice& advice) {
    const float from = std::max(along - 4, 0.f),
                to = std::min(along + kHorizon, course.line.length());
    // The leg stops at its end only if the window reaches the end of the course; the end of any
    // other window is just where the next one takes over.
    Leg leg{.topKmh = advice.capKmh,
            .stopAtEnd = errand.stop && to == course.line.length(),
            .getsUnstuck = false};
    // Points lie a little under 2 m apart: a window of 320 m gives 161 steps of about 1.99 m.
    const int steps = int((to - from) / 2) + 1;
    for (int step = 0; step <= steps; ++step) {
        const float at = lerp(from, to, float(step) / float(steps));
        leg.line.push_back(atHeight(course.line.beside(at, advice.swerve.offsetAt(at, course)), 0));
    }
    // The course is held by reference, so it must outlive the driver's use of this leg. Distances
    // given to the function count from the start of the window, hence the added `from`.
    leg.capKmh = [&course, from](float metres) {
        // The driver feels poor grip only once it is on it, so the bends there are slowed for here.
        const float at = from + metres, grip = course.gripAt(at);
        if (grip == 1) return course.capKmhAt(at);
        // The speed at which the sideways pull of the bend uses up the grip. With grip 0.4 and
        // curvature 0.05 it is about 6 m/s; the small addend keeps a straight from dividing by
        // zero.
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
        // Searches only just around the last known place, so that a course which passes near
        // itself cannot make the progress jump to another stretch.
        const auto near = course.line.nearest(position(), along - 1, along + 6);
        along = near.along;
        const bool nearlyThere = course.line.length() - along < kLastStretch;
        if (near.distance > kOffCourse) return Halt::Lost;
        // Standing still within the last 6 m counts as having arrived, since something may occupy
        // the goal itself.
        if (framesStill > kFramesToBeStuck) return nearlyThere ? Halt::Arrived : Halt::Stuck;
        if (frames == 0 || (frames % kFramesPerLook == 0 && !nearlyThere)) {
            const Lookout::Advice next = lookout.advise(along, advice.swerve);
            // A new leg is handed over only when the advice changes or 60 m have gone by, well
            // before the 320 m window runs out.
            if (next.swerve.to != advice.swerve.to || next.capKmh != advice.capKmh ||
                along > handedAt + kRenewAfter) {
                handOver(course, along, advice = next);
                handedAt = along;
            }
        }
        // A cap of zero means that the car is waiting on purpose, which must not be taken for
        // being stuck.
        if (advice.capKmh == 0) framesStill = 0;
        if (!driver->step()) return Halt::Arrived;
        frame();
    }
}

void Roamer::State::travel(const std::vector<Vec3>& points, bool avoidsFixedThings) {
    constexpr float kLookAhead = 11, kThere = 2.5f;
    Course course(plan(), points, errand);
    // Far from anywhere, so the first halt never counts as a repeat.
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
            // Getting stuck within 15 m of the last such place raises the attempt; a new place
            // starts again at 0.
            attempt = glm::distance(lastStuck, position()) < 15 ? attempt + 1 : 0;
            lastStuck = position();
            backAway(attempt);
        }
        // Makes each retry cost at least one frame, so that the time limit ends a series of
        // fruitless ones.
        frame();
        // After two tries at the same spot, aim for the course well beyond it.
        along = attempt < 2 ? course.line.nearest(position(), along - 20, along + 20).along
                            : std::min(along + 8 * float(attempt), course.line.length());
        course = Course(plan(), joining(plan(), position(), course.line, along), errand);
    }
}

Roamer::Roamer(Workbench& bench) : state_(new State{*this, bench}) {}
// Defined here because destroying the `unique_ptr` needs the complete `State`, which the public
// header only declares.
Roamer::~Roamer() = default;
const Roamer::Log& Roamer::log() const { return state_->log; }
const std::string& Roamer::trouble() const { return state_->trouble; }

bool Roamer::driveTo(Vec3 goal, const Errand& errand) {
    State& s = *state_;
    return s.run(errand, [&] {
        s.travel(wayTo(State::plan(), s.position(), s.facing(), planOf(goal), errand.byRoad), true);
    });
}

bool Roamer::drive(const Route& route, const Errand& errand) {
    State& s = *state_;
    return s.run(errand, [&] {
        constexpr float kCloseBy = 25;
        const Polyline lane = State::plan().roads.lineOf(route, Lane::Right);
        if (lane.size() < 2) throw ErrandOver{"no route"};
        // If the route starts more than 25 m away, the car first drives to its start by road;
        // otherwise it joins the lane at the nearest point of its first 25 m.
        if (glm::distance(s.position(), planOf(lane.at(0))) > kCloseBy)
            s.travel(wayTo(State::plan(), s.position(), s.facing(), planOf(lane.at(0)), true),
                     true);
        s.travel(joining(State::plan(), s.position(), lane,
                         lane.nearest(s.position(), 0, kCloseBy).along),
                 true);
    });
}

bool Roamer::follow(const std::vector<Vec3>& line, const Errand& errand) {
    State& s = *state_;
    return s.run(errand, [&] {
        std::vector<Vec3> points = line;
        // Lines that start over 6 m away, or have fewer than two points, get the car's own
        // position in front.
        if (line.size() < 2 || glm::distance(planOf(line.front()), s.position()) > 6)
            points.insert(points.begin(), s.car->object().position());
        s.travel(points, false);
    });
}

bool Roamer::waitUntil(const std::function<bool()>& condition, float mostSeconds) {
    State& s = *state_;
    return s.run({.mostSeconds = mostSeconds, .until = condition}, [&] {
        // The loop has no exit of its own: `frame` throws when the condition holds, the time is
        // out or the ride fails.
        for (;; s.frame()) s.bench.hold("handbrake");
    });
}

bool Roamer::crossTunnel() {
    // Noted before the drive, as the change of map is what ends it. The second wait lasts until
    // the new scene's gas pedal can be pressed.
    const int map = shared.LOCATION_MANAGER.CURRENT_MAP;
    const Tunnel& tunnel = State::plan().layout.tunnels.at(0);
    const Vec3 deepInside =
        State::plan().ground(tunnel.mouth + directionOf(tunnel.heading) * (kTunnelLength - 15));
    return driveTo(deepInside,
                   {.stop = false,
                    .until = [map] { return shared.LOCATION_MANAGER.CURRENT_MAP != map; }}) &&
           waitUntil([this] { return state_->bench.reachable("gas"); }, 30);
}

}  // namespace tamrin
