#pragma once

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <mutex>
#include <stop_token>
#include <vector>

#include "platform/online/icy.h"

namespace tamrin {

/// What a thread has fetched and decoded of a station, until the player takes it.
class RadioStream {
public:
    struct Chunk {
        std::vector<std::int16_t> samples;  ///< interleaved stereo
        int sampleRate = 0;
        std::optional<RadioRecord> record;  ///< one that begins here

        float seconds() const { return static_cast<float>(samples.size()) / 2 / sampleRate; }
    };

    /// On the stream's own thread. Returns when it is stopped, when the server ends or fails, or
    /// after `patience` seconds without audio.
    void fetch(const std::string& url, float patience, std::stop_token stop);
    /// Waits while the buffer is full, so that a fast server cannot fill the memory.
    void put(Chunk chunk, std::stop_token stop);

    // These never wait for the network.
    std::optional<Chunk> take();
    float bufferedSeconds() const;
    bool ended() const;

private:
    mutable std::mutex mutex_;
    std::condition_variable_any hasRoom_;
    std::deque<Chunk> chunks_;
    float buffered_ = 0;
    bool ended_ = false;
};

}  // namespace tamrin
