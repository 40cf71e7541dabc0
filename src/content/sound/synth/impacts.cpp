// Things that strike each other. Each throw of the dice gives another take.
#include "content/sound/synth/recipes.h"

namespace tamrin::synth {
namespace {

// Sized to the seven decays that `ring` lasts, so the lowest part dies away in full. The upper
// parts fade twice as fast, which leaves the deep tone alone at the end.
Wave thump(Dice& dice, float hertz, double decay) {
    return Wave(decay * 7)
        .add(ring(hertz, decay))
        .add(ring(hertz * 2.3, decay / 2), 0.5)
        .add(burst(dice, hertz * 4, 0.8f, decay / 2).lowPass(1500), 0.7);
}

/// A panel or a pane: many short resonances that make no chord.
Wave clang(Dice& dice, float lowHertz, float highHertz, double decay) {
    Wave wave(decay * 7);
    for (int mode = 0; mode < 7; ++mode) {
        // One draw sets both loudness and decay, so the stronger modes also ring longer. It stays
        // at or below 1, which keeps a mode within the wave.
        const float hertz = dice(lowHertz, highHertz), share = dice(0.4f, 1);
        wave.add(ring(hertz, decay * share), share);
    }
    return wave.add(burst(dice, highHertz, 0.8f, decay / 5), 2);
}

/// Pieces that fall ever more thinly and quietly through `seconds`.
void debris(Wave& wave, Dice& dice, int pieces, double seconds, double peak, auto piece) {
    for (int i = 0; i < pieces; ++i) {
        // Drawn ahead of the call because C++ does not fix the order in which arguments are
        // evaluated, and `piece` may throw the same dice. Squaring the share crowds the pieces
        // towards the start: a share of 0.5 falls at a quarter of `seconds`, at 55% of the full
        // level.
        const double share = dice(0, 1), size = dice(0.4f, 1);
        wave.add(piece(), peak * size * (1 - 0.9 * share), seconds * share * share);
    }
}

}  // namespace

void gearShift(Wave& wave, Dice& dice) {
    const double engages = dice(0.08f, 0.14f);
    wave.add(clang(dice, 700, 2400, 0.008), 0.35).add(burst(dice, 900, 1, 0.025), 0.15, 0.02);
    // Both parts take the same drawn moment, so they are heard as one blow.
    wave.add(thump(dice, dice(110, 150), 0.022), 1, engages)
        .add(clang(dice, 500, 1900, 0.014), 0.55, engages);
}

void crash(Wave& wave, Dice& dice) {
    wave.add(thump(dice, dice(52, 72), 0.09), 1.3)
        .add(burst(dice, 1100, 0.5f, 0.08), 0.9)
        .add(clang(dice, 180, 900, 0.12), 0.7);
    debris(wave, dice, 26, 0.3, 0.7,
           [&] { return clang(dice, 300, 2600, 0.018); });  // the metal folds
    debris(wave, dice, 12, wave.seconds() * 0.75, 0.2,
           [&] { return clang(dice, 1500, 5000, 0.02); });
    // Saturation squeezes the piled-up hits together, the low-pass then softens the harmonics it
    // adds, and the echo repeats the finished sound.
    wave.saturate(2).lowPass(7000).echo(0.12f);
}

void glass(Wave& wave, Dice& dice) {
    wave.add(burst(dice, 4200, 0.7f, 0.05))
        .add(thump(dice, 240, 0.015), 0.5)
        .add(clang(dice, 1800, 5200, 0.07), 0.7);
    debris(wave, dice, 42, wave.seconds() * 0.75, 0.5,
           [&] { return clang(dice, 2800, 9000, 0.025); });
}

void landing(Wave& wave, Dice& dice) {
    wave.add(thump(dice, dice(55, 70), 0.06));
    wave.add(thump(dice, 80, 0.045), 0.65, 0.09);  // the second axle
    debris(wave, dice, 7, 0.3, 0.22, [&] { return clang(dice, 400, 1800, 0.016); });
    wave.saturate(1.5f);
}

void carDoor(Wave& wave, Dice& dice) {
    constexpr double kSlam = 0.32;
    wave.add(clang(dice, 1200, 3200, 0.008), 0.3).add(thump(dice, 160, 0.012), 0.25, 0.04);
    // The thump rings for seven decays, 0.35 s, so the wave needs about 0.67 s to hold it whole.
    wave.add(thump(dice, 78, 0.05), 1, kSlam)
        .add(clang(dice, 250, 900, 0.035), 0.4, kSlam)
        .add(clang(dice, 1400, 3400, 0.008), 0.4, kSlam + 0.02);
}

void knock(Wave& wave, Dice& dice) {
    // The gaps shrink from 0.19 to 0.12 s as the peaks fall, like a bounce. The first pair names
    // its type because the bare braces after it cannot be deduced.
    for (auto [at, peak] : {std::pair{0.0, 1.0}, {0.19, 0.4}, {0.31, 0.18}})
        wave.add(thump(dice, dice(150, 190), 0.02), peak, at)
            .add(clang(dice, 350, 1400, 0.014), peak * 0.7, at);
}

void bottleThrow(Wave& wave, Dice& dice) {
    constexpr double kLands = 0.45;
    wave.add(noise(wave, dice)
                 .sweep(Curve{{0, 400}, {0.22, 1500}, {kLands, 600}}, 3)
                 .swell(Curve{{0, 0}, {0.2, 1}, {kLands, 0}}),
             0.4);
    // `glass` starts at zero and spreads its pieces over 75% of the wave it is given, so it needs
    // one of its own, which is then laid in at the landing.
    Wave bottle(0.9);
    glass(bottle, dice);
    wave.add(bottle, 0.8, kLands);
    // Silent until the landing, since a curve holds its first value before its first point. The
    // wave must outlast 1.05 s to keep the points in order.
    wave.add(noise(wave, dice)
                 .lowPass(450)
                 .swell(Curve{
                     {kLands, 0}, {kLands + 0.2, 1}, {kLands + 0.6, 0.4}, {wave.seconds(), 0}}));
}

}  // namespace tamrin::synth
