// Rock FM: guitars on a straight backbeat.
#include "content/sound/music/songs.h"

namespace tamrin::score {
namespace {

using enum Drum;
using enum Program;

// The kick's pattern is two bars long, the other drums' half a bar and a beat. The second bar adds
// a stroke on step 6, so the beat repeats only every two bars.
const Beat backbeat{
    {kick, "X.......X.x.....|X.....x.X.x....."}, {snare, "....X..."}, {hat, "x.o."}};
// The three bars of rests are needed: they stretch the crash's pattern to four bars, so that in an
// eight-bar section it sounds on the first step of bars 1 and 5 only.
const Beat driving{{kick, "X.....x.X.x...x."},
                   {snare, "....X..."},
                   {ride, "X.x."},
                   {crash, "x...............|................|................|................"}};
const Beat stomp{{kick, "X..."}, {lowTom, "x.x...x.x.x...x."}, {snare, "............X..."}};

// Key 28 is an E, exactly an octave below the rhythm guitar's lowest key of 40. A riff text given
// to both instruments is therefore doubled at the octave.
const Instrument bass{.program = pickedBass, .level = -3, .lowest = 28, .reverb = 0};
// With power chords on, a single '1' over A sounds A, E and the A above, with no third, so the
// same riff suits major and minor chords.
const Instrument rhythm{.program = overdrivenGuitar,
                        .level = -3,
                        .lowest = 40,
                        .pan = -0.55f,
                        .reverb = 0.2f,
                        .powerChords = true};
const Instrument organ{.program = rockOrgan, .level = -9, .lowest = 57, .pan = 0.55f};

// The form has 57 bars, or 228 beats: about 104 s at tempo 132. The intro comes back before the
// solo as a four-bar break.
Song fullTank() {
    const Instrument singer{.program = overdrivenGuitar, .level = 0, .pan = 0.1f, .reverb = 0.5f};
    const Instrument soloist{.program = distortedGuitar, .level = 0, .pan = 0.1f, .reverb = 0.6f};

    const char* const verseChords = "A A G D";
    const Line eighths = riff(bass, "1-1-1-1-1-1-5-1-");
    // A two-bar riff: the first bar starts on the beat, the second holds back for two steps. Over
    // "A A G D" the '4' in the second bar is a D above A the first time and a G above D the next.
    const Line hook = riff(rhythm, "1-..1-..1-1---1-|..1-..1-1---4-1-");
    const Line held = riff(organ, "c---------------");
    const Line verseTune = tune(singer,
                                ". e4 a4 a4 - b4 c#5 - | b4 a4 - e4 - - . . |"
                                ". d4 g4 g4 - a4 b4 - | a4 - f#4 - - - . . |"
                                ". e4 a4 a4 - b4 c#5 - | e5 - c#5 b4 - a4 - - |"
                                "b4 - d5 b4 - g4 - a4 | - - - .");
    const Line chorusTune = tune(singer,
                                 "f#5 - - e5 - d5 - - | e5 - c#5 - a4 - . a4 |"
                                 "b4 - e5 - e5 - d5 c#5 | c#5 - - . |"
                                 "f#5 - - e5 - d5 - f#5 | a5 - - e5 - - c#5 - |"
                                 "d5 - b4 - g4 - b4 d5 | e5 - - -");
    // Four bars, as long as the solo's chord progression, so in the eight-bar section both run
    // twice and stay together.
    const Line soloTune = tune(soloist,
                               "a5 - f#5 e5 f#5 - c#5 e5 | f#5 a5 b5 - a5 f#5 d5 - |"
                               "e5 c#5 e5 a5 - b5 c#6 - | b5 - - g#5 - e5 f#5 g#5");

    const Section intro{4, verseChords, stomp, {hook}};
    const Section verse{8, verseChords, backbeat, {eighths, hook, verseTune}};
    // The chorus replaces the hook by longer strokes on steps 0, 6, 12 and 14, which leave room
    // for the held organ and the tune.
    const Section chorus{8,
                         "D A E F#m D A G E",
                         driving,
                         {eighths, riff(rhythm, "1-----1-----1-1-"), held, chorusTune}};
    const Section solo{8, "F#m D A E", driving, {eighths, riff(rhythm, "1-"), held, soloTune}};
    const Section end{1,
                      "A",
                      {{kick, "X..............."}},
                      {riff(bass, "1---------------"), riff(rhythm, "1---------------"), held}};
    return {"rock_full_tank",
            132,
            Kit::room,
            {intro, verse, chorus, verse, chorus, intro, solo, chorus, end}};
}

// The form has 45 bars, or 180 beats: about 96 s at tempo 112.
Song gravel() {
    const Instrument picking{
        .program = cleanGuitar, .level = -6, .lowest = 50, .pan = 0.5f, .reverb = 0.5f};
    const Instrument singer{.program = distortedGuitar, .level = 0, .reverb = 0.55f};

    // Bass and guitar share this text, so an edit changes both. The '7' works over the plain Em
    // because a chord carries its seventh even when the whole chord does not sound it.
    const char* const hookText = "1--1--3-4---3-1-|1--1--7-5-4-3---";
    const Line walking = riff(bass, "1-----1-1---5-8-");
    // 'T' is the third an octave up: over Em it lies 12 + 3 = 15 semitones above the root, over G
    // 12 + 4 = 16. It is held for four steps as the top of the figure.
    const Line arpeggio = riff(picking, "1-5-8-T---8-5-8-");
    const Line verseTune = tune(singer,
                                "b4 - - a4 g4 - e4 - | g4 - a4 b4 - - . . |"
                                "a4 - - f#4 d4 - f#4 a4 | e4 - - . |"
                                "b4 - - d5 e5 - b4 - | d5 - b4 g4 - - . g4 |"
                                "a4 - f#4 a4 - d5 - c#5 | - - - .");
    // The d#5 near the end is the third of B major, the chord of the last two bars. If those
    // chords change, this note has to change with them.
    const Line chorusTune = tune(singer,
                                 "e5 - e5 - g5 - e5 d5 | - - b4 - d5 - . . |"
                                 "f#5 - f#5 - a5 - f#5 e5 | - - - . |"
                                 "e5 - g5 - c6 - b5 a5 | b5 - g5 - d5 - g5 - |"
                                 "f#5 - - d#5 - - f#5 - | b5 - - -");

    const Section hook{4, "Em", backbeat, {riff(bass, hookText), riff(rhythm, hookText)}};
    const Section verse{8, "Em G D A", backbeat, {walking, arpeggio, verseTune}};
    const Section chorus{
        8,
        "C G D Em C G B B",
        driving,
        {walking, riff(rhythm, "1---1-1---1-1-1-"), riff(organ, "c---------------"), chorusTune}};
    // Neither bass nor tune plays here, which thins the sound before the last chorus.
    const Section bridge{4, "Am C Am B", stomp, {arpeggio, riff(organ, "c---------------")}};
    const Section end{1,
                      "Em",
                      {{kick, "X..............."}},
                      {riff(bass, "1---------------"), riff(rhythm, "1---------------")}};
    return {
        "rock_gravel", 112, Kit::power, {hook, verse, chorus, hook, verse, bridge, chorus, end}};
}

}  // namespace

std::vector<Song> rockSongs() { return {fullTank(), gravel()}; }

}  // namespace tamrin::score
