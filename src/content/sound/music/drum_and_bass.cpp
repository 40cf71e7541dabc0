// DNB FM: fast broken beats over long bass notes.
#include "content/sound/music/songs.h"

namespace tamrin::score {
namespace {

using enum Drum;
using enum Program;

// Each line of a beat repeats at its own length: the kick takes two bars, while the hat's four
// characters are four steps and come round four times in a 16-step bar. An o on the snare is a
// quiet stroke, 62 against 122 for X.
const Beat twoStep{{kick, "X.........X.....|X.........X..x.."},
                   {snare, "....X..o.o..X...|....X..o....X..o"},
                   {hat, "x.xo"}};
// The shaker strikes softly on all steps, while the ride keeps to the even ones.
const Beat rolling{{kick, "X.x.......X.....|X.x.......xX...."},
                   {snare, "....X..o.o..X..o|.o..X..o.o....X."},
                   {ride, "x.o."},
                   {shaker, "oo"}};
// There is no kick here, so nothing of this beat sounds under a closing fill.
const Beat ticking{{hat, "x.xo"}, {rim, "....x.......x..."}};

Song ringRoad() {
    // Roots are placed in the octave that starts at lowest: with 29, D becomes 38, Bb 34, G 31 and
    // A 33.
    const Instrument bass{.program = roundSynthBass, .level = -1, .lowest = 29, .reverb = 0};
    const Instrument keys{.program = electricPiano, .level = -6, .lowest = 57, .pan = -0.35f};
    const Instrument pad{
        .program = warmPad, .level = -9, .lowest = 60, .pan = 0.35f, .reverb = 0.8f};
    // Tunes name their own octaves, so the instruments that play them need no lowest.
    const Instrument bells{.program = vibraphone, .level = -2, .pan = 0.15f, .reverb = 0.7f};
    const Instrument lead{.program = flute, .level = -1, .reverb = 0.7f};

    const char* const verseChords = "Dm7 Dm7 Bbmaj7 Bbmaj7 Gm7 Gm7 Am7 Am7";
    const char* const chorusChords = "Bbmaj7 Bbmaj7 C C Dm7 Dm7 Am7 Am7";
    const Line low = riff(bass, "1---------1-----|1-----5---8--7--");
    const Line comping = riff(keys, "c-----c---------|......c-..c-----");
    // One chord rings for two bars and is chosen where it is struck. That fits because the chords
    // above come in equal pairs; a change inside a pair would go unheard here.
    const Line wash = riff(pad, "c---------------|----------------");
    // Eight words make a bar of two-step notes, and the last bar has four words of four steps. The
    // eight bars match the eight chords, so the 16-bar verse plays both twice.
    const Line verseTune = tune(bells,
                                "a4 - - d5 - - e5 - | f5 - e5 - c5 - - - |"
                                "d5 - - f5 - - a5 - | g5 - f5 - - - . . |"
                                "bb4 - - d5 - - f5 - | a5 - g5 - d5 - - - |"
                                "e5 - - c5 - - g4 - | a4 - - .");
    const Line chorusTune = tune(lead,
                                 "f5 - - - a5 - c6 - | d6 - - c6 - - a5 - |"
                                 "g5 - - - - - e5 g5 | c6 - - g5 - - . . |"
                                 "a5 - - - f5 - a5 - | c6 - - a5 - - f5 - |"
                                 "e5 - - g5 - - e5 - | c5 - e5 -");

    const Section intro{8, verseChords, ticking, {comping, wash}};
    const Section verse{16, verseChords, twoStep, {low, comping, verseTune}};
    const Section chorus{16, chorusChords, rolling, {low, comping, wash, chorusTune}};
    const Section breakdown{8, verseChords, ticking, {wash, verseTune}};
    const Section outro{8, verseChords, twoStep, {low, comping, wash}};
    // Without a beat this bar has no fill of its own, but a fill at the end of the outro still
    // puts a crash on its first step. The two-bar riffs are cut to their first bar.
    const Section end{1, "Dm7", {}, {low, wash}};
    return {
        "dnb_ring_road", 174, Kit::standard, {intro, verse, chorus, breakdown, chorus, outro, end}};
}

Song underpass() {
    const Instrument bass{.program = synthBass, .level = -1, .lowest = 28, .reverb = 0};
    const Instrument growl{
        .program = sawLead, .level = -8, .lowest = 40, .pan = -0.2f, .reverb = 0.1f};
    const Instrument pad{
        .program = synthStrings, .level = -8, .lowest = 58, .pan = 0.4f, .reverb = 0.8f};
    const Instrument keys{.program = piano, .level = -2, .pan = -0.2f, .reverb = 0.8f};
    const Instrument lead{.program = squareLead, .level = -2, .reverb = 0.6f};

    const char* const verseChords = "Fm Fm Fm Fm Db Db Eb Eb";
    const char* const chorusChords = "Fm Fm Ab Ab Bbm Bbm C C";
    // Bass and growl share this text and their lowest keys are 12 apart, so they move in octaves:
    // F is 29 and 41. The 3 follows the chord, minor over Fm and major over Db.
    const char* const bassLine = "1--1--1---..8-1-|1--1--1---5-3-1-";
    const Line wash = riff(pad, "c---------------|----------------");
    const Line verseTune = tune(keys,
                                "c5 - - ab4 - - f4 - | . . f4 ab4 c5 - db5 - |"
                                "c5 - - ab4 - - g4 - | f4 - - . |"
                                "f5 - - db5 - - ab4 - | . . ab4 db5 f5 - ab5 - |"
                                "g5 - - eb5 - - bb4 - | g4 - bb4 -");
    // The last two bars have e5 instead of the earlier eb5, to agree with the major third of C.
    const Line chorusTune = tune(lead,
                                 "f5 . f5 c5 . f5 ab5 - | g5 - f5 - c5 - . . |"
                                 "eb5 . eb5 c5 . eb5 ab5 - | bb5 - ab5 - eb5 - . . |"
                                 "f5 . f5 db5 . f5 bb5 - | c6 - db6 - bb5 - f5 - |"
                                 "g5 - - e5 - - c5 - | e5 - g5 -");

    const Section intro{8, verseChords, ticking, {wash, verseTune}};
    const Section drop{8, verseChords, twoStep, {riff(bass, bassLine), riff(growl, bassLine)}};
    const Section verse{16, verseChords, twoStep, {riff(bass, bassLine), wash, verseTune}};
    const Section chorus{
        16, chorusChords, rolling, {riff(bass, bassLine), riff(growl, bassLine), wash, chorusTune}};
    const Section end{1, "Fm", {}, {riff(bass, "1---------------"), wash}};
    // The intro is used twice. The first time nothing comes before it; the second time it can open
    // with a crash, from the fill that ends the chorus.
    return {"dnb_underpass", 170, Kit::room, {intro, drop, verse, chorus, intro, chorus, end}};
}

}  // namespace

std::vector<Song> drumAndBassSongs() { return {ringRoad(), underpass()}; }

}  // namespace tamrin::score
