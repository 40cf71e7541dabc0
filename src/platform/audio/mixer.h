// The inside of audio.h.
#pragma once

#include <list>

#include "platform/audio/speakers.h"

namespace tamrin {

struct AudioSource::State : audio::Playback {
    bool listed = false;      ///< among the mixer's sources
    float distance = -1;      ///< metres from the listener in the last frame; negative if unknown
    float recedingSpeed = 0;  ///< m/s, smoothed
};

namespace audio {

struct Mixer {
    std::unique_ptr<Speakers> speakers;  ///< null while the game runs silent; outlasts every voice
    std::vector<Ref<AudioSource>> sources;  ///< those that play, and those that just stopped
    std::list<Playback> oneShots;
    std::vector<std::string> recentOneShots;
    std::vector<Ref<AudioListener>> listeners;  ///< the last one hears
    float volume = 1;

    void release(Playback& playback) {
        if (speakers) speakers->release(playback);
    }
};

}  // namespace audio
}  // namespace tamrin
