#include "playtest/autopilot/drift_driver.h"

#include "content/levels/drift/arena.h"
#include "platform/physics/rigid_body.h"
#include "playtest/autopilot/driver.h"
#include "playtest/autopilot/levels.h"

namespace tamrin {
namespace {

constexpr int kBeat = 12;              // frames between decisions: as fast as a thumb taps
constexpr float kShortestTap = 0.15f;  // of a beat

}  // namespace

void pilotDrift(Workbench& bench, int /*level*/, const LevelWatch& over) {
    const DriftCircle circle{
        .centre = drift_arena::kPadCentre, .radius = 27, .slide = 26, .topKmh = 58};
    const Vec3 start = drift_arena::kStart.position;
    const Vec3 entry = onVenue(circle.centre - Vec2{0, circle.radius});
    const Leg runUp{
        .line = {start, start + kRight * 8.f, entry - kRight * 14.f, entry - kRight * 6.f},
        .topKmh = 58,
        .stopAtEnd = false,
        .pace = kRacingPace};
    Driver(bench).drive(runUp, over);
    DriftDriver(bench, circle).drive(200, over);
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
    const float travel = glm::length(velocity) > 2 ? headingOf(velocity) : nose;
    const float slide = circle_.turn * deltaAngle(travel, nose);
    slideRate_ =
        lerp(slideRate_, (slide - std::exchange(lastSlide_, slide)) / Engine::kFrameAt60, 0.25f);

    if (frame_ % kBeat == 0) {
        const Vec2 outwards = planOf(car.position()) - circle_.centre;
        const float wide = glm::length(outwards) - circle_.radius;
        const float headingOut =
            circle_.turn * deltaAngle(travel, headingOf(outwards) + circle_.turn * 90);
        const float wanted =
            circle_.slide + clamp(0.8f * wide + 0.6f * headingOut, -circle_.slide * 0.4f, 12);
        tap_ = circle_.gain * (wanted - slide - circle_.lead * slideRate_);
    }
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
