// Turns a written song into the notes that each player plays.
#pragma once

#include <optional>
#include <vector>

#include "content/sound/music/score.h"

namespace tamrin::score {

inline constexpr double kRingOut = 1.5;  ///< s that a song is left to ring after its last bar

struct Note {
    double start;   ///< s
    double length;  ///< s
    int key;        ///< MIDI
    int velocity;   ///< 1..127
};

struct Track {
    std::optional<Instrument> instrument;  ///< empty for the drums
    std::vector<Note> notes;
};

struct Arrangement {
    std::vector<Track> tracks;  ///< the drums first
};

/// Adds what a band would: cymbals and fills between sections, accents, close chord voicings.
/// Throws std::invalid_argument, naming the place, on a mistake in the score.
Arrangement arrange(const Song& song);

/// Seconds that the song's recording lasts.
double lengthOf(const Song& song);

}  // namespace tamrin::score
