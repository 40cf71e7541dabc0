// The baked music as clips.
#pragma once

#include "platform/audio/audio.h"

namespace tamrin {

namespace score {
struct Song;
}

ClipPtr songClip(const score::Song& song);

/// The tracks of radio station 1 (DNB), 2 (Rock), 3 (Electro), 4 (BPAN), 5 (Metal), 6 (Trance) or 7
/// (HIT).
std::vector<ClipPtr> stationClips(int station);

}  // namespace tamrin
