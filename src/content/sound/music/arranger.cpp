/*
 * Walks a song's form section by section and turns its written grids and tunes into timed notes,
 * the drums first and then the pitched lines. The position in steps moves on after each section,
 * so times come out right only while sections are played in order, and one flag tells a section
 * whether the one before ended in a fill. Every note goes through one function that sets its time,
 * length and velocity. Text is parsed as it is played, so a mistake in the score ends the walk and
 * is rethrown with the song's name in front.
 */
#include "content/sound/music/arranger.h"

#include <algorithm>
#include <random>
#include <stdexcept>
#include <string>

#include "content/sound/music/notation.h"

namespace tamrin::score {
namespace {

constexpr int kShortestSectionWithFill = 4;  // bars
constexpr int kFillSteps = 4;
constexpr Drum kFill[kFillSteps] = {Drum::snare, Drum::highTom, Drum::midTom, Drum::lowTom};
constexpr double kBreath =
    0.12;  // share of a step left between notes, so that a repeated key is struck anew

class Arranger {
public:
    explicit Arranger(const Song& written) : song(written) { result.tracks.emplace_back(); }

    Arrangement run() {
        for (const Section& section : song.form) {
            playDrums(section);
            for (const Line& line : section.lines) playLine(section, line);
            sectionStart += section.bars * kStepsPerBar;
        }
        return std::move(result);
    }

private:
    // Odd steps come late by the swing's share of a step: at 0.25, step 1 starts at 1.25 and a
    // one-step note there lasts 0.75 - 0.12 = 0.63 steps. A swing of 0.88 or more would leave it
    // no length.
    double timeOf(int step) const {
        const double late = step % 2 == 1 ? song.swing : 0.0;
        return (sectionStart + step + late) * stepSeconds();
    }

    double stepSeconds() const { return 60.0 / song.tempo / kStepsPerBeat; }

    void add(Track& track, int step, int steps, int key, int velocity) {
        // The generator keeps its default seed, so a song gets the same unevenness, -3 to 3, on
        // each run. The cast comes before the subtraction because the generator's result is
        // unsigned.
        const int unevenness = static_cast<int>(random() % 7) - 3;
        const double length = timeOf(step + steps) - timeOf(step) - kBreath * stepSeconds();
        track.notes.push_back({timeOf(step), length, key, velocity + unevenness});
    }

    void strike(Drum drum, int step, int velocity) {
        add(result.tracks.front(), step, 1, static_cast<int>(drum), velocity);
    }

    // The drums' empty optional equals no instrument. The reference holds until another new track
    // makes the vector grow.
    Track& trackOf(const Instrument& instrument) {
        const auto found =
            std::ranges::find(result.tracks, std::optional(instrument), &Track::instrument);
        return found != result.tracks.end() ? *found
                                            : result.tracks.emplace_back(Track{instrument, {}});
    }

    static std::vector<Stroke> repeated(const Phrase& phrase, int steps) {
        std::vector<Stroke> strokes;
        // A phrase of zero steps would loop forever; both readers reject one. The last round is
        // cut at the section's end, and its holds are shortened to fit.
        for (int start = 0; start < steps; start += phrase.steps)
            for (const Stroke& stroke : phrase.strokes)
                if (const int step = start + stroke.step; step < steps)
                    strokes.push_back({step, std::min(stroke.steps, steps - step), stroke.word});
        return strokes;
    }

    void playDrums(const Section& section) {
        const int steps = section.bars * kStepsPerBar;
        const bool fills =
            !song.loops && !section.beat.empty() && section.bars >= kShortestSectionWithFill;
        // Eight bars of 16 steps put the fill on steps 124 to 127, where only the kick of the
        // written beat plays on. Without a fill this equals steps, and the fill loop below does
        // nothing.
        const int fillStart = fills ? steps - kFillSteps : steps;
        // Still the previous section's value here, so the crash answers its fill even when this
        // section has no beat.
        if (afterFill) strike(Drum::crash, 0, 105);
        for (const DrumLine& line : section.beat)
            for (const Stroke& stroke :
                 repeated(readGrid(line.text), line.drum == Drum::kick ? steps : fillStart))
                strike(line.drum, stroke.step,
                       stroke.word == "X"   ? 122
                       : stroke.word == "x" ? 96
                                            : 62);
        for (int step = fillStart; step < steps; ++step) strike(kFill[step - fillStart], step, 100);
        afterFill = fills;
    }

    void playLine(const Section& section, const Line& line) {
        const bool isTune = line.kind == Line::Kind::tune;
        const std::vector<Chord> chords = readChords(section.chords);
        Track& track = trackOf(line.instrument);
        for (const Stroke& stroke : repeated(isTune ? readTune(line.text) : readGrid(line.text),
                                             section.bars * kStepsPerBar)) {
            // One chord a bar, starting over when they run out: with four chords the fifth bar
            // takes the first. A held stroke keeps the chord of the bar it starts in.
            const Chord& chord =
                chords[static_cast<size_t>(stroke.step / kStepsPerBar) % chords.size()];
            std::vector keys = isTune ? std::vector{keyOf(stroke.word)}
                                      : keysOf(stroke.word[0], chord, line.instrument.lowest);
            // Built on the first key alone, so keysOf has to put the root first in a full chord.
            if (line.instrument.powerChords) keys = {keys[0], keys[0] + 7, keys[0] + 12};
            const bool stressed = stroke.step % kStepsPerBeat == 0 || stroke.steps > 2;
            for (int key : keys) add(track, stroke.step, stroke.steps, key, stressed ? 104 : 93);
        }
    }

    const Song& song;
    Arrangement result;
    std::minstd_rand random;
    int sectionStart = 0;  // steps
    bool afterFill = false;
};

}  // namespace

Arrangement arrange(const Song& song) {
    try {
        return Arranger(song).run();
    } catch (const std::invalid_argument& mistake) {
        throw std::invalid_argument(std::string(song.name) + ": " + mistake.what());
    }
}

double lengthOf(const Song& song) {
    constexpr int kBeatsPerBar = kStepsPerBar / kStepsPerBeat;
    int bars = 0;
    for (const Section& section : song.form) bars += section.bars;
    // Swing plays no part, as a section starts on an even step. For a song that does not loop, 73
    // bars of four beats at 174 give 100.7 + 1.5 = 102.2 s.
    return bars * kBeatsPerBar * 60.0 / song.tempo + (song.loops ? 0 : kRingOut);
}

}  // namespace tamrin::score
