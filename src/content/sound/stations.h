// The baked music as clips.
#pragma once

#include "platform/audio/audio.h"

namespace tamrin {

namespace score {
struct Song;
}

/// Named after its file, unless given a name.
ClipPtr songClip(const score::Song& song, std::string name = "");

/// What the radio shows of a track: "rock_full_tank" is "Full Tank", "bpan_low_and_slow" is "Low
/// and Slow".
std::string titleOf(std::string_view fileName);

/// The tracks of radio station 1 (DNB), 2 (Rock), 3 (Electro), 4 (BPAN), 5 (Metal), 6 (Trance) or 7
/// (HIT), named by their titles.
std::vector<ClipPtr> stationClips(int station);

}  // namespace tamrin
