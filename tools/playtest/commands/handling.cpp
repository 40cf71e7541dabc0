// playtest handling: the car without upgrades, measured by its own controls.

#include "playtest/command.h"
#include "playtest/proving_ground.h"

namespace tamrin {
namespace {

// One measured value with the range it must lie in; both ends of the range pass.
struct Figure {
    const char* name;
    float value;
    float least, most;
};
using Figures = std::vector<Figure>;

// The four figures come from one drive, and each stage starts from the speed that the stage before
// it left.
void measureStraightLine(const WorkbenchOptions& options, Figures& figures) {
    ProvingGround track{{}, options};
    const VHCCarControllerV2& car = track.controller();
    const double start = gameTime();
    track.accelerateTo(100);
    figures.push_back({"zero_to_100_s", static_cast<float>(gameTime() - start), 0, 16});

    // The gas is still down after the sprint, so the car goes on to its top speed before the 600
    // frames of sampling begin.
    track.runFor(10);
    float slowest = car.speed, loudest = 0;
    for (int frame = 0; frame < 600; ++frame) {
        track.frames(1);
        slowest = std::min(slowest, car.speed);
        loudest = std::max(loudest, car.skidSound->volume());
    }
    // The slowest sample is taken, so the car has to hold its top speed and not merely touch it.
    figures.push_back({"top_kmh", slowest, 109, 112});
    // A range of 0 to 0 means that the faintest skid sound while cruising straight is a failure.
    figures.push_back({"cruise_skid", loudest, 0, 0});

    track.release("gas");
    // The car coasts down to 100 first, so that the braking distance is measured from that speed
    // and not from the top speed.
    track.runUntil([&] { return car.speed <= 100; }, 600);
    const Vec3 from = track.position();
    track.hold("brake");
    track.runUntil([&] { return car.forwardVelocity() < 0.2f; }, 600);
    figures.push_back({"brake_100_m", glm::distance(from, track.position()), 0, 45});
}

float measureCreep(const WorkbenchOptions& options) {
    ProvingGround track{{.slope = 0.2f}, options};
    const Vec3 from = track.position();
    track.runFor(60);
    // Turned from metres into millimetres: a creep of 0.003 m gives 3, within the limit of 5.
    return glm::distance(from, track.position()) * 1000;
}

/// The most that the body tilts in full lock one way and then the other, at any speed.
float measureTilt(const WorkbenchOptions& options) {
    float most = 0;
    for (const float kmh : {20.0f, 40.0f, 60.0f, 85.0f, 109.0f}) {
        // A new track for each speed, so that the sway of one run does not carry over into the
        // next.
        ProvingGround track{{}, options};
        track.accelerateTo(kmh);
        for (int swerve = 0; swerve < 6; ++swerve) {
            track.release(swerve % 2 ? "left" : "right");
            track.hold(swerve % 2 ? "right" : "left");
            // Four quick swerves of 50 frames build up the sway, and two of 240 frames then let
            // the car lean in a steady turn.
            for (int frame = 0; frame < (swerve < 4 ? 50 : 240); ++frame) {
                track.frames(1);
                // The angle between the car's up and the vertical: 0.98 gives about 11.5 degrees.
                // The clamp keeps a value that rounding has pushed above 1 from making the arc
                // cosine undefined.
                most = std::max(most, degrees(std::acos(clamp01(track.player.car->up().y))));
            }
        }
    }
    return most;
}

/// The longest unbroken scoring drift in a minute of gas and one arrow.
float measureDrift(const WorkbenchOptions& options) {
    ProvingGround track{{.scene = kDriftScene, .map = kSecondMap}, options};
    track.accelerateTo(65);
    track.hold("right");
    int run = 0, longest = 0;
    for (int frame = 0; frame < 3600; ++frame) {
        track.frames(1);
        // A single frame without drifting puts the run back to zero, so separate drifts are not
        // added together.
        run = shared.DRIFT_SCORES.DRIFTING == kDrifting ? run + 1 : 0;
        longest = std::max(longest, run);
    }
    // Frames become seconds: 1200 frames in a row make the 20 s that the figure needs.
    return static_cast<float>(longest) * Engine::kFrameAt60;
}

bool runHandling(const WorkbenchOptions& options, const Arguments& /*arguments*/) {
    Figures figures;
    measureStraightLine(options, figures);
    figures.push_back({"rest_drift_mm", measureCreep(options), 0, 5});
    figures.push_back({"drift_hold_s", measureDrift(options), 20, 60});
    figures.push_back({"tilt_deg", measureTilt(options), 0, 12});

    fmt::print("handling");
    // The whole line is printed before the ranges are checked, so the figures can be read even
    // when some fail.
    for (const Figure& figure : figures) fmt::print(" {}={:.2f}", figure.name, figure.value);
    fmt::print("\n");
    bool passed = true;
    for (const auto& [name, value, least, most] : figures) {
        // A value that is not a number fails both comparisons and so counts as a shortfall.
        if (value >= least && value <= most) continue;
        fmt::print("shortfall name={} least={} most={}\n", name, least, most);
        passed = false;
    }
    return passed;
}

const Command kHandling{"handling", "", runHandling};

}  // namespace
}  // namespace tamrin
