// Reads the texts of a score. Each function throws std::invalid_argument on a text it cannot read.
#pragma once

#include <string_view>
#include <vector>

namespace tamrin::score {

struct Chord {
    int root;         ///< pitch class, 0 = C
    int third;        ///< semitones above the root
    int seventh;      ///< semitones above the root
    bool hasSeventh;  ///< whether the whole chord sounds it
};

/// A note of a line before it is given a pitch.
struct Stroke {
    int step;
    int steps;
    std::string_view word;
};

struct Phrase {
    std::vector<Stroke> strokes;
    int steps = 0;
};

std::vector<Chord> readChords(std::string_view text);
/// A riff or a drum line: one character a step.
Phrase readGrid(std::string_view text);
Phrase readTune(std::string_view text);

/// The MIDI key of a name such as "f#4".
int keyOf(std::string_view name);
/// The keys that a riff's character stands for over a chord, in the octave from `lowest`.
std::vector<int> keysOf(char symbol, const Chord& chord, int lowest);

}  // namespace tamrin::score
