// Trance FM: a kick on every beat, the bass between them, and a long climb to the tune.
#include "content/sound/music/songs.h"

namespace tamrin::score {
namespace {

using enum Drum;
using enum Program;

// The octave starts at G, so Gm gets the lowest root, key 31, and F#m the highest, 42.
const Instrument bass{.program = synthBass, .level = -3, .lowest = 31, .reverb = 0};
const Instrument pad{.program = synthStrings,
                     .level = -5,
                     .lowest = 57,
                     .pan = -0.3f,
                     .reverb = 0.9f,
                     .pumps = true};
const Instrument arpeggio{
    .program = polysynth, .level = -8, .lowest = 55, .pan = 0.45f, .reverb = 0.8f};
const Instrument keys{.program = piano, .level = -2, .reverb = 1};
const Instrument lead{.program = sawLead, .level = -1, .reverb = 1};

// The open hat sounds two steps after each kick, halfway between the beats.
const Beat pulse{{kick, "X..."}, {openHat, "..x."}};
const Beat peak{{kick, "X..."}, {openHat, "..x."}, {clap, "....X..."}, {hat, "xo.o"}};
// The snare doubles from 4 strokes a bar to 8 and then 16, and the fourth bar ends in accents. The
// pattern needs a section of four bars to reach its peak just as the next section starts.
const Beat roll{{kick, "X..."},
                {snare, "o...o...o...o...|o.o.o.o.o.o.o.o.|oooooooooooooooo|xxxxxxxxXXXXXXXX"}};

// What sets one anthem apart from another; the form, instruments and drums are common to them. The
// fields are views, so the texts must outlive the songs built from them, as string literals do.
struct Anthem {
    std::string_view chords, bassLine, arpeggioLine, quietTune, peakTune, lastChord;
};

// The sections add up to 57 bars. The eight-bar peak tune plays twice in the 16-bar section, and
// the four-bar sections use only the first four of the eight chords. The fourth chord must
// therefore lead well both into the first one, after the snare roll, and into `lastChord`, at the
// end.
std::vector<Section> formOf(const Anthem& anthem) {
    const Line low = riff(bass, anthem.bassLine);
    const Line ripple = riff(arpeggio, anthem.arpeggioLine);
    const Line wash = riff(pad, "c---------------");
    const Line quiet = tune(keys, anthem.quietTune);
    return {
        {8, anthem.chords, pulse, {low, ripple}},
        {8, anthem.chords, peak, {low, ripple, wash, quiet}},
        {8, anthem.chords, {}, {wash, quiet}},
        {4, anthem.chords, roll, {wash, ripple}},
        {16, anthem.chords, peak, {low, wash, ripple, tune(lead, anthem.peakTune)}},
        {8, anthem.chords, peak, {low, wash, quiet, tune(lead, anthem.peakTune)}},
        {4, anthem.chords, pulse, {low, ripple}},
        {1, anthem.lastChord, {}, {wash}},
    };
}

// About 99 s at tempo 138. The bass rests for two steps after each kick and sounds for the next
// two. The arpeggio falls into groups of 6 + 6 + 4 steps, which shift against the beat.
Song northernLights() {
    return {
        "trance_northern_lights", 138, Kit::electronic,
        formOf({
            .chords = "F#m D A E F#m D Bm C#m",
            .bassLine = "..1-",
            .arpeggioLine = "158T85158T851585",
            .quietTune = "c#5 - - f#5 - - a5 - | a5 - f#5 - | e5 - - a5 - - c#6 - | b5 - g#5 - |"
                         "a5 - - f#5 - - c#5 - | d5 - f#5 a5 | b5 - - f#5 - - d5 - | e5 - g#5 -",
            .peakTune = "c#5 - . c#5 - . f#5 - . f#5 - . a5 - g#5 - |"
                        "a5 - . a5 - . a5 - f#5 - . f#5 - . d5 - |"
                        "e5 - . e5 - . a5 - . a5 - . c#6 - a5 - |"
                        "b5 - . b5 - . b5 - g#5 - . g#5 - . e5 - |"
                        "a5 - . a5 - . f#5 - . f#5 - . c#5 - f#5 - |"
                        "d5 - . d5 - . d5 - f#5 - . f#5 a5 - . . |"
                        "b5 - . b5 - . f#5 - . f#5 - . d5 - f#5 - |"
                        "e5 - . e5 - . e5 - g#5 - - - - - . .",
            .lastChord = "F#m",
        })};
}

// About 96 s at tempo 142. The bass leaves steps 0, 4, 8 and 12 to the kick and fills the three
// steps after each. In the peak tune a repeated low note alternates with the melody, as g4 does
// under d5. The f#5 in the last bar is the third of D.
Song lastExit() {
    return {"trance_last_exit", 142, Kit::machine,
            formOf({
                .chords = "Gm Gm Eb F Cm Eb Bb D",
                .bassLine = ".111.111.111.181",
                .arpeggioLine = "8.58.5T.8.58.535",
                .quietTune = "d5 - bb4 d5 | g5 - - - | g5 - f5 eb5 | c5 - - - |"
                             "eb5 - g5 c6 | bb5 - g5 - | f5 - d5 f5 | f#5 - a5 -",
                .peakTune = "d5 g4 d5 g4 bb4 g4 d5 f5 | g5 - d5 g5 - d5 bb5 a5 |"
                            "g5 bb4 g5 bb4 f5 bb4 eb5 d5 | c5 - f5 c5 - f5 a5 f5 |"
                            "eb5 c5 eb5 c5 g5 c5 c6 g5 | bb5 - g5 bb5 - g5 eb6 bb5 |"
                            "d6 f5 d6 f5 bb5 f5 d6 c6 | a5 - f#5 a5 - f#5 d5 .",
                .lastChord = "Gm",
            })};
}

}  // namespace

std::vector<Song> tranceSongs() { return {northernLights(), lastExit()}; }

}  // namespace tamrin::score
