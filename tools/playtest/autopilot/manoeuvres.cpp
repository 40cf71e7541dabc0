// What a roamer does at walking pace: turning round and backing out.

#include "playtest/autopilot/roaming_state.h"

namespace tamrin {
namespace {

constexpr float kTurningRadius = 4.6f;  // metres
constexpr int kLongestWait = 10 * 60;   // frames, for a gap in the traffic

}  // namespace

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
    int steps = 0;
    for (; kStep * float(steps) <= mostDegrees; ++steps) {
        const float turned = kStep * float(steps);
        const Vec2 nose = directionOf(heading + side * turned),
                   axle = pivot - rightOf(nose) * pivotSide * kTurningRadius;
        const Vec2 probe = axle + nose * (kAxleToMiddle + (backwards ? -0.6f : 0.6f));
        if (turned > kStep && !hasRoomAt(plan(), car->object(), probe, heading + side * turned))
            break;
        leg.line.push_back(atHeight(axle, 0));
    }
    if (leg.line.size() < 3) return 0;
    creep(std::move(leg));
    return kStep * float(steps);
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

}  // namespace tamrin
