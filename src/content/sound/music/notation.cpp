/*
 * Reads the small text notation of songs: chord names, grids of one character a step, and tunes of
 * note names. Grids and tunes are split into bars and fed word by word to one function, which
 * builds strokes, holds and rests into a phrase. The strokes keep views of the text, and the
 * meaning of a word is settled later, when it is turned into keys, for grids against the chord of
 * the moment. Mistakes are thrown as std::invalid_argument with the offending text quoted.
 */
#include "content/sound/music/notation.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>
#include <string>

#include "content/sound/music/score.h"

namespace tamrin::score {
namespace {

constexpr int kOctave = 12;
constexpr int kFifth = 7;

[[noreturn]] void reject(const char* what, std::string_view text) {
    throw std::invalid_argument(std::string(what) + ": \"" + std::string(text) + '"');
}

// Empty pieces are dropped, so doubled or trailing separators do no harm. The pieces are views,
// and the text has to outlive them.
std::vector<std::string_view> split(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    while (!text.empty()) {
        const size_t end = std::min(text.find(separator), text.size());
        if (end > 0) pieces.push_back(text.substr(0, end));
        text.remove_prefix(std::min(end + 1, text.size()));
    }
    return pieces;
}

/// Takes the letter and any accidental off the front of `name`.
int takePitchClass(std::string_view& name) {
    // The index in this string is the number of half steps above c, with blanks for the black
    // keys: e is 4, f is 5. The name must not be empty.
    size_t letter =
        std::string_view("c d ef g a b").find(static_cast<char>(std::tolower(name.front())));
    if (letter == std::string_view::npos) reject("not a note", name);
    name.remove_prefix(1);
    const int accidental = name.starts_with('#') ? 1 : name.starts_with('b') ? -1 : 0;
    if (accidental != 0) name.remove_prefix(1);
    // This can be -1 for cb or 12 for b#. keyOf relies on that, as cb4 is 59, one below c4, and
    // placeAbove wraps it into range.
    return static_cast<int>(letter) + accidental;
}

void append(Phrase& phrase, std::string_view word, int steps) {
    if (word == "-") {
        // A hold has to touch the end of the last stroke, so one after a rest or at the very start
        // is an error. It may cross a bar line.
        if (phrase.strokes.empty() ||
            phrase.strokes.back().step + phrase.strokes.back().steps != phrase.steps)
            reject("nothing to hold", word);
        phrase.strokes.back().steps += steps;
    } else if (word != ".") {
        phrase.strokes.push_back({phrase.steps, steps, word});
    }
    phrase.steps += steps;
}

int placeAbove(int lowest, int pitchClass) {
    // The remainder of a negative number is negative, hence the added octave: for lowest 29 and d,
    // -27 % 12 is -3, then 9, giving 38. Results run from lowest to lowest + 11.
    return lowest + ((pitchClass - lowest) % kOctave + kOctave) % kOctave;
}

}  // namespace

std::vector<Chord> readChords(std::string_view text) {
    std::vector<Chord> chords;
    for (std::string_view name : split(text, ' ')) {
        const int root = takePitchClass(name);
        const bool minor = name == "m" || name == "m7";
        if (!minor && !name.empty() && name != "7" && name != "maj7") reject("not a chord", text);
        // The seventh is filled in even for a plain chord, for the symbol 7; the flag decides
        // whether a full chord sounds it. Dm7 gives 2, 3, 10 and true.
        chords.push_back({root, minor ? 3 : 4, name == "maj7" ? 11 : 10, name.ends_with('7')});
    }
    if (chords.empty()) reject("no chords", text);
    return chords;
}

Phrase readGrid(std::string_view text) {
    Phrase phrase;
    for (std::string_view bar : split(text, '|')) {
        // No bar is empty after the split, so this cannot divide by zero. A character is one step
        // however short the bar, so X... is a phrase of four steps and not a stretched bar.
        if (kStepsPerBar % bar.size() != 0) reject("uneven bar", bar);
        for (size_t i = 0; i < bar.size(); ++i) append(phrase, bar.substr(i, 1), 1);
    }
    if (phrase.steps == 0) reject("empty line", text);
    return phrase;
}

Phrase readTune(std::string_view text) {
    Phrase phrase;
    for (std::string_view bar : split(text, '|')) {
        const auto words = split(bar, ' ');
        // A bar of blanks has no words, and testing that first avoids a division by zero. The
        // words share the bar equally: in 16 steps, eight words get two each.
        if (words.empty() || kStepsPerBar % words.size() != 0) reject("uneven bar", bar);
        for (std::string_view word : words)
            append(phrase, word, kStepsPerBar / static_cast<int>(words.size()));
    }
    if (phrase.steps == 0) reject("empty line", text);
    return phrase;
}

int keyOf(std::string_view name) {
    std::string_view rest = name;
    const int pitchClass = takePitchClass(rest);
    if (rest.size() != 1 || !std::isdigit(rest.front())) reject("no octave", name);
    // For g#4 this is (4 + 1) * 12 + 8 = 68.
    return (rest.front() - '0' + 1) * kOctave + pitchClass;
}

std::vector<int> keysOf(char symbol, const Chord& chord, int lowest) {
    const int root = placeAbove(lowest, chord.root);
    switch (symbol) {
        case '1': return {root};
        case 'b': return {root + 1};
        case '3': return {root + chord.third};
        case '4': return {root + 5};
        case 't': return {root + 6};
        case '5': return {root + kFifth};
        case '7': return {root + chord.seventh};
        case '8': return {root + kOctave};
        case 'T': return {root + kOctave + chord.third};
        case 'c': {
            // Keeping every note inside one octave picks the inversion that moves least from chord
            // to chord.
            std::vector keys{root, placeAbove(lowest, root + chord.third),
                             placeAbove(lowest, root + kFifth)};
            // With lowest 57, Dm7 becomes 62, 65, 57 and 60. The root stays first in the list,
            // though not lowest in pitch, because power chords are built on the first key.
            if (chord.hasSeventh) keys.push_back(placeAbove(lowest, root + chord.seventh));
            return keys;
        }
        // A view of this local character is enough, as reject copies it into the message before
        // throwing.
        default: reject("not a chord note", {&symbol, 1});
    }
}

}  // namespace tamrin::score
