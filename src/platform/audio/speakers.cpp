/*
 * Owns the OpenAL device and shares out a limited number of voices. Each frame play() ranks the
 * playbacks, takes voices from those beyond the limit and gives them to audible clips that lack
 * one. Released voices go through fading_, which pass() empties as time goes by. In loopback mode
 * pass() also renders the mix that takeMix() hands out.
 */
#include "platform/audio/speakers.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alext.h>

#include "platform/core/files.h"

namespace tamrin::audio {
namespace {

constexpr size_t kVoiceLimit = 32;
constexpr float kFaintestGain = 0.001f;
constexpr float kLowestPitch = 0.01f;
constexpr float kFadeSeconds = 0.08f;  // longer than the device takes to mix a block
/// Seconds. A sound whose voice comes no later than this is still heard from its start.
constexpr double kForgivenDelay = 0.2;

// The library's limiter turns the whole mix down ahead of a peak.
constexpr ALCint kDeviceSettings[] = {ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE, 0};
// clang-format off
constexpr ALCint kLoopbackSettings[] = {
    ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE,
    ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT,
    ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT,
    ALC_FREQUENCY, AudioClip::kSampleRate,
    0};
// clang-format on

float heardGain(const Playback& playback) {
    // The pitch sent to the device never drops below kLowestPitch, so a sound slower than that is
    // silenced instead of droning on.
    return playback.pitch < kLowestPitch ? 0 : playback.gain;
}

/// A live stream comes first, as what was pushed into its voice cannot be had again.
auto rank(const Playback* playback) {
    const float gain = heardGain(*playback);
    // Smaller sorts first: streams, then audible sounds, then low priority numbers, then loud
    // ones. An audible clip of priority 64 at gain 0.2 therefore beats one of priority 128 at gain
    // 1.
    return std::tuple{playback->clip != nullptr, gain < kFaintestGain, playback->priority, -gain};
}

}  // namespace

void Speakers::Close::operator()(ALCdevice* device) const { alcCloseDevice(device); }

void Speakers::Close::operator()(ALCcontext* context) const {
    // A context must not be current when it is destroyed.
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(context);
}

std::unique_ptr<Speakers> Speakers::open(Output output) {
    auto speakers = std::make_unique<Speakers>();
    const bool loopback = speakers->loopback_ = output == Output::Loopback;
    speakers->device_.reset(loopback ? alcLoopbackOpenDeviceSOFT(nullptr) : alcOpenDevice(nullptr));
    if (!speakers->device_) return nullptr;
    speakers->context_.reset(
        alcCreateContext(speakers->device_.get(), loopback ? kLoopbackSettings : kDeviceSettings));
    if (!speakers->context_ || !alcMakeContextCurrent(speakers->context_.get())) return nullptr;
    alDistanceModel(AL_NONE);  // distance is in each playback's gain
    return speakers;
}

void Speakers::giveVoice(Playback& playback) {
    // A clip that is 0.15 s in starts from 0, while one that is 0.5 s in joins at 0.5 s.
    const double from = playback.time <= kForgivenDelay ? 0 : playback.time;
    // A synthesised clip whose buffer is not ready gets no voice here; play() tries again in the
    // next frame.
    if (!playback.clip->asset.empty()) {
        playback.voice = std::make_unique<Voice>();
        playback.voice->playFile(assetPath(playback.clip->asset), from);
    } else if (const auto buffer = buffers_.find(playback.clip)) {
        playback.voice = std::make_unique<Voice>();
        playback.voice->playBuffer(*buffer, from);
    }
}

void Speakers::play(std::vector<Playback*> playbacks, float masterGain) {
    // Silent and low-ranked clips are requested as well, so their buffers may be ready by the time
    // they matter.
    for (const Playback* playback : playbacks)
        if (playback->clip && !playback->voice) buffers_.request(playback->clip);
    // A loopback mix waits for the buffers, so it does not depend on how fast the threads are.
    buffers_.collect(/*wait=*/loopback_);

    alListenerf(AL_GAIN, masterGain);
    // Being stable, the sort lets the earlier of two equal playbacks keep its voice.
    std::ranges::stable_sort(playbacks, {}, rank);
    for (size_t i = 0; i < playbacks.size(); ++i) {
        Playback& playback = *playbacks[i];
        const float gain = heardGain(playback);
        // A voice within the limit is kept even when its sound turns faint, so it need not start
        // anew.
        if (i >= kVoiceLimit) release(playback);
        else if (playback.clip && !playback.voice && gain >= kFaintestGain) giveVoice(playback);
        if (!playback.voice) continue;
        playback.voice->update(gain, std::max(playback.pitch * playback.dopplerShift, kLowestPitch),
                               playback.direction, playback.loop);
    }
}

void Speakers::release(Playback& playback) {
    if (!playback.voice) return;
    playback.voice->mute();
    // The muted source lives on until the device has mixed the silence, since deleting it in
    // mid-sound could click.
    fading_.push_back({std::move(playback.voice), kFadeSeconds});
}

void Speakers::pass(float seconds) {
    if (loopback_) {
        // The fraction is carried over: 0.0101 s owes 445.41 frames, so 445 are rendered and 0.41
        // is left for the next call.
        framesOwed_ += static_cast<double>(seconds) * AudioClip::kSampleRate;
        const int frames = static_cast<int>(framesOwed_);
        framesOwed_ -= frames;
        const size_t done = mix_.size();
        mix_.resize(done + 2 * static_cast<std::size_t>(frames));
        // With no frames due, done would index one past the end of the mix.
        if (frames > 0) alcRenderSamplesSOFT(device_.get(), &mix_[done], frames);
    }
    // Erasing before counting down keeps a newly released voice for at least one more call, even
    // if this frame outlasted the fade.
    std::erase_if(fading_, [](const Fading& fading) { return fading.secondsLeft <= 0; });
    for (Fading& fading : fading_) fading.secondsLeft -= seconds;
}

}  // namespace tamrin::audio
