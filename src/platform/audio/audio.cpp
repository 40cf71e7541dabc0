/*
 * Once a frame, update() forgets the playbacks that ended, places each source relative to the last
 * listener, hands everything to the speakers and moves the clocks on. The clocks run without a
 * device too, so playing() and time() do not depend on one. The sources, the one-shots and the
 * listeners are shared through the Mixer service.
 */
#include "platform/audio/mixer.h"
#include "platform/core/log.h"
#include "platform/render/camera.h"
#include "platform/scene/scene.h"

namespace tamrin::audio {
namespace {

constexpr size_t kOneShotsRemembered = 64;
constexpr int kOneShotPriority = 64;
constexpr float kFadeBeyondMaxDistance = 30;  // m
constexpr float kSpeedOfSound = 343;          // m/s
constexpr float kFastestApproach = 100;       // m/s; anything faster is a cut or a respawn
constexpr float kDopplerSmoothing = 8;        // 1/s
constexpr float kWidestPan = 0.7f;            // no sound is heard by one ear alone

Mixer& mixer() { return service<Mixer>(); }

void followDistance(AudioSource::State& state, float distance) {
    // The first frame at a known distance only records it. After that, 1 m in 0.02 s is 50 m/s and
    // is blended in, while 3 m in 0.02 s is 150 m/s and leaves the smoothed speed as it was.
    if (state.distance >= 0 && realFrameTime() > 0) {
        const float speed = (distance - state.distance) / realFrameTime();
        if (std::abs(speed) < kFastestApproach)
            state.recedingSpeed =
                lerp(state.recedingSpeed, speed, kDopplerSmoothing * realFrameTime());
    }
    state.distance = distance;
}

/// Works out how the source sounds from where the listener is.
void place(const AudioSource& source, const Object* ears) {
    AudioSource::State& state = source.state();
    state.gain = source.volume();
    state.dopplerShift = 1;
    state.direction = kForward;
    const float blend = clamp01(source.spatialBlend);
    if (!ears || blend == 0) return;

    const Vec3 offset = ears->directionToLocal(source.object().position() - ears->position());
    const float distance = glm::length(offset);
    // With the default distances and full blend, a source 115 m away has a spread of 5 / 115 and a
    // fade of 1 - 15 / 30, so about 0.022 of its volume is left.
    const float spread = distance > source.minDistance ? source.minDistance / distance : 1;
    const float fade = clamp01(1 - (distance - source.maxDistance) / kFadeBeyondMaxDistance);
    state.gain *= lerp(1, spread * fade, blend);

    // The lower bound of 1 m avoids a division by zero at the listener and draws very near sounds
    // to the centre. Far out to the right, pan is 0.7 and the forward part 0.714, which keeps the
    // direction at unit length.
    const float pan = offset.x / std::max(distance, 1.0f) * blend * kWidestPan;
    state.direction = {pan, 0, std::sqrt(1 - pan * pan)};

    followDistance(state, distance);
    // At full blend and level 1, receding at 34.3 m/s gives 343 / 377.3, a pitch of about 0.91.
    state.dopplerShift = kSpeedOfSound / (kSpeedOfSound + state.recedingSpeed * blend *
                                                              clamp(source.dopplerLevel, 0, 2));
}

/// Forgets what has ended, and brings the rest up to date with its source's fields.
void tidy(Mixer& all) {
    std::erase_if(all.sources, [&](const Ref<AudioSource>& source) {
        if (!source) return true;
        AudioSource::State& state = source->state();
        state.loop = source->loop;
        state.pitch = source->pitch;
        state.priority = source->priority;
        // Also false once the clip was changed or the object hidden, so this is where such a
        // source loses its voice.
        if (source->playing()) return false;
        all.release(state);
        // With listed cleared, begin() can enter the source again.
        state.playing = state.listed = false;
        return true;
    });
    // Voices are handed over before the entries go, so that they fade instead of being cut off.
    for (Playback& oneShot : all.oneShots)
        if (!oneShot.playing) all.release(oneShot);
    all.oneShots.remove_if([](const Playback& oneShot) { return !oneShot.playing; });
}

// Does not check for destroyed sources, so tidy() has to run first in the frame.
void forEachPlayback(Mixer& all, auto visit) {
    for (const Ref<AudioSource>& source : all.sources) visit(source->state());
    for (Playback& oneShot : all.oneShots) visit(oneShot);
}

void sound(Mixer& all) {
    const Object* ears =
        !all.listeners.empty() && all.listeners.back() ? &all.listeners.back()->object() : nullptr;
    for (const Ref<AudioSource>& source : all.sources) place(*source, ears);
    std::vector<Playback*> playbacks;
    forEachPlayback(all, [&](Playback& playback) { playbacks.push_back(&playback); });
    // Without a listener the voices run on at zero volume and so keep their place.
    all.speakers->play(std::move(playbacks), ears ? all.volume : 0);
}

void advance(Playback& playback) {
    // A device plays on through a stall, and a stream's feeder has to learn of that.
    if (!playback.clip && playback.voice) {
        // The device's own count replaces the clock here, since queued would otherwise drift from
        // what was really heard.
        playback.queued = playback.voice->pushedSecondsLeft();
        playback.playing = playback.queued > 0;
    } else {
        playback.advance(realFrameTime());
    }
}

void pause(Playback& playback) {
    if (playback.voice) playback.voice->pause();
}

}  // namespace

void playOneShot(const ClipPtr& clip, float volume) {
    if (!clip) return;
    Mixer& all = mixer();
    if (all.recentOneShots.size() == kOneShotsRemembered)
        all.recentOneShots.erase(all.recentOneShots.begin());
    // Noted even if the sound is then dropped for want of speakers or because of a suspension.
    all.recentOneShots.push_back(clip->name);
    // While the game is suspended they would only pile up, to sound all at once afterwards.
    if (all.speakers && !suspended())
        all.oneShots.push_back(
            {.clip = clip, .playing = true, .priority = kOneShotPriority, .gain = clamp01(volume)});
}

const std::vector<std::string>& recentOneShots() { return mixer().recentOneShots; }

float listenerVolume() { return mixer().volume; }
void setListenerVolume(float volume) { mixer().volume = clamp01(volume); }

void setListenerEnabled(bool enabled) {
    if (const Camera* camera = mainCamera())
        if (auto* listener = camera->object().get<AudioListener>()) listener->setEnabled(enabled);
}

void open(Output output) {
    if (output == Output::None || mixer().speakers) return;
    mixer().speakers = Speakers::open(output);
    if (!mixer().speakers) logDebug("no sound device: the game runs silent");
}

void update() {
    Mixer& all = mixer();
    tidy(all);
    if (all.speakers) {
        if (suspended()) forEachPlayback(all, pause);
        else sound(all);
        // Runs during a suspension too, so that fading voices are still let go.
        all.speakers->pass(realFrameTime());
    }
    // Comes last, so a new playback reaches the speakers with its time still at 0.
    if (!suspended()) forEachPlayback(all, advance);
}

std::vector<float> takeLoopbackMix() {
    return mixer().speakers ? mixer().speakers->takeMix() : std::vector<float>{};
}

}  // namespace tamrin::audio
