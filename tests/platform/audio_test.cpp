/*
 * Listens to the audio engine through a loopback mix and measures pitch, loudness and jumps in
 * what comes out. Tones are computed, so the expected frequency and peak are known. Source state
 * such as time and playing is tested both with and without an output, because it must not depend
 * on one. Taking the mix also empties it, so a test discards the old part before it listens.
 */
#include "platform/audio/audio.h"

#include <atomic>

#include "platform/core/log.h"
#include "support/engine_test.h"
#include "support/listening.h"

namespace tamrin {
namespace {

std::vector<float> sine(int hertz, float seconds, int sampleRate = AudioClip::kSampleRate) {
    std::vector<float> samples(std::lround(seconds * sampleRate));
    for (size_t i = 0; i < samples.size(); ++i)
        samples[i] = 0.8 * std::sin(2.0 * kPi * hertz * i / sampleRate);
    return samples;
}

ClipPtr toneClip(int hertz, float seconds = 1) {
    // Gives the length beside the function that makes the samples, so the length is known before
    // any are made.
    return std::make_shared<AudioClip>(
        AudioClip{"tone", seconds, [=] { return sine(hertz, seconds); }});
}

void queueTone(AudioSource& source, int hertz, float seconds, int sampleRate) {
    std::vector<std::int16_t> stereo;
    for (float sample : sine(hertz, seconds, sampleRate))
        stereo.insert(stereo.end(), 2, sample * 32767);
    source.queue(stereo, sampleRate);
}

class Hearing : public EngineTest {
protected:
    explicit Hearing(audio::Output output = audio::Output::Loopback) : EngineTest(output) {
        load(0, [this] { listener = Object::create("ears").add<AudioListener>(); });
    }

    // The clip may be null, for a source that is fed by `queueTone` instead.
    AudioSource& playLoop(ClipPtr clip) {
        auto& source = Object::create("source").add<AudioSource>();
        source.clip = std::move(clip);
        source.loop = true;
        source.play();
        return source;
    }

    /// Lets the latest change settle, then listens.
    std::vector<float> hear(Ear ear = Ear::Left) {
        // Six frames are 0.1 seconds; the mix from that time is thrown away, so only the settled
        // 0.25 seconds are measured.
        frames(6);
        audio::takeLoopbackMix();
        runFor(0.25f);
        return channelOf(audio::takeLoopbackMix(), ear);
    }

