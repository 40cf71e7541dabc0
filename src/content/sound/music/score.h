// How the game's music is written down. All of it is in 4/4, on a grid of sixteenth notes.
#pragma once

#include <string_view>
#include <vector>

namespace tamrin::score {

inline constexpr int kStepsPerBeat = 4;
inline constexpr int kStepsPerBar = 16;

/// General MIDI programs, counted from 0.
enum class Program {
    piano = 0,
    electricPiano = 4,
    vibraphone = 11,
    marimba = 12,
    rockOrgan = 18,
    accordion = 21,
    nylonGuitar = 24,
    steelGuitar = 25,
    cleanGuitar = 27,
    mutedGuitar = 28,
    overdrivenGuitar = 29,
    distortedGuitar = 30,
    fingeredBass = 33,
    pickedBass = 34,
    synthBass = 38,
    roundSynthBass = 39,
    pizzicato = 45,
    strings = 48,
    synthStrings = 50,
    choir = 52,
    mutedTrumpet = 59,
    brass = 61,
    synthBrass = 62,
    altoSax = 65,
    flute = 73,
    squareLead = 80,
    sawLead = 81,
    warmPad = 89,
    polysynth = 90,
};

/// General MIDI drum kits and drums.
enum class Kit { standard = 0, room = 8, power = 16, electronic = 24, machine = 25 };
enum class Drum {
    kick = 36,
    rim = 37,
    snare = 38,
    clap = 39,
    hat = 42,
    lowTom = 43,
    openHat = 46,
    midTom = 47,
    crash = 49,
    highTom = 50,
    ride = 51,
    tambourine = 54,
    shaker = 70,
};

struct Instrument {
    Program program = Program::piano;
    float level = 0;           ///< dB against the drums while both play
    int lowest = 48;           ///< MIDI key: a riff is played in the octave that starts here
    float pan = 0;             ///< -1 left .. 1 right
    float reverb = 0.3f;       ///< 0..1
    bool powerChords = false;  ///< adds the fifth and the octave to each note
    bool pumps = false;        ///< ducks on every beat, out of the kick drum's way

    bool operator==(const Instrument&) const = default;
};

/// What one instrument plays in a section, repeated until the section ends. Bars are set apart by
/// '|'.
struct Line {
    enum class Kind {
        /// Follows the chords, one character a sixteenth: 1 3 5 7 8 are the chord's own notes, T
        /// its tenth, 4 the
        /// fourth, b the flat second, t the tritone, c the whole chord; '-' holds and '.' rests.
        riff,
        /// Note names ("c#5", "bb4"), '-' and '.', set apart by spaces. A bar's words share it
        /// equally.
        tune,
    };
    Kind kind;
    Instrument instrument;
    std::string_view text;
};

inline Line riff(const Instrument& instrument, std::string_view text) {
    return {Line::Kind::riff, instrument, text};
}
inline Line tune(const Instrument& instrument, std::string_view text) {
    return {Line::Kind::tune, instrument, text};
}

/// One drum, one character a sixteenth: X accent, x stroke, o ghost note, '.' rest.
struct DrumLine {
    Drum drum;
    std::string_view text;
};
using Beat = std::vector<DrumLine>;

struct Section {
    int bars;
    std::string_view chords;  ///< one a bar, repeated: "Am F C G7 Bbmaj7 F#m7"
    Beat beat;
    std::vector<Line> lines;
};

struct Song {
    std::string_view name;  ///< of the baked file
    float tempo;            ///< beats a minute
    Kit kit;
    std::vector<Section> form;
    float swing = 0;     ///< how late every second sixteenth comes, as a share of a sixteenth
    bool loops = false;  ///< its end runs into its beginning
};

}  // namespace tamrin::score
