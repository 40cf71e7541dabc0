// Animals and people: a buzzing throat, shaped by the resonances of a mouth.
#include "content/sound/synth/recipes.h"

namespace tamrin::synth {
namespace {

/// A call. The curves run over its length, from 0 to 1.
struct Call {
    // Stretches the whole call, since the curves run on the share of it that has passed. Must be
    // above zero, as `utter` divides by it.
    double seconds;
    Curve pitch;              ///< Hz
    // `utter` derives a third formant from `tongue`, at 1.9 times its pitch.
    Curve jaw, tongue;        ///< Hz: the first two formants
    // Works twice in `utter`: it makes the pitch waver, by up to 12% at 1, and mixes breath into
    // the buzz.
    float hoarseness = 0.1f;  ///< 0..1
    // `bleat` is the depth of a shake in level and, a tenth as strongly, in pitch. At 0.6 the
    // level swings between 0.4 and 1.6 times and the pitch by 6% either way; at 0 there is no
    // shake.
    double bleatHertz = 0, bleat = 0;
    Curve level{{0, 0}, {0.12, 1}, {0.7, 0.85}, {1, 0}};
};

/// `size` below 1 is a smaller, higher throat.
Wave utter(const Call& call, Dice& dice, double size = 1) {
    Wave throat(call.seconds);
    const Drift waver(throat, dice, 90, -call.hoarseness, call.hoarseness);
    // Counted in cycles and summed sample by sample, since the pitch keeps changing. Pitch times
    // time would jump whenever the curve bends.
    double phase = 0;
    throat.apply([&](double time, float) {
        const double share = time / call.seconds,
                     shake = call.bleat * std::sin(kTau * call.bleatHertz * time);
        phase += call.pitch(share) / size * (1 + 0.12 * waver(time) + 0.1 * shake) / kRate;
        const double cycle = std::fmod(phase, 1.0);
        // A slow rise over 90% of the cycle and a quick fall over the rest. The sharp fall
        // supplies the high harmonics that the formants need to work on. Both branches give 1 at
        // 0.9, so the wave has no step there.
        const double pulse = cycle < 0.9 ? cycle / 0.9 : (1 - cycle) / 0.1;
        // The noise is scaled by the pulse, so breath comes in puffs at the pitch of the voice and
        // not as a steady hiss.
        return (2 * pulse - 1 + 2 * call.hoarseness * pulse * dice(-1, 1)) * (1 + shake) *
               call.level(share);
    });
    const auto formant = [&](const Curve& hertz, double factor) {
        // The sweep filters in place, so each formant needs a fresh copy of the throat. Dividing
        // by `size` moves the formants along with the pitch: 0.9 raises both by about 11%.
        return Wave(throat).sweep(
            [&](double time) { return hertz(time / call.seconds) * factor / size; }, 5);
    };
    return throat.blank()
        .add(formant(call.jaw, 1))
        .add(formant(call.tongue, 1), 0.6)
        .add(formant(call.tongue, 1.9), 0.18)
        .lowPass(5500);
}

Call hey() {
    // Named fields must keep the order of their declaration, and those left out keep their
    // defaults. A new call is returned each time, so `crowd` can alter its own.
    return {.seconds = 0.5,
            .pitch = {{0, 200}, {0.3, 290}, {1, 190}},
            .jaw = {{0, 680}, {0.5, 600}, {1, 340}},
            .tongue = {{0, 1700}, {1, 2250}},
            .hoarseness = 0.25f};
}

}  // namespace

void cow(Wave& wave, Dice& dice) {
    // The jaw opens from 200 to 560 Hz while the level grows, so the call begins as if behind
    // closed lips.
    const Call moo{.seconds = 1.5,
                   .pitch = {{0, 95}, {0.25, 140}, {0.7, 148}, {1, 98}},
                   .jaw = {{0, 200}, {0.2, 260}, {0.45, 560}, {1, 330}},
                   .tongue = {{0, 600}, {0.45, 920}, {1, 680}},
                   .hoarseness = 0.14f,
                   .level = {{0, 0}, {0.1, 0.4}, {0.4, 1}, {0.8, 0.9}, {1, 0}}};
    wave.add(utter(moo, dice)).echo(0.12f);
}

void sheep(Wave& wave, Dice& dice) {
    // At 11 Hz the shake comes about ten times within the 0.9 s. `tongue` stops at 0.1 and holds
    // 1850 Hz from there on.
    const Call baa{.seconds = 0.9,
                   .pitch = {{0, 250}, {0.15, 310}, {1, 265}},
                   .jaw = {{0, 350}, {0.1, 780}, {1, 700}},
                   .tongue = {{0, 1300}, {0.1, 1850}},
                   .hoarseness = 0.22f,
                   .bleatHertz = 11,
                   .bleat = 0.6};
    wave.add(utter(baa, dice)).echo(0.1f);
}

void pig(Wave& wave, Dice& dice) {
    const Call grunt{.seconds = 0.17,
                     .pitch = {{0, 60}, {0.5, 105}, {1, 65}},
                     .jaw = {{0, 330}, {1, 520}},
                     .tongue = {{0, 900}, {1, 1500}},
                     .hoarseness = 0.7f};
    const Call squeal{.seconds = 0.45,
                      .pitch = {{0, 650}, {0.35, 1250}, {1, 800}},
                      .jaw = {{0, 900}, {0.4, 1400}},
                      .tongue = {{0, 2500}},
                      .hoarseness = 0.45f};
    // The three sounds start 0.24 s apart and a grunt lasts 0.17 s, so they do not overlap. The
    // smaller size lifts the second grunt's top pitch from 105 to about 117 Hz.
    wave.add(utter(grunt, dice))
        .add(utter(grunt, dice, 0.9), 1, 0.24)
        .add(utter(squeal, dice), 0.6, 0.48);
}

void horse(Wave& wave, Dice& dice) {
    // A bleat of 0.85 cuts the level to 0.15 at its lowest, which nearly breaks the call into
    // separate notes.
    const Call whinny{.seconds = 1.25,
                      .pitch = {{0, 600}, {0.12, 1150}, {0.4, 900}, {0.75, 480}, {1, 260}},
                      .jaw = {{0, 1050}, {1, 600}},
                      .tongue = {{0, 2200}, {1, 1400}},
                      .hoarseness = 0.25f,
                      .bleatHertz = 12,
                      .bleat = 0.85};
    // The low burst is a snort that starts just as the whinny ends, so its offset must follow
    // `seconds` if that changes.
    wave.add(utter(whinny, dice)).add(burst(dice, 600, 1, 0.06), 0.3, 1.25).echo(0.12f);
}

void dog(Wave& wave, Dice& dice) {
    const Call bark{.seconds = 0.17,
                    .pitch = {{0, 290}, {0.25, 470}, {1, 220}},
                    .jaw = {{0, 450}, {0.3, 850}, {1, 420}},
                    .tongue = {{0, 1100}, {0.3, 1550}, {1, 950}},
                    .hoarseness = 0.55f,
                    .level = {{0, 0}, {0.08, 1}, {0.45, 0.8}, {1, 0}}};
    // The second bark comes from a throat 6% larger and is a little lower. The echo follows the
    // saturation, so it repeats the roughened bark.
    wave.add(utter(bark, dice)).add(utter(bark, dice, 1.06), 0.9, 0.3).saturate(1.8f).echo(0.15f);
}

void hen(Wave& wave, Dice& dice) {
    const Call cluck{.seconds = 0.07,
                     .pitch = {{0, 430}, {1, 310}},
                     .jaw = {{0, 800}, {1, 550}},
                     .tongue = {{0, 1500}},
                     .hoarseness = 0.3f};
    const Call squawk{.seconds = 0.36,
                      .pitch = {{0, 480}, {0.15, 800}, {0.8, 740}, {1, 520}},
                      .jaw = {{0, 800}, {0.2, 1250}},
                      .tongue = {{0, 2300}},
                      .hoarseness = 0.35f};
    // Uneven gaps and a fresh size for each cluck keep the row from sounding mechanical. The last
    // one ends at 0.49 s, before the squawk at 0.53.
    for (double at : {0.0, 0.15, 0.28, 0.42})
        wave.add(utter(cluck, dice, dice(0.92f, 1.05f)), 0.7, at);
    wave.add(utter(squawk, dice), 1, 0.53);
}

void deer(Wave& wave, Dice& dice) {
    const Call bell{.seconds = 0.7,
                    .pitch = {{0, 330}, {0.25, 560}, {0.7, 520}, {1, 290}},
                    .jaw = {{0, 500}, {0.3, 700}, {1, 450}},
                    .tongue = {{0, 1900}, {1, 1300}},
                    .hoarseness = 0.3f};
    wave.add(utter(bell, dice)).echo(0.2f);
}

void crow(Wave& wave, Dice& dice) {
    // A shake of 70 Hz is too fast to be heard as separate beats and turns into a rasp.
    const Call caw{.seconds = 0.27,
                   .pitch = {{0, 400}, {0.3, 500}, {1, 370}},
                   .jaw = {{0, 1100}, {0.3, 1350}, {1, 1050}},
                   .tongue = {{0, 1800}},
                   .hoarseness = 0.6f,
                   .bleatHertz = 70,
                   .bleat = 0.7};
    // Later caws are deeper and weaker: sizes 1, 1.025 and 1.05, peaks 1, 0.9 and 0.8.
    for (double at : {0.0, 0.4, 0.8}) wave.add(utter(caw, dice, 1 + at / 16), 1 - at / 4, at);
    wave.echo(0.15f);
}

void pasture(Wave& wave, Dice& dice) {
    // 1.9 s holds the call of 1.5 s and its last echo, which starts 0.331 s later.
    Wave moo(1.9);
    cow(moo, dice);
    // The low-pass changes `moo` itself, so the clear copy has to be added first. The dulled,
    // quieter one then answers from afar.
    wave.add(moo, 1, 0.5).add(moo.lowPass(700), 0.4, wave.seconds() * 0.55);
}

void yelp(Wave& wave, Dice& dice) {
    const Call ow{.seconds = 0.42,
                  .pitch = {{0, 290}, {0.2, 440}, {1, 250}},
                  .jaw = {{0, 850}, {0.5, 780}, {1, 420}},
                  .tongue = {{0, 1400}, {0.5, 1250}, {1, 850}},
                  .hoarseness = 0.18f};
    wave.add(utter(ow, dice)).echo(0.1f);
}

void shout(Wave& wave, Dice& dice) {
    // The burst of breath leads the voice by 50 ms, like a hard start to the word.
    wave.add(burst(dice, 1700, 2, 0.04), 0.15).add(utter(hey(), dice), 1, 0.05).echo(0.15f);
}

void crowd(Wave& wave, Dice& dice) {
    scatter(wave, dice, 9, 0.5, [&] {
        Call cheer = hey();
        cheer.seconds = dice(0.4f, 1.2f);
        // About six in ten voices get a darker vowel, with the tongue falling to 950 Hz instead of
        // rising to 2250.
        if (dice(0, 1) < 0.6f) cheer.tongue = {{0, 1250}, {1, 950}};
        // The range of sizes spreads the highest pitch of 290 Hz from about 215 to 414 Hz, so the
        // crowd mixes deep and high voices.
        return utter(cheer, dice, dice(0.7f, 1.35f));
    });
    scatter(wave, dice, 45, 0.35,
            [&] { return burst(dice, dice(900, 2200), 2, 0.005); });  // clapping
    wave.add(noise(wave, dice).bandPass(750, 1).lowPass(2500).swell(Drift(wave, dice, 1, 0.6f, 1)),
             0.4)
        .echo(0.5f);
}

}  // namespace tamrin::synth
