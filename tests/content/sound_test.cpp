/*
 * Measures the game's sound at three stages: the waves that the effects synthesise, the mix that
 * comes out of the running engine, and the baked music read back from its files. The Mix fixture
 * runs on a loopback output, so a test can start sources, let time pass and take back what would
 * have been heard. For the music, listenTo reduces a file to its peak and one level per slice, and
 * the length, loudness, silence and tempo checks work from those. The last test feeds faulty
 * scores to arrange, which must throw.
 */
#include <fmt/core.h>

#include "content/sound/effects.h"
#include "content/sound/music/arranger.h"
#include "content/sound/music/songs.h"
#include "content/sound/stations.h"
#include "platform/audio/ogg_reader.h"
#include "platform/core/files.h"
#include "support/engine_test.h"
#include "support/listening.h"

namespace tamrin {
namespace {

constexpr int kRate = AudioClip::kSampleRate;

/// How sharply the wave bends at a sample of a loop. A click is a sharp bend.
float bendAt(const std::vector<float>& loop, size_t i) {
    const size_t size = loop.size();
    // The neighbours wrap round the ends, so sample 0 is compared with the last one and the seam
    // of the loop is measured too. Adding size before subtracting keeps the unsigned index from
    // going below zero. An even slope of 0.1, 0.2, 0.3 gives 0.
    return std::abs(loop[(i + size - 1) % size] - 2 * loop[i] + loop[(i + 1) % size]);
}

TEST(Effects, AreAudibleUnclippedAndWithoutClicks) {
    // Relies on menuTheme having the highest value in Sound. A sound placed after it would not be
    // checked here.
    for (int i = 0; i <= static_cast<int>(Sound::menuTheme); ++i)
        EXPECT_GT(clip(Sound{i})->length, 0);
    for (const Effect& effect : effects()) {
        SCOPED_TRACE(effect.name);
        const std::vector<float> samples = clip(effect.sound)->synthesise();
        EXPECT_NEAR(samples.size(), effect.seconds * kRate, 1);
        EXPECT_GT(rmsOf(samples), 0.01f);
        EXPECT_LT(peakOf(samples), 0.91f);
        // A sound played once must start and end close to zero, or its edges click. A loop may
        // have any value there, so its seam is compared with the bends around it instead.
        if (effect.shape == synth::Shape::once) {
            EXPECT_LT(std::abs(samples.front()) + std::abs(samples.back()), 0.002f);
            continue;
        }
        float usual = 1e-5f;  // below one step of 16-bit sound
        // Takes the sharpest bend near both ends but leaves out the samples next to the seam, so
        // that a click cannot raise its own limit. The loop has to be at least 600 samples long
        // for these indices to be valid.
        for (size_t i = 3; i < 600; ++i)
            usual = std::max({usual, bendAt(samples, i), bendAt(samples, samples.size() - i)});
        EXPECT_LT(std::max(bendAt(samples, 0), bendAt(samples, samples.size() - 1)), 1.5f * usual);
    }
}

class Mix : public EngineTest {
protected:
    Mix() : EngineTest(audio::Output::Loopback) {
        load(0, [] { Object::create("ears").add<AudioListener>(); });
    }

    AudioSource& playLoop(ClipPtr looped) {
        auto& source = Object::create("source").add<AudioSource>();
        source.clip = std::move(looped);
        source.loop = true;
        source.play();
        return source;
    }

