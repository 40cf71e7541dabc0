/*
 * Plays the selected station by moving decoded chunks from a RadioStream, filled on its own
 * thread, into the audio source. Connecting makes a fresh stream and starts its fetcher;
 * disconnecting requests a stop and lets go of the stream without waiting for the thread. Each
 * frame either waits for enough buffered sound or tops up the source, reporting progress, play
 * time and record changes through the callbacks.
 */
#include "platform/online/radio_player.h"

#include <curl/curl.h>
#include <fmt/core.h>

#include <list>
#include <thread>
#include <utility>

#include "platform/device/device.h"
#include "platform/online/radio_stream.h"
#include "platform/scene/scene.h"

namespace tamrin {
namespace {

// Has to stay below the stream's kMostBuffered: put waits at that level, so a higher threshold
// might never be reached.
constexpr float kBufferBeforePlaying = 1.5f;  // seconds
constexpr float kQueuedAhead = 0.5f;          // seconds

/// A thread may take a moment to notice that it was stopped, so it is joined later, when it has.
struct Fetchers {
    struct Fetcher {
        std::shared_ptr<RadioStream> stream;
        std::jthread thread;
    };

    Fetchers() { curl_global_init(CURL_GLOBAL_DEFAULT); }

    std::stop_source start(const std::shared_ptr<RadioStream>& stream, const std::string& url,
                           float patience) {
        // Erasing a Fetcher joins its thread. The stream reports its end as fetch finishes, so
        // that join is brief.
        all.remove_if([](const Fetcher& fetcher) { return fetcher.stream->ended(); });
        // The lambda holds its own copies of the shared pointer and the address, so the stream
        // outlives the player's reset of it.
        all.push_back({stream, std::jthread{[=](std::stop_token stop) {
                           stream->fetch(url, patience, std::move(stop));
                       }}});
        return all.back().thread.get_stop_source();
    }

    std::list<Fetcher> all;
};

}  // namespace

std::vector<RadioStation> parseStations(std::string_view list) {
    std::vector<RadioStation> stations;
    while (!list.empty()) {
        const std::string entry{list.substr(0, list.find('|'))};
        // The last entry has no separator after it, so the step is capped at what is left.
        list.remove_prefix(std::min(list.size(), entry.size() + 1));
        // Splits at the first '=', so an address may contain more of them. An entry without one is
        // skipped.
        if (const std::size_t equals = entry.find('='); equals != std::string::npos)
            stations.push_back({entry.substr(0, equals), entry.substr(equals + 1)});
    }
    return stations;
}

std::string RadioPlayer::stationName() const {
    return stations.empty() ? "" : stations[station_].name;
}

std::string RadioPlayer::formatTime(int seconds) {
    return fmt::format("{:02}:{:02}:{:02}", seconds / 3600, seconds / 60 % 60, seconds % 60);
}

void RadioPlayer::tune(int step) {
    if (stations.empty()) return;
    const int count = static_cast<int>(stations.size());
    // Adding count keeps the index from going negative: from station 0 of 3, a step of -1 gives (0
    // - 1 + 3) % 3 = 2.
    station_ = (station_ + step + count) % count;
    if (!running()) return;
    disconnect();
    connect();
    // connect has emptied the record by now, so listeners can clear the previous station's title.
    if (onRecordChange) onRecordChange(record_);
}

void RadioPlayer::onEnable() { connect(); }
void RadioPlayer::onDisable() { disconnect(); }

void RadioPlayer::connect() {
    if (stations.empty()) return;
    const std::string& url = stations[station_].url;
    stream_ = std::make_shared<RadioStream>();
    record_ = {};
    playTime_ = 0;
    buffering_ = true;
    if (device::state().reachesOut) stop_ = service<Fetchers>().start(stream_, url, patience);
    else device::state().requestedUrls.push_back(url);
}

void RadioPlayer::disconnect() {
    stop_.request_stop();
    stream_.reset();
    if (source) source->stop();
}

void RadioPlayer::onFrame() {
    if (!stream_) return;
    // Read before the buffer is: whatever came before the end is then still played.
    const bool ended = stream_->ended();
    // Once the stream has ended no more sound will come, so a remainder shorter than the threshold
    // is played at once.
    if (buffering_ && !ended && !fillBuffer()) return;
    buffering_ = false;
    feedSource();
    if (source->queuedSeconds() > 0) {
        playTime_ += realFrameTime();
        if (onPlayTime) onPlayTime(playTime_);
    } else if (ended) {
        disconnect();
        if (onPlaybackEnd) onPlaybackEnd();
    } else {
        buffering_ = true;
    }
}

bool RadioPlayer::fillBuffer() {
    const float progress = clamp01(stream_->bufferedSeconds() / kBufferBeforePlaying);
    if (onBuffering) onBuffering(progress);
    return progress >= 1;
}

void RadioPlayer::feedSource() {
    while (source->queuedSeconds() < kQueuedAhead) {
        const std::optional<RadioStream::Chunk> chunk = stream_->take();
        if (!chunk) return;
        source->queue(chunk->samples, chunk->sampleRate);
        // A station may announce the same record repeatedly; the play time restarts just when it
        // differs.
        if (!chunk->record || *chunk->record == record_) continue;
        record_ = *chunk->record;
        playTime_ = 0;
        if (onRecordChange) onRecordChange(record_);
    }
}

}  // namespace tamrin
