/*
 * Holds the table of sound effects and turns a row of it into samples. A row names the sound, its
 * recipe, its length in seconds, its level in decibels and, for loops, its shape. synthesise runs
 * the recipe on an empty wave, filters it, fades the ends of a one-shot, and then scales the whole
 * to the row's level. Loudness is judged by the loudest tenth of a second, so a short bang and a
 * long hum can be set on one scale.
 */
#include "content/sound/effects.h"

#include <algorithm>
#include <numeric>

namespace tamrin {
namespace {

using namespace synth;

constexpr Shape kLoop = Shape::loop;
// The highest peak that a finished effect may have, a little under the full scale of 1.
constexpr float kCeiling = 0.9f;

// The car's loops are louder here than they are heard, because its rules turn them down.
constexpr Effect kTable[] = {
    {Sound::engineOn, "engine on", engineOn, 3, -12, kLoop},
    {Sound::engineOff, "engine off", engineOff, 3, -13, kLoop},
    {Sound::engineStart, "engine start", engineStart, 2.2f, -15},
    {Sound::gearShift1, "gear shift 1", gearShift, 0.35f, -17},
    {Sound::gearShift2, "gear shift 2", gearShift, 0.35f, -17},
    {Sound::gearShift3, "gear shift 3", gearShift, 0.35f, -17},
    {Sound::crash1, "crash 1", crash, 1.1f, -9},
    {Sound::crash2, "crash 2", crash, 0.9f, -9},
    {Sound::crash3, "crash 3", crash, 1.3f, -9},
    {Sound::glass, "glass", glass, 1.2f, -17},
    {Sound::landing1, "landing 1", landing, 0.55f, -13},
    {Sound::landing2, "landing 2", landing, 0.55f, -13},
    {Sound::wind, "wind", wind, 4, -12, kLoop},
    {Sound::brake, "brake", brake, 2, -14, kLoop},
    {Sound::skidAsphalt, "skid asphalt", skidAsphalt, 3, -14, kLoop},
    {Sound::skidGrass, "skid grass", skidGrass, 3, -16, kLoop},
    {Sound::skidSand, "skid sand", skidSand, 3, -16, kLoop},
    {Sound::skidSnow, "skid snow", skidSnow, 3, -17, kLoop},
    {Sound::skidIce, "skid ice", skidIce, 3, -19, kLoop},
    {Sound::skidIceDrift, "skid ice drift", skidIceDrift, 3, -17, kLoop},
    {Sound::horn, "horn", horn, 1, -14, kLoop},
    {Sound::indicator, "indicator", indicator, 0.8f, -28, kLoop},
    {Sound::nitro, "nitro", nitro, 2, -16, kLoop},
    {Sound::waterSplash, "water splash", waterSplash, 3, -16, kLoop},
    {Sound::mudSplash, "mud splash", mudSplash, 3, -17, kLoop},
    {Sound::carDoor, "car door", carDoor, 0.75f, -16},
    {Sound::siren, "siren", siren, 3, -14, kLoop},
    {Sound::trafficEngine, "traffic engine", trafficEngine, 2, -17, kLoop},
    {Sound::ambienceDay, "ambience day", ambienceDay, 16, -24, kLoop},
    {Sound::ambienceRain, "ambience rain", ambienceRain, 6, -23, kLoop},
    {Sound::ambienceSnow, "ambience snow", ambienceSnow, 10, -23, kLoop},
    {Sound::ambienceFog, "ambience fog", ambienceFog, 12, -27, kLoop},
    {Sound::ambienceNight, "ambience night", ambienceNight, 10, -28, kLoop},
    {Sound::fire, "fire", fire, 5, -19, kLoop},
    {Sound::aircraft, "aircraft", aircraft, 4, -13, kLoop},
    {Sound::crowd, "crowd", crowd, 6, -18, kLoop},
    {Sound::knock, "knock", knock, 0.5f, -17},
    {Sound::bottleThrow, "bottle throw", bottleThrow, 2, -16},
    {Sound::cow, "cow", cow, 1.9f, -13},
    {Sound::sheep, "sheep", sheep, 1.2f, -15},
    {Sound::pig, "pig", pig, 1, -15},
    {Sound::horse, "horse", horse, 1.7f, -15},
    {Sound::dog, "dog", dog, 0.8f, -14},
    {Sound::hen, "hen", hen, 0.95f, -16},
    {Sound::deer, "deer", deer, 1.05f, -15},
    {Sound::crow, "crow", crow, 1.4f, -17},
    {Sound::pasture, "pasture", pasture, 14, -15, kLoop},
    {Sound::yelp, "yelp", yelp, 0.7f, -15},
    {Sound::shout, "shout", shout, 0.9f, -15},
    {Sound::click, "click", click, 0.08f, -25},
    {Sound::refusal, "refusal", refusal, 0.32f, -19},
    {Sound::launch, "launch", launch, 0.9f, -17},
    {Sound::unlock, "unlock", unlock, 1, -18},
    {Sound::paint, "paint", paint, 0.7f, -23},
    {Sound::accept, "accept", accept, 0.55f, -19},
    {Sound::message, "message", message, 1, -18},
    {Sound::ok, "ok", ok, 0.45f, -20},
    {Sound::notice, "notice", notice, 0.8f, -20},
    {Sound::achievement, "achievement", achievement, 1.9f, -16},
    {Sound::tuningNoise, "tuning noise", tuningNoise, 0.55f, -23},
    {Sound::countdownBeep, "countdown beep", countdownBeep, 0.22f, -16},
    {Sound::countdownGo, "countdown go", countdownGo, 0.65f, -16},
    {Sound::gate, "gate", gate, 0.55f, -17},
    {Sound::finish, "finish", finish, 1.9f, -14},
    {Sound::stepComplete, "step complete", stepComplete, 1, -17},
    {Sound::driftBank, "drift bank", driftBank, 0.55f, -18},
    {Sound::driftBonus, "drift bonus", driftBonus, 0.9f, -17},
    {Sound::pickup, "pickup", pickup, 0.65f, -17},
    {Sound::book, "book", book, 1.2f, -18},
    {Sound::puzzle, "puzzle", puzzle, 1.4f, -17},
    {Sound::repair, "repair", repair, 1.3f, -21},
    {Sound::levelUp, "level up", levelUp, 1.8f, -15},
};

/// Root mean square of the loudest tenth of a second.
float loudestStretch(const std::vector<float>& samples) {
    // A sound shorter than this window is still divided by the whole of it, as if padded with
    // silence. The click, at 0.08 seconds, measures sqrt(0.8), about 0.89, of its own RMS, and so
    // gets slightly more gain.
    constexpr size_t kWindow = kRate / 10;
    double energy = 0, most = 0;
    for (size_t i = 0; i < samples.size(); ++i) {
        energy += samples[i] * samples[i];
        // Once the window is full, the sample that falls out of it is taken off, so energy covers
        // the last kWindow samples and the search needs a single pass. The product is the same one
        // that was added earlier.
        if (i >= kWindow) energy -= samples[i - kWindow] * samples[i - kWindow];
        most = std::max(most, energy);
    }
    return static_cast<float>(std::sqrt(most / kWindow));
}

}  // namespace

std::span<const Effect> effects() { return kTable; }

std::vector<float> synthesise(const Effect& effect) {
    Wave wave(effect.seconds, effect.shape);
    // The seed is the sound's own number, so a sound starts from the same dice each time, while
    // the three gear shifts, alike in recipe, length and level, get different ones. Renumbering
    // Sound changes the seeds.
    Dice dice(static_cast<unsigned>(effect.sound));
    effect.recipe(wave, dice);
    // The filter comes before the measuring below, so that low rumble does not count towards
    // loudness or peak.
    wave.highPass(25);
    // A one-shot rises in half a millisecond and falls over its last tenth, so that it starts and
    // ends at zero without a click: at 0.35 seconds the fall begins at 0.315. A loop is left
    // alone, since a fade would leave a dip at every join.
    if (effect.shape == Shape::once)
        wave.swell(Curve{{0, 0}, {0.0005, 1}, {effect.seconds * 0.9, 1}, {effect.seconds, 0}});
    // The ceiling wins over the level. At -9 dB the target is about 0.355; if the loudest stretch
    // is 0.2 and the peak 1, the level asks for a gain of 1.77 but the ceiling allows 0.9, so the
    // effect ends up quieter than its row says. The recipe must not leave silence, as both
    // divisors would be zero.
    const float gain =
        std::min(fromDecibels(effect.level) / loudestStretch(wave.samples), kCeiling / wave.peak());
    for (float& sample : wave.samples) sample *= gain;
    // samples is a member of wave and not a local of its own, so without the move it would be
    // copied.
    return std::move(wave.samples);
}

}  // namespace tamrin
