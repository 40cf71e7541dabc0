// Metal FM: galloping low guitars and two bass drums.
#include "content/sound/music/songs.h"

namespace tamrin::score {
namespace {

using enum Drum;
using enum Program;

const Instrument bass{.program = pickedBass, .level = -4, .lowest = 26, .reverb = 0};
// With powerChords a single symbol sounds as root, fifth and octave: a 1 over Em gives 40, 47 and
// 52. The lowest key is 12 above that of the bass, which plays 28 there.
const Instrument leftGuitar{.program = distortedGuitar,
                            .level = -2,
                            .lowest = 38,
                            .pan = -0.8f,
                            .reverb = 0.15f,
                            .powerChords = true};
// Program, level and pan differ from the left guitar's, so the same riff lands in a track of its
// own.
const Instrument rightGuitar{.program = overdrivenGuitar,
                             .level = -3,
                             .lowest = 38,
                             .pan = 0.8f,
                             .reverb = 0.15f,
                             .powerChords = true};
const Instrument lead{.program = distortedGuitar, .level = 1, .reverb = 0.55f};
// This may be built during start-up, as may the beats below. Start-up code in other files should
// not ask for these songs, since it could run before they are filled.
const Line voices =
    riff({.program = choir, .level = -8, .lowest = 57, .reverb = 0.8f}, "c---------------");

const Beat doubleKick{{kick, "Xxxx"}, {snare, "....X..."}, {ride, "X.x."}};
// The single snare stroke on step 8 makes the pace feel halved. After a section that ends in a
// fill, the arranger's crash comes on top of the one written on step 0.
const Beat halfTime{
    {kick, "X..x..X.....x.x."}, {snare, "........X......."}, {crash, "x.......o......."}};

/// Both guitars and the bass on one riff, with `others` above them.
std::vector<Line> wall(std::string_view text, std::vector<Line> others = {}) {
    // Each instrument reads the same symbols from its own lowest key, which keeps the three in one
    // rhythm whatever their octave.
    for (const Instrument& instrument : {bass, leftGuitar, rightGuitar})
        others.push_back(riff(instrument, text));
    return others;
}

Song redline() {
    // The kick strikes steps 0, 2 and 3 of each beat, as does the verse riff 1.11; a change to one
    // calls for the same change to the other.
    const Beat gallop{{kick, "X.xx"}, {snare, "....X..."}, {openHat, "x..."}};
    const Line verseTune = tune(lead,
                                "e4 - - f#4 g4 - b4 - | a4 - g4 - f#4 - g4 - |"
                                "e4 - - g4 c5 - b4 - | a4 - f#4 d4 |"
                                "e4 - - f#4 g4 - b4 - | e5 - d5 - b4 - g4 - |"
                                "c5 - - b4 a4 - g4 - | f#4 - d#4 -");
    const Line chorusTune =
        tune(lead,
             "e5 - g5 e5 | f#5 - - d5 - - a5 - | g5 - - f#5 - - e5 - | b4 - - . |"
             "c5 - e5 a5 | g5 - - e5 - - c5 - | d#5 - f#5 a5 | b5 - - -");
    // Bars of sixteen one-step notes take turns with bars of eight words. The four bars fit the
    // four chords of the solo, which plays them twice.
    const Line soloTune = tune(lead,
                               "e5 b4 g4 b4 e5 b4 g5 e5 b5 g5 e5 g5 b5 - - - |"
                               "c6 b5 a5 g5 e5 g5 c5 e5 |"
                               "a5 e5 c5 e5 a5 e5 c6 a5 e6 c6 a5 c6 e6 - - - |"
                               "d#6 b5 a5 f#5 d#5 f#5 b4 -");

    // The second bar ends by walking down t, 4, 3, b, which are 6, 5, 3 and 1 half steps above the
    // root: 34, 33, 31 and 29 on the bass. The one chord serves all eight bars.
    const Section opening{8, "Em", gallop, wall("1.111.111.113-1.|1.111.11t-4-3-b-")};
    const Section verse{16, "Em Em C D Em Em C B", gallop, wall("1.11", {verseTune})};
    const Section chorus{8, "C D Em Em Am C B B", doubleKick,
                         wall("1-----1-----1-1-", {voices, chorusTune})};
    const Section breakdown{8, "Em Em F Em", halfTime, wall("1-.1-.1-....1.1.", {voices})};
    const Section solo{8, "Em C Am B", doubleKick, wall("1-", {soloTune})};
    // The dashes run over the bar line, so the chord rings for 24 steps and the last eight are
    // silent.
    const Section end{2, "Em", {}, wall("1---------------|--------........")};
    return {"metal_redline",
            184,
            Kit::power,
            {opening, verse, chorus, opening, breakdown, solo, chorus, chorus, end}};
}

Song scrapyard() {
    // Kick and verse riff share the strokes 0, 1, 3, 6, 7, 9, 12 and 14, so they have to be edited
    // together.
    const Beat chug{{kick, "XX.X..XX.X..X.X."}, {snare, "....X..."}, {openHat, "x..."}};
    const Line verseTune = tune(lead,
                                "d4 - f4 - a4 - - g#4 | a4 - - . |"
                                "bb4 - g4 - eb4 - g4 - | f4 - e4 d4 - - . . |"
                                "d5 - a4 - f4 - a4 d5 | f5 - e5 d5 |"
                                "eb5 - - bb4 - - g4 - | a4 - - .");
    const Line chorusTune = tune(lead,
                                 "a5 - - f5 - - d5 - | f5 - - g5 f5 - d5 - |"
                                 "bb5 - - g5 - - d5 - | e5 - c#5 e5 |"
                                 "f5 - - a5 - - d6 - | d6 - c6 - bb5 - f5 - |"
                                 "g5 - bb5 - a5 - g5 - | a5 - - -");

    // Four bars just reach the length for a fill. The form starts with this section twice, so the
    // second round can open with a crash.
    const Section opening{4, "Dm", halfTime, wall("1-.1-.b---..1.1.|1-.1-.t---4-3-b-")};
    const Section verse{8, "Dm Dm Eb Dm", chug, wall("11.1..11.1..1-1-", {verseTune})};
    const Section chorus{8, "Dm Bb Gm A", doubleKick,
                         wall("1-------1-1-1-11", {voices, chorusTune})};
    // The bass plays its riff without wall, so the guitars drop out under the chorus tune and
    // return with the next chorus.
    const Section dirge{
        8, "Dm Bb Gm A", halfTime, {riff(bass, "1-----1-----5---"), voices, chorusTune}};
    const Section end{2, "Dm", {}, wall("1---------------|--------........")};
    return {"metal_scrapyard",
            152,
            Kit::power,
            {opening, opening, verse, chorus, opening, verse, dirge, chorus, chorus, end}};
}

}  // namespace

std::vector<Song> metalSongs() { return {redline(), scrapyard()}; }

}  // namespace tamrin::score
