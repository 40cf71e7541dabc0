#pragma once

#include <functional>
#include <span>

#include "platform/scene/object.h"

namespace tamrin {

/// A sound that is synthesised when it is first heard, or streamed from a baked Ogg Vorbis file.
struct AudioClip {
    static constexpr int kSampleRate = 44100;

    std::string name{};
    float length = 0;                                  ///< seconds
    std::function<std::vector<float>()> synthesise{};  ///< mono, -1..1
    std::string asset{};                               ///< see assetPath()
};

using ClipPtr = std::shared_ptr<const AudioClip>;

/// Plays a clip at its object. Its state follows the engine's real time, and is the same with and
/// without a sound device. Switching it off or hiding it stops it.
class AudioSource : public Component {
public:
    AudioSource();
    ~AudioSource() override;

    ClipPtr clip;  ///< changing it stops the source
    bool loop = false;
    bool playsWhenEnabled = false;
    float pitch = 1;
    float spatialBlend = 0;   ///< 0 heard alike everywhere, 1 placed in the world
    float minDistance = 5;    ///< metres: full volume within
    float maxDistance = 100;  ///< metres: it fades to nothing a little beyond
    float dopplerLevel = 1;
    int priority = 128;  ///< 0 is the last to lose its voice

    float volume() const { return volume_; }
    void setVolume(float volume) { volume_ = clamp01(volume); }
    /// From the start. Without a clip, nothing plays.
    void play();
    void stop();
    bool playing() const;
    /// Seconds into the clip; its length once it has played to the end.
    float time() const;

    /// For a live stream in place of a clip: appends interleaved stereo samples, which play at
    /// once, without play(). stop() drops them.
    void queue(std::span<const std::int16_t> samples, int sampleRate);
    /// Seconds that were queued and have not been played yet.
    float queuedSeconds() const;

    void onEnable() override;
    void onDisable() override;

    struct State;
    State& state() const { return *state_; }

private:
    std::unique_ptr<State> state_;
    float volume_ = 1;
};

/// The ears, on the main camera's object. While none is enabled nothing is heard.
class AudioListener : public Component {
public:
    void onEnable() override;
    void onDisable() override;
};

namespace audio {

enum class Output { None, Device, Loopback };

/// A clip played once at the camera, so heard alike everywhere. A null clip plays nothing.
void playOneShot(const ClipPtr& clip, float volume = 1);
/// The names of the latest one-shot clips, oldest first.
const std::vector<std::string>& recentOneShots();

/// The master volume, 0..1. It lasts across scenes.
float listenerVolume();
void setListenerVolume(float volume);
/// Switches the listener on the main camera's object, if there is one.
void setListenerEnabled(bool enabled);

// For the engine's loop.

/// If the device cannot be opened, the game runs silent.
void open(Output output);
/// Once a frame, after the steps. Everything is paused while the game is suspended.
void update();
/// With Output::Loopback: the interleaved stereo mix since the last call.
std::vector<float> takeLoopbackMix();

}  // namespace audio
}  // namespace tamrin
