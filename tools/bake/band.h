#pragma once

#include <string>

#include "bake/mastering.h"
#include "content/sound/music/score.h"

namespace tamrin::bake {

/// Plays a song on a General MIDI sound font. Throws std::exception when the font or the score
/// cannot be read.
Stereo perform(const score::Song& song, const std::string& soundFont);

}  // namespace tamrin::bake
