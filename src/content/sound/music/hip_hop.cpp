// BPAN FM: slow, swung hip-hop for cars that sit low, with the bass on top.
#include "content/sound/music/songs.h"

namespace tamrin::score {
namespace {

using enum Drum;
using enum Program;

// With 26 as the lowest key a root of D lands on 26 itself, the bottom note of both songs. At 27
// it would jump up to 38.
const Instrument bass{.program = roundSynthBass, .level = 3, .lowest = 26, .reverb = 0};

Song lowAndSlow() {
    const Instrument keys{
        .program = piano, .level = -5, .lowest = 55, .pan = -0.3f, .reverb = 0.5f};
    const Instrument pad{.program = choir, .level = -9, .lowest = 55, .pan = 0.4f, .reverb = 0.8f};
    const Instrument plucks{.program = pizzicato, .level = -3, .pan = 0.2f, .reverb = 0.6f};
    const Instrument whistle{.program = squareLead, .level = -3, .reverb = 0.6f};
    // Swing delays odd steps alone. Counting from 0, the hat shows it in its quiet strokes on 7,
    // 13 and 15, and the kick on steps 3 and 11 of its second bar.
    const Beat crawl{{kick, "X.....X...X.....|X..x..X....X..x."},
                     {clap, "....X..."},
                     {snare, "....x..."},
                     {hat, "x.x.x.xox.x.xoxo"}};

    const char* const verseChords = "Gm Gm Eb D";
    const Line boom = riff(bass, "1-----1---1-----|1--1--1----8--5-");
    const Line chords = riff(keys, "c-..");
    const Line wash = riff(pad, "c---------------");
    // Sixteen words to a bar put the first bb4 on step 3, which swing delays. The chorus tune has
    // eight words to a bar, so its notes start on even steps and stay straight.
    const Line verseTune = tune(plucks,
                                "g4 . . bb4 d5 . . . eb5 . d5 . . . bb4 . | g4 . d5 . c5 bb4 a4 . |"
                                "g4 . . bb4 eb5 . . . g5 . eb5 . . . bb4 . | a4 . d5 . f#4 . a4 .");
    const Line chorusTune = tune(whistle,
                                 "g5 - - eb5 c5 - d5 eb5 | d5 - - bb4 g4 - - . |"
                                 "g5 - bb5 - g5 - f5 eb5 | d5 - - f#5 a5 - - .");

    // Two bars are too few for a fill, so the verse enters without a crash.
    const Section intro{2, "Gm D", {{hat, "x.o."}}, {chords, wash}};
    const Section verse{8, verseChords, crawl, {boom, chords, verseTune}};
    const Section chorus{8, "Cm Gm Eb D", crawl, {boom, chords, wash, chorusTune}};
    const Section bare{4, verseChords, crawl, {boom, wash}};
    // The bass lets go halfway through the bar while the choir holds on to its end.
    const Section end{
        1, "Gm", {{kick, "X..............."}}, {riff(bass, "1-------........"), wash}};
    // The last value is the swing. At 76 beats a minute and four steps to a beat a step lasts
    // 0.197 s, so odd steps come 0.024 s late.
    return {
        "bpan_low_and_slow", 76, Kit::machine, {intro, verse, chorus, bare, chorus, end}, 0.12f};
}

Song courtyard() {
    const Instrument keys{.program = electricPiano, .level = -5, .lowest = 53, .pan = -0.35f};
    const Instrument guitar{.program = nylonGuitar, .level = -7, .lowest = 52, .pan = 0.45f};
    const Instrument trumpet{.program = mutedTrumpet, .level = -3, .reverb = 0.6f};
    const Instrument squeezebox{.program = accordion, .level = -2, .pan = 0.1f, .reverb = 0.5f};
    // The open hat's empty first bar makes its line two bars long, so that it strikes in every
    // other bar. Where a section ends in a fill, the last of these strokes falls inside it and is
    // dropped, while the kick's o on step 15 stays.
    const Beat nod{{kick, "X......x..X.....|X.x....x..X....o"},
                   {snare, "....X..."},
                   {hat, "x.xo"},
                   {openHat, "................|..............x."}};

    const char* const verseChords = "Am7 Dm7 Fmaj7 E7";
    const Line boom = riff(bass, "1------1--1---5-");
    const Line chords = riff(keys, "c------c--------");
    // All strokes fall on even steps, so the picking stays straight against the swung kick and
    // hat. Over Am7 it runs 57, 64, 69, 64, 72, 69, 64, 60.
    const Line picking = riff(guitar, "1-5-8-5-T-8-5-3-");
    // The c5 on step 7 starts late but ends just before step 10 as written, so with a swing of
    // 0.25 it lasts 3 - 0.25 - 0.12 = 2.63 steps.
    const Line verseTune = tune(trumpet,
                                ". . e5 . c5 - a4 c5 - - e5 - . . . . | f5 - e5 d5 - a4 . . |"
                                ". . c5 . a4 - c5 e5 - - f5 - e5 - . . | d5 - b4 g#4 - - . .");
    const Line chorusTune = tune(squeezebox,
                                 "f5 - a5 - - g5 f5 e5 | d5 - g5 - - f5 e5 d5 |"
                                 "e5 - g5 - c6 - b5 g5 | a5 - - . |"
                                 "f5 - a5 - d6 - c6 a5 | c6 - a5 - e5 - c5 e5 |"
                                 "d5 - b4 - g#4 - b4 d5 | e5 - - .");

    const Section intro{4, verseChords, {{rim, "....x..."}}, {chords, picking}};
    const Section verse{8, verseChords, nod, {boom, chords, verseTune}};
    // Eight chords for eight bars, one for each bar of the tune, whose g#4 is the major third of
    // E7. The verse runs its four chords twice.
    const Section chorus{
        8, "Dm7 G7 Cmaj7 Fmaj7 Dm7 Am7 E7 E7", nod, {boom, chords, picking, chorusTune}};
    const Section end{1,
                      "Am7",
                      {{kick, "X..............."}},
                      {riff(bass, "1-------........"), riff(keys, "c---------------")}};
    return {"bpan_courtyard", 88, Kit::machine, {intro, verse, chorus, verse, chorus, end}, 0.25f};
}

}  // namespace

std::vector<Song> hipHopSongs() { return {lowAndSlow(), courtyard()}; }

}  // namespace tamrin::score
