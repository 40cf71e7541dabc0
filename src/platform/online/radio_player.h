#pragma once

#include <stop_token>

#include "platform/audio/audio.h"
#include "platform/online/icy.h"

namespace tamrin {

class RadioStream;

struct RadioStation {
    std::string name;
    std::string url;
};

/// Reads "Name=address|Name=address".
std::vector<RadioStation> parseStations(std::string_view list);

/// Plays an MP3 stream over HTTP or HTTPS while it is enabled. No frame waits for the network.
class RadioPlayer : public Component {
public:
    WIRE(AudioSource, source);
    std::vector<RadioStation> stations;
    float patience = 10;  ///< seconds without audio after which a station is given up

    std::function<void(const RadioRecord&)> onRecordChange;
    std::function<void(float progress)> onBuffering;  ///< 0..1
    std::function<void(float seconds)> onPlayTime;    ///< of the current record
    std::function<void()> onPlaybackEnd;

    /// Empty without stations.
    std::string stationName() const;
    void next() { tune(1); }
    void previous() { tune(-1); }
    /// "01:02:03".
    static std::string formatTime(int seconds);

    void onEnable() override;
    void onDisable() override;
    void onFrame() override;

private:
    void tune(int step);
    void connect();
    void disconnect();
    bool fillBuffer();
    void feedSource();

    std::shared_ptr<RadioStream> stream_;
    std::stop_source stop_{std::nostopstate};
    RadioRecord record_;
    int station_ = 0;
    float playTime_ = 0;
    bool buffering_ = true;
};

}  // namespace tamrin
