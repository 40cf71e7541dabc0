/*
 * Drives the drift levels by handing the car back and forth between two drivers: DriftDriver
 * slides it round each bend, and Driver takes it along the straights between them. The level's
 * watch can end either one at any frame. DriftDriver decides once a beat how long to hold an
 * arrow, from how far the slide is from the one it wants, while the gas is settled at each frame.
 */
#include "playtest/autopilot/drift_driver.h"

#include "content/levels/drift/arena.h"
#include "platform/physics/rigid_body.h"
#include "playtest/autopilot/driver.h"
#include "playtest/autopilot/levels.h"

namespace tamrin {
namespace {

constexpr int kBeat = 12;              // frames between decisions: as fast as a thumb taps
constexpr float kShortestTap = 0.15f;  // of a beat

constexpr float kSlideKmh = 58;
constexpr float kSlideDegrees = 26;  // between the nose and the way the car goes
constexpr float kLetGoEarly = 15;    // degrees before the end of a bend, to come out straight
constexpr float kMostPerBend = 40;   // s
constexpr float kRunIn = 12;         // m of straight before a bend, to settle on
constexpr int kMostBends = 200;
constexpr float kStuckKmh = 12;
constexpr int kStuckFrames = 60;

using drift_arena::Bend;

// Travel is square to the line out from the centre: at 0 degrees round a right-hand bend the car
// heads for 90.
Vec2 travelAt(const Bend& bend, float around) { return directionOf(around + bend.turn * 90.f); }
float aroundOf(const Bend& bend, const Object& car) {
    return headingOf(planOf(car.position()) - bend.centre);
}

/// From the car's place on the bend to near its end.
void slideRound(Workbench& bench, const Bend& bend, const LevelWatch& over) {
    float last = aroundOf(bend, bench.car());
    // Degrees still to slide. On a right-hand bend of 180 from 0, a car at 10 has 180 - 10 - 15 =
    // 155 left.
    float left = bend.sweep - bend.turn * deltaAngle(bend.from, last) - kLetGoEarly;
    const DriftCircle circle{.centre = bend.centre,
                             .radius = bend.radius,
                             .turn = bend.turn,
                             .slide = kSlideDegrees,
                             .topKmh = kSlideKmh};
    int framesSlow = 0;
    DriftDriver(bench, circle).drive(kMostPerBend, [&] {
        const float now = aroundOf(bend, bench.car());
        // Added up frame by frame, because a single difference of angles cannot tell a sweep of
        // more than half a turn from a short one the other way.
        left -= bend.turn * deltaAngle(std::exchange(last, now), now);
        // Spun or against a wall: the straight's driver knows how to back off and go on.
        framesSlow = playerSpeed() < kStuckKmh ? framesSlow + 1 : 0;
        return left <= 0 || framesSlow > kStuckFrames || over();
    });
}

/// Along the straight that joins two bends, to the start of the second.
void straightTo(Workbench& bench, const Bend& next, const LevelWatch& over) {
    // The leg runs 2 m past the entry, so the car already points along the bend when the slide
    // begins.
    const Vec2 entry = next.at(next.from), along = travelAt(next, next.from);
    const Leg leg{.line = {bench.car().position(), onVenue(entry - along * kRunIn), onVenue(entry),
                           onVenue(entry + along * 2.f)},
                  .topKmh = kSlideKmh,
                  .stopAtEnd = false,
                  .pace = kRacingPace};
    Driver(bench).drive(leg, over);
}

/// Free mode: round and round the open ground at the east end.
void circleThePad(Workbench& bench, const LevelWatch& over) {
    const DriftCircle circle{.centre = drift_arena::kPadCentre,
                             .radius = 27,
                             .slide = kSlideDegrees,
                             .topKmh = kSlideKmh};
    // The circle turns left by default, so at its lowest point the car has to be going right, and
    // the run-up comes in that way.
    const Vec3 start = drift_arena::kStart.position;
    const Vec3 entry = onVenue(circle.centre - Vec2{0, circle.radius});
    const Leg runUp{
        .line = {start, start + kRight * 8.f, entry - kRight * 14.f, entry - kRight * 6.f},
        .topKmh = kSlideKmh,
        .stopAtEnd = false,
        .pace = kRacingPace};
    Driver(bench).drive(runUp, over);
    DriftDriver(bench, circle).drive(200, over);
}

}  // namespace

void pilotDrift(Workbench& bench, int level, const LevelWatch& over) {
    if (level < 1) return circleThePad(bench, over);
    const std::vector<Bend> bends = drift_arena::lineOf(level);
    Leg runUp{.topKmh = kSlideKmh, .stopAtEnd = false, .pace = kRacingPace};
    for (const Vec2 point : drift_arena::runUpOf(level)) runUp.line.push_back(onVenue(point));
    Driver(bench).drive(runUp, over);
    // The bends repeat in laps until the level is over, with a limit on their number in case it
    // never is.
    for (int i = 0; i < kMostBends && !over(); ++i) {
        slideRound(bench, bends[i % bends.size()], over);
        if (!over()) straightTo(bench, bends[(i + 1) % bends.size()], over);
    }
}

void DriftDriver::drive(float mostSeconds, const std::function<bool()>& until) {
    for (; mostSeconds > 0 && !(until && until()); mostSeconds -= Engine::kFrameAt60) {
        step();
        bench_.frames(1);
    }
    for (const char* control : {"gas", "left", "right"}) bench_.release(control);
}

void DriftDriver::step() {
    const Object& car = bench_.car();
    const Vec2 velocity = planOf(car.get<RigidBody>()->velocity());
    const float nose = headingOf(planOf(car.forward()));
    // Below 2 m/s the velocity's direction means little, so the car counts as going where it
    // points.
    const float travel = glm::length(velocity) > 2 ? headingOf(velocity) : nose;
    // Positive when the nose points into the turn, whichever way the circle goes.
    const float slide = circle_.turn * deltaAngle(travel, nose);
    slideRate_ =
        lerp(slideRate_, (slide - std::exchange(lastSlide_, slide)) / Engine::kFrameAt60, 0.25f);

    if (frame_ % kBeat == 0) {
        const Vec2 outwards = planOf(car.position()) - circle_.centre;
        const float wide = glm::length(outwards) - circle_.radius;
        const float headingOut =
            circle_.turn * deltaAngle(travel, headingOf(outwards) + circle_.turn * 90);
        // Running 5 m wide and heading 10 degrees outwards adds 4 + 6, so a slide of 26 becomes
        // 36. The limits keep the correction between -10.4 and 12 for that slide.
        const float wanted =
            circle_.slide + clamp(0.8f * wide + 0.6f * headingOut, -circle_.slide * 0.4f, 12);
        // The slide's rate is taken off so that the arrow eases before the slide gets there. Ten
        // degrees missing at a steady slide give a tap of 0.6.
        tap_ = circle_.gain * (wanted - slide - circle_.lead * slideRate_);
    }
    // A tap of 0.6 holds the arrow while the frame's place in the beat is below 7.2, which is 8
    // frames of 12.
    const bool down = frame_++ % kBeat < std::abs(tap_) * kBeat && std::abs(tap_) >= kShortestTap;
    press("gas", playerSpeed() < circle_.topKmh);
    press("right", down && tap_ * circle_.turn > 0);
    press("left", down && tap_ * circle_.turn < 0);
}

void DriftDriver::press(const char* control, bool down) {
    if (down && (bench_.holding(control) || bench_.visible(control))) bench_.hold(control);
    else bench_.release(control);
}

}  // namespace tamrin
