// The weather, the time of day, and fire.
#include "content/sound/synth/recipes.h"

namespace tamrin::synth {
namespace {

// Noise kept between 70 Hz and `hertz`, with a wandering loudness. A lower `hertz` gives a duller,
// more distant wind: the day uses 700, the fog 240.
Wave breeze(const Wave& like, Dice& dice, float hertz) {
    return noise(like, dice).lowPass(hertz).highPass(70).swell(Drift(like, dice, 0.4, 0.4f, 1));
}

/// One kind of song: a syllable that bends through three pitches, repeated and shifted.
struct Bird {
    // The pitches at the start, the midpoint and the end of a syllable, before the bird's own
    // pitch factor is applied.
    double startHertz, middleHertz, endHertz;
    double syllable, gap;  ///< s
    int syllables;
    double shift;  ///< pitch factor from one syllable to the next
};

constexpr Bird kBirds[] = {
    {4600, 3900, 3000, 0.05, 0.025, 11, 0.975},  // a falling trill
    {2100, 2900, 2500, 0.2, 0.09, 3, 1.1},       // a fluting call
    {3300, 4800, 3600, 0.08, 0.16, 4, 1},        // chirps
    {3900, 3800, 2900, 0.16, 0.1, 4, 1},         // two notes, see-sawing
    {2600, 3300, 4400, 0.11, 0.05, 2, 1.06},     // a rising question
};

// The factor drawn at the start makes each singer a little higher or lower. The trill, for
// instance, lasts 11 × 0.075 = 0.825 s, including the gap after its last syllable.
Wave songOf(const Bird& bird, Dice& dice) {
    const double pace = bird.syllable + bird.gap;
    Wave song(pace * bird.syllables);
    double pitch = dice(0.9f, 1.1f);
    // The shift builds up from syllable to syllable: without the random part, the trill's 0.975
    // brings the last of its 11 syllables down to about 0.78 of the first one's pitch.
    for (int i = 0; i < bird.syllables; ++i, pitch *= bird.shift * dice(0.98f, 1.02f)) {
        const Curve hertz{{0, bird.startHertz * pitch},
                          {bird.syllable / 2, bird.middleHertz * pitch},
                          {bird.syllable, bird.endHertz * pitch}};
        song.add(glide(bird.syllable, hertz), dice(0.6f, 1), i * pace);
    }
    return song;
}

// One chirp is built once and reused. Its four strokes start 33 ms apart, and the last ends at
// 0.121 s, inside the 0.14 s wave.
void addCricket(Wave& wave, Dice& dice, double hertz, int chirps, double peak) {
    Wave chirp(0.14);
    for (int stroke = 0; stroke < 4; ++stroke)
        chirp.add(glide(0.022, {{0, hertz}, {0.022, hertz * 0.96}}), 1, stroke * 0.033);
    const Drift keenness(wave, dice, 0.5, 0.3f, 1);
    for (int i = 0; i < chirps; ++i) {
        // Each chirp has its own equal slot and starts at most 15% into it, so the rhythm is
        // uneven but the chirps keep their order.
        const double at = (i + dice(0, 0.15f)) * wave.seconds() / chirps;
        wave.add(chirp, peak * keenness(at), at);
    }
}

}  // namespace

void ambienceDay(Wave& wave, Dice& dice) {
    constexpr int kSongs = 15;
    for (int i = 0; i < kSongs; ++i) {
        // One song to a slot, so they spread over the whole clip. Squaring the nearness makes far
        // birds much quieter: 0.4 becomes 0.16, while 1 stays 1.
        const double at = (i + dice(0, 0.9f)) * wave.seconds() / kSongs, nearness = dice(0.4f, 1);
        wave.add(songOf(kBirds[i % std::ssize(kBirds)], dice), nearness * nearness, at);
    }
    // The echo comes before the breeze is added, so only the birds echo.
    wave.echo(0.2f).add(breeze(wave, dice, 700), 0.4);
}

void ambienceRain(Wave& wave, Dice& dice) {
    wave.add(noise(wave, dice)
                 .bandPass(3000, 0.4f)
                 .lowPass(7500)
                 .swell(Drift(wave, dice, 0.6, 0.75f, 1)),
             0.7)
        .add(breeze(wave, dice, 400), 0.45);
    // Two kinds of drop over the steady hiss: many short noisy ones, and fewer, lower ones that
    // ring. The lambdas draw a new pitch on each call, so the drops differ.
    scatter(wave, dice, 170, 0.6, [&] { return burst(dice, dice(1200, 6000), 4, 0.0015); });
    scatter(wave, dice, 14, 0.3, [&] { return ring(dice(350, 900), 0.006); });  // on the roof
}

void ambienceSnow(Wave& wave, Dice& dice) {
    wave.add(breeze(wave, dice, 450));
    for (float hertz : {480.0f, 790.0f}) {
        // Each of the two whistles gets its own gust, so they rise and fall independently. One
        // gust drives both pitch and loudness. Subtracting 0.65 exaggerates the loudness: gusts of
        // 0.75 and 1.3 give 0.1 and 0.65, a much wider ratio than the pitch has.
        const Drift gust(wave, dice, 0.6, 0.75f, 1.3f);
        const auto pitch = [&](double time) { return hertz * gust(time); };
        wave.add(noise(wave, dice).sweep(pitch, 14).swell([&](double time) {
            return gust(time) - 0.65;
        }),
                 280 / hertz);
    }
}

void ambienceFog(Wave& wave, Dice& dice) {
    scatter(wave, dice, 0.7, 0.4, [&] {
        // Drawn once and used for both ends, so that each drip rises by the same ratio of 1.6.
        const double hertz = dice(900, 1500);
        return glide(0.035, {{0, hertz}, {0.035, hertz * 1.6}});  // a drip
    });
    // The crow gets a wave of its own so that the low-pass filter dulls it alone and leaves the
    // drips bright.
    Wave farCrow(1.3);
    crow(farCrow, dice);
    wave.add(farCrow.lowPass(1400), 0.3, wave.seconds() / 3)
        .echo(0.45f)
        .add(breeze(wave, dice, 240));
}

void ambienceNight(Wave& wave, Dice& dice) {
    // The counts 23, 17 and 29 share no common factor, so the three crickets do not settle into
    // one rhythm.
    addCricket(wave, dice, 4300, 23, 0.6);
    addCricket(wave, dice, 3800, 17, 0.35);
    addCricket(wave, dice, 4900, 29, 0.2);
    // These times are fixed in seconds, so the wave must be longer than 5.05 + 0.28 = 5.33 s to
    // hold the last hoot.
    for (double at : {4.0, 4.75, 5.05})
        wave.add(glide(0.28, {{0, 390}, {0.08, 420}, {0.28, 370}}), 0.25, at);  // an owl
    wave.echo(0.2f).add(breeze(wave, dice, 260), 0.4);
}

void fire(Wave& wave, Dice& dice) {
    // Three layers: a low roar between 45 and 260 Hz, a faint hiss around 2400 Hz, and scattered
    // crackles. Each noise has its own drift, so roar and hiss flicker separately.
    wave.add(noise(wave, dice).lowPass(260).highPass(45).swell(Drift(wave, dice, 8, 0.45f, 1)),
             0.7);
    wave.add(noise(wave, dice).bandPass(2400, 0.6f).swell(Drift(wave, dice, 14, 0.1f, 1)), 0.1);
    scatter(wave, dice, 26, 1, [&] { return burst(dice, dice(900, 5000), 1.5f, 0.0018); });
}

}  // namespace tamrin::synth
