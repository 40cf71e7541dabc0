/*
 * Plays a traffic light's cycle as a list of timed phases in an endless routine. The cycles are
 * built once from small phase lists joined with +, and choose() picks the day or night one before
 * each round.
 */
#include "world/traffic/traffic_light.h"

#include <vector>

#include "platform/scene/scene.h"

namespace tamrin {
namespace {

using Phases = std::vector<TrafficLight::Phase>;

// One bit for each lamp, so that a phase can light several: red with yellow is 3.
constexpr unsigned kDark = 0, kRed = 1, kYellow = 2, kGreen = 4;
constexpr float GreenTime = 20;  // seconds

/// A lamp that shines, blinks twice and is then joined by yellow.
Phases endingAfter(unsigned lamp, float seconds) {
    // Adds five one-second phases to the given time, so a lamp given 7 seconds takes 12 in all.
    return {{lamp, seconds}, {kDark, 1}, {lamp, 1}, {kDark, 1}, {lamp, 1}, {lamp | kYellow, 1}};
}

Phases red(float seconds) { return {{kRed, seconds}}; }

Phases operator+(Phases first, const Phases& second) {
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

// The second cycle, which runs by day, lasts 17 + 5 seconds of green and 7 + 5 of red, 34 in all.
const Phases kCycles[] = {endingAfter(kGreen, 5) + red(25),
                          endingAfter(kGreen, GreenTime - 3) + endingAfter(kRed, 7),
                          red(30) + endingAfter(kGreen, GreenTime) + red(30),
                          red(45) + endingAfter(kGreen, GreenTime) + red(15),
                          {{kYellow, 1}, {kDark, 1}}};

}  // namespace

// These are views into kCycles, so the vectors must be built first, which their place above
// ensures, and must not change afterwards.
const TrafficLight::Cycle TrafficLight::Pos_1 = kCycles[0], TrafficLight::Pos_2 = kCycles[1],
                          TrafficLight::Pos_3 = kCycles[2], TrafficLight::Pos_4 = kCycles[3],
                          TrafficLight::Pos_5_NIGHT = kCycles[4];

void TrafficLight::onCreate() { N = findObject("/GAME_MANAGMENT/TLL"); }

void TrafficLight::onFirstFrame() { start(run()); }

TrafficLight::Cycle TrafficLight::choose() const { return shown(N) ? Pos_5_NIGHT : Pos_2; }

Routine TrafficLight::run() {
    while (true) {
        // choose() is evaluated once per cycle, so a change to night waits for the running cycle
        // to end.
        for (const Phase phase : choose()) {
            setShown(Red, phase.lamps & kRed);
            setShown(Yellow, phase.lamps & kYellow);
            setShown(Green, phase.lamps & kGreen);
            co_await seconds(phase.seconds);
        }
    }
}

}  // namespace tamrin
