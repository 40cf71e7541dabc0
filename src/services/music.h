#pragma once

#include <array>

#include "platform/audio/audio.h"

namespace tamrin {

struct Clips {
    std::vector<ClipPtr> clips;
    int i = 0;  ///< the last one given

    /// Null from an empty list.
    ClipPtr GetClip(bool random);
};

/// The offline player: plays the clips of the chosen station, one after another.
class music : public Component {
public:
    /// The stations in the order of the dial, which is also the order of the styles.
    enum Style {
        calmMusics,
        enemyMusics,
        batleMusics1,
        batleMusics,
        batleMusics2,
        batleMusics3,
        batleMusics4
    };
    static constexpr int kStationCount = 7;
    static constexpr std::array<const char*, kStationCount> kStationNames{
        "DNB FM", "Rock FM", "Electro FM", "BPAN FM", "Metal FM", "Trance FM", "HIT FM"};

    WIRE(AudioSource, audio1);
    std::array<Clips, kStationCount> stations;
    float fadingMusic = 2;  ///< seconds before a clip's end at which the next one starts
    bool randomClips = true;

    Style styleMusic() const { return selClips; }
    void setStyleMusic(Style style);
    /// Selects the style's list and starts a clip of it.
    void play(Style style);
    void nextClip();

    void onCreate() override;
    void onLateFrame() override;

private:
    Style selClips = calmMusics;
    float VOLUME = 0;
};

}  // namespace tamrin
