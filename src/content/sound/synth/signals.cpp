// Short, soft signals of the screens and of play. The tuned ones share C major, so they may
// overlap.
#include "content/sound/synth/recipes.h"

namespace tamrin::synth {
namespace {

/// MIDI keys.
enum Key {
    // The enum is unscoped so that a key converts to the `int` that `chime` and `hertzOf` take.
    // Twelve steps make an octave.
    c5 = 72,
    d5 = 74,
    e5 = 76,
    g5 = 79,
    a5 = 81,
    c6 = 84,
    d6 = 86,
    e6 = 88,
    g6 = 91,
    a6 = 93,
    c7 = 96
};

// Key 69 is the A at 440 Hz, so c5 gives 440 * 2^(3 / 12), or 523 Hz. The divisor must be 12.0:
// whole-number division would turn that quarter into 0.
double hertzOf(int key) { return 440 * std::exp2((key - 69) / 12.0); }

/// A struck bar, with a soft mallet.
Wave chime(int key, double decay) {
    const double hertz = hertzOf(key);
    // The upper partials die first, which mellows the note as it rings, and the 3 ms rise takes
    // the edge off the stroke.
    return ring(hertz, decay)
        .add(ring(hertz * 2, decay / 2), 0.25)
        .add(ring(hertz * 4, decay / 5), 0.12)
        .swell(Curve{{0, 0}, {0.003, 1}});
}

/// Chimes `pace` seconds apart; the last rings for what is left of the wave.
void run(Wave& wave, std::initializer_list<Key> keys, double pace, double at = 0) {
    size_t left = keys.size();
    for (Key key : keys) {
        // A decay of a fifth of the remaining time lets a note fall by about 43 dB before the wave
        // ends. `at` must stay short of that end for each key, because `ring` divides by the
        // decay.
        const double room = (wave.seconds() - at) / 5;
        // `left` reaches zero only at the last key. The earlier ones fade at 1.3 times the pace,
        // so neighbours overlap without blurring; at a pace of 0.08 that is 0.104 s.
        wave.add(chime(key, --left == 0 ? room : std::min(room, pace * 1.3)), 1, at);
        at += pace;
    }
}

void chord(Wave& wave, std::initializer_list<Key> keys, double at) {
    // The notes share one decay and so fade together. At 0.55 each they leave some room for their
    // sum.
    for (Key key : keys) wave.add(chime(key, (wave.seconds() - at) / 5), 0.55, at);
}

Wave beep(double hertz, double seconds) {
    // `tone` does not start at zero, because its phases are spread, so the 6 ms rise is needed to
    // avoid a click.
    return tone(Wave(seconds), hertz, {1, 0.15f, 0.2f})
        .swell(Curve{{0, 0}, {0.006, 1}, {seconds * 0.7, 0.8}, {seconds, 0}});
}

Wave whoosh(Dice& dice, double seconds, double fromHertz, double toHertz) {
    return noise(Wave(seconds), dice)
        .sweep(Curve{{0, fromHertz}, {seconds, toHertz}}, 2)
        .swell(Curve{{0, 0}, {seconds * 0.6, 1}, {seconds, 0}})
        .lowPass(6000);
}

}  // namespace

void click(Wave& wave, Dice& dice) {
    wave.add(ring(1050, 0.008)).add(ring(520, 0.011), 0.6).add(burst(dice, 3000, 2, 0.0015), 0.3);
}
// The second, lower note starts 20 ms after the first has ended, so the two never blend.
void refusal(Wave& wave, Dice& /*dice*/) { wave.add(beep(262, 0.1)).add(beep(196, 0.18), 1, 0.12); }
void accept(Wave& wave, Dice& /*dice*/) { run(wave, {g5, c6}, 0.08); }
void ok(Wave& wave, Dice& /*dice*/) { run(wave, {e5, g5}, 0.06); }
void message(Wave& wave, Dice& /*dice*/) { run(wave, {e6, c6, e6, a6}, 0.11); }
void notice(Wave& wave, Dice& /*dice*/) { run(wave, {a5, d6}, 0.13); }
void gate(Wave& wave, Dice& /*dice*/) { run(wave, {c6, g6}, 0.055); }
void pickup(Wave& wave, Dice& /*dice*/) { run(wave, {g5, d6, g6}, 0.05); }
void driftBank(Wave& wave, Dice& /*dice*/) { run(wave, {c6, e6, g6}, 0.045); }
void driftBonus(Wave& wave, Dice& /*dice*/) { run(wave, {g5, c6, d6, g6, c7}, 0.05); }
void countdownBeep(Wave& wave, Dice& /*dice*/) { wave.add(beep(hertzOf(c5), wave.seconds())); }
// An octave above `countdownBeep`: 1047 Hz against 523.
void countdownGo(Wave& wave, Dice& /*dice*/) { wave.add(beep(hertzOf(c6), wave.seconds())); }

void launch(Wave& wave, Dice& dice) {
    wave.add(whoosh(dice, 0.35, 350, 2600), 0.8);
    // The last note comes at 0.23 s, just after the whoosh peaks at 0.21.
    run(wave, {c5, g5, c6}, 0.09, 0.05);
}

void unlock(Wave& wave, Dice& dice) {
    wave.add(burst(dice, 2300, 5, 0.006)).add(burst(dice, 1300, 5, 0.01), 1, 0.08);
    // The second click has died away by 0.15 s, so the notes start on silence.
    run(wave, {g5, c6, e6}, 0.08, 0.18);
}

void paint(Wave& wave, Dice& dice) {
    for (double at : {0.0, 0.09}) wave.add(ring(2700, 0.007), 0.5, at);  // the ball in the can
    // The can's rattle is over by 0.14 s, before the spray opens at 0.17. The wave must be longer
    // than 0.55 s for the curve's points to stay in order.
    wave.add(noise(wave, dice)
                 .bandPass(5200, 1.2f)
                 .lowPass(9000)
                 .swell(Curve{{0.17, 0}, {0.21, 1}, {0.55, 0.8}, {wave.seconds(), 0}}));
}

void achievement(Wave& wave, Dice& /*dice*/) {
    run(wave, {g5, c6, e6, d6}, 0.1);
    // The last note of the run is given the rest of the wave, so its d6 still sounds beneath this
    // chord.
    chord(wave, {c5, e6, g6, c7}, 0.46);
    wave.echo(0.2f);
}

void tuningNoise(Wave& wave, Dice& dice) {
    const double seconds = wave.seconds();
    wave.add(noise(wave, dice)
                 .sweep(Drift(wave, dice, 14, 900, 3200), 0.8f)
                 .swell(Drift(wave, dice, 25, 0.3f, 1)));
    wave.add(glide(seconds, {{0, 2600}, {seconds * 0.45, 350}, {seconds, 1900}}), 0.2)
        .lowPass(5000);
    // Applied last, so that noise and whistle alike start and end in silence.
    wave.swell(Curve{{0, 0}, {0.03, 1}, {seconds * 0.7, 1}, {seconds, 0}});
}

void finish(Wave& wave, Dice& /*dice*/) {
    // Each chord rings to the end of the wave and so overlaps the next. The lowest note climbs
    // from c5 to e5 while g5 stays in all three.
    chord(wave, {c5, e5, g5}, 0);
    chord(wave, {d5, g5, d6}, 0.2);
    chord(wave, {e5, g5, c6, e6}, 0.4);
    wave.echo(0.2f);
}

void stepComplete(Wave& wave, Dice& /*dice*/) { run(wave, {c5, e5, g5, c6}, 0.07); }

void book(Wave& wave, Dice& dice) {
    wave.add(whoosh(dice, 0.16, 1800, 4200), 0.8)
        .add(whoosh(dice, 0.12, 3500, 1500), 0.6, 0.15);  // a page turns
    run(wave, {a5, e6}, 0.14, 0.26);
}

void puzzle(Wave& wave, Dice& dice) {
    wave.add(burst(dice, 1000, 4, 0.008));
    run(wave, {d5, a5, d6, e6, a6}, 0.07, 0.06);
    wave.echo(0.25f);
}

void repair(Wave& wave, Dice& dice) {
    // Eight teeth 30 ms apart take 0.21 s, so the second pull follows a short pause. A burst lasts
    // 28 ms and ends just before the next tooth.
    for (double pull : {0.0, 0.36})  // a ratchet spanner
        for (int tooth = 0; tooth < 8; ++tooth)
            wave.add(burst(dice, 2400, 5, 0.004).add(ring(820, 0.004), 0.1), 1,
                     pull + tooth * 0.03);
    wave.add(chime(g6, 0.1), 0.5, 0.72);
}

void levelUp(Wave& wave, Dice& /*dice*/) {
    run(wave, {c5, e5, g5, c6, e6, g6}, 0.07);
    chord(wave, {g5, c6, c7}, 0.46);
    wave.echo(0.2f);
}

}  // namespace tamrin::synth
