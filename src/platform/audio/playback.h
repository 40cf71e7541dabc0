#pragma once

#include "platform/audio/audio.h"
#include "platform/audio/voice.h"

namespace tamrin::audio {

/// One sound in progress, as the game knows it. It runs on whether or not it has a voice.
struct Playback {
    ClipPtr clip;       ///< null for a live stream
    double time = 0;    ///< seconds into the clip
    double queued = 0;  ///< seconds of a live stream still to play
    bool playing = false;
    bool loop = false;
    float pitch = 1;
    int priority = 0;

    // How it reaches the ears; kept up only while there are speakers.
    float gain = 1;
    float dopplerShift = 1;
    Vec3 direction = kForward;  ///< in the listener's frame
    std::unique_ptr<Voice> voice;

    void advance(float seconds) {
        if (!clip) {
            queued = std::max(0.0, queued - seconds);
            playing = queued > 0;
            return;
        }
        time += seconds * std::max(pitch, 0.0f);
        if (time < clip->length) return;
        playing = loop && clip->length > 0;
        time = playing ? std::fmod(time, clip->length) : clip->length;
    }
};

}  // namespace tamrin::audio
