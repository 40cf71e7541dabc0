// The music that is not on the radio.
#include "content/sound/music/songs.h"

namespace tamrin::score {
namespace {

using enum Drum;
using enum Program;

// This bass, the electric piano and the brass are shared by the pieces below; instruments used by
// one piece are declared inside it.
const Instrument bass{.program = fingeredBass, .level = -1, .lowest = 29, .reverb = 0};
const Instrument keys{
    .program = electricPiano, .level = -3, .lowest = 55, .pan = -0.35f, .reverb = 0.5f};
const Instrument horns{.program = brass, .level = 1, .reverb = 0.6f};

}  // namespace

// Twenty bars at tempo 96 make a loop of 50 s. There is no closing section, because the end has to
// lead back into the vamp.
Song menuTheme() {
    const Instrument guitar{.program = cleanGuitar, .level = 1, .pan = 0.15f, .reverb = 0.7f};
    const Instrument bells{.program = vibraphone, .level = 0, .pan = 0.25f, .reverb = 0.7f};
    const Beat cruise{{kick, "X......x..x....."}, {rim, "....X..."}, {hat, "x.oo"}};

    const char* const verseChords = "Em7 Cmaj7 Am7 Bm7";
    // The first three notes, on steps 0, 7 and 10, coincide with the kick of `cruise`. The octave
    // on step 14 fills the gap before the next bar.
    const Line low = riff(bass, "1------1--5---8-");
    // The second chord starts on step 6 and is let go at step 14, leaving two steps of air before
    // the next chord.
    const Line chords = riff(keys, "c-----c-------..");
    const Line wash =
        riff({.program = warmPad, .level = -8, .lowest = 59, .reverb = 0.8f}, "c---------------");
    const Line verseTune = tune(guitar,
                                ". b3 e4 g4 b4 - a4 g4 | e4 - - . |"
                                ". a3 c4 e4 g4 - e4 d4 | f#4 - - . |"
                                ". b3 e4 g4 b4 - d5 b4 | c5 - b4 g4 - - e4 - |"
                                "a4 - g4 e4 - c4 e4 - | d4 - - .");
    // Bars of four words move in quarter notes. Bars of eight words place their notes on steps 0,
    // 6 and 12, which gives a dotted rhythm. The d#5 in the last bar is the third of B7.
    const Line chorusTune = tune(bells,
                                 "e5 - g5 b5 | a5 - - f#5 - - d5 - | d5 - g5 b5 | g5 - e5 - |"
                                 "c5 - e5 a5 | g5 - - e5 - - c5 - | f#5 - a5 f#5 | d#5 - b4 -");

    const Section vamp{4, verseChords, cruise, {low, chords}};
    const Section verse{8, verseChords, cruise, {low, chords, verseTune}};
    // The two bars of B7 pull back towards Em7, the first chord of the vamp, which is what makes
    // the loop's seam sound natural.
    const Section chorus{
        8, "Cmaj7 D Gmaj7 Em7 Am7 Cmaj7 B7 B7", cruise, {low, chords, wash, chorusTune}};
    return {"menu_theme", 96, Kit::standard, {vamp, verse, chorus}, 0.15f, true};
}

// Two bars at tempo 150: eight beats, or 3.2 s.
Song stepDoneStinger() {
    // Bass, keys and kick strike together on steps 0, 6, 8 and 14. The horns end on f5, the
    // seventh of G7, which resolves down a semitone to the e5 that opens the next bar.
    const Section climb{
        1,
        "G7",
        {{kick, "X.....x."}, {snare, "....x.......xxxx"}},
        {riff(bass, "1-----1-"), riff(keys, "c-----c-"), tune(horns, "g4 . b4 d5 . b4 d5 f5")}};
    // The instruments stop at different times: the bass and horns after 8 steps, the keys after
    // 10. The rest of the bar is silence.
    const Section arrival{
        1,
        "C",
        {{kick, "X..............."}, {crash, "x..............."}},
        {riff(bass, "1-------........"), riff(keys, "c---------......"), tune(horns, "e5 - . .")}};
    return {"stinger_step_done", 150, Kit::standard, {climb, arrival}};
}

// Two bars at tempo 140: eight beats, or about 3.4 s.
Song setOffStinger() {
    const Instrument guitar{
        .program = overdrivenGuitar, .level = 0, .lowest = 40, .reverb = 0.4f, .powerChords = true};
    // Between returns to the root, the line climbs through the third, fourth, fifth and seventh.
    // The guitar's '8' at the start of the next section completes the climb. Bass and guitar both
    // play this text.
    const char* const runUp = "1.1.3-1.4-1.5-7-";
    const Section run{1,
                      "Em",
                      {{kick, "X.x....."}, {snare, "....X.......X.xx"}, {hat, "x."}},
                      {riff(bass, runUp), riff(guitar, runUp)}};
    const Section go{1,
                     "Em",
                     {{kick, "X..............."}, {crash, "x..............."}},
                     {riff(bass, "1-------........"), riff(guitar, "8---------......"),
                      tune(horns, "b4 - . .")}};
    return {"stinger_set_off", 140, Kit::room, {run, go}};
}

}  // namespace tamrin::score
