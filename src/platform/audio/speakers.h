#pragma once

#include <AL/alc.h>

#include "platform/audio/clip_buffers.h"
#include "platform/audio/playback.h"

namespace tamrin::audio {

/// The open sound device. It lends its voices to the playbacks that matter most.
class Speakers {
public:
    /// Null if the device cannot be opened.
    static std::unique_ptr<Speakers> open(Output output);

    void play(std::vector<Playback*> playbacks, float masterGain);
    /// Takes the playback's voice away, if it has one.
    void release(Playback& playback);
    /// Lets that much time pass: a loopback device mixes it now.
    void pass(float seconds);
    std::vector<float> takeMix() { return std::exchange(mix_, {}); }

private:
    struct Close {
        void operator()(ALCdevice* device) const;
        void operator()(ALCcontext* context) const;
    };
    struct Fading {
        std::unique_ptr<Voice> voice;
        float secondsLeft;
    };

    void giveVoice(Playback& playback);

    std::unique_ptr<ALCdevice, Close> device_;
    std::unique_ptr<ALCcontext, Close> context_;
    ClipBuffers buffers_;
    std::vector<Fading> fading_;
    bool loopback_ = false;
    double framesOwed_ = 0;
    std::vector<float> mix_;
};

}  // namespace tamrin::audio
