/*
 * Holds the game's side of a source: play() and queue() mark its state as playing and list it with
 * the mixer, whose update then gives it sound and moves its time. stop() resets the state but
 * leaves the listing for the mixer to tidy.
 */
#include "platform/audio/mixer.h"
#include "platform/core/service.h"

namespace tamrin {
namespace {

audio::Mixer& mixer() { return service<audio::Mixer>(); }

bool mayPlay(const AudioSource& source) {
    return source.alive() && source.enabled() && source.object().active();
}

void begin(AudioSource& source) {
    AudioSource::State& state = source.state();
    state.clip = source.clip;
    state.playing = true;
    // A source stopped and restarted within a frame is still listed, and must not be entered
    // twice.
    if (!std::exchange(state.listed, true)) mixer().sources.emplace_back(source);
}

}  // namespace

AudioSource::AudioSource() : state_(std::make_unique<State>()) {}
AudioSource::~AudioSource() = default;

void AudioSource::play() {
    stop();
    if (clip && mayPlay(*this)) begin(*this);
}

void AudioSource::stop() {
    if (state_->voice) mixer().release(*state_);
    state_->playing = false;
    state_->time = state_->queued = 0;
    // Makes the distance unknown, so a move made while silent is not taken for speed.
    state_->distance = -1;
}

bool AudioSource::playing() const {
    // Assigning another clip makes this false at once, before the mixer has noticed.
    return state_->playing && state_->clip == clip && mayPlay(*this);
}

float AudioSource::time() const {
    return state_->clip == clip ? static_cast<float>(state_->time) : 0;
}

void AudioSource::queue(std::span<const std::int16_t> samples, int sampleRate) {
    if (samples.size() < 2 || sampleRate <= 0 || !mayPlay(*this)) return;
    // A voice serves either a clip or a stream, so what the clip left behind goes first.
    if (clip || state_->clip) stop();
    clip = nullptr;
    begin(*this);
    const std::size_t frames = samples.size() / 2;  // a left and a right sample to a frame
    // 882 samples are 441 frames, or 0.01 s at 44100 Hz. This is counted without speakers too,
    // where the clock runs it down.
    state_->queued += static_cast<double>(frames) / sampleRate;
    if (!mixer().speakers) return;
    if (!state_->voice) state_->voice = std::make_unique<audio::Voice>();
    state_->voice->push(samples, sampleRate);
}

float AudioSource::queuedSeconds() const { return static_cast<float>(state_->queued); }

void AudioSource::onEnable() {
    if (playsWhenEnabled) play();
}

void AudioSource::onDisable() { stop(); }

void AudioListener::onEnable() { mixer().listeners.emplace_back(this); }

void AudioListener::onDisable() {
    std::erase_if(mixer().listeners,
                  [this](const auto& listener) { return !listener || listener.get() == this; });
}

}  // namespace tamrin
