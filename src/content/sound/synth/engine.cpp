// Engines, as trains of exhaust pulses.
#include "content/sound/synth/recipes.h"

namespace tamrin::synth {
namespace {

/// No two cylinders are alike, and that gives an engine its beat at half the crank's speed.
struct Cylinder {
    float strength;
    double lateness;  ///< share of the time between firings
};
constexpr Cylinder kCylinders[] = {{1, 0}, {0.74f, 0.03}, {0.92f, -0.015}, {0.66f, 0.04}};

/// One firing: the exhaust's resonances and the rush of gas. Load (0..1) makes it harder and
/// brighter.
/// The resonances alternate in sign, or they would cancel the harmonics that lie between them.
Wave firing(Dice& dice, float load) {
    return Wave(0.08)
        .add(ring(105, 0.011))
        .add(ring(235 * dice(0.98f, 1.02f), 0.009), -0.5 - 0.2 * load)
        .add(ring(430 * dice(0.96f, 1.04f), 0.006), 0.3 + 0.4 * load)
        .add(ring(790 * dice(0.94f, 1.06f), 0.004), -0.12 - 0.3 * load)
        .add(burst(dice, 1400, 0.8f, 0.003), 0.12 + 0.4 * load)
        .add(burst(dice, 3600, 3, 0.0008), 0.09, 0.005);  // the tappet
}

void runEngine(Wave& wave, Dice& dice, double hertz, float load) {
    const float misfire = 0.3f - 0.16f * load;
    for (long i = 0; i < std::lround(wave.seconds() * hertz); ++i) {
        const Cylinder& cylinder = kCylinders[i % 4];
        const double at = (static_cast<double>(i) + cylinder.lateness + dice(0, 0.02f)) / hertz;
        const float strength = cylinder.strength * dice(1 - misfire, 1);
        wave.add(firing(dice, load), strength, at);
    }
    wave.saturate(1 + 1.6f * load).highPass(45);
}

}  // namespace

void engineOn(Wave& wave, Dice& dice) {
    runEngine(wave, dice, kFiringHertz, 1);
    const auto gulps = [](double time) { return 1 + std::sin(kTau * kFiringHertz * time); };
    wave.add(noise(wave, dice).bandPass(650, 1.5f).swell(gulps), 0.2).lowPass(4200);
}

void engineOff(Wave& wave, Dice& dice) {
    runEngine(wave, dice, kFiringHertz, 0);
    wave.add(tone(wave, kFiringHertz * 11.5, {1, 0.4f}), 0.012)
        .lowPass(3200);  // the timing gear's whine
}

void engineStart(Wave& wave, Dice& dice) {
    constexpr double kCatches = 0.75, kCompressionsHertz = 9;
    double phase = 0;
    const Curve starterLevel{{0.03, 0}, {0.08, 1}, {kCatches, 1}, {kCatches + 0.12, 0}};
    Wave starter = wave.blank().apply([&](double time, float) {
        const double labour = std::sin(kTau * kCompressionsHertz * time);
        phase += (190 + 50 * time + 38 * labour) / kRate;
        return (std::fmod(phase, 1.0) - 0.5 + dice(-0.3f, 0.3f)) * (1.2 - 0.7 * labour) *
               starterLevel(time);
    });
    wave.add(burst(dice, 1900, 2, 0.008), 0.5).add(starter.bandPass(950, 1.2f), 0.65);

    const Curve hertz{{kCatches - 0.05, kCompressionsHertz},
                      {kCatches + 0.05, 45},
                      {kCatches + 0.35, 115},
                      {kCatches + 0.95, 66}};
    const Curve load{
        {kCatches - 0.05, 0}, {kCatches + 0.1, 1}, {kCatches + 0.4, 0.7}, {kCatches + 0.8, 0}};
    const Curve level{
        {kCatches - 0.05, 0.55}, {kCatches + 0.3, 1}, {kCatches + 0.7, 0.6}, {wave.seconds(), 0}};
    int count = 0;
    // Each firing comes one engine turn after the last, and the turns quicken as it catches: time
    // marches on by a changing step, not by a count.
    // NOLINTNEXTLINE(clang-analyzer-security.FloatLoopCounter)
    for (double time = 0.1; time < wave.seconds(); time += 1 / hertz(time))
        wave.add(firing(dice, static_cast<float>(load(time))),
                 level(time) * kCylinders[count++ % 4].strength, time);
    wave.saturate(1.5f).lowPass(4500);
}

void trafficEngine(Wave& wave, Dice& dice) {
    runEngine(wave, dice, 56, 0.3f);
    wave.lowPass(900).add(noise(wave, dice).bandPass(700, 0.7f).lowPass(1800), 0.4);
}

void aircraft(Wave& wave, Dice& dice) {
    // Two propellers a little out of step throb against each other.
    for (double hertz : {92.0, 93.0})
        wave.add(tone(wave, hertz, {1, 0.8f, 0.7f, 0.45f, 0.35f, 0.2f, 0.15f, 0.1f}),
                 hertz < 93 ? 1 : 0.5);
    wave.add(noise(wave, dice).lowPass(800).swell(Drift(wave, dice, 2, 0.6f, 1)), 0.9);
}

}  // namespace tamrin::synth
