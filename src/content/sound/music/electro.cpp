// Electro FM: drum machines, octave basses and square waves.
#include "content/sound/music/songs.h"

namespace tamrin::score {
namespace {

using enum Drum;
using enum Program;

const Instrument bass{.program = synthBass, .level = -1, .lowest = 29, .reverb = 0};
const Instrument bleeps{
    .program = squareLead, .level = -10, .lowest = 60, .pan = 0.5f, .reverb = 0.5f};
// Lines with an equal instrument land in one track, so the chorus stabs and the closing chord of
// the first song belong to one player.
const Instrument stabs{.program = synthBrass, .level = -6, .lowest = 55, .pan = -0.4f};

Song sparkPlug() {
    const Instrument thinLead{.program = squareLead, .level = -2, .reverb = 0.4f};
    const Instrument wideLead{.program = sawLead, .level = -1, .reverb = 0.5f};
    const Beat floor{{kick, "X..."}, {clap, "....X..."}, {hat, "o.x."}};
    // The open hat takes the third step of each beat, the one that the closed hat leaves free. The
    // snare doubles the clap at a lower velocity.
    const Beat peak{
        {kick, "X..."}, {clap, "....X..."}, {snare, "....x..."}, {openHat, "..x."}, {hat, "oo.o"}};

    const char* const verseChords = "Cm Cm Ab Bb";
    const char* const chorusChords = "Cm Eb Fm Ab Cm Eb Fm G";
    const Line octaves = riff(bass, "1.8.1.88.1.81.8.");
    // T is the chord's third an octave up: over Cm, with the root at 60, it is 75; over Ab, with
    // the root at 68, it is 84.
    const Line sequence = riff(bleeps, "1.58.58.1.58.T8.");
    const Line chords = riff(stabs, "c-.c-.c-..c-.c-.");
    // Bars one and three have sixteen words of one step, the others eight words of two. Rests have
    // to be counted too, as a bar of fifteen words is rejected.
    const Line verseTune = tune(thinLead,
                                "c5 . . c5 . . eb5 . c5 . . . g4 . bb4 . | c5 . g5 . f5 eb5 . . |"
                                "c5 . . c5 . . eb5 . c5 . . . ab4 . c5 . | d5 . f5 . d5 bb4 . .");
    const Line chorusTune = tune(wideLead,
                                 "g5 - . g5 eb5 . c5 eb5 | g5 - bb5 - g5 - . . |"
                                 "ab5 - . ab5 f5 . c5 f5 | eb5 - c5 - eb5 - . . |"
                                 "g5 - . g5 eb5 . c5 eb5 | g5 - bb5 - eb6 - d6 - |"
                                 "c6 - . ab5 f5 . ab5 c6 | b5 - g5 - d5 - . .");

    // Four bars are just enough for a fill. The kick runs on beneath it, and the verse then opens
    // with a crash.
    const Section intro{4, verseChords, {{kick, "X..."}}, {sequence}};
    const Section verse{8, verseChords, floor, {octaves, sequence, verseTune}};
    const Section chorus{8, chorusChords, peak, {octaves, chords, chorusTune}};
    const Section breakdown{
        8, chorusChords, {{clap, "....x..."}, {hat, "o.x."}}, {chords, sequence}};
    // The kick's bar is written out in full because a grid repeats at its own length: X... would
    // strike on each beat.
    const Section end{1, "Cm", {{kick, "X..............."}}, {riff(stabs, "c---------------")}};
    return {"electro_spark_plug",
            126,
            Kit::electronic,
            {intro, verse, chorus, verse, breakdown, chorus, chorus, end}};
}

Song neonGarage() {
    const Instrument pad{
        .program = polysynth, .level = -8, .lowest = 55, .pan = -0.3f, .reverb = 0.7f};
    const Instrument lead{.program = sawLead, .level = -2, .reverb = 0.6f};
    const Beat robot{{kick, "X.....X...X..x.."}, {snare, "....X..."}, {hat, "xoxx"}};
    // The closed hat again rests where the open one strikes, and the clap adds a stroke on step 14
    // to the two it shares with the snare.
    const Beat busy{{kick, "X..x..X...X..x.."},
                    {snare, "....X..."},
                    {clap, "....X.......X.x."},
                    {hat, "xo.o"},
                    {openHat, "..x."}};

    const char* const verseChords = "Bm Bm Em F#m";
    // The 7 works over a plain Bm too, because a chord holds a seventh of 10 half steps even when
    // its name has none: root 35, seventh 45.
    const Line funk = riff(bass, "1-.1..8.1.1.7.8.|1-.1..8...5.4.3.");
    // Four falling notes to each beat, over Bm 83, 78, 74 and 71.
    const Line sequence = riff(bleeps, "8531");
    const Line wash = riff(pad, "c-------c-----c-");
    const Line verseTune = tune(lead,
                                "f#4 . b4 . d5 c#5 b4 . | f#5 - - e5 d5 - . . |"
                                "e4 . g4 . b4 a4 g4 . | c#5 - - a4 f#4 - . .");
    // The last f#5 is held over the bar line: two steps in its own bar of eight words, then three
    // dashes of four steps in a bar of four words, 14 steps in all.
    const Line chorusTune = tune(lead,
                                 "d5 - g5 - f#5 - d5 b4 | c#5 - e5 - a5 - - . |"
                                 "f#5 - d5 f#5 - b5 - a5 | f#5 - - . |"
                                 "g5 - b5 - a5 - g5 d5 | e5 - g5 - b5 - - . |"
                                 "a#5 - f#5 c#5 - e5 - f#5 | - - - .");

    const Section intro{4, verseChords, robot, {funk}};
    const Section verse{8, verseChords, robot, {funk, riff(stabs, "....c-.....c-..."), verseTune}};
    // F# is major here, unlike the F#m of the verse, and the a#5 in the tune depends on it.
    const Section chorus{
        8, "G A Bm Bm G Em F# F#", busy, {riff(bass, "1.8."), wash, sequence, chorusTune}};
    // A hat alone still counts as a beat, so these four bars can end in a fill.
    const Section breakdown{4, verseChords, {{hat, "xoxx"}}, {wash, sequence}};
    const Section end{1, "Bm", {{kick, "X..............."}}, {riff(pad, "c---------------")}};
    return {"electro_neon_garage",
            118,
            Kit::machine,
            {intro, verse, chorus, breakdown, verse, chorus, chorus, end}};
}

}  // namespace

std::vector<Song> electroSongs() { return {sparkPlug(), neonGarage()}; }

}  // namespace tamrin::score
