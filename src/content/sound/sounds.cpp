/*
 * Keeps one table of clips, built on the first request, and hands out shared pointers from it.
 * Music clips refer to baked files, while an effect's clip holds a function that synthesises it on
 * demand.
 */
#include "content/sound/sounds.h"

#include <map>

#include "content/sound/effects.h"
#include "content/sound/music/songs.h"
#include "content/sound/stations.h"

namespace tamrin {
namespace {

// Effects are synthesised at one rate and handed over as clips of the other, so the two must
// agree.
static_assert(synth::kRate == AudioClip::kSampleRate);

std::map<Sound, ClipPtr> makeClips() {
    std::map<Sound, ClipPtr> clips{
        {Sound::stingerStepDone, songClip(score::stepDoneStinger())},
        {Sound::stingerSetOff, songClip(score::setOffStinger())},
        {Sound::menuTheme, songClip(score::menuTheme())},
    };
    // The lambda keeps a reference to the effect, so the effects must outlive the clips.
    for (const Effect& effect : effects())
        clips[effect.sound] = std::make_shared<AudioClip>(
            AudioClip{effect.name, effect.seconds, [&effect] { return synthesise(effect); }});
    return clips;
}

}  // namespace

ClipPtr clip(Sound sound) {
    // Built once, which keeps each sound's pointer the same. A sound without an entry makes at()
    // throw std::out_of_range.
    static const std::map<Sound, ClipPtr> clips = makeClips();
    return clips.at(sound);
}

std::vector<ClipPtr> gearShiftTakes() {
    return {clip(Sound::gearShift1), clip(Sound::gearShift2), clip(Sound::gearShift3)};
}
std::vector<ClipPtr> crashTakes() {
    return {clip(Sound::crash1), clip(Sound::crash2), clip(Sound::crash3)};
}
std::vector<ClipPtr> landingTakes() { return {clip(Sound::landing1), clip(Sound::landing2)}; }

}  // namespace tamrin
