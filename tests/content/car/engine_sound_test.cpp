/*
 * Listens to the mixed output instead of a speaker and compares idling with revving. The strongest
 * frequency has to follow the pitch set on the engine's sound. The loudest mixture must stay
 * within full scale, and silence must follow once the engine is off.
 */
#include <gtest/gtest.h>

#include "data/keys.h"
#include "playtest/proving_ground.h"
#include "support/listening.h"

namespace tamrin {
namespace {

std::vector<float> listen(ProvingGround& track, float duration) {
    // The first take discards what was mixed before, so the result covers this duration only.
    audio::takeLoopbackMix();
    track.runFor(duration);
    return channelOf(audio::takeLoopbackMix(), Ear::Left);
}

TEST(EngineSound, RisesWithTheRevsNeverClipsAndEndsWithTheEngine) {
    ProvingGround track{{.settings = [] { keys::ENGINE_VOLUME.set(1); }},
                        {.sound = audio::Output::Loopback}};
    const VHCCarControllerV2& car = track.controller();
    track.hold("handbrake");
    track.runFor(2);
    const std::vector<float> idle = listen(track, 1);
    const float idlePitch = car.engineSoundOn->pitch;
    track.hold("gas");
    track.runFor(3);
    const std::vector<float> revving = listen(track, 1);
    // Without high revs the comparison below would mean nothing, so the test stops here.
    ASSERT_GT(car.engineRPM, 6500);

    const int idleHertz = strongestHertz(idle, 30, 400);
    // Frequency scales with pitch: a 100 Hz idle at twice the pitch should peak at 200.
    const float expected = static_cast<float>(idleHertz) * car.engineSoundOn->pitch / idlePitch;
    EXPECT_GT(expected, 1.6f * idleHertz);
    EXPECT_NEAR(strongestHertz(revving, 30, 400), expected, expected / 30);
    EXPECT_GT(rmsOf(idle), 0.01f);

    track.release("handbrake");
    track.accelerateTo(90);
    for (const char* control : {"right", "handbrake", "horn"}) track.hold(control);
    EXPECT_LE(peakOf(listen(track, 2)), kFullScale);

    track.releaseAll();
    track.hold("handbrake");
    track.tap("START_ENGINE");
    track.runFor(10);
    EXPECT_LT(rmsOf(listen(track, 0.5f)), 0.001f);
}

}  // namespace
}  // namespace tamrin