    Ref<AudioListener> listener;
};

class SourceState : public Hearing, public testing::WithParamInterface<audio::Output> {
protected:
    SourceState() : Hearing(GetParam()) {}
};

INSTANTIATE_TEST_SUITE_P(WithAndWithoutSpeakers, SourceState,
                         testing::Values(audio::Output::None, audio::Output::Loopback));

TEST_P(SourceState, FollowsRealTimeAndPitch) {
    static std::atomic<int> made;
    // The static outlives one run, and the test runs once per output, so the count starts again
    // here.
    made = 0;
    AudioSource& source = playLoop(
        std::make_shared<AudioClip>(AudioClip{"counted", 1, [] { return ++made, sine(100, 1); }}));
    setTimeScale(0);
    source.pitch = 2;
    runFor(0.7f);
    // 0.7 seconds at pitch 2 make 1.4, which wraps to 0.4 in the one-second loop. The stopped time
    // scale has no effect.
    EXPECT_NEAR(source.time(), 0.4f, 0.001f);
    {
        const Suspension advert;
        runFor(0.2f);
    }
    EXPECT_NEAR(source.time(), 0.4f, 0.001f);
    source.loop = false;
    // From 0.4 there is 0.6 left, or 0.3 seconds at pitch 2: still playing after 0.25 and finished
    // after 0.35.
    runFor(0.25f);
    EXPECT_TRUE(source.playing());
    runFor(0.1f);
    EXPECT_FALSE(source.playing());
    // Samples are made only when there is an output to play them, and then once, however often the
    // clip loops.
    EXPECT_EQ(made, GetParam() == audio::Output::None ? 0 : 1);
}

TEST_P(SourceState, StopsWhenHiddenOrGivenAnotherClip) {
    AudioSource& source = playLoop(toneClip(100));
    source.clip = toneClip(200);
    EXPECT_FALSE(source.playing());
    source.play();
    hide(source.object());
    EXPECT_FALSE(source.playing());
    // Playing a hidden source does nothing, and the request is not kept for when it is shown.
    source.play();
    show(source.object());
    EXPECT_FALSE(source.playing());
    source.playsWhenEnabled = true;
    hide(source.object());
    show(source.object());
    EXPECT_TRUE(source.playing());
}

TEST_P(SourceState, AQueueDrainsInRealTime) {
    AudioSource& source = playLoop(nullptr);
    // The second round shows that a drained source starts again by being queued to, without
    // another `play`.
    for (int round = 0; round < 2; ++round) {
        queueTone(source, 100, 0.3f, 22050);
        queueTone(source, 100, 0.3f, 22050);
        runFor(0.4f);
        // 0.6 seconds were queued and 0.4 have passed. Looping is on but does not apply to a
        // queue.
        EXPECT_NEAR(source.queuedSeconds(), 0.2f, 0.01f);
        runFor(0.3f);
        EXPECT_EQ(source.queuedSeconds(), 0);
        EXPECT_FALSE(source.playing());
    }
}

TEST_F(Hearing, AStreamIsHeardAtItsOwnRateUntilItIsStopped) {
    AudioSource& source = playLoop(nullptr);
    // About 0.65 seconds of the first tone are still queued when the second arrives at another
    // rate. Hearing 260 Hz means that the new stream takes over at once.
    for (auto [hertz, sampleRate] : {std::pair{200, 22050}, {260, 48000}}) {
        queueTone(source, hertz, 1, sampleRate);
        EXPECT_NEAR(strongestHertz(hear(), 180, 280), hertz, 1);
    }
    source.stop();
    EXPECT_LT(peakOf(hear()), 0.001f);
}

TEST_F(Hearing, EachWayOfSilencingIsHeard) {
    AudioSource& source = playLoop(toneClip(200));
    std::optional<Suspension> advert;
    // Each way is turned off and on again before the next, so a silence has only one cause. For
    // volume and pitch the bool becomes 0 or 1.
    const std::pair<const char*, std::function<void(bool)>> ways[] = {
        {"volume", [&](bool on) { source.setVolume(on); }},
        {"pitch", [&](bool on) { source.pitch = on; }},
        {"master volume", [&](bool on) { audio::setListenerVolume(on); }},
        {"listener", [&](bool on) { listener->setEnabled(on); }},
        {"suspension", [&](bool on) { on ? advert.reset() : void(advert.emplace()); }},
    };
    for (const auto& [name, set] : ways) {
        set(false);
        EXPECT_LT(peakOf(hear()), 0.001f) << name;
        set(true);
        EXPECT_GT(peakOf(hear()), 0.3f) << name;
    }
    // The new scene has a listener too, so the silence comes from the source having gone with the
    // old scene.
    load(1, [] { Object::create("ears").add<AudioListener>(); });
    EXPECT_LT(peakOf(hear()), 0.001f);
}

TEST_F(Hearing, NeitherALoopNorAStopClicks) {
    // 0.11 seconds hold exactly 11 waves of 100 Hz, so the clip's end meets its start smoothly and
    // any jump would come from the mixing. The 20 frames below cover about three seams.
    AudioSource& source = playLoop(toneClip(100, 0.11f));
    hear();
    frames(20);
    source.stop();
    frames(10);
    const std::vector<float> heard = channelOf(audio::takeLoopbackMix(), Ear::Left);
    // The tone itself moves by only about 0.01 from one sample to the next, at 48000 a second;
    // 0.03 leaves room for that but not for a click.
    for (size_t i = 1; i < heard.size(); ++i) ASSERT_NEAR(heard[i], heard[i - 1], 0.03f) << i;
}

TEST_F(Hearing, APlacedSourceHasASideADistanceAndADopplerShift) {
    AudioSource& source = playLoop(toneClip(500));
    source.spatialBlend = 1;
    listener->object().setRotation(yaw(90));
    // The turned listener has this point on its right.
    source.object().setPosition({0, 0, -10});
    const float near = rmsOf(hear(Ear::Right));
    EXPECT_GT(near, 2 * rmsOf(hear(Ear::Left)));
    source.object().setPosition({0, 0, -40});
    // Four times the distance gives a quarter of the level; at 140 nothing is left.
    EXPECT_NEAR(rmsOf(hear(Ear::Right)) / near, 0.25f, 0.02f);
    source.object().setPosition({0, 0, -140});
    EXPECT_LT(peakOf(hear(Ear::Right)), 0.001f);

    for (int frame = 0; frame < 120; ++frame) {
        // Empties the mix on each pass, so what is measured is the last frame alone, long after
        // the jump from 140 to 70.
        audio::takeLoopbackMix();
        source.object().setPosition({0, 0, frame * 0.5f - 70});  // nearing at 30 m/s
        frames(1);
    }
    // With sound at 343 m/s, 500 * 343 / (343 - 30) is about 548.
    EXPECT_NEAR(strongestHertz(channelOf(audio::takeLoopbackMix(), Ear::Right), 450, 600), 548, 8);
}

TEST_F(Hearing, ACrowdOfSoundsNeitherClipsNorDrownsAnUrgentOne) {
    const ClipPtr drone = toneClip(100);
    std::vector<AudioSource*> crowd;
    // Far more sources than could be added up at full level, so the mix has to hold the peak down
    // by itself.
    for (int i = 0; i < 300; ++i) crowd.push_back(&playLoop(drone));
    runFor(0.3f);
    const float peak = peakOf(audio::takeLoopbackMix());
    EXPECT_GT(peak, 0.5f);
    EXPECT_LE(peak, kFullScale);

    AudioSource& urgent = playLoop(toneClip(700));
    // A lower number is more urgent. The tone must come through at half volume although 300
    // sources started before it.
    urgent.priority = 0;
    urgent.setVolume(0.5f);
    EXPECT_NEAR(strongestHertz(hear(), 650, 750), 700, 1);
}

TEST_F(Hearing, AMissingFileIsSilentAndLogged) {
    const AudioSource& source =
        playLoop(std::make_shared<AudioClip>(AudioClip{.length = 9, .asset = "music/none.ogg"}));
    EXPECT_LT(peakOf(hear()), 0.001f);
    // The source still runs by the clip's stated length, so code that waits for it behaves as
    // usual.
    EXPECT_TRUE(source.playing());
    ASSERT_EQ(loggedErrors().size(), 1);
    EXPECT_NE(loggedErrors()[0].find("none.ogg"), std::string::npos);
}

}  // namespace
}  // namespace tamrin
