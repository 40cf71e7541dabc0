// HIT FM: major keys, verses and choruses.
#include "content/sound/music/songs.h"

namespace tamrin::score {
namespace {

using enum Drum;
using enum Program;

// Roots land between F at key 29 and the E above it at 40, so F in the first song is the lowest
// root and E the highest.
const Instrument bass{.program = fingeredBass, .level = -2, .lowest = 29, .reverb = 0};
// One attack held for all 16 steps. Chords change once a bar, so the strings move exactly with the
// harmony in either song.
const Line violins =
    riff({.program = strings, .level = -9, .lowest = 62, .pan = 0.3f, .reverb = 0.7f},
         "c---------------");

// The form adds up to 4+8+8+8+8+4+8+1 = 49 bars, which is 196 beats, or about 113 s at tempo 104.
Song summerLane() {
    const Instrument keys{.program = piano, .level = -5, .lowest = 55, .pan = -0.35f};
    const Instrument guitar{.program = steelGuitar, .level = -7, .lowest = 52, .pan = 0.5f};
    const Instrument mallets{.program = marimba, .level = -1, .reverb = 0.4f};
    const Instrument singer{.program = altoSax, .level = 1, .reverb = 0.5f};
    // Each drum repeats at its own length: the rim's 8 steps play twice a bar and so hit steps 4
    // and 12, while the shaker's 4 steps fill one beat.
    const Beat easy{{kick, "X.....x.X......."}, {rim, "....X..."}, {shaker, "xoxo"}};
    const Beat bright{
        {kick, "X.....x.X.x....."}, {snare, "....X..."}, {clap, "....x..."}, {tambourine, "o.x."}};

    const char* const verseChords = "C Em F G";
    // The three roots fall on steps 0, 6 and 8, where the kick of `easy` strikes. The fifth and
    // third on steps 12 and 14 then lead into the next bar's chord.
    const Line low = riff(bass, "1-----1-1---5-3-");
    const Line strum = riff(guitar, "c---c-c---c-c-c-");
    const Line chords = riff(keys, "c--c--c-");
    // Eight words in a bar last two steps each and four words last four, so the closing "g5 - . ."
    // sounds for half a bar. The literals join into one text, so each piece but the last needs its
    // own '|' at the end.
    const Line verseTune = tune(mallets,
                                "e5 e5 . g5 . e5 d5 c5 | b4 . e5 . g5 - . . |"
                                "a5 a5 . g5 . f5 e5 f5 | d5 - . . . g4 a4 b4 |"
                                "e5 e5 . g5 . e5 d5 c5 | b4 . e5 . b5 - g5 . |"
                                "a5 . c6 a5 . f5 a5 . | g5 - . .");
    // A bar may open with '-': the d5 that starts on step 14 of the first bar is held through two
    // more words, six steps in all.
    const Line chorusTune = tune(singer,
                                 "a4 - c5 c5 - a4 c5 d5 | - - b4 - g4 - . g4 |"
                                 "e5 - e5 d5 - c5 d5 e5 | - - c5 - a4 - . . |"
                                 "a4 - c5 c5 - a4 c5 f5 | - - e5 - d5 - b4 d5 |"
                                 "c5 - - g4 e5 - d5 c5 | - - - .");

    const Section intro{4, verseChords, {{shaker, "xoxo"}}, {strum, chords}};
    const Section verse{8, verseChords, easy, {low, strum, verseTune}};
    // Eight chords for eight bars, so the progression runs once and the tune, also eight bars
    // long, meets each chord where it was written. Changing one means changing the others.
    const Section chorus{8, "F G C Am F G C C", bright, {low, strum, chords, violins, chorusTune}};
    const Section bridge{
        4,
        "Am Em Dm G",
        easy,
        {chords, violins, tune(singer, "e5 - c5 a4 | b4 - g4 - | f4 a4 d5 f5 | d5 - - .")}};
    const Section end{1, "C", {}, {riff(keys, "c---------------"), violins}};
    return {"hit_summer_lane",
            104,
            Kit::standard,
            {intro, verse, chorus, verse, chorus, bridge, chorus, end},
            0.08f};
}

// Also 49 bars, but at tempo 120 they last 98 s.
Song saturday() {
    const Instrument keys{.program = electricPiano, .level = -6, .lowest = 55, .pan = -0.4f};
    const Instrument guitar{.program = cleanGuitar, .level = -9, .lowest = 62, .pan = 0.55f};
    const Instrument singer{.program = piano, .level = 0, .reverb = 0.5f};
    const Instrument horns{.program = brass, .level = 0, .reverb = 0.45f};
    const Beat strut{{kick, "X..."}, {snare, "....X..."}, {hat, "x.xo"}};
    const Beat dance{{kick, "X..."},
                     {snare, "....X..."},
                     {clap, "....x..."},
                     {openHat, "..x."},
                     {tambourine, "oo"}};

    const char* const verseChords = "Dmaj7 Bm7 Em7 A7";
    const Line groove = riff(bass, "1--1..5.8-.5..1.");
    // The guitar strikes on steps 2, 4, 7, 10, 12 and 14. It meets the snare on 4 and 12 and
    // leaves steps 0 and 8 to the bass.
    const Line chops = riff(guitar, "..c.c..c..c.c.c.");
    const Line chords = riff(keys, "c-----c---------");
    // The a5 at the end of the seventh bar rings on through three quarters of the eighth: 2 + 12 =
    // 14 steps.
    const Line verseTune = tune(singer,
                                ". f#5 a5 f#5 e5 d5 - e5 | f#5 - d5 b4 - - . . |"
                                ". g5 b5 g5 f#5 e5 - f#5 | g5 - e5 c#5 - - . . |"
                                ". f#5 a5 f#5 c#6 a5 - f#5 | b5 - a5 f#5 - d5 . . |"
                                "e5 f#5 g5 b5 - g5 e5 a5 | - - - .");
    const Line chorusTune = tune(horns,
                                 "b4 . d5 . g5 - f#5 e5 | - - c#5 . a4 - . . |"
                                 "a4 . c#5 . f#5 - e5 d5 | - - f#5 . b4 - . . |"
                                 "g4 . b4 . e5 - f#5 g5 | a5 - g5 . e5 - c#5 e5 |"
                                 "d5 - . a4 d5 . f#5 d5 | - - . .");

    const Section intro{4, verseChords, strut, {groove, chops}};
    const Section verse{8, verseChords, strut, {groove, chops, chords, verseTune}};
    // The bass changes to a one-beat figure, the root on the beat and its octave half a beat
    // later. The guitar and piano riffs are kept as they are, since riffs take their notes from
    // the section's chords.
    const Section chorus{8,
                         "G A F#m7 Bm7 Em7 A D D",
                         dance,
                         {riff(bass, "1-8."), chops, chords, violins, chorusTune}};
    // The tune is spelled for these chords, as with the last bar's c#6, the third of A. A tune
    // names fixed pitches and does not follow a change of chords.
    const Section bridge{
        4,
        "Bb C Bb A",
        {{clap, "....X..."}},
        {chords, violins, tune(singer, "d5 f5 bb5 f5 | e5 g5 c6 g5 | f5 bb5 d6 bb5 | c#6 - a5 -")}};
    const Section end{
        1, "D", {{kick, "X..............."}}, {riff(keys, "c---------------"), violins}};
    return {"hit_saturday",
            120,
            Kit::standard,
            {intro, verse, chorus, verse, chorus, bridge, chorus, end}};
}

}  // namespace

// The order here is the order of the station's tracks. The texts are views of string literals,
// which live as long as the program, so the songs can be returned by value.
std::vector<Song> popSongs() { return {summerLane(), saturday()}; }

}  // namespace tamrin::score