    std::vector<float> hear(float seconds) {
        // Throws away what was mixed before, so the result covers just the seconds that follow.
        audio::takeLoopbackMix();
        runFor(seconds);
        return channelOf(audio::takeLoopbackMix(), Ear::Left);
    }
};

TEST_F(Mix, TheEnginesNoteFollowsItsPitchAndAPileUpDoesNotClip) {
    AudioSource& on = playLoop(clip(Sound::engineOn));
    AudioSource& off = playLoop(clip(Sound::engineOff));
    for (float pitch : {0.8f, 1.1f, 1.5f}) {
        on.pitch = off.pitch = pitch;
        EXPECT_NEAR(strongestHertz(hear(0.5f), 40, 125), synth::kFiringHertz * pitch, 1.5);
    }
    // Seven one-shots start together on top of the two engine loops, which are still running at
    // pitch 1.5.
    for (Sound sound : {Sound::crash1, Sound::crash2, Sound::crash3, Sound::glass, Sound::horn,
                        Sound::skidAsphalt, Sound::siren})
        audio::playOneShot(clip(sound));
    EXPECT_LE(peakOf(hear(1)), kFullScale);
}

TEST_F(Mix, AStreamedLoopHasNoGapAtItsEnd) {
    const ClipPtr theme = clip(Sound::menuTheme);
    AudioSource& source = playLoop(theme);
    // Muted, the source still plays on to two seconds before its end. The four seconds heard next
    // then lie half before and half after the join, and each twentieth of a second in them must
    // carry sound.
    source.setVolume(0);
    runFor(theme->length - 2);
    source.setVolume(1);
    const std::vector<float> heard = hear(4);
    for (size_t at = 0; at + kRate / 20 < heard.size(); at += kRate / 20)
        EXPECT_GT(rmsOf(std::span{heard}.subspan(at, kRate / 20)), 0.01f) << at;
}

constexpr int kSlicesASecond = 100;

struct Recording {
    float peak = 0;
    std::vector<float> levels;  ///< root mean square of each slice
};

Recording listenTo(const AudioClip& track) {
    Recording recording;
    audio::OggReader file{assetPath(track.asset)};
    for (std::vector<std::int16_t> slice; !(slice = file.read(kRate / kSlicesASecond)).empty();) {
        const std::vector<float> samples(slice.begin(), slice.end());
        // Samples are 16-bit whole numbers, so dividing by 32768 brings them to the range of -1 to
        // 1: 16384 becomes 0.5.
        recording.peak = std::max(recording.peak, peakOf(samples) / 32768);
        recording.levels.push_back(rmsOf(samples) / 32768);
    }
    return recording;
}

/// The tempo within a tenth of `about` at which the attacks best repeat from bar to bar.
float tempoOf(const std::vector<float>& levels, float about) {
    // Slices in a bar of four beats at one beat a minute, 24000. At 120 bpm a bar is 200 slices,
    // so with `about` at 120 the search runs from 180 to about 220.
    constexpr float kSlicesABarAtOneBpm = 4 * 60 * kSlicesASecond;
    std::vector<float> attacks;
    // Only rises in level count as attacks. Falls become 0, so notes dying away do not blur the
    // match.
    for (size_t i = 1; i < levels.size(); ++i)
        attacks.push_back(std::max(0.0f, levels[i] - levels[i - 1]));
    // Pairs compare by match first and then by bar, so on a tie the longer bar wins. Levels
    // without any attack therefore give the slowest tempo of the range.
    std::pair<double, size_t> best{0, 1};
    for (size_t bar = 0.9f * kSlicesABarAtOneBpm / about; bar < 1.1f * kSlicesABarAtOneBpm / about;
         ++bar) {
        double match = 0;
        for (size_t i = bar; i < attacks.size(); ++i) match += attacks[i] * attacks[i - bar];
        best = std::max(best, {match, bar});
    }
    return kSlicesABarAtOneBpm / best.second;
}

float longestSilence(const std::vector<float>& levels) {
    int run = 0, longest = 0;
    // A quiet slice lengthens the run and a louder one sets it back to 0. Levels of 0.001, 0.002,
    // 0.5, 0.001 give runs of 1, 2, 0, 1, hence 0.02 s.
    for (float level : levels) longest = std::max(longest, run = level < 0.003f ? run + 1 : 0);
    return static_cast<float>(longest) / kSlicesASecond;
}

// These read what the `assets` target bakes.
TEST(Music, EachStationHasFullTracksAtItsGenresTempo) {
    // The slowest and fastest tempo allowed for each station, in station order. Stations count
    // from 1, hence the index station - 1 below.
    constexpr std::pair<float, float> kTempos[score::kStationCount] = {
        {165, 180}, {105, 140}, {115, 130}, {70, 95}, {145, 200}, {135, 145}, {100, 125}};
    for (int station = 1; station <= score::kStationCount; ++station) {
        EXPECT_GE(stationClips(station).size(), 2);
        for (const score::Song& song : score::songsOfStation(station)) {
            SCOPED_TRACE(song.name);
            const ClipPtr track = songClip(song);
            const auto [peak, levels] = listenTo(*track);
            ASSERT_GE(levels.size(), 90 * kSlicesASecond);
            EXPECT_NEAR(levels.size(), track->length * kSlicesASecond, 2);
            EXPECT_LT(peak, 0.95f);
            // The root mean square of equal slices' levels is that of the whole track. The band
            // allows about 0.094 to 0.168 of full scale.
            EXPECT_NEAR(20 * std::log10(rmsOf(levels)), -18, 2.5);
            EXPECT_LT(longestSilence(levels), 2);
            const float tempo = tempoOf(levels, song.tempo);
            testing::Test::RecordProperty(
                std::string{song.name},
                fmt::format("{:.1f} s, {:.1f} bpm, {:.1f} dBFS, peak {:.2f}, quiet {:.2f} s",
                            track->length, tempo, 20 * std::log10(rmsOf(levels)), peak,
                            longestSilence(levels)));
            EXPECT_NEAR(tempo, song.tempo, 1.5f);
            EXPECT_GE(tempo, kTempos[station - 1].first);
            EXPECT_LE(tempo, kTempos[station - 1].second);
        }
    }
}

TEST(Music, TheThemeAndTheStingersAreBakedWhole) {
    for (Sound sound : {Sound::menuTheme, Sound::stingerStepDone, Sound::stingerSetOff}) {
        const auto [peak, levels] = listenTo(*clip(sound));
        EXPECT_NEAR(levels.size(), clip(sound)->length * kSlicesASecond, 2);
        EXPECT_NEAR(peak, 0.7f, 0.25f);
    }
}

TEST(Music, AMistakeInAScoreIsRefused) {
    using namespace score;
    // The first two have a sound riff under a chord name that must be refused. The next two have a
    // riff one step short and a riff with an unknown step, and the last two have faulty tunes.
    const Section mistakes[] = {
        {1, "H", {}, {riff({}, "1...")}},     {1, "Asus", {}, {riff({}, "1...")}},
        {1, "A", {}, {riff({}, "1..")}},      {1, "A", {}, {riff({}, "z...")}},
        {1, "A", {}, {tune({}, "a4 . - .")}}, {1, "A", {}, {tune({}, "a b")}},
    };
    for (const Section& section : mistakes)
        EXPECT_THROW(arrange({"test", 120, Kit::standard, {section}}), std::invalid_argument);
}

}  // namespace
}  // namespace tamrin
