// What a moving car makes besides its engine: air, tyres, water and its signals.
#include "content/sound/synth/recipes.h"

namespace tamrin::synth {
namespace {

/// Rubber or a brake pad that sticks and slips: an unsteady tone. `waver` is in radians.
Wave squeal(const Wave& like, Dice& dice, double hertz, float waver) {
    // Added to the phase and not to the pitch, the drifts make the tone wander around `hertz`
    // without leaving it for good. They close on themselves over the wave's length, so a loop
    // joins cleanly only if `hertz` times that length is whole: 860 Hz over 1.5 s makes 1290
    // cycles, but 1010 Hz over 1.25 s breaks off in mid-cycle, at 1262.5.
    const Drift slow(like, dice, 7, -waver, waver), fast(like, dice, 170, -1.3f, 1.3f),
        strength(like, dice, 23, 0.45f, 1);
    return like.blank().apply([&](double time, float) {
        const double phase = kTau * hertz * time + slow(time) + fast(time);
        return strength(time) *
               (std::sin(phase) + 0.4 * std::sin(2 * phase) + 0.15 * std::sin(3 * phase));
    });
}

Wave rumble(const Wave& like, Dice& dice, float hertz) {
    return noise(like, dice).lowPass(hertz).highPass(40).swell(Drift(like, dice, 11, 0.5f, 1));
}

Wave hiss(const Wave& like, Dice& dice, float hertz, float quality) {
    // At so low a quality the band-pass falls off gently, so the low-pass trims what is left above
    // 2.5 times the centre: 6500 Hz for a hiss at 2600.
    return noise(like, dice)
        .bandPass(hertz, quality)
        .lowPass(hertz * 2.5f)
        .swell(Drift(like, dice, 9, 0.55f, 1));
}

/// Stones, stalks or crystals under the tyre.
void crunch(Wave& wave, Dice& dice, double perSecond, double peak, float lowHertz,
            float highHertz) {
    // The pitch is drawn inside the callback, so each call of it yields a grain of its own. A
    // grain lasts seven decays, here 14 ms.
    scatter(wave, dice, perSecond, peak,
            [&] { return burst(dice, dice(lowHertz, highHertz), 3, 0.002); });
}

void bubbles(Wave& wave, Dice& dice, double perSecond, float lowHertz, float highHertz) {
    scatter(wave, dice, perSecond, 0.55, [&] {
        // The length is 24 cycles of the starting pitch, so deep bubbles last longer: 53 ms at 450
        // Hz, 13 ms at 1900 Hz.
        const double hertz = dice(lowHertz, highHertz), seconds = 24 / hertz;
        return glide(seconds, {{0, hertz}, {seconds, hertz * 1.7}});
    });
}

}  // namespace

void wind(Wave& wave, Dice& dice) {
    wave.add(noise(wave, dice).lowPass(320).highPass(50).swell(Drift(wave, dice, 3, 0.7f, 1)));
    wave.add(noise(wave, dice).sweep(Drift(wave, dice, 1.2, 550, 1000), 0.9f).lowPass(3000), 0.65);
}

void brake(Wave& wave, Dice& dice) {
    wave.add(squeal(wave, dice, 2350, 5), 0.3)
        .add(hiss(wave, dice, 1500, 1.2f))
        .add(rumble(wave, dice, 220), 0.6)
        .lowPass(5000);
}

void skidAsphalt(Wave& wave, Dice& dice) {
    // Each squeal draws its own drifts, so the three pitches wander apart and do not fuse into one
    // steady chord.
    wave.add(squeal(wave, dice, 860, 14))
        .add(squeal(wave, dice, 1010, 18), 0.7)
        .add(squeal(wave, dice, 1370, 20), 0.3);
    wave.add(hiss(wave, dice, 1200, 1), 0.9).add(rumble(wave, dice, 250), 0.6);
}

void skidGrass(Wave& wave, Dice& dice) {
    wave.add(rumble(wave, dice, 190)).add(hiss(wave, dice, 2600, 0.7f), 0.3);
    crunch(wave, dice, 40, 0.2, 900, 2500);
}

void skidSand(Wave& wave, Dice& dice) {
    wave.add(rumble(wave, dice, 300), 0.8).add(hiss(wave, dice, 1300, 0.6f), 0.45);
    crunch(wave, dice, 420, 0.7, 700, 4500);
}

void skidSnow(Wave& wave, Dice& dice) {
    crunch(wave, dice, 900, 0.6, 450, 1500);
    // The swell works on what the wave already holds, so it makes the crunch uneven but leaves the
    // rumble, added after it, alone. The low-pass comes last to dull both.
    wave.swell(Drift(wave, dice, 16, 0.35f, 1)).add(rumble(wave, dice, 160), 0.5).lowPass(2600);
}

void skidIce(Wave& wave, Dice& dice) {
    wave.add(hiss(wave, dice, 2500, 2)).add(rumble(wave, dice, 140), 0.4);
    crunch(wave, dice, 120, 0.4, 2500, 5000);
}

void skidIceDrift(Wave& wave, Dice& dice) {
    wave.add(noise(wave, dice).sweep(Drift(wave, dice, 3, 1100, 1900), 3).lowPass(4500))
        .add(squeal(wave, dice, 640, 12), 0.16);
    wave.add(rumble(wave, dice, 200), 0.6);
    crunch(wave, dice, 350, 0.45, 1500, 4200);
}

void horn(Wave& wave, Dice& /*dice*/) {
    for (double hertz : {410.0, 512.0})
        wave.add(tone(wave, hertz, {0.8f, 1, 0.7f, 0.5f, 0.6f, 0.5f, 0.25f, 0.12f}));
    // Saturation blends the two notes into new tones, among them their difference of 102 Hz. The
    // high-pass has to follow it to take that mud out.
    wave.saturate(1.6f).highPass(300).lowPass(4500);
}

void siren(Wave& wave, Dice& /*dice*/) {
    constexpr double kMiddle = 1000, kReach = 350;  // Hz
    const double period = wave.seconds();
    // The phase is the exact integral of a pitch of 1000 - 350 * cos(kTau * time / period): 650 Hz
    // at the start, 1350 Hz half-way and 650 Hz again at the end. The sine term is zero at both
    // ends, so the loop joins if 1000 times the period is whole, that is, if it lasts whole
    // milliseconds.
    wave.apply([&](double time, float) {
        const double phase =
            kTau * kMiddle * time - kReach * period * std::sin(kTau * time / period);
        return std::sin(phase) + 0.18 * std::sin(2 * phase) + 0.3 * std::sin(3 * phase) +
               0.08 * std::sin(5 * phase);
    });
    wave.echo(0.15f);
}

void indicator(Wave& wave, Dice& dice) {
    wave.add(burst(dice, 2600, 4, 0.003)).add(ring(1150, 0.006), 0.6);
    // Half the wave's length after the first click, so that a repeating wave ticks evenly whatever
    // its length.
    wave.add(burst(dice, 1700, 4, 0.003), 0.7, wave.seconds() / 2)
        .add(ring(760, 0.007), 0.5, wave.seconds() / 2);
}

void nitro(Wave& wave, Dice& dice) {
    wave.add(noise(wave, dice).bandPass(3800, 0.9f).lowPass(8000), 0.6);
    wave.add(noise(wave, dice).lowPass(420).highPass(50).swell(Drift(wave, dice, 45, 0.4f, 1)));
    // A quality of 25 leaves a band only 84 Hz wide (2100 / 25), which is heard as a whistle
    // within the roar.
    wave.add(noise(wave, dice).bandPass(2100, 25), 0.2);
}

void waterSplash(Wave& wave, Dice& dice) {
    wave.add(noise(wave, dice)
                 .sweep(Drift(wave, dice, 6, 900, 2800), 0.7f)
                 .swell(Drift(wave, dice, 6, 0.3f, 1)));
    wave.add(rumble(wave, dice, 350), 0.6).lowPass(7000);
    // Added after the low-pass, so the bubbles keep their full brightness.
    bubbles(wave, dice, 55, 450, 1900);
}

void mudSplash(Wave& wave, Dice& dice) {
    wave.add(noise(wave, dice)
                 .sweep(Drift(wave, dice, 12, 220, 1000), 3)
                 .swell(Drift(wave, dice, 9, 0.1f, 1))
                 .lowPass(2200));
    wave.add(rumble(wave, dice, 150), 0.5);
    bubbles(wave, dice, 12, 170, 420);
}

}  // namespace tamrin::synth
